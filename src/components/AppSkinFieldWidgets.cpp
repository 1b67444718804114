/*
 * Gives Qt's line edit, spin box, slider and plain text edit the look of the skin. The text
 * widgets get transparent palettes, and AppSkin::paintField draws the field under their text. The
 * stepper draws and hit-tests its own two buttons and accepts numbers outside its range until they
 * are committed. The slider treats a press as provisional: the thumb jumps at once, but
 * valueChanged waits until the touch has moved sideways or ended, since an AppSkinContainer around
 * it may still turn the touch into a scroll and cancel it.
 */
#include "components/AppSkinFields.h"

#include "components/AppSkinContainer.h"
#include "components/OverlayLayer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

void makeTransparent(QWidget* widget)
{
    QPalette palette = widget->palette();
    // A colour set without a group applies to the active, inactive and disabled state alike, so a
    // different disabled colour has to be set after this call.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor::fromRgb(0xA8C6EE));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    widget->setPalette(palette);
}

} // namespace

AppSkinTextInput::AppSkinTextInput(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
    makeTransparent(this);
    const int pad = int(std::lround(AppSkin::units(5)));
    setTextMargins(pad, 0, pad, 0);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void AppSkinTextInput::setFieldStyles(const AppSkin::FieldStyles& fieldStyles)
{
    styles = fieldStyles;
    update();
}

void AppSkinTextInput::setPaddings(int left, int top, int right, int bottom)
{
    setTextMargins(left, top, right, bottom);
}

void AppSkinTextInput::setTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

QSize AppSkinTextInput::sizeHint() const
{
    // A field limited to n characters is as wide as n narrow characters; others take the border's size.
    constexpr int kDefaultWidth = 440;
    constexpr int kDefaultHeight = 50;
    constexpr int kAllowance = 5;
    const QMargins pads = textMargins();
    const int lineHeight = QFontMetrics(font()).height();
    const int height = std::max(kDefaultHeight, pads.top() + lineHeight + pads.bottom());
    // 32767 is the default of QLineEdit and stands for no limit of its own.
    if (maxLength() >= 32767)
        return {kDefaultWidth, height};
    // With a font of 12 pixels, 10 characters and margins of 5 on both sides the width is 10 * 10
    // + 5 + 5 + 5 = 115. The lower bound also covers a font without a pixel size, for which Qt
    // returns -1.
    const int charWidth = std::max(1, font().pixelSize() - 2);
    return {charWidth * maxLength() + pads.left() + pads.right() + kAllowance, height};
}

void AppSkinTextInput::paintEvent(QPaintEvent* event)
{
    {
        // The painter must be gone before the base class opens its own on the same widget, hence
        // the inner block.
        QPainter painter(this);
        AppSkin::paintField(painter, rect(), styles, !isEnabled());
    }
    QLineEdit::paintEvent(event);
}

AppSkinStepper::AppSkinStepper(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFrame(false);
    // valueChanged comes when the input is committed, not for each digit typed.
    setKeyboardTracking(false);
    // A spin box takes the focus from the wheel by default, and with it every later notch of a scroll that
    // only meant to pass over it.
    setFocusPolicy(Qt::StrongFocus);
    setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
    makeTransparent(this);
    makeTransparent(lineEdit());
    // A disabled stepper shows at half strength, its value too, so that it does not read as a field to type in.
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 0, 128));
    lineEdit()->setPalette(palette);
    lineEdit()->setTextMargins(int(std::lround(AppSkin::units(2))), 0, 0, 0);
}

QValidator::State AppSkinStepper::validate(QString& input, int& pos) const
{
    // The spin box refuses a keystroke that leaves the range, so 100 could not even be typed into a field that
    // ends at 72: take every number while typing and bring it into the range when it commits.
    const QString typed = input.trimmed();
    // The beginnings of a number have to pass, or it could not be typed at all.
    if (typed.isEmpty() || typed == u"-" || typed == u"+" || typed == locale().decimalPoint())
        return QValidator::Intermediate;
    bool ok = false;
    const double number = locale().toDouble(typed, &ok);
    // The whole text is read as one number, so a prefix or suffix on the spin box would not get
    // through. Infinity and NaN are refused as well.
    if (!ok || !std::isfinite(number))
        return QValidator::Invalid;
    if (decimals() == 0 && typed.contains(locale().decimalPoint()))
        return QValidator::Invalid;
    // With a maximum of 72, typing 100 is accepted here as unfinished, and fixup turns it into 72
    // on commit.
    if (number < minimum() || number > maximum())
        return QValidator::Intermediate;
    // A number within the range still has to pass the checks of the base class, such as the number
    // of decimals.
    return QDoubleSpinBox::validate(input, pos);
}

