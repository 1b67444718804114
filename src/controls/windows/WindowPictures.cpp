#include "controls/windows/WindowPictures.h"

#include "controls/media/DrawnPicture.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

const QString kPrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;

/// The line under a header band, at the piece's bottom.
void headerLine(QPainter& painter, const QRectF& rect)
{
    const qreal y = rect.bottom() - 1;
    SketchPen().drawLine(painter, QPointF(rect.left() + 1, y), QPointF(rect.right() - 1, y));
}

/// The line over a footer band, at the piece's middle.
void footerLine(QPainter& painter, const QRectF& rect)
{
    const qreal y = rect.top() + rect.height() / 2;
    SketchPen().drawLine(painter, QPointF(rect.left() + 1, y), QPointF(rect.right() - 1, y));
}

/// A window outline with a thick title edge.
void maximize(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1.2);
    const QRectF box = rect.adjusted(1, 1, -1, -1);
    pen.drawRect(painter, box);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), std::max(1.5, box.height() * 0.22)), Qt::black);
}

/// A bar at the bottom.
void minimize(QPainter& painter, const QRectF& rect)
{
    SketchPen pen(Qt::black, std::max(1.5, rect.height() * 0.2));
    const qreal y = rect.bottom() - pen.width();
    pen.drawLine(painter, QPointF(rect.left() + 1, y), QPointF(rect.right() - 1, y));
}

/// Three diagonal strokes in the lower right corner, as on a resizable frame.
void dragGrip(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1.2);
    for (int i = 1; i <= 3; ++i) {
        const qreal t = i / 3.0;
        pen.drawLine(painter, QPointF(rect.right() - rect.width() * t, rect.bottom() - 0.5),
            QPointF(rect.right() - 0.5, rect.bottom() - rect.height() * t));
    }
}

struct Drawing {
    QString name;
    QSizeF natural;
    void (*draw)(QPainter&, const QRectF&);
};

} // namespace

namespace WindowPictures {

void registerAll(PictureRegistry& registry)
{
    const Drawing drawings[] = {
        {kPrefix + u"SkinWindowHeader"_qs, {200, 4}, headerLine},
        {kPrefix + u"SkinWindowFooter"_qs, {200, 4}, footerLine},
        {u"wf_maximize_sketchtheme"_qs, {12, 12}, maximize},
        {u"wf_minimize_sketchtheme"_qs, {10, 10}, minimize},
        {u"wf_drag_sketchtheme"_qs, {14, 14}, dragGrip},
    };
    for (const Drawing& drawing : drawings) {
        registry.add(drawing.name, drawnPicture(drawing.natural, drawing.draw));
    }
}

} // namespace WindowPictures
