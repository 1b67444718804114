#include "toolkit/SceneHost.h"

#include "toolkit/CoveredViews.h"
#include "toolkit/PictureSurfaces.h"
#include "toolkit/UIScene.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// A Ctrl+wheel pinch ends when the wheel has rested this long.
constexpr int kWheelPinchRestMs = 180;
// Two fingers whose distance stays within this share of the distance they pressed at pan without zooming.
constexpr double kFingersPanTolerance = 0.02;
// Room for the pictures of components that draw from a cache: a screen full of sketched controls, several
// layers deep, at a high pixel ratio.
constexpr int kPictureCacheKiB = 160 * 1024;

// A gesture's pan moves by whole device pixels where at most this many of the view's pixels make a whole number of
// them, so that the view stays within two pixels of the fingers.
constexpr int kMostPanStep = 4;

/// The fewest of the view's pixels that make whole device pixels at the ratio, or 1 where that takes too many.
int panStep(double ratio)
{
    for (int step = 1; step <= kMostPanStep; ++step) {
        const double pixels = step * ratio;
        if (std::abs(pixels - std::round(pixels)) < 1e-6)
            return step;
    }
    return 1;
}

/// Whether another widget of the window lies over some of `widget`: a later sibling of it, or of a widget that
/// holds it. Its own children are part of what it shows.
bool overlaid(const QWidget* widget)
{
    const QWidget* window = widget->window();
    for (const QWidget* at = widget; at != window; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        const QRect area(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
            const QObject* sibling = siblings.at(i);
            if (!sibling->isWidgetType())
                continue;
            const auto* other = static_cast<const QWidget*>(sibling);
            if (!other->isWindow() && other->isVisible() && other->geometry().intersects(area))
                return true;
        }
    }
    return false;
}

/// The pixels that the window shows of the view's viewport, read from its backing store once what the scene
/// changed has reached the view and the paints that are due have been done: what a paint of the viewport and its
/// children would draw, without drawing them again. They are the device pixels that the viewport touches, and
/// `at` is where their top-left lies in the viewport's coordinates: above and left of its origin where the
/// viewport starts within a device pixel. Nothing where that is not known: the window is not shown, another widget
/// lies over the viewport, or the platform may keep an older frame in the buffer that it hands out.
std::optional<QImage> windowPixels(QGraphicsView& view, QPointF& at)
{
    QWidget* widget = view.viewport();
    static const bool oneBuffer = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == u"xcb" || platform == u"offscreen" || platform == u"windows";
    }();
    QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    if (!oneBuffer || !handle || !handle->isExposed() || !widget->isVisible() || !widget->updatesEnabled()
        || overlaid(widget))
        return std::nullopt;
    // The scene gathers its changes and tells the views in a call queued to itself.
    if (view.scene())
        QCoreApplication::sendPostedEvents(view.scene(), QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QBackingStore* store = window->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const auto& image = *static_cast<const QImage*>(device);
    const qreal ratio = image.devicePixelRatio();
    if (ratio != widget->devicePixelRatio())
        return std::nullopt;
    const QPointF origin = widget->mapTo(window, QPoint(0, 0));
    const QRect area = QRectF(origin * ratio, QSizeF(widget->size()) * ratio).toAlignedRect();
    if (!image.rect().contains(area))
        return std::nullopt;
    QImage pixels = image.copy(area);
    pixels.setDevicePixelRatio(ratio);
    at = QPointF(area.topLeft()) / ratio - origin;
    return pixels;
}

/// Holds back the window's repaints while it lives and asks for one afterwards where one was held: the scene hands
/// what it gathered to the window at once, which would paint the window again from inside a paint of it.
class HeldRepaints final : public QObject {
public:
    explicit HeldRepaints(QWidget* windowIn)
        : window(windowIn)
    {
        window->installEventFilter(this);
    }
    ~HeldRepaints() override
    {
        window->removeEventFilter(this);
        if (held)
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    HeldRepaints(const HeldRepaints&) = delete;
    HeldRepaints& operator=(const HeldRepaints&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window || event->type() != QEvent::UpdateRequest)
            return false;
        held = true;
        return true;
    }

private:
    QWidget* window;
    bool held = false;
};

