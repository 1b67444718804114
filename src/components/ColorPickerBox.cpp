/*
 * Lets the user edit a colour and an alpha, and reports choices through signals while leaving it
 * to the host to apply them. The palette, the second picker and the hex field each write `color`
 * and bring the preview in line, whereas showColor only changes what is displayed. Key presses and
 * focus changes pass through eventFilter, which turns Enter and a focus loss of the hex field into
 * commitHex. Once removeEvents has cleared `listening`, the handlers that emit return early.
 */
#include "components/ColorPickerBox.h"

#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinFields.h"
#include "components/AppSkinTabBar.h"
#include "components/MoreColorPicker.h"
#include "components/StandardColorPicker.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QValidator>

#include <cmath>

namespace {

// Scales design units to whole pixels. Each call rounds by itself, so u(80) + u(4) can differ by a
// pixel from u(84).
int u(qreal units)
{
    return int(std::lround(AppSkin::units(units)));
}

/// Accepts up to six hexadecimal digits and shows letters in upper case.
class HexValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The text comes in by reference, so the upper-case form replaces what was typed. Intermediate
    // is not used: a short or empty entry is acceptable as it stands, and Invalid keeps a
    // keystroke out of the field.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        if (input.size() > 6)
            return Invalid;
        for (const QChar c : input) {
            if (!c.isDigit() && (c < u'A' || c > u'F'))
                return Invalid;
        }
        return Acceptable;
    }
};

// An empty entry reads as black. A short one is taken as a plain number, not padded on the right:
// "FF" becomes 0x0000FF, which is blue.
quint32 readHex(const QString& text)
{
    return text.isEmpty() ? 0 : text.toUInt(nullptr, 16) & 0xFFFFFF;
}

// fromRgb ignores the alpha byte and gives an opaque colour, so values without one can be passed
// as they are.
QColor themeColor(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

constexpr QRgb kCommittedField = 0x616161;

} // namespace

ColorPickerBox::ColorPickerBox(QWidget* parent)
    : QWidget(parent)
{
    const int W = kWidth;
    const int H = kHeight;
    resize(u(W), u(H));
    setFocusPolicy(Qt::ClickFocus);

    btnBar = new AppSkinTabBar({tr("Standard"), tr("More Colors")}, this);
    btnBar->setObjectName(QStringLiteral("btnBar"));
    btnBar->setGeometry(0, 0, u(W + 1), u(40));
    connect(btnBar, &AppSkinTabBar::activated, this, &ColorPickerBox::chooseTab);

    uiStandardColorItem = new StandardColorPicker(this);
    uiStandardColorItem->setObjectName(QStringLiteral("uiStandardColorItem"));
    uiStandardColorItem->move(u(10), u(50));
    connect(
        uiStandardColorItem, &StandardColorPicker::standardColorItemMouseClick, this, &ColorPickerBox::paletteTapped);

    uiColorPreview = new ColorItem(0, this);
    uiColorPreview->setObjectName(QStringLiteral("uiColorPreview"));
    uiColorPreview->setGeometry(u(10), u(H - 50), u(40), u(40));
    // This grey is only displayed; `color` stays 0 until a colour is set or chosen.
    uiColorPreview->setColor(0x7F7F7F);
    uiColorPreview->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblHash = new QLabel(QStringLiteral("#"), this);
    lblHash->setFont(AppSkin::textStyleFont(u"whiteContent"));
    lblHash->setStyleSheet(QString());
    QPalette white = lblHash->palette();
    white.setColor(QPalette::WindowText, AppSkin::textStyleColor(u"whiteContent"));
    lblHash->setPalette(white);
    lblHash->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHash->setGeometry(u(60), u(H - 50), u(20), u(40));

    txtColorVal = new AppSkinTextInput(this);
    txtColorVal->setObjectName(QStringLiteral("txtColorVal"));
    txtColorVal->setAccessibleName(tr("Colour in hexadecimal"));
    txtColorVal->setMaxLength(6);
    txtColorVal->setValidator(new HexValidator(txtColorVal));
    txtColorVal->setGeometry(u(80) + u(4), u(H - 50), u(70) - u(4), u(40));
    txtColorVal->setFont(AppSkin::font(std::floor(14 * AppSkin::scale())));
    // Six wide digits such as "FFFFFF" need nearly the whole field; the fields' usual padding would cut them off.
    txtColorVal->setPaddings(u(2), 0, u(2), 0);
    txtColorVal->installEventFilter(this);
    // textEdited reports typing only, not setText. Thus showColor can fill the field for a mere
    // preview without changing `color`.
    connect(txtColorVal, &QLineEdit::textEdited, this, &ColorPickerBox::hexEdited);
    setHexLook(false);

    lblOpacity = new QLabel(tr("Alpha:"), this);
    lblOpacity->setFont(AppSkin::textStyleFont(u"greyContent"));
    // Grey text of the style sheet does not read on the dark band; a light grey does.
    QPalette grey = lblOpacity->palette();
    grey.setColor(QPalette::WindowText, QColor(0xD0, 0xD0, 0xD0));
    lblOpacity->setPalette(grey);
    lblOpacity->setAlignment(Qt::AlignCenter);
    lblOpacity->setGeometry(u(W - 66 - 42), u(H - 50), u(40), u(40));

    nsOpacity = new AppSkinStepper(this);
    nsOpacity->setObjectName(QStringLiteral("nsOpacity"));
    nsOpacity->setAccessibleName(tr("Alpha"));
    nsOpacity->setRange(0, 1);
    nsOpacity->setSingleStep(0.1);
    nsOpacity->setDecimals(1);
    // Set before the connection below exists, so `alpha` stays empty until a value is set or the
    // user changes the stepper.
    nsOpacity->setValue(1);
    nsOpacity->setGeometry(u(W - 66), u(H - 50), u(60), u(40));
    nsOpacity->installEventFilter(this);
    // The stepper and its inner line edit are both watched, so Enter and Escape are caught
    // whichever of them receives the key.
    nsOpacity->findChild<QLineEdit*>()->installEventFilter(this);
    connect(nsOpacity, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!listening)
            return;
        alpha = value;
        Q_EMIT alphaChanged();
    });
    installEventFilter(this);
}

