#include "skinning/StrokeCache.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <optional>

namespace {

// Pictures of strokes are small; a long or large outline blends more pixels than its rasterising costs.
constexpr int kLargestSide = 1024;
constexpr qsizetype kBudgetBytes = qsizetype(32) << 20;
// Outlines seen once and not yet kept; most are seen again at once, as rows, buttons and boxes come in sets.
constexpr qsizetype kSeenLimit = 1 << 15;
// Small outlines are moved to a grid of this many places a device pixel, and pictured when their picture is at
// most this many pixels a side.
constexpr qreal kSmallPlaces = 4;
constexpr int kSmallSide = 64;

struct Store {
    QMutex mutex;
    QCache<quint64, QImage> pictures{kBudgetBytes};
    QSet<quint64> seen;
    std::atomic<bool> enabled = true;
    long long hits = 0;
};

Store& store()
{
    static Store kept;
    return kept;
}

/// What an outline is drawn with: stroked with a pen, or filled with a brush.
struct Ink {
    const QPen* pen = nullptr;
    const QBrush* brush = nullptr;

    QColor color() const { return pen ? pen->color() : brush->color(); }

    void draw(QPainter& painter, const QPainterPath& outline) const
    {
        if (pen)
            painter.strokePath(outline, *pen);
        else
            painter.fillPath(outline, *brush);
    }

    /// How far past the outline's control points its pixels may reach, in device pixels.
    int reach(qreal scale) const { return (pen ? int(std::ceil(pen->widthF() * scale / 2)) : 0) + 2; }
};

void drawDirectly(QPainter& painter, const QPainterPath& outline, const Ink& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ink.draw(painter, outline);
    painter.restore();
}

/// The 32-bit image that the painter rasterises into, when its blends are those of a picture blended onto it.
const QImage* rasterTarget(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    const QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ? image : nullptr;
}

/// Whether the ink lays one opaque colour with the coverage as its alpha, as a picture of it blends.
bool blendsLikeAPicture(const QPainter& painter, const Ink& ink)
{
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QBrush& brush = ink.pen ? ink.pen->brush() : *ink.brush;
    if (ink.pen && (ink.pen->style() != Qt::SolidLine || ink.pen->isCosmetic()))
        return false;
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

/// The key of an outline's exact elements, for outlines that come without a key of their drawer's.
quint64 elementsKey(const QPainterPath& outline)
{
    size_t key = 0;
    const auto add = [&key](quint64 word) { key = qHash(word, key); };
    add(quint64(outline.fillRule()));
    add(quint64(outline.elementCount()));
    for (int i = 0, count = outline.elementCount(); i < count; ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        add(quint64(e.type));
        add(std::bit_cast<quint64>(e.x == 0 ? 0.0 : e.x));
        add(std::bit_cast<quint64>(e.y == 0 ? 0.0 : e.y));
    }
    return quint64(key);
}

/// The key of a picture: the outline's key, the ink and the scale and sub-pixel phase it is drawn at.
quint64 keyOf(quint64 outlineKey, const Ink& ink, const QTransform& placed)
{
    size_t key = 0;
    const auto add = [&key](quint64 word) { key = qHash(word, key); };
    const auto addNumber = [&add](double value) { add(std::bit_cast<quint64>(value == 0 ? 0.0 : value)); };
    add(outlineKey);
    add(ink.color().rgba());
    add(ink.pen ? 1 : 2);
    addNumber(placed.m11());
    addNumber(placed.m22());
    addNumber(placed.dx());
    addNumber(placed.dy());
    if (ink.pen) {
        addNumber(ink.pen->widthF());
        addNumber(ink.pen->miterLimit());
        add(quint64(ink.pen->capStyle()));
        add(quint64(ink.pen->joinStyle()));
    }
    return quint64(key);
}

/// The outline's pixels at the scale and sub-pixel phase, on a transparent picture that holds all of them.
QImage drawPicture(const QPainterPath& outline, const Ink& ink, const QTransform& placed, const QRect& bounds)
{
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placed * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
    ink.draw(painter, outline);
    return picture;
}

/// Blends the picture with its corner on the device pixel `at`; false when the painter cannot place it there
/// without resampling it.
bool blend(QPainter& painter, const QImage& image, const QPoint& at)
{
    // Only the world transform and one hint change: setting them back costs a fraction of saving and restoring the
    // painter's whole state, which a paint would otherwise pay for every small outline. Smooth pixmap transforms
    // keep the engine from blending the picture's pixels as they stand; antialiasing does not enter an image's
    // drawing at a whole pixel, and is left as it is.
    const bool wholeState = !painter.worldMatrixEnabled();
    const QTransform world = painter.worldTransform();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (wholeState)
        painter.save();
    // Where the world transform is the whole of the device transform, as on a picture of the painter's own, the
    // device pixel is the world's: no inverse of what lies between them is needed.
    if (!wholeState && painter.deviceTransform() == world) {
        painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
    } else {
        painter.setWorldTransform(QTransform());
        const QTransform base = painter.deviceTransform();
        painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * base.inverted());
    }
    const QTransform placed = painter.deviceTransform();
    const bool exact = placed.type() <= QTransform::TxTranslate && placed.dx() == at.x() && placed.dy() == at.y();
    if (exact) {
        if (smooth)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), image);
        if (smooth)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (wholeState)
        painter.restore();
    else
        painter.setWorldTransform(world);
    return exact;
}

