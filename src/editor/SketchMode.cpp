// Sketch mode of the canvas: the gesture driver on the canvas, and what a recognised gesture adds.

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/UserAlertsController.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorHelpBubble.h"
#include "editor/gesture/Gesture.h"
#include "editor/gesture/GestureClock.h"
#include "editor/gesture/SketchInkLayer.h"
#include "model/vocab/AlertKeys.h"

void Editor::setSketchMode(bool on)
{
    // Asking for the mode already in force does nothing, so a second recogniser and ink layer are
    // not stacked on the first.
    if (on == sketchMode())
        return;
    if (on) {
        setSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT));
        // Ordinary presses are disarmed before the recogniser is installed, so a stroke does not
        // also select or drag controls.
        removeEvents();
        clearSelection();
        host().showProperties(false, {});
        host().resetControlListIndex(false);
        selectedControl = {};
        QWidget* zone = canvasWidget->viewport();
        const double scale = viewport().scaleFactor();
        sketchInk = new SketchInkLayer(zone);
        sketch = std::make_unique<Gesture>();
        sketch->color = Qt::black;
        // The line grows with the display, 12 pixels at scale 2; the scale itself is passed on so
        // strokes can be measured in unscaled units.
        sketch->numLineThickness = 6 * scale;
        sketch->numScaleFactor = scale;
        // Must come before addEvents, which connects nothing while there is no recogniser.
        sketch->init(zone, sketchInk, gestureClock);
        sketch->setBackgroundTest([this](const QPointF& pixels) { return isBackgroundAt(pixels); });
        connect(sketch.get(), &Gesture::controlRecognised, this, &Editor::addSketchedControl);
        sketch->addEvents();
        bubble->setTitle(QStringLiteral("Gestures"));
        bubble->setMessage(UserAlertsController::instance().getAlertMessage(AlertKeys::SKETCH_MODE));
        showHelpBubble(true);
        host().sketchModeChanged(true);
        return;
    }
    bubble->setVisible(false);
    sketch->removeEvents();
    sketch->removeAllItems();
    sketch.reset();
    delete sketchInk.data();
    host().sketchModeChanged(false);
    // Comes after the reset because presses are armed only when no sketch object exists.
    addEvents();
}

void Editor::addSketchedControl(const SketchResult& result)
{
    if (!result.control || !host().isEditPermission())
        return;
    // Only the top left corner of the ink is used as the place; the size of the drawing is not
    // passed on.
    buildControlSource(result.control.deepCopy(), viewport().canvasToPage(result.frame.topLeft()));
}

bool Editor::isBackgroundAt(const QPointF& pixels) const
{
    // Without a page there is no control to hit, so every point counts as background.
    if (!uiCurrentPage)
        return true;
    const QPointF point = viewport().canvasToPage(pixels);
    for (UIComponent* view : controlViews()) {
        if (uiCurrentPage->mapRectFromItem(view, QRectF(0, 0, view->width(), view->height())).contains(point))
            return false;
    }
    return true;
}