/// Has the scene tell its items' pictures now what changed below them. It tells them in a call that it queues to
/// itself, which reaches the event loop ahead of the window's paint but not ahead of a paint asked for at once (a
/// grab, a render). False where the scene cannot be asked: its pictures are then only those it keeps itself.
bool tellChanges(QGraphicsScene& scene, QWidget* window)
{
    static const QMetaMethod tell = [] {
        const QMetaObject& meta = QGraphicsScene::staticMetaObject;
        const int index = meta.indexOfMethod("_q_processDirtyItems()");
        return index < 0 ? QMetaMethod() : meta.method(index);
    }();
    if (!tell.isValid())
        return false;
    const HeldRepaints held(window);
    return tell.invoke(&scene, Qt::DirectConnection);
}

/// The same where the viewport starts on a whole device pixel and covers whole ones, and so the pixels are those of
/// the viewport alone; nothing at a fractional ratio.
std::optional<QImage> shownPixels(QGraphicsView& view)
{
    const qreal ratio = view.viewport()->devicePixelRatio();
    if (ratio != std::round(ratio))
        return std::nullopt;
    QPointF at;
    std::optional<QImage> pixels = windowPixels(view, at);
    return at.isNull() ? pixels : std::nullopt;
}

} // namespace

SceneHost::SceneHost(UIScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // A scroll area asks for Qt's two-finger pan gesture, which this view never uses: it reads the fingers
    // itself. Left asked for, the gesture is looked for at every touch, and its window is sought at the fingers'
    // desktop position, which lies on no screen where the window is larger than its screen.
    viewport()->ungrabGesture(Qt::PanGesture);
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), kPictureCacheKiB));
    wheelPinchEnd.setSingleShot(true);
    wheelPinchEnd.setInterval(kWheelPinchRestMs);
    connect(&wheelPinchEnd, &QTimer::timeout, this, &SceneHost::endPinch);
}

UIScene* SceneHost::uiScene() const
{
    return qobject_cast<UIScene*>(scene());
}

double SceneHost::clampedZoom(double factor) const
{
    return std::isfinite(factor) ? std::clamp(factor, minZoom, maxZoom) : zoomFactor;
}

void SceneHost::setZoomRange(double minimum, double maximum)
{
    minZoom = std::min(minimum, maximum);
    maxZoom = std::max(minimum, maximum);
    setZoom(zoomFactor, QPointF());
}

void SceneHost::setZoom(double factor, const QPointF& anchor)
{
    const double wanted = clampedZoom(factor);
    if (wanted == zoomFactor)
        return;
    const QPointF fixed = mapToScene(anchor.toPoint());
    zoomFactor = wanted;
    setTransform(QTransform::fromScale(wanted, wanted));
    const QPointF moved = mapFromScene(fixed) - anchor;
    panBy(moved);
    Q_EMIT zoomChanged(zoomFactor);
}

void SceneHost::panBy(const QPointF& delta)
{
    const int dx = int(std::lround(delta.x()));
    const int dy = int(std::lround(delta.y()));
    // Each bar scrolls the pixels drawn on its own; gathered, a slanting pan moves them once.
    gatheredScroll = QPoint();
    gatheringScroll = true;
    if (dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    gatheringScroll = false;
    if (!gatheredScroll.isNull())
        scrollContentsBy(gatheredScroll.x(), gatheredScroll.y());
}

void SceneHost::followPan(const QPointF& delta)
{
    const int step = panStep(viewport()->devicePixelRatioF());
    const QPointF wanted = panRest + delta;
    const QPoint whole(int(std::lround(wanted.x() / step)) * step, int(std::lround(wanted.y() / step)) * step);
    const QPoint from(horizontalScrollBar()->value(), verticalScrollBar()->value());
    panBy(whole);
    const QPoint moved = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) - from;
    // Held up by the scene's edge, the view carries nothing on that way.
    panRest = QPointF(
        moved.x() == whole.x() ? wanted.x() - whole.x() : 0, moved.y() == whole.y() ? wanted.y() - whole.y() : 0);
}

