#include "editor/EditorCanvas.h"

#include "editor/Editor.h"
#include "editor/EditorHelpBubble.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QWheelEvent>

EditorCanvas::EditorCanvas(Editor& editorIn, UIScene* scene)
    : SceneHost(scene)
    , editor(editorIn)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setBackgroundBrush(QColor::fromRgb(0xD4D4D4));
}

void EditorCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || isPinching()) {
        event->ignore();
        return;
    }
    pressed = true;
    // The scene hears the press first, so that a control's own double tap still reaches it.
    SceneHost::mousePressEvent(event);
    editor.pointerDown(event->position());
    // The presses that fingers make come without double clicks; two quick taps in one place are one.
    if (isSecondTap(event)) {
        lastTap.reset();
        QMouseEvent second(QEvent::MouseButtonDblClick, event->position(), event->scenePosition(),
            event->globalPosition(), event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
        SceneHost::mouseDoubleClickEvent(&second);
    }
    event->accept();
}

bool EditorCanvas::isSecondTap(const QMouseEvent* event) const
{
    const QPointingDevice* device = event->pointingDevice();
    if (!lastTap || !device || device->type() != QInputDevice::DeviceType::TouchScreen)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 since = event->timestamp() - lastTap->second;
    return since <= quint64(hints->mouseDoubleClickInterval())
        && QLineF(event->position(), lastTap->first).length() <= hints->touchDoubleTapDistance();
}

void EditorCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Some platforms send the second press of a double tap as a press and then this, others only this: the
    // scene hears it as a double tap either way, and the canvas as a press.
    if (pressed) {
        SceneHost::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || isPinching()) {
        event->ignore();
        return;
    }
    pressed = true;
    SceneHost::mouseDoubleClickEvent(event);
    editor.pointerDown(event->position());
    event->accept();
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    // Only an item that took the press hears the moves. With none, the view would look for a cursor under the
    // finger at every step, through every item there: 2-3 ms a step over 5,000 controls.
    if (scene() && scene()->mouseGrabberItem())
        SceneHost::mouseMoveEvent(event);
    // What moved is painted as soon as the event loop is free, and only there: a whole repaint of a busy screen
    // on every step would cost several frames.
    editor.pointerMove(event->position());
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    pressed = false;
    SceneHost::mouseReleaseEvent(event);
    forgetPointer();
    editor.pointerUp(event->position());
    const QPointingDevice* device = event->pointingDevice();
    if (device && device->type() == QInputDevice::DeviceType::TouchScreen)
        lastTap = std::make_pair(event->position(), event->timestamp());
}

void EditorCanvas::forgetPointer()
{
    // The view keeps the last mouse event and sends it to the scene again as a move at every scroll, so that
    // hover and cursors follow a pointer that stays still while the picture moves under it. This canvas hears
    // the mouse only while a button is down and nothing on it hovers, so once the button is up that event is
    // stale: replayed, it would look up the control under the lifted finger at every frame of a pan, through
    // every control there. A leave makes the view forget it (and tell the scene the pointer is gone); the next
    // press keeps a new one.
    QEvent leave(QEvent::Leave);
    SceneHost::viewportEvent(&leave);
}

void EditorCanvas::wheelEvent(QWheelEvent* event)
{
    if (pressed) {
        event->accept();
        return;
    }
    const bool wasPinching = isPinching();
    if (!wasPinching)
        editor.gestureStarted();
    // Only a user who may edit moves the screen by panning; anyone may pinch.
    if (!(event->modifiers() & Qt::ControlModifier) && !mayPan())
        event->accept();
    else
        SceneHost::wheelEvent(event);
    if (!isPinching())
        editor.gestureEnded();
}

bool EditorCanvas::mayPan() const
{
    // Sketch mode leaves the fingers to the ink, and only the pinch to the canvas.
    return editor.host().isEditPermission() && !editor.sketchMode();
}

bool EditorCanvas::viewportEvent(QEvent* event)
{
    const bool wasPinching = isPinching();
    const bool handled = SceneHost::viewportEvent(event);
    if (!wasPinching && isPinching())
        editor.gestureStarted();
    else if (wasPinching && !isPinching())
        editor.gestureEnded();
    return handled;
}

void EditorCanvas::resizeEvent(QResizeEvent* event)
{
    SceneHost::resizeEvent(event);
    editor.setPageBounds(editor.ptPagePos());
    editor.showHelpBubble(!editor.helpBubble().isHidden());
}
