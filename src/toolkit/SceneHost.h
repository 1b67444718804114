#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPointF>
#include <QTimer>

#include <optional>

class QTouchEvent;
class UIScene;

/// The widget that shows a scene of components.
///
/// It repaints only what changed, scrolls by moving the pixels already drawn and painting the strip that comes
/// into view, and pinches on a snapshot: while the fingers move, the last picture is scaled; when they lift,
/// the zoom is applied and the scene drawn sharp. The wheel pans, Ctrl+wheel pinches. Two fingers that keep
/// their distance pan; once they spread or close by more than a little, they pinch until they lift.
class SceneHost : public QGraphicsView {
    Q_OBJECT
public:
    explicit SceneHost(UIScene* scene, QWidget* parent = nullptr);

    UIScene* uiScene() const;

    double zoom() const { return zoomFactor; }
    /// Zooms about a point of the viewport, which keeps the scene point under it; clamped to the zoom range.
    void setZoom(double factor, const QPointF& anchor);
    void setZoomRange(double minimum, double maximum);

    /// Moves the view by this many viewport pixels.
    void panBy(const QPointF& delta);
    /// The scene point at the viewport's top-left corner.
    QPointF scrollPosition() const;
    void setScrollPosition(const QPointF& scenePos);

    void beginPinch();
    /// Scales the snapshot by the factor since the pinch began, about a point of the viewport.
    void updatePinch(double factor, const QPointF& center);
    /// Applies the pinched zoom and draws the scene again.
    void endPinch();
    /// Whether a pinch, or a pan or pinch of two fingers, is under way.
    bool isPinching() const { return pinching || fingers.has_value(); }

    /// The pixels that the window shows of the viewport, children included, once the changes waiting to be shown
    /// have been painted: what a paint of the viewport would draw, without drawing it again. Nothing where that is
    /// not known (the window is not shown, another widget lies over the viewport, the platform may keep an older
    /// frame in its buffer, or the pixel ratio is not whole).
    std::optional<QImage> shownPixels();

Q_SIGNALS:
    /// The zoom changed, by a pinch or by `setZoom`.
    void zoomChanged(double factor);
    /// The view moved over the scene.
    void scrolled();

protected:
    /// Whether two fingers moved together move the view.
    virtual bool mayPan() const { return true; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double clampedZoom(double factor) const;
    /// Pans as the wheel or the fingers ask, by whole device pixels where a few of the view's pixels make some:
    /// the window's pixels move only by whole device pixels, and a pan by any other amount paints the view whole.
    /// What is left over is carried to the next step, so that the view keeps up with the fingers.
    void followPan(const QPointF& delta);
    /// Pans or pinches by a touch of two fingers; false when the touch is not theirs.
    bool followFingers(const QTouchEvent& touch);
    void liftFingers();
    void paintScene(QPaintEvent* event);
    /// Watches the window that shows the view for its repaints: before each, the scene tells its items' pictures
    /// what changed below them (`changesTold` while the repaint lasts).
    void watchWindow();
    /// Whether the scene was asked, and told its pictures what changed, ahead of a repaint of the window.
    bool tellChangesBeforeRepaint();
    bool eventFilter(QObject* watched, QEvent* event) override;

    double zoomFactor = 1;
    double minZoom = 0.1;
    double maxZoom = 4;
    bool pinching = false;
    bool gatheringScroll = false;
    QPoint gatheredScroll;
    QPointF panRest;
    QPixmap snapshot;
    /// Where the snapshot's top-left lies in the viewport.
    QPointF snapshotAt;
    double pinchFactor = 1;
    QPointF pinchCenter;
    QPointF pinchStartCenter;
    /// Two fingers on the view: where their middle was at their last event, and how far apart they first were.
    struct Fingers {
        QPointF center;
        double distance = 0;
    };
    std::optional<Fingers> fingers;
    QTimer wheelPinchEnd;
    QPointer<QWidget> watchedWindow;
    bool changesTold = false;
};