QPointF SceneHost::scrollPosition() const
{
    return mapToScene(QPoint(0, 0));
}

void SceneHost::setScrollPosition(const QPointF& scenePos)
{
    panBy(mapFromScene(scenePos) - QPointF(0, 0));
}

void SceneHost::scrollContentsBy(int dx, int dy)
{
    if (gatheringScroll) {
        gatheredScroll += QPoint(dx, dy);
        return;
    }
    // The base moves the pixels already drawn and repaints only the strip that came into view.
    QGraphicsView::scrollContentsBy(dx, dy);
    Q_EMIT scrolled();
}

std::optional<QImage> SceneHost::shownPixels()
{
    return ::shownPixels(*this);
}

void SceneHost::beginPinch()
{
    if (pinching)
        return;
    // The window already holds the canvas's pixels; drawing the whole canvas again costs a frame of its own over
    // a large screen. An opaque picture scales faster than one with an alpha channel.
    // At a fractional pixel ratio they are the device pixels that the canvas touches, the first of them reaching
    // above and left of it: the snapshot is drawn from there.
    snapshotAt = QPointF();
    std::optional<QImage> shown = windowPixels(*this, snapshotAt);
    QImage pixels = shown ? std::move(*shown) : viewport()->grab().toImage();
    snapshot = QPixmap::fromImage(std::move(pixels).convertToFormat(QImage::Format_RGB32));
    pinching = true;
    pinchFactor = 1;
    pinchCenter = pinchStartCenter = QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0);
}

void SceneHost::updatePinch(double factor, const QPointF& center)
{
    if (!pinching)
        beginPinch();
    if (!std::isfinite(factor) || factor <= 0)
        return;
    // The snapshot never scales past the zoom range.
    pinchFactor = clampedZoom(zoomFactor * factor) / zoomFactor;
    if (pinchFactor == 1 && center == pinchCenter)
        return;
    pinchCenter = center;
    viewport()->update();
}

void SceneHost::endPinch()
{
    if (!pinching)
        return;
    wheelPinchEnd.stop();
    pinching = false;
    snapshot = QPixmap();
    // The scene point that was under the pinch's first centre ends under its last.
    const QPointF fixed = mapToScene(pinchStartCenter.toPoint());
    const double wanted = clampedZoom(zoomFactor * pinchFactor);
    if (wanted != zoomFactor) {
        zoomFactor = wanted;
        setTransform(QTransform::fromScale(wanted, wanted));
        Q_EMIT zoomChanged(zoomFactor);
    }
    panBy(mapFromScene(fixed) - pinchCenter);
    viewport()->update();
}

void SceneHost::paintScene(QPaintEvent* event)
{
    watchWindow();
    // In a repaint of the window, the scene has told the pictures of every change below them, and tells them of
    // the next: the pictures that the paint's own pass makes serve until then. Any other paint (a grab, a render)
    // may come before the scene tells of a change, and draws the pictures that the scene keeps itself; so does a
    // paint at a fractional pixel ratio, where a part at a fraction of a device pixel came out a device column
    // apart from the scene's own picture of it.
    const double ratio = viewport()->devicePixelRatioF();
    std::optional<PictureSurfaces> surfaces;
    if (changesTold && ratio == std::round(ratio))
        surfaces.emplace();
    const CoveredViews covered(*this, event->region());
    QGraphicsView::paintEvent(event);
}