ColorPickerBox::~ColorPickerBox() = default;

// Leading zeros are dropped: 0x0000FF gives "FF" and black gives "0". readHex turns both back into
// the same number.
QString ColorPickerBox::hexText(quint32 rgb)
{
    return QString::number(rgb & 0xFFFFFF, 16).toUpper();
}

void ColorPickerBox::setSelectedColor(quint32 rgb)
{
    color = rgb & 0xFFFFFF;
    showColor(color);
}

void ColorPickerBox::setSelectedAlpha(double value)
{
    if (std::isnan(value))
        return;
    alpha = value;
    // Without the blocker the stepper's signal would emit alphaChanged and overwrite `alpha` with
    // the value rounded to one decimal.
    const QSignalBlocker blocker(nsOpacity);
    nsOpacity->setValue(value);
}

void ColorPickerBox::setShowOpacity(bool show)
{
    boolShowOpacity = show;
    lblOpacity->setVisible(show);
    nsOpacity->setVisible(show);
}

void ColorPickerBox::previewSelectedColor(quint32 rgb)
{
    showColor(rgb & 0xFFFFFF);
}

void ColorPickerBox::showColor(quint32 rgb)
{
    uiColorPreview->setColor(rgb);
    txtColorVal->setText(hexText(rgb));
}

void ColorPickerBox::removeEvents()
{
    listening = false;
    // The picker's applyColorChange and closed connections do not test `listening`, so they have
    // to be cut here.
    if (uiMoreColorItem)
        uiMoreColorItem->disconnect(this);
}

void ColorPickerBox::chooseTab(int index)
{
    if (!listening)
        return;
    const bool more = index == 1;
    uiStandardColorItem->setVisible(!more);
    if (!more) {
        if (uiMoreColorItem)
            uiMoreColorItem->hide();
        return;
    }
    // Built on the first visit to the tab, and again after discardMoreColors has dropped it.
    if (!uiMoreColorItem)
        buildMoreColors();
    uiMoreColorItem->show();
    // The colour may have changed through the hex field or palette while this tab was hidden, so
    // it is loaded on every visit.
    uiMoreColorItem->setColorRGB(color);
}

