/*
 * Draws a fixed-width hint box with a one-line title above a wrapped message. Setting the message
 * measures the text, resizes the box and moves it to the parent's bottom-left corner, while
 * painting reuses the same measurement so that text and box agree. Sizes are in unscaled units
 * multiplied by the scale factor `s`.
 */
#include "editor/EditorHelpBubble.h"

#include "base/Constants.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace {

constexpr int kWidth = 275;
constexpr int kPad10 = 10;
constexpr int kPad5 = 5;
constexpr int kTitleHeight = 15;

QFont bubbleFont(int pixels, bool bold, int s)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(pixels * s);
    font.setBold(bold);
    return font;
}

} // namespace

EditorHelpBubble::EditorHelpBubble(int scaleFactor, QWidget* parent)
    : QWidget(parent)
    , s(std::max(1, scaleFactor))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Two units up and to the left, black at 0.4.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(-1.41, -1.41);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.4));
    setGraphicsEffect(shadow);
    hide();
}

void EditorHelpBubble::setTitle(const QString& title)
{
    strTitle = title;
    if (!title.isEmpty())
        shownTitle = title;
    // A repaint is enough: the title is cut to one line and never changes the height.
    update();
}

void EditorHelpBubble::setMessage(const QString& message)
{
    strMessage = message;
    if (!message.isEmpty())
        shownMessage = message;
    place();
}

// Shared by `place` and `paintEvent`. At scale 1 the message starts at y = 10 + 15 + 10 = 35 and
// is 275 - 10 - 5 = 260 wide; the 10000 only leaves room for wrapping downward.
QRectF EditorHelpBubble::messageRect(double width) const
{
    const double x = kPad10 * s;
    const double y = kPad10 * s + kTitleHeight * s + kPad10 * s;
    const QFontMetricsF metrics(bubbleFont(12, false, s));
    const QRectF bounds = metrics.boundingRect(
        QRectF(0, 0, width - x - kPad5 * s, 10000), Qt::TextWordWrap | Qt::AlignLeft, shownMessage);
    return {x, y, width - x - kPad5 * s, bounds.height()};
}

void EditorHelpBubble::place()
{
    const double width = kWidth * s;
    const QRectF message = messageRect(width);
    // Rounded up so that the bottom padding is not cut; a message 28 high gives 35 + 28 + 10 = 73.
    const int height = int(std::ceil(message.bottom() + kPad10 * s));
    resize(int(width), height);
    if (parentWidget())
        move(2 * s, parentWidget()->height() - height - 2 * s);
    update();
}

void EditorHelpBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill = QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE);
    fill.setAlphaF(0.7);
    painter.fillRect(rect(), fill);
    painter.setPen(Qt::white);
    painter.setFont(bubbleFont(14, true, s));
    const QRectF titleRect(kPad10 * s, kPad10 * s, width() - kPad10 * s - kPad5 * s, kTitleHeight * s + 4 * s);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(painter.font()).elidedText(shownTitle, Qt::ElideRight, titleRect.width()));
    painter.setFont(bubbleFont(12, false, s));
    painter.drawText(messageRect(width()), Qt::TextWordWrap | Qt::AlignLeft, shownMessage);
}
