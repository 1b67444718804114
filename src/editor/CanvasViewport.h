#pragma once

#include "toolkit/SceneHost.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// The canvas's three coordinate spaces and the view of the shown screen in them.
///
/// Canvas pixels are the widget's own; holder units are canvas pixels divided by the application scale factor s;
/// page units are the screen view's, a page point p lying at holder position (pagePos + p x zoom). The screen
/// view stands at the scene's origin and the host's view transform is s x zoom, so a pan scrolls the pixels
/// already drawn and a pinch scales a snapshot. Every size compared with a holder position is first taken to
/// holder units, so the far edges stay reachable and "show all" fits at any scale factor.
class CanvasViewport : public QObject {
    Q_OBJECT
public:
    CanvasViewport(SceneHost* host, int scaleFactor, QObject* parent = nullptr);

    double scaleFactor() const { return numScaleFactor; }
    /// The canvas's size in pixels, and in holder units.
    QSizeF canvasSize() const;
    QSizeF holderSize() const { return canvasSize() / numScaleFactor; }

    /// Whether a screen view is shown, and its size in page units.
    bool hasPage() const { return pageShown; }
    void setPage(bool shown, const QSizeF& pageSize);
    QSizeF pageSize() const { return sizePage; }

    /// The zoom of the shown screen; 1 when none is shown.
    double zoom() const;
    /// Sets the zoom about the screen's top-left corner, which stays where it is in holder units.
    void applyZoom(double zoom);
    /// The lower zoom limit: the zoom at which the screen is as wide as the canvas.
    double zoomMin() const;

    /// The shown screen's position in holder units; (0, 0) when none is shown.
    QPointF pagePos() const;
    /// Clamps the position so that the screen covers the canvas as far as it can and its top-left never lies
    /// right of the holder's origin nor below the top inset, then moves the screen there.
    void setPageBounds(const QPointF& holderPos);
    QPointF clampedPos(const QPointF& holderPos) const;
    /// The height in holder units of what lies over the top of the canvas (the breadcrumb of the open editing
    /// scopes): the screen may move down by as much, so that its top comes out from under it. Setting it moves
    /// nothing; the next clamp applies it.
    void setTopInset(double holderHeight);
    double topInset() const { return numTopInset; }

    // Conversions.
    QPointF canvasToHolder(const QPointF& pixels) const { return pixels / numScaleFactor; }
    QPointF holderToCanvas(const QPointF& holder) const { return holder * numScaleFactor; }
    QPointF holderToPage(const QPointF& holder) const { return (holder - pagePos()) / zoom(); }
    QPointF pageToHolder(const QPointF& page) const { return pagePos() + page * zoom(); }
    QPointF canvasToPage(const QPointF& pixels) const { return holderToPage(canvasToHolder(pixels)); }
    QRectF pageToCanvas(const QRectF& page) const;
    QRectF canvasToPage(const QRectF& pixels) const;

    /// The zoom and position that fit the content rectangle (page units) into the canvas; the zoom stays a step
    /// below the largest, so that small content is shown magnified as far as it may be, and content that no
    /// allowed zoom fits gets the lowest one, its top-left at the canvas's.
    struct Fit {
        double zoom;
        QPointF pos;
    };
    Fit fitContent(const QRectF& content) const;

    SceneHost* host() const { return sceneHost; }

private:
    void updateSceneRect(double zoom);

    QPointer<SceneHost> sceneHost;
    double numScaleFactor;
    bool pageShown = false;
    QSizeF sizePage;
    double numTopInset = 0;
};