void ColorPickerBox::buildMoreColors()
{
    uiMoreColorItem = new MoreColorPicker(this);
    uiMoreColorItem->setObjectName(QStringLiteral("uiMoreColorItem"));
    uiMoreColorItem->setGeometry(u(10), u(50), u(kWidth - 20), u(kHeight - 50 - 60));
    // Follows the picker without emitting; the host hears of the colour through applyColorChange
    // or when the picker closes.
    connect(uiMoreColorItem, &MoreColorPicker::moreColorItemChanged, this, [this](quint32 rgb) {
        color = rgb;
        showColor(rgb);
    });
    connect(uiMoreColorItem, &MoreColorPicker::applyColorChange, this, &ColorPickerBox::applyColorChange);
    // Closing the inner picker counts as choosing its colour: the popup emits colorChanged here,
    // not its own closed.
    connect(uiMoreColorItem, &MoreColorPicker::closed, this, [this] {
        discardMoreColors();
        Q_EMIT colorChanged();
    });
}

void ColorPickerBox::discardMoreColors()
{
    if (!uiMoreColorItem)
        return;
    uiMoreColorItem->disconnect(this);
    uiMoreColorItem->hide();
    // This runs inside the picker's own closed signal, so the sender must outlive the call. It is
    // hidden at once because the deletion waits for the event loop.
    uiMoreColorItem->deleteLater();
    uiMoreColorItem = nullptr;
}

void ColorPickerBox::paletteTapped(quint32 rgb)
{
    // Tapping the colour that is already selected emits nothing.
    if (!listening || rgb == color)
        return;
    color = rgb;
    showColor(rgb);
    Q_EMIT colorChanged();
}

// Follows each keystroke without emitting, and leaves the text alone so that a partial entry is
// not rewritten under the cursor. Typing "F" gives 0x00000F for the moment.
void ColorPickerBox::hexEdited(const QString& text)
{
    color = readHex(text);
    uiColorPreview->setColor(color);
}

// Emits even when the colour is unchanged, so Enter always reaches the host as a choice while the
// popup is listening.
void ColorPickerBox::commitHex()
{
    if (!listening)
        return;
    setHexLook(false);
    color = readHex(txtColorVal->text());
    uiColorPreview->setColor(color);
    Q_EMIT colorChanged();
}

void ColorPickerBox::setHexLook(bool focused)
{
    const QColor fill = focused ? QColor(Qt::white) : QColor::fromRgb(kCommittedField);
    txtColorVal->setFieldStyles({.borderAlpha = focused ? 1.0 : 0.0, .backgroundColor = fill, .backgroundAlpha = 1});
    txtColorVal->setTextColor(focused ? Qt::black : Qt::white);
}

bool ColorPickerBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A value typed into the stepper counts before the popup commits and closes.
            if (watched != txtColorVal && watched != this)
                nsOpacity->interpretText();
            commitHex();
            // The key is consumed, so it does not go on to the field or stepper for their own
            // handling of Enter.
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (listening)
                Q_EMIT closed();
            // Consumed even after removeEvents, so Escape does not travel on to a parent widget.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == txtColorVal)
            setHexLook(true);
        break;
    case QEvent::FocusOut:
        // A focus loss that arrives when the popup is no longer visible must not commit the entry
        // again.
        if (watched == txtColorVal && isVisible())
            commitHex();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ColorPickerBox::paintEvent(QPaintEvent*)
{
    // Read on every paint, so a changed theme shows with the next repaint.
    const SharingTheme& theme = ManageModel::instance().objTheme;
    QPainter painter(this);
    const qreal W = width();
    const qreal H = height();
    painter.setPen(QPen(themeColor(theme.borderColor), 1));
    painter.setBrush(themeColor(theme.bgColor));
    // Half-pixel offsets keep the one-pixel outline inside the widget. At scale 1 the frame runs
    // from 39.5 to 414.5 of 415, its top edge lying under the 40-unit tab bar.
    painter.drawRect(QRectF(0.5, u(39) + 0.5, W - 1, H - u(39) - 1));
    painter.setBrush(themeColor(theme.headerColor));
    // The band behind the entry row: at scale 1 it runs from 355.5 to 411.5, around controls that
    // reach from 365 to 405.
    painter.drawRect(QRectF(u(3) + 0.5, H - u(60) + 0.5, W - u(6) - 1, u(57) - 1));
}
