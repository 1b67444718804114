#include "ControlFixture.h"

#include "skinning/StrokeCache.h"

#include <QImage>
#include <QPainter>

namespace {

using KeptStrokes = ControlFixture;

/// Every item drawn by its own paint each time, not from a picture of an earlier one.
void drawFresh(QGraphicsItem* item)
{
    item->setCacheMode(QGraphicsItem::NoCache);
    for (QGraphicsItem* child : item->childItems())
        drawFresh(child);
}

QImage render(UIScene& scene, const QRectF& source, qreal ratio, qreal zoom)
{
    const QSizeF logical = source.size() * zoom;
    QImage image((logical * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(), logical), source);
    return image;
}

} // namespace

/// Every library template draws the very pixels with kept stroke pictures as without, at scale factors 1 and 2
/// and between whole pixels, the first time and again.
TEST_F(KeptStrokes, EveryKindDrawsAsWithoutThem)
{
    const long long hitsBefore = StrokeCache::hits();
    int compared = 0;
    for (const XmlNode& row : templatesWithViews()) {
        const QString kind = row.attribute(u"name");
        XmlNode element = row.deepCopy();
        element.setAttribute(u"id"_qs, u"k1"_qs);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr) << qPrintable(kind);
        view->setPos(3, 2);
        drawFresh(view);
        const QRectF source = view->sceneBoundingRect().adjusted(-4.3, -4.3, 4, 4);
        for (const auto& [ratio, zoom] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {1.0, 1.37}}) {
            StrokeCache::setEnabled(false);
            const QImage expected = render(scene, source, ratio, zoom);
            StrokeCache::setEnabled(true);
            for (int round = 0; round < 3; ++round) {
                EXPECT_EQ(render(scene, source, ratio, zoom), expected)
                    << qPrintable(kind) << " at ratio " << ratio << ", zoom " << zoom << ", round " << round;
            }
        }
        ++compared;
        scene.removeItem(view);
        view->removeAllItems();
        delete view;
    }
    EXPECT_GE(compared, 60);
    EXPECT_GT(StrokeCache::hits(), hitsBefore + compared);
    StrokeCache::clear();
}