bool isWhole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

/// Whether a clip in device pixels is a rectangle on whole pixels, which keeps or drops each pixel whole
/// however the rasteriser holds it, and so cuts a blended picture exactly as it cuts a stroke.
bool isPixelRectangle(const QPainterPath& clip)
{
    const QRectF bounds = clip.boundingRect();
    if (clip.elementCount() > 6 || !isWhole(bounds.left()) || !isWhole(bounds.top()) || !isWhole(bounds.right())
        || !isWhole(bounds.bottom()))
        return false;
    for (int i = 0; i < clip.elementCount(); ++i) {
        const QPainterPath::Element e = clip.elementAt(i);
        if (e.isCurveTo() || !(isWhole(e.x) && isWhole(e.y))
            || !(qFuzzyCompare(e.x, bounds.left()) || qFuzzyCompare(e.x, bounds.right()))
            || !(qFuzzyCompare(e.y, bounds.top()) || qFuzzyCompare(e.y, bounds.bottom())))
            return false;
    }
    return true;
}

/// Whether the painter's clip cuts the pixels of `deviceRect` as it would cut a stroke drawn there: not at all,
/// or along whole pixels.
bool clipCutsAlike(const QPainter& painter, const QRect& deviceRect)
{
    if (!painter.hasClipping())
        return true;
    const QPainterPath clip = painter.deviceTransform().map(painter.clipPath());
    return clip.contains(QRectF(deviceRect).adjusted(-1, -1, 1, 1)) || isPixelRectangle(clip);
}

/// Where a picture of the outline goes: the outline at the device scale and the sub-pixel part of the device
/// offset (`placed`), in `bounds`, which lands on `onDevice` of the target image.
struct Placement {
    const QImage* target = nullptr;
    QTransform placed;
    QRect bounds;
    QRect onDevice;
};

/// How the outline is placed on the device.
enum class Placing {
    /// Exactly where it is drawn, by a picture that gives the pixels of drawing it there.
    Exact,
    /// At the nearest of the small places.
    Snapped,
};

qreal snappedTo(qreal value, Placing placing)
{
    return placing == Placing::Snapped ? std::round(value * kSmallPlaces) / kSmallPlaces : value;
}

/// The picture's placement, when it blends to the pixels that drawing the outline there gives, or for a snapped
/// outline, when a picture can be blended in its place.
std::optional<Placement> placementFor(
    QPainter& painter, const QRectF& extent, const Ink& ink, Placing placing = Placing::Exact)
{
    Placement placement;
    placement.target = store().enabled || placing == Placing::Snapped ? rasterTarget(painter) : nullptr;
    const QTransform device = painter.deviceTransform();
    const qreal scaleX = device.m11();
    const qreal scaleY = device.m22();
    if (!placement.target || !blendsLikeAPicture(painter, ink) || device.type() > QTransform::TxScale
        || !(scaleX > 0 && scaleY > 0))
        return std::nullopt;
    // A stroke one device pixel wide or thinner takes the rasteriser's cosmetic path, which does not give the same
    // pixels for an outline moved by whole pixels.
    if (placing == Placing::Exact && ink.pen && !(ink.pen->widthF() * std::min(scaleX, scaleY) > 1))
        return std::nullopt;
    const QPointF offset(snappedTo(device.dx(), placing), snappedTo(device.dy(), placing));
    const QPoint whole(int(std::floor(offset.x())), int(std::floor(offset.y())));
    placement.placed = QTransform(scaleX, 0, 0, scaleY, offset.x() - whole.x(), offset.y() - whole.y());
    const QRectF drawn = placement.placed.mapRect(extent);
    const int margin = ink.reach(std::max(scaleX, scaleY));
    placement.bounds = QRect(QPoint(int(std::floor(drawn.left())), int(std::floor(drawn.top()))),
        QPoint(int(std::ceil(drawn.right())), int(std::ceil(drawn.bottom()))))
                           .adjusted(-margin, -margin, margin, margin);
    placement.onDevice = placement.bounds.translated(whole);
    if (placement.bounds.width() > kLargestSide || placement.bounds.height() > kLargestSide
        || (placing == Placing::Snapped
            && (placement.bounds.width() > kSmallSide || placement.bounds.height() > kSmallSide))
        || !clipCutsAlike(painter, placement.onDevice))
        return std::nullopt;
    return placement;
}

