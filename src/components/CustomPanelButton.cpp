/*
 * Draws the push button of panels as a stack of rounded rectangles. The widget itself adds just
 * the blue flag; label, pressed and enabled state come from QAbstractButton. paintEvent hands them
 * all to the static paintLook, which needs no widget and can draw the same button elsewhere.
 */
#include "components/CustomPanelButton.h"

#include "components/AppSkin.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct Face {
    QRgb top;
    QRgb bottom;
};

struct ButtonLook {
    QRgb rim;
    Face normal;
    Face pressed;
};

// The colours carry no alpha; QColor::fromRgb ignores it and makes them opaque.
constexpr ButtonLook kDarkLook{.rim = 0x747678, .normal = {0x45474A, 0x27282B}, .pressed = {0x4C4C4D, 0x37383A}};
constexpr ButtonLook kBlueLook{.rim = 0x85C7E5, .normal = {0x0688C7, 0x0766B3}, .pressed = {0x0766B3, 0x065595}};
constexpr Face kDisabledFace{0xBDBBBB, 0x8E8989};
constexpr QRgb kOutline = 0x0F1011;
constexpr QRgb kCaption = 0xFFFFFF;
constexpr QRgb kDisabledCaption = 0x48484A;

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, brush);
}

} // namespace

CustomPanelButton::CustomPanelButton(const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(label);
    setObjectName(label.isEmpty() ? QStringLiteral("panelButton") : QStringLiteral("btn") + label);
    setAccessibleName(label);
    // A click leaves the keyboard focus in the field being edited, which then sees no focus-out;
    // FocusOutWatcher in MockupUtils.cpp handles such presses.
    setFocusPolicy(Qt::NoFocus);
    setFont(AppSkin::textStyleFont(u"whiteContent"));
}

void CustomPanelButton::setBlueButton(bool blue)
{
    if (blueButton == blue)
        return;
    blueButton = blue;
    update();
}

QSize CustomPanelButton::sizeHint() const
{
    return QSize(int(AppSkin::units(60)), int(AppSkin::units(40)));
}

// The caption uses the painter's current font, so the caller sets it first.
void CustomPanelButton::paintLook(
    QPainter& painter, const QRectF& rect, const QString& label, bool blue, bool pressed, bool enabled)
{
    const qreal s = AppSkin::scale();
    const qreal a = 3 * s;
    const qreal w = rect.width();
    const qreal h = rect.height();
    const ButtonLook& look = blue ? kBlueLook : kDarkLook;
    // Disabled outranks pressed and gives both looks the same face; the rim still differs.
    const Face face = !enabled ? kDisabledFace : pressed ? look.pressed : look.normal;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    // Each layer leaves a sliver of an earlier one visible. At scale 1 and height 40 the highlight
    // spans y 3 to 37, the outline 3 to 36, the rim 4 to 34 and the face 5 to 35, so the rim shows
    // as a line above the face and the highlight as one below the outline.
    fillRounded(painter, QRectF(0, a, w, h - 2 * a), 5 * s, QColor(255, 255, 255, 51));
    fillRounded(painter, QRectF(0, a, w, h - 2 * a - 1 * s), 5 * s, QColor::fromRgb(kOutline));
    fillRounded(painter, QRectF(1 * s, a + 1 * s, w - 2 * s, h - 2 * a - 4 * s), 4.5 * s, QColor::fromRgb(look.rim));
    const QRectF faceRect(1 * s, a + 2 * s, w - 2 * s, h - 2 * a - 4 * s);
    QLinearGradient gradient(0, a, 0, a + faceRect.height());
    gradient.setColorAt(0, QColor::fromRgb(face.top));
    gradient.setColorAt(1, QColor::fromRgb(face.bottom));
    fillRounded(painter, faceRect, 4.5 * s, gradient);

    painter.setPen(QColor::fromRgb(enabled ? kCaption : kDisabledCaption));
    painter.drawText(QRectF(5, 2, w - 10, h - 4), Qt::AlignCenter | Qt::TextSingleLine, label);
    painter.restore();
}

void CustomPanelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    paintLook(painter, rect(), text(), blueButton, isDown(), isEnabled());
}
