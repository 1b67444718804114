#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QRegion>

class QGraphicsItem;
class SceneHost;

/// While a move drags the selection frame with its guides across the canvas, the canvas shows a picture of the
/// scene without the frame, and paints the guides and the frame over it. A guide spans the canvas, so drawing it
/// through the scene would draw again every control along its old and its new place at each step; over the
/// picture, a step costs only what the scene itself reports changed (the moved controls and the place the frame
/// left), which is drawn again into the picture before it is shown.
///
/// The picture starts as the pixels that the window already shows of the canvas, where they are known to be the
/// scene's; the scene is drawn into it where the frame stood, where the scene reports changes, and, where the
/// window's pixels are not known (another widget over the canvas, a fractional pixel ratio), where the guides and
/// the frame come to stand. A paint of pixels that the picture does not hold yet draws them through the scene, as
/// the canvas would without the layer.
///
/// The picture is drawn by the canvas's own paint, so what it shows is what the canvas would show. The frame's
/// `paint` must draw nothing while `isRendering()`. The layer listens to the scene's `changed`, which nothing else
/// may: while anything does, the scene sends its changes to the views only through that signal.
class DragLayer final : public QObject {
    Q_OBJECT
public:
    /// A child of the host, which it serves.
    explicit DragLayer(SceneHost& host);
    ~DragLayer() override;

    /// Draws the picture and takes over the canvas's paint until `end`; `frame` is painted over the guides.
    void begin(QGraphicsItem* frame);
    void end();
    bool isActive() const { return active; }
    /// True while the scene is drawn into the picture.
    bool isRendering() const { return rendering; }

    /// The guides in the frame's coordinates, drawn with `pen` between the picture and the frame.
    void setGuides(const QList<QLineF>& lines, const QPen& pen);

    /// Off, the canvas draws guides and frame through the scene as any item: for comparing the two.
    static void setEnabled(bool enabled);
    static bool isEnabled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Asks for the picture to hold `region` by the next paint.
    void prepare(const QRegion& region);
    /// Draws into the picture what is asked for and it does not hold yet.
    void renderWanted();
    void renderScene(const QRegion& region);
    /// Forgets the whole picture, after a scroll, a zoom or a resize, and has the canvas drawn again.
    void restart();
    /// Starts the picture from the pixels that the window shows of the canvas.
    void takeShown(QImage&& pixels);
    /// Sizes the picture to the canvas's device pixels.
    void fitPicture();
    /// Draws `region` of the canvas through the scene, straight into the paint under way.
    void paintThroughScene(const QRegion& region);
    void sceneChanged(const QList<QRectF>& rects);
    void paint(const QRegion& region);
    QRegion guideRegion() const;
    /// Where the frame draws now, in the canvas's pixels.
    QRegion frameRegion() const;

    SceneHost& host;
    QGraphicsItem* frame = nullptr;
    QImage picture;
    /// The canvas's pixels where the picture shows the scene as it is now.
    QRegion held;
    /// The canvas's pixels that the picture is to hold and does not yet. They are drawn when the scene next tells
    /// what changed, with what changed, so that a step of the move passes over the scene once; a paint that comes
    /// first draws them through the scene.
    QRegion wanted;
    /// Where in its first device pixel of the window the canvas starts; the picture is drawn from there.
    QPointF phase;
    QList<QLineF> guides;
    QPen guidePen;
    /// Where the guides were last drawn, in the canvas's pixels: the frame moves before its guides are set
    /// again, so their old place cannot be found from the frame.
    QRegion guidesDrawn;
    /// The canvas's pixels that show the frame as this layer painted it and no paint has covered since: the scene
    /// cannot tell, for it did not draw them.
    QRegion frameDrawn;
    bool active = false;
    bool rendering = false;
    QList<QMetaObject::Connection> connections;
};