/// The kept picture of the outline; the second time that it is asked for, it is drawn and kept. Null the first
/// time, as most outlines are drawn once. A snapped outline has its picture at once, kept while they are on.
QImage keptPicture(
    const StrokeCache::KnownOutline& outline, const Ink& ink, const Placement& placement, Placing placing)
{
    Store& kept = store();
    if (!kept.enabled)
        return drawPicture(outline.make(), ink, placement.placed, placement.bounds);
    const quint64 key = keyOf(outline.key, ink, placement.placed);
    {
        QMutexLocker lock(&kept.mutex);
        if (const QImage* found = kept.pictures.object(key)) {
            ++kept.hits;
            return *found;
        }
        if (placing == Placing::Exact && !kept.seen.remove(key)) {
            if (kept.seen.size() >= kSeenLimit)
                kept.seen.clear();
            kept.seen.insert(key);
            return {};
        }
    }
    QImage picture = drawPicture(outline.make(), ink, placement.placed, placement.bounds);
    QMutexLocker lock(&kept.mutex);
    kept.pictures.insert(key, new QImage(picture), qsizetype(picture.sizeInBytes()));
    return picture;
}

/// The outline as its own key names it.
StrokeCache::KnownOutline known(const QPainterPath& outline)
{
    return {.key = elementsKey(outline), .extent = outline.controlPointRect(), .make = [&outline] { return outline; }};
}

void draw(QPainter& painter, const QPainterPath& outline, const Ink& ink)
{
    const std::optional<Placement> placement
        = outline.isEmpty() ? std::nullopt : placementFor(painter, outline.controlPointRect(), ink);
    if (!placement) {
        drawDirectly(painter, outline, ink);
        return;
    }
    // Nothing of the outline falls on the image: it draws nothing either way.
    if (!placement->onDevice.intersects(placement->target->rect()))
        return;
    const QImage picture = keptPicture(known(outline), ink, *placement, Placing::Exact);
    if (picture.isNull() || !blend(painter, picture, placement->onDevice.topLeft()))
        drawDirectly(painter, outline, ink);
}

} // namespace

namespace StrokeCache {

void stroke(QPainter& painter, const QPainterPath& outline, const QPen& pen)
{
    draw(painter, outline, Ink{.pen = &pen});
}

void fill(QPainter& painter, const QPainterPath& outline, const QBrush& brush)
{
    draw(painter, outline, Ink{.brush = &brush});
}

bool strokeSmall(QPainter& painter, const QPainterPath& outline, const QPen& pen)
{
    return !outline.isEmpty() && strokeSmall(painter, known(outline), pen);
}

bool strokeSmall(QPainter& painter, const KnownOutline& outline, const QPen& pen)
{
    const Ink ink{.pen = &pen};
    const std::optional<Placement> placement = placementFor(painter, outline.extent, ink, Placing::Snapped);
    if (!placement)
        return false;
    if (!placement->onDevice.intersects(placement->target->rect()))
        return true;
    const QImage picture = keptPicture(outline, ink, *placement, Placing::Snapped);
    return blend(painter, picture, placement->onDevice.topLeft());
}

void setEnabled(bool enabled)
{
    store().enabled = enabled;
}

bool isEnabled()
{
    return store().enabled;
}

long long hits()
{
    QMutexLocker lock(&store().mutex);
    return store().hits;
}

void clear()
{
    QMutexLocker lock(&store().mutex);
    store().pictures.clear();
    store().seen.clear();
}

} // namespace StrokeCache
