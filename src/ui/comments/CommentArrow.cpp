/*
 * Finds the two ends of the comment arrow and paints it. drawLine picks the points, asking
 * arrowTarget for the anchor unless a drag is under way, and hands them to ArrowLayer, whose
 * setLine schedules a repaint. A missing point means no arrow, so hiding it takes no separate
 * flag.
 */
#include "ui/comments/CommentArrow.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "model/WFControlModel.h"
#include "skinning/GraphicsUtil.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/comments/CommentsShell.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"

#include <QPainter>

namespace {

const QColor kArrowBlue = QColor::fromRgb(0x325FB7);

qreal s()
{
    return AppSkin::scale();
}

} // namespace

void ArrowLayer::paintEvent(QPaintEvent*)
{
    if (!start || !end)
        return;
    ArrowStyle style;
    style.shaftThickness = Constants::INT_PAD_1;
    style.headWidth = 10 * s();
    style.headLength = 15 * s();
    style.shaftPosition = 0.2 * s();
    style.edgeControlPosition = 0.5 * s();
    const ArrowTrace trace = GraphicsUtil::drawArrow(*start, *end, (*start + *end) / 2, style);
    if (trace.path.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (trace.isLine) {
        painter.strokePath(trace.path, QPen(Qt::black, trace.lineWidth));
        return;
    }
    painter.fillPath(trace.path, kArrowBlue);
}

// Returns the anchor in preview coordinates: the nearest corner of the current control, else the
// thread's own point, else nothing.
std::optional<QPointF> CommentsPanel::arrowTarget() const
{
    CommentsPreview* over = preview();
    if (!over || !thread)
        return std::nullopt;
    const QPointF origin = previewOrigin();
    if (currentControl) {
        const XmlNode element = ViewItems::elementOf(currentControl);
        const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
        QRectF box;
        if (transform) {
            // A control inside a parent container takes its corner from actualX and actualY; its
            // size comes from the view either way.
            const bool nested = WFControlModel::isParentContainer(element);
            const QPointF corner(Numbers::parse(transform.attribute(nested ? u"actualX" : u"x")),
                Numbers::parse(transform.attribute(nested ? u"actualY" : u"y")));
            box = QRectF(corner, QSizeF(currentControl->width(), currentControl->height()));
        } else {
            box = QRectF(currentControl->mapToItem(page, QPointF(0, 0)),
                QSizeF(currentControl->width(), currentControl->height()));
        }
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        // With the origin at (0, 0) and corners shown at (10, 0) and (30, 0), the first wins. On a
        // tie the earlier corner stays, as the test is strict.
        std::optional<QPointF> best;
        qreal nearest = 0;
        for (const QPointF& corner : corners) {
            const QPointF onScreen = over->pageToPreview(corner);
            const qreal distance = QLineF(origin, onScreen).length();
            if (!best || distance < nearest) {
                best = onScreen;
                nearest = distance;
            }
        }
        return best;
    }
    if (thread.hasAttribute(u"x") && thread.hasAttribute(u"y"))
        return over->pageToPreview(
            QPointF(Numbers::parse(thread.attribute(u"x")), Numbers::parse(thread.attribute(u"y"))));
    return std::nullopt;
}

void CommentsPanel::drawLine()
{
    auto* layer = static_cast<ArrowLayer*>(arrow.data());
    if (!layer)
        return;
    // Fitted to the parent each time, since the parent may have been resized after the last line
    // was set.
    layer->setGeometry(layer->parentWidget()->rect());
    if (handleDragging && fingerAt) {
        layer->setLine(QPointF(previewOrigin()), fingerAt);
        return;
    }
    // While the header is held both ends are cleared, which makes paintEvent draw nothing.
    if (headerGrab) {
        layer->setLine(std::nullopt, std::nullopt);
        return;
    }
    layer->setLine(QPointF(previewOrigin()), arrowTarget());
}
