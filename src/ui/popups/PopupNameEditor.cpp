/*
 * Edits one name and hands the result to a callback. setData() fills the texts and stores the
 * callback; Done, Return or Cancel then lead to finish(), which answers once and emits closed().
 * closePopup() is the way out without an answer: it drops the callback and emits nothing. Layout
 * and painting share bandBottom(), so the dark band ends just below the subtitle.
 */
#include "ui/popups/PopupNameEditor.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomPanelButton.h"
#include "ui/popups/NameField.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr QRgb kTitleGrey = 0xC2C2C5;

QLabel* greyLabel(int pixelSize, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(QString(), QStringLiteral("normalTitle"), 0, 0);
    label->setParent(parent);
    label->setFont(AppSkin::font(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(kTitleGrey));
    label->setPalette(palette);
    return label;
}

// Clears the focus of whichever widget in the application holds it, not just that of the name
// field.
void dropFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace

PopupNameEditor::PopupNameEditor(QWidget* parent)
    : PopupDialog(parent)
{
    setObjectName(QStringLiteral("PopupNameEditor"));
    titleLabel = greyLabel(static_cast<int>(25 * AppSkin::scale()), this);
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    subtitleLabel = greyLabel(Constants::INT_FONT_14, this);
    subtitleLabel->setObjectName(QStringLiteral("lblSubtitle"));
    nameField = new NameField(this);
    nameField->setObjectName(QStringLiteral("txtName"));
    nameField->setAccessibleName(tr("Name"));
    nameField->setFont(AppSkin::font(Constants::INT_FONT_18));
    nameField->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #C8C8C8; "
                                            "padding: 0 4px; }"));
    btnDone = BWDisplayUtils::createCustomPanelButton(tr("Done"), 0, 0, true);
    btnDone->setParent(this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnDone->setAccessibleName(tr("Done"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), 0, 0);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(tr("Cancel"));
    connect(btnDone, &QAbstractButton::clicked, this, [this] { finish(nameField->text()); });
    connect(btnCancel, &QAbstractButton::clicked, this, [this] { finish(std::nullopt); });
    connect(nameField, &QLineEdit::returnPressed, btnDone, &QAbstractButton::click);
    // Gives the editor a usable state before its owner calls setData(); with no callback, Done
    // merely closes it.
    setData(tr("Create"), {}, {}, true, {});
}

void PopupNameEditor::setData(
    const QString& title, const QString& text, const QString& subtitle, bool showCancel, Callback newCallback)
{
    titleLabel->setText(title);
    subtitleLabel->setText(subtitle);
    nameField->setText(text);
    btnCancel->setVisible(showCancel);
    // Replaces an earlier callback without calling it.
    callback = std::move(newCallback);
    // Before the editor is laid out and visible, the focus is left to showEvent() and
    // resizeEvent().
    if (!size().isEmpty() && isVisible())
        nameField->setFocus();
}

// Done passes the text, which may be empty, and Cancel passes nullopt, so the callback can tell an
// empty name from a cancelled edit. The buttons are disconnected first and setData() does not
// reconnect them, so one editor gives one answer.
void PopupNameEditor::finish(const std::optional<QString>& text)
{
    dropFocus();
    btnDone->disconnect(this);
    btnCancel->disconnect(this);
    // Taken out first, so a callback that reopens an editor cannot be called twice.
    Callback answer = std::exchange(callback, {});
    if (answer)
        answer(text);
    // The callback may have moved the focus, so it is cleared again before closed() lets the owner
    // remove the editor.
    dropFocus();
    Q_EMIT closed();
}

void PopupNameEditor::closePopup()
{
    // Without a callback, closing from outside is not reported as an answer.
    callback = {};
    btnDone->disconnect(this);
    btnCancel->disconnect(this);
    dropFocus();
}

// Reads the subtitle's geometry, so it is valid only after resizeEvent() has placed the labels.
int PopupNameEditor::bandBottom() const
{
    return subtitleLabel->geometry().bottom() + Constants::INT_PAD_10;
}

void PopupNameEditor::resizeEvent(QResizeEvent*)
{
    const int p = Constants::INT_PAD_10;
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int buttonWidth = static_cast<int>(AppSkin::units(80));
    titleLabel->setGeometry(p, p, width() - 2 * p, button);
    const int row = titleLabel->geometry().bottom() + 1 + p;
    // Placed from the right edge. With a width of 400, a pad of 10 and buttons of 80, Cancel
    // starts at 310, Done at 220, and the field spans 10 to 209. A hidden Cancel keeps its place,
    // so Done does not move.
    btnCancel->setGeometry(width() - p - buttonWidth, row, buttonWidth, button);
    btnDone->setGeometry(btnCancel->x() - p - buttonWidth, row, buttonWidth, button);
    nameField->setGeometry(p, row, btnDone->x() - p - p, button);
    subtitleLabel->setGeometry(p, row + button + 2 * p, width() - 2 * p, subtitleLabel->sizeHint().height());
    if (isVisible())
        nameField->setFocus();
}

void PopupNameEditor::showEvent(QShowEvent*)
{
    nameField->setFocus();
}

void PopupNameEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A mostly opaque white covers the whole widget; the band is then painted over its top.
    painter.fillRect(rect(), QColor::fromRgbF(1, 1, 1, 0.8));
    const int bottom = bandBottom();
    QLinearGradient band(0, 0, 0, bottom);
    band.setColorAt(0, QColor(0x292929));
    band.setColorAt(1, QColor(0x171717));
    painter.fillRect(QRect(0, 0, width(), bottom), band);
    // The gradient spans exactly the strip filled below, so the shadow reaches zero at its lower
    // edge.
    QLinearGradient shadow(0, bottom, 0, bottom + 2 * Constants::INT_PAD_2 + 4);
    shadow.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.4));
    shadow.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
    painter.fillRect(QRect(0, bottom, width(), 2 * Constants::INT_PAD_2 + 4), shadow);
}
