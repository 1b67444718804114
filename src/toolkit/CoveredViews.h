#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

class QGraphicsItem;
class QGraphicsView;
class UIComponent;

/// On a screen where controls lie many deep, most of a large paint is spent drawing controls that the opaque
/// pictures of the controls above them cover whole. While one lives, a `CoveredViews` knows, for the paint of a
/// region of a view, which views whose bounds hold their children have every pixel that they could touch in that
/// region covered by fully opaque pixels of the pictures of later views in the same stack (the children of a
/// component with `UIComponent::setChildrenCoverEachOther`). The pictures of those views are passed over, and
/// the pixels come out the same: an opaque pixel drawn over any other gives itself. Only what is known to be
/// opaque counts: a picture's own fully opaque rectangle (`SubtreePicture::opaqueArea`), drawn at full opacity
/// without rotation, less a device pixel all round. Views in another stack, a container's say, are never passed
/// over because of views outside it. A view whose bounds overlap no other's can neither be covered nor cover one, and
/// is left out: over a grid of controls side by side the pass does nothing. A small paint draws every view it meets:
/// finding the covered ones would cost more than it saves.
class CoveredViews final {
public:
    /// Works out the covered views for a paint of `exposed`, in the view's viewport coordinates.
    CoveredViews(const QGraphicsView& view, const QRegion& exposed);
    ~CoveredViews();
    CoveredViews(const CoveredViews&) = delete;
    CoveredViews& operator=(const CoveredViews&) = delete;

    /// Whether the paint under way may pass over the pictures below this view: it or a view that holds it is
    /// covered.
    static bool isCovered(const QGraphicsItem* view);
    /// How many views the last pass found covered.
    static int lastCoveredCount();
    /// Off, every paint draws every view: for comparing the two.
    static void setEnabled(bool enabled);
    static bool isEnabled();

private:
    /// Which device pixels of the paint are known to be drawn over opaquely; those outside the paint count as
    /// covered from the start, so that a view is tested against the paint's own region. Where the paint is a few
    /// rectangles, only the pixels inside them are looked at or marked: a slanting pan's two strips along the
    /// canvas's edges have the whole canvas for bounds.
    class Coverage {
    public:
        Coverage(const QRect& bounds, const QRegion& exposed);
        bool covers(const QRect& rect) const;
        void add(const QRect& rect);

    private:
        bool bitsCover(const QRect& rect) const;
        void setBits(const QRect& rect);
        /// The parts of `rect` that lie in the paint.
        template <class Visit> bool eachPiece(const QRect& rect, Visit&& visit) const;

        QRect bounds;
        int words;
        std::vector<quint64> bits;
        /// The paint's rectangles, when there are few; otherwise only its bounds.
        std::vector<QRect> pieces;
        /// The largest opaque rectangles added, which most often cover a view's piece whole on their own.
        std::vector<QRect> largest;
    };

    void passStack(const UIComponent* stack, const QTransform& toDevice);

    const CoveredViews* outer;
    QRect deviceBounds;
    QRegion deviceExposed;
    std::vector<const QGraphicsItem*> covered;
};