void AppSkinStepper::fixup(QString& input) const
{
    // Runs when the text is not acceptable on commit. A number is brought to the nearest bound and
    // formatted like any other value; text that is no number, such as a lone "-", is left to the
    // base class.
    bool ok = false;
    const double number = locale().toDouble(input.trimmed(), &ok);
    if (ok && std::isfinite(number))
        input = textFromValue(std::clamp(number, minimum(), maximum()));
    else
        QDoubleSpinBox::fixup(input);
}

QSize AppSkinStepper::sizeHint() const
{
    return {int(std::lround(AppSkin::units(60))), int(std::lround(AppSkin::units(40)))};
}

QSize AppSkinStepper::minimumSizeHint() const
{
    return {60, 40};
}

QRectF AppSkinStepper::incrementRect() const
{
    // The two buttons share a column at the right edge, each with half the height. Painting and
    // hit-testing both use these rectangles, so they cannot drift apart.
    const qreal w = AppSkin::stepperButtonWidth();
    return {width() - w, 0, w, height() / 2.0};
}

QRectF AppSkinStepper::decrementRect() const
{
    const qreal w = AppSkin::stepperButtonWidth();
    return {width() - w, height() / 2.0, w, height() / 2.0};
}

void AppSkinStepper::placeField()
{
    // Keeps the text clear of the button column; a stepper narrower than the column gets a field
    // of width 0.
    const int w = std::max(0, width() - int(std::lround(AppSkin::stepperButtonWidth())));
    lineEdit()->setGeometry(0, 0, w, height());
}

void AppSkinStepper::resizeEvent(QResizeEvent* event)
{
    QDoubleSpinBox::resizeEvent(event);
    // After the base class, which lays out the line edit over its own idea of the field.
    placeField();
}

void AppSkinStepper::showEvent(QShowEvent* event)
{
    QDoubleSpinBox::showEvent(event);
    placeField();
}

void AppSkinStepper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The line edit is a child that paints itself, so this opacity does not reach its text; the
    // disabled palette colour from the constructor fades that.
    if (!isEnabled())
        painter.setOpacity(0.5);
    const qreal w = AppSkin::stepperButtonWidth();
    // The field reaches one pixel into the button column, and the buttons are painted after it.
    AppSkin::paintField(
        painter, QRectF(0, 0, width() - w + 1, height()), {.backgroundColor = QColor(Qt::white)}, !isEnabled());
    // A wrapping stepper can go on past its bounds, so its buttons stay active there.
    const bool canUp = isEnabled() && (wrapping() || value() < maximum());
    const bool canDown = isEnabled() && (wrapping() || value() > minimum());
    AppSkin::paintStepperButton(painter, incrementRect(), true, pressedButton == 1, !canUp);
    AppSkin::paintStepperButton(painter, decrementRect(), false, pressedButton == -1, !canDown);
}

void AppSkinStepper::wheelEvent(QWheelEvent* event)
{
    // Only a stepper being typed in takes the wheel; otherwise it scrolls what holds the stepper.
    if (hasFocus())
        QDoubleSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void AppSkinStepper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    // A press only marks the button; the step follows on release. Presses outside the buttons
    // belong to the base class.
    if (incrementRect().contains(event->position()))
        pressedButton = 1;
    else if (decrementRect().contains(event->position()))
        pressedButton = -1;
    else
        return QDoubleSpinBox::mousePressEvent(event);
    update();
}

