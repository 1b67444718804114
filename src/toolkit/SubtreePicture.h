#pragma once

#include <QGraphicsEffect>
#include <QPixmapCache>
#include <QPointF>
#include <QRectF>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <optional>

class QGraphicsItem;

/// Draws its item and the item's children from one picture in device pixels. In a paint of a shown view
/// (`PictureSurfaces`), and wherever the surface's edge cuts through the item (the scene would cut its picture too
/// and draw it again at every step of a pan), the picture is made by a pass of its own over the item and its
/// children, whole, and serves until anything below changes (the scene says so), the zoom changes or the item moves
/// by a fraction of a pixel. Elsewhere the scene's picture serves. An item larger than the surface, or one with an
/// effect of its own below, is drawn directly.
class SubtreePicture final : public QGraphicsEffect {
public:
    explicit SubtreePicture(QGraphicsItem* itemIn);
    ~SubtreePicture() override;

    /// Drops the picture: what changed below while the item was out of any scene was never reported.
    void forget();
    /// The largest rectangle, in the item's coordinates, that the item's picture fills with fully opaque pixels
    /// (empty when none), known while that picture is kept: until anything below changes, and over a change of
    /// zoom until the item is drawn again, since what it shows stays the same.
    std::optional<QRectF> opaqueArea() const;

protected:
    void sourceChanged(ChangeFlags) override;
    void draw(QPainter* painter) override;

private:
    static bool samePlace(const QPointF& a, const QPointF& b);
    static bool fitsInPixels(const QRectF& bounds);
    void drop();
    bool drawsDirectly();
    QPixmap make(const QPainter* painter, const QTransform& device, const QRect& pixels);
    /// The device pixels of a picture of `size` in the painter's own pixels.
    static QSize devicePixels(const QSize& size, double ratio);
    /// Whether the pass below can draw everything under `at` as the scene would: no effect of its own below.
    static bool drawnByOwnPass(const QGraphicsItem* at);
    static bool stacksBehind(const QGraphicsItem* child);
    /// What a pass over an item and the items below it shares.
    struct Pass {
        /// Filled again for each item.
        QStyleOptionGraphicsItem option;
        /// The transform of the view being painted, from the scene to its pixels, where the painter paints one.
        std::optional<QTransform> view;
        /// From the view's pixels to the picture's.
        QTransform shift;

        /// Where `child` of `parent`, placed by `parentTransform`, is drawn. Below a view, as the scene places its
        /// items: the child's place in the scene, then the view's; the pixels of text placed at a fraction of one
        /// follow its last bits.
        QTransform transformOf(
            const QGraphicsItem& child, const QGraphicsItem& parent, const QTransform& parentTransform) const;
    };
    static std::optional<QTransform> viewTransform(const QGraphicsItem& at, const QPainter& painter);
    /// Draws `at` and what is below it in stacking order, as the scene draws them. The opacity is the item's own
    /// relative to the picture's, which the scene applies when it draws the picture.
    static void paintTree(
        QGraphicsItem* at, QPainter& painter, const QTransform& transform, double opacity, Pass& pass);

    QGraphicsItem* item;
    QPixmapCache::Key key;
    QPointF madeScale;
    QPointF madeFraction;
    /// Whether the pass below can draw the item, known until anything below changes.
    std::optional<bool> ownPass;
    /// The picture that `opaque` is measured in, where it was placed and with what transform. The scene drops its
    /// own pictures from the cache as soon as anything below changes, well before it reports the change; while the
    /// cache shares this one, it holds.
    QPixmap measured;
    QPointF measuredAt;
    QTransform measuredDevice;
    /// Measured the first time it is asked for.
    mutable std::optional<QRectF> opaque;
};
