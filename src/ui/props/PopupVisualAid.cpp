/*
 * Paints a filled rectangle with one centred line of white text and a drop shadow, and emits
 * resetDefaultMode when the mouse is released over it. The label is the one store of the text, and
 * setMsgMode derives the bubble's size from it.
 */
#include "ui/props/PopupVisualAid.h"

#include "base/Constants.h"
#include "components/AppSkin.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr double kShadowDistance = 4;
constexpr double kShadowBlur = 4;
constexpr int kShadowAlpha = 77; ///< 0.3 of 255

} // namespace

PopupVisualAid::PopupVisualAid(const QString& text, double angle, QWidget* parent)
    : QWidget(parent)
    , lblMessage(new QLabel(this))
{
    // Markup characters stay literal, so the width that setMsgMode measures matches what is drawn.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setFont(AppSkin::textStyleFont(u"normalTitle"));
    lblMessage->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The label covers most of the bubble, so it lets taps through to mouseReleaseEvent.
    lblMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, kShadowAlpha));
    shadow->setBlurRadius(kShadowBlur * 2);
    // Must come before setNumShadowAngle, which finds the effect through graphicsEffect() and sets
    // no offset without one.
    setGraphicsEffect(shadow);
    setNumShadowAngle(angle);
    setMsgMode(text);
}

QString PopupVisualAid::msgMode() const
{
    return lblMessage->text();
}

void PopupVisualAid::setMsgMode(const QString& text)
{
    lblMessage->setText(text);
    setAccessibleName(text);
    const int height = Constants::INT_VISUALAID_HEIGHT;
    const int labelWidth = lblMessage->fontMetrics().horizontalAdvance(text) + int(AppSkin::units(10));
    // Centred in the bubble, which is 10 units wider than the label.
    lblMessage->setGeometry(int(AppSkin::units(5)), 0, labelWidth, height);
    resize(labelWidth + int(AppSkin::units(10)), height);
}

void PopupVisualAid::setNumShadowAngle(double degrees)
{
    shadowAngle = degrees;
    const double radians = degrees * std::numbers::pi / 180;
    // The y axis points down, so -45 degrees gives an offset of about (2.8, -2.8): up and to the
    // right.
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect()))
        shadow->setOffset(kShadowDistance * std::cos(radians), kShadowDistance * std::sin(radians));
}

void PopupVisualAid::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE));
}

void PopupVisualAid::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged out of the bubble and released there emits nothing.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT resetDefaultMode();
}