void AppSkinStepper::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = pressedButton;
    // Cleared before the branches below, so the button is drawn as released however the touch
    // ends.
    pressedButton = 0;
    update();
    if (button == 0)
        return QDoubleSpinBox::mouseReleaseEvent(event);
    // The value steps by one only if the release is still on the button that was pressed. The
    // far-off release that AppSkinContainer sends when a touch turns into a scroll therefore
    // changes nothing.
    const QRectF target = button > 0 ? incrementRect() : decrementRect();
    if (target.contains(event->position()))
        stepBy(button);
}

AppSkinSlider::AppSkinSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

AppSkinSlider::~AppSkinSlider()
{
    // The tip is a child of the overlay layer and would outlive the slider.
    hideTip();
}

void AppSkinSlider::setThumbIcon(const AppSkin::Icon& icon)
{
    thumbIcon = icon;
    update();
}

QSize AppSkinSlider::sizeHint() const
{
    return {440, int(std::lround(AppSkin::sliderThumbSize()))};
}

QSize AppSkinSlider::minimumSizeHint() const
{
    return {int(std::lround(AppSkin::sliderThumbSize())), int(std::lround(AppSkin::sliderThumbSize()))};
}

QRectF AppSkinSlider::thumbRect() const
{
    const qreal t = AppSkin::sliderThumbSize();
    const qreal span = std::max<qreal>(0, width() - t);
    // At a width of 240 with a thumb of 40, position 25 in a range of 0 to 100 puts the left edge
    // at 200 * 0.25 = 50. An empty range keeps the thumb at the left.
    const qreal ratio = maximum() > minimum() ? qreal(sliderPosition() - minimum()) / (maximum() - minimum()) : 0;
    const qreal y = std::max<qreal>(0, std::round((height() - t) / 2));
    return {std::round(span * ratio), y, t, t};
}

int AppSkinSlider::valueAt(qreal x) const
{
    const qreal t = AppSkin::sliderThumbSize();
    const qreal span = std::max<qreal>(1, width() - t);
    // The inverse of thumbRect, with `x` as the centre of the thumb: in the same example x = 70
    // gives (70 - 20) / 200 = 0.25 and so 25. Points beyond the ends give the minimum or maximum,
    // and the span of at least 1 avoids a division by zero.
    const qreal ratio = std::clamp((x - t / 2) / span, 0.0, 1.0);
    return QStyle::sliderValueFromPosition(minimum(), maximum(), int(std::lround(ratio * 10000)), 10000);
}

void AppSkinSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal w = std::max<qreal>(width(), AppSkin::sliderThumbSize());
    AppSkin::paintSliderTrack(painter, QRectF(0, 0, w, height()));
    const AppSkin::State state = AppSkin::stateOf(isEnabled(), isSliderDown(), false);
    AppSkin::paintButton(painter, thumbRect(), u"IconButtonWithBG", state, {.text = {}, .icon = thumbIcon},
        {.cornerRadius = AppSkin::units(2)});
}

void AppSkinSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const QRectF thumb = thumbRect();
    // A thumb grabbed off its centre keeps that distance and does not jump: with the centre at 70
    // and a press at 78 the offset is 8. A press on the track has none and brings the centre to
    // the finger.
    grabOffset = thumb.contains(event->position()) ? event->position().x() - thumb.center().x() : 0;
    // Read before the thumb moves; a cancelled touch returns to this value.
    valueBeforePress = value();
    pressX = event->position().x();
    setSliderDown(true);
    {
        // Blocks valueChanged and sliderMoved for the jump. sliderMoved is emitted by hand below,
        // so a listener can preview the position while valueChanged is still held back.
        const QSignalBlocker quiet(this);
        setSliderPosition(valueAt(event->position().x() - grabOffset));
    }
    jumpUnannounced = true;
    if (value() != valueBeforePress)
        Q_EMIT sliderMoved(sliderPosition());
    showTip();
    update();
}