void SceneHost::watchWindow()
{
    QWidget* shownIn = isWindow() ? nullptr : window();
    if (shownIn == watchedWindow)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = shownIn;
    if (watchedWindow)
        watchedWindow->installEventFilter(this);
}

bool SceneHost::tellChangesBeforeRepaint()
{
    return !changesTold && scene() && viewport()->isVisible() && tellChanges(*scene(), window());
}

bool SceneHost::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || !isWindow() || !tellChangesBeforeRepaint())
        return QGraphicsView::event(event);
    changesTold = true;
    const bool handled = QGraphicsView::event(event);
    changesTold = false;
    return handled;
}

bool SceneHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != watchedWindow || event->type() != QEvent::UpdateRequest || !tellChangesBeforeRepaint())
        return QGraphicsView::eventFilter(watched, event);
    // The repaint itself, the scene's changes told.
    changesTold = true;
    QCoreApplication::sendEvent(watched, event);
    changesTold = false;
    return true;
}

void SceneHost::paintEvent(QPaintEvent* event)
{
    if (!pinching) {
        paintScene(event);
        return;
    }
    QPainter painter(viewport());
    if (pinchFactor < 1 || pinchCenter != pinchStartCenter)
        painter.fillRect(
            viewport()->rect(), backgroundBrush().style() == Qt::NoBrush ? palette().base() : backgroundBrush());
    painter.translate(pinchCenter);
    painter.scale(pinchFactor, pinchFactor);
    painter.translate(-pinchStartCenter);
    painter.drawPixmap(snapshotAt, snapshot);
}

void SceneHost::wheelEvent(QWheelEvent* event)
{
    const QPointF steps = QPointF(event->angleDelta()) / 120.0;
    if (event->modifiers() & Qt::ControlModifier) {
        if (!pinching) {
            beginPinch();
            pinchStartCenter = pinchCenter = event->position();
        }
        updatePinch(pinchFactor * std::pow(1.1, steps.y()), pinchCenter);
        wheelPinchEnd.start();
    } else {
        const QPointF delta = event->pixelDelta().isNull() ? steps * 40.0 : QPointF(event->pixelDelta());
        followPan(-delta);
    }
    event->accept();
}

bool SceneHost::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (followFingers(*static_cast<QTouchEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::TouchCancel:
        liftFingers();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

bool SceneHost::followFingers(const QTouchEvent& touch)
{
    const QList<QEventPoint>& points = touch.points();
    if (points.size() != 2) {
        // One finger left, or a third came: what the two did stays.
        const bool theirs = isPinching() && touch.type() == QEvent::TouchEnd;
        liftFingers();
        return theirs;
    }
    const QEventPoint& a = points.at(0);
    const QEventPoint& b = points.at(1);
    const QPointF center = (a.position() + b.position()) / 2;
    const double now = QLineF(a.position(), b.position()).length();
    // Measured from where both fingers first touched together: a finger that moved alone before was a drag.
    if (!fingers) {
        fingers = Fingers{.center = center, .distance = now};
        panRest = QPointF();
    }
    const double factor = fingers->distance > 0 ? now / fingers->distance : 1;
    const QPointF last = std::exchange(fingers->center, center);
    // Fingers that keep their distance move the scene itself, so that what comes into view is drawn at once. A
    // pinch takes its snapshot of the view as far as it has moved, and then moves the snapshot with the fingers.
    if (!pinching && std::abs(factor - 1) >= kFingersPanTolerance) {
        beginPinch();
        pinchStartCenter = pinchCenter = last;
    }
    const bool pans = mayPan();
    if (pinching)
        updatePinch(factor, pans ? center : pinchStartCenter);
    else if (pans)
        followPan(last - center);
    if (touch.type() == QEvent::TouchEnd || a.state() == QEventPoint::Released || b.state() == QEventPoint::Released)
        liftFingers();
    return true;
}

void SceneHost::liftFingers()
{
    fingers.reset();
    endPinch();
}
