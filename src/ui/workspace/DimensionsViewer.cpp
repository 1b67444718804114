/*
 * Draws a small translucent tab with a text label, used as a readout over the canvas. Setting the
 * text and resizing the tab both end in fitText, which chooses a font size at which the whole text
 * fits the label. The widget hides itself once, on construction, and never changes its visibility
 * after that, so its owner has to show it.
 */
#include "ui/workspace/DimensionsViewer.h"

#include "base/Constants.h"
#include "components/AppSkin.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kBottomRadius = 3;
constexpr qreal kFillAlpha = 0.6;

} // namespace

DimensionsViewer::DimensionsViewer(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
{
    setObjectName(QStringLiteral("uiDimensionsViewer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setObjectName(QStringLiteral("lblDimensions"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppSkin::textStyleFont(u"titleContent"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    // Four units down and to the right, black at 0.3.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    // An offset of 2.83 on each axis makes a distance of 4 along the diagonal, since 4 / √2 is
    // about 2.83.
    shadow->setOffset(AppSkin::units(2.83), AppSkin::units(2.83));
    shadow->setBlurRadius(AppSkin::units(6));
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.3));
    setGraphicsEffect(shadow);
    resize(Constants::INT_DIMENSIONSVIEWER_WIDTH, Constants::INT_DIMENSIONSVIEWER_HEIGHT);
    hide();
}

QString DimensionsViewer::textDimensions() const
{
    return label->text();
}

void DimensionsViewer::setTextDimensions(const QString& text)
{
    label->setText(text);
    fitText();
}

void DimensionsViewer::resizeEvent(QResizeEvent*)
{
    const int inset = int(AppSkin::units(5));
    label->setGeometry(inset, 0, std::max(0, width() - 2 * inset), height());
    fitText();
}

// Starts from the style's own font on each call, so text that was shrunk grows back once it is
// shorter or the tab is wider.
void DimensionsViewer::fitText()
{
    // A size readout of four-digit values is wider than the tab in the style's own size: it takes a smaller one
    // rather than losing its ends.
    QFont font = AppSkin::textStyleFont(u"titleContent");
    const qreal room = label->width();
    const qreal wide = QFontMetricsF(font).horizontalAdvance(label->text());
    // Shrinks in proportion: text 150 wide in a label 120 wide takes a 20-pixel font down to 16.
    if (room > 0 && wide > room)
        font.setPixelSize(std::max(1, int(font.pixelSize() * room / wide)));
    label->setFont(font);
}

void DimensionsViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Square at the top, where it meets the canvas's edge; rounded below.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = AppSkin::units(kBottomRadius);
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.topRight());
    path.lineTo(box.right(), box.bottom() - r);
    // Qt measures arc angles counter-clockwise from three o'clock, so a sweep of -90 runs
    // clockwise, from the right edge to the bottom.
    path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(box.left() + r, box.bottom());
    path.arcTo(QRectF(box.left(), box.bottom() - 2 * r, 2 * r, 2 * r), -90, -90);
    path.closeSubpath();
    QColor fill = QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE);
    fill.setAlphaF(kFillAlpha);
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPath(path);
}