void AppSkinSlider::follow(qreal x, bool lifted)
{
    // Until the finger has gone sideways, the touch may still turn into a scroll of the panel.
    if (jumpUnannounced && !lifted && std::abs(x - pressX) < QApplication::startDragDistance()) {
        const QSignalBlocker quiet(this);
        setSliderPosition(valueAt(x - grabOffset));
        return;
    }
    const int before = value();
    setSliderPosition(valueAt(x - grabOffset));
    // If the position moved on just now, Qt has emitted valueChanged itself. If not, the silent
    // jump is announced here: from 20, a tap that jumps to 50 and is lifted there emits
    // valueChanged(50) once, and a tap that leaves 20 in place emits nothing.
    if (jumpUnannounced && value() == before && value() != valueBeforePress)
        Q_EMIT valueChanged(value());
    jumpUnannounced = false;
}

void AppSkinSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown())
        return;
    follow(event->position().x(), false);
    showTip();
}

void AppSkinSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isSliderDown())
        return;
    if (AppSkinContainer::isCancelledPress(*event)) {
        // The touch became a scroll of the panel: the thumb goes back to where it was.
        const QSignalBlocker quiet(jumpUnannounced ? this : nullptr);
        setSliderPosition(valueBeforePress);
        jumpUnannounced = false;
    } else {
        follow(event->position().x(), true);
    }
    // Comes after the final position, so valueChanged is out before sliderReleased.
    setSliderDown(false);
    hideTip();
    update();
}

void AppSkinSlider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a panel scrolls even with the pointer over
    // a slider.
    event->ignore();
}

void AppSkinSlider::showTip()
{
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer)
        return;
    // Created on the first call of a touch and reused by the moves that follow, until hideTip
    // removes it.
    if (!tip) {
        tip = new QLabel(layer);
        tip->setObjectName(QStringLiteral("sliderTip"));
        // The tip must not take mouse events meant for what lies below it.
        tip->setAttribute(Qt::WA_TransparentForMouseEvents);
        tip->setAlignment(Qt::AlignCenter);
        tip->setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
        tip->setAutoFillBackground(true);
        QPalette palette = tip->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(AppSkin::Colors::appDarkBlue));
        palette.setColor(QPalette::WindowText, Qt::white);
        tip->setPalette(palette);
        layer->addPopup(tip, OverlayLayer::Modality::NonModal);
    }
    const int position = sliderPosition();
    tip->setText(tipText ? tipText(position) : QString::number(position));
    const int pad = int(std::lround(AppSkin::units(6)));
    // Measured after the new text is set, so the width follows the value shown.
    const QSize size(tip->sizeHint().width() + 2 * pad, int(std::lround(AppSkin::units(24))));
    const QRectF thumb = thumbRect();
    // Centres the tip over the thumb with a small gap. The point may be negative, above the
    // slider; it is converted through the window because the layer and the slider are not parent
    // and child.
    const QPoint above = mapTo(window(),
        QPoint(int(thumb.center().x()) - size.width() / 2,
            int(thumb.top()) - size.height() - int(std::lround(AppSkin::units(4)))));
    tip->setGeometry(QRect(layer->mapFrom(window(), above), size));
}

void AppSkinSlider::hideTip()
{
    if (!tip)
        return;
    if (auto* layer = qobject_cast<OverlayLayer*>(tip->parentWidget()))
        layer->removePopup(tip);
    tip->deleteLater();
    // Deletion is deferred, so the pointer is cleared here and the next press builds a new tip.
    tip = nullptr;
}

AppSkinTextArea::AppSkinTextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
    makeTransparent(this);
    // The viewport is a widget with a palette of its own and would otherwise cover the painted
    // field.
    makeTransparent(viewport());
    const int pad = int(std::lround(AppSkin::units(5)));
    setViewportMargins(pad, pad, pad, pad);
}

void AppSkinTextArea::setFieldStyles(const AppSkin::FieldStyles& fieldStyles)
{
    styles = fieldStyles;
    update();
}

QSize AppSkinTextArea::sizeHint() const
{
    return {440, 70};
}

bool AppSkinTextArea::event(QEvent* event)
{
    // Only the paint event of the area itself comes through here; the text is painted by the
    // viewport, over the field. Returning true leaves out the frame of the base class.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        AppSkin::paintField(painter, rect(), styles, !isEnabled());
        return true;
    }
    return QPlainTextEdit::event(event);
}
