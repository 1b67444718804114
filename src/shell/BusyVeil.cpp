/*
 * Draws a translucent white veil with a turning indicator at its centre and a message line
 * beneath. The first showBusy starts the timer, whose ticks advance the angle and request a
 * repaint of the indicator's square; until then paintEvent draws nothing. Painting, repainting and
 * the line's placement all rely on indicatorRect, which keeps them aligned.
 */
#include "shell/BusyVeil.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kIndicatorUnits = 120;
constexpr QRgb kIndicatorColor = 0x3374C8;
constexpr QRgb kLineColor = 0x71747B;

} // namespace

BusyVeil::BusyVeil(QWidget* parent)
    : QWidget(parent)
{
    line = new QLabel(this);
    line->setObjectName(QStringLiteral("lblProgressMessage"));
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(AppSkin::textStyleFont(u"font20"));
    // Without this the label would not paint the Window colour set below.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(kLineColor));
    palette.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(palette);
    line->hide();

    spin = new QTimer(this);
    spin->setInterval(1000 / 24);
    connect(spin, &QTimer::timeout, this, [this] {
        // A step equals the gap between two spokes, and 330 wraps to 0.
        angle = (angle + 30) % 360;
        update(indicatorRect());
    });
}

QString BusyVeil::message() const
{
    // Also empty while the veil itself is hidden, whatever text the line holds.
    return line->isVisible() ? line->text() : QString();
}

void BusyVeil::showBusy(const QString& message)
{
    if (!indicatorShown) {
        indicatorShown = true;
        spin->start();
    }
    // An empty message leaves an earlier line standing.
    if (!message.isEmpty()) {
        line->setText(message);
        line->show();
    }
    update();
}

QRect BusyVeil::indicatorRect() const
{
    // At a scale factor of 2 the side is 240, so in a veil 1000 wide the square starts at 380.
    const int side = kIndicatorUnits * ManageModel::instance().appScaleFactor;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void BusyVeil::resizeEvent(QResizeEvent*)
{
    const QRect indicator = indicatorRect();
    // QRect::bottom() is the last row inside the square, hence the extra 1.
    line->setGeometry(0, indicator.bottom() + 1 + 2 * Constants::INT_PAD_10, width(), Constants::INT_PROP_BUTTON_SIZE);
}

void BusyVeil::paintEvent(QPaintEvent*)
{
    if (!indicatorShown)
        return;
    QPainter painter(this);
    QColor veil(Qt::white);
    veil.setAlphaF(0.6);
    painter.fillRect(rect(), veil);

    // Twelve spokes, the leading one darkest, turning a step each frame.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = indicatorRect();
    painter.translate(box.center());
    const qreal outer = box.width() * 0.32;
    const qreal inner = box.width() * 0.16;
    QPen pen(QColor(kIndicatorColor), box.width() * 0.06, Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < 12; ++spoke) {
        QColor color(kIndicatorColor);
        // Dividing by 13 keeps the twelfth spoke visible, at about 0.15.
        color.setAlphaF(1.0 - spoke / 13.0);
        pen.setColor(color);
        painter.setPen(pen);
        // Saving and restoring keeps the rotations from adding up: at angle 60 the spokes point to
        // 60, 30, 0 and so on.
        painter.save();
        painter.rotate(angle - spoke * 30);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.restore();
    }
}
