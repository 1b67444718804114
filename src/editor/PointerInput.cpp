/*
 * Turns presses, moves and releases on the canvas into selecting, moving, resizing, band selection
 * and the drawing or placing of a chosen control. The press decides which kind of drag begins and
 * leaves that decision in shared state: the two start points and the engine's scale type. Moves
 * and the release read it, and act only while trackingArmed is set. A page gesture breaks into
 * this cycle, ends a running drag and keeps presses off until it is over.
 */
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/gesture/Gesture.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/WFControlModel.h"
#include "toolkit/UIScene.h"
#include "view/IWFControlHost.h"

#include <QGraphicsRectItem>
#include <QPen>

#include <algorithm>

using ViewItems::elementOf;

namespace {

// The drag-to-draw box and the selection band: outline and fill.
constexpr QRgb kBoxLine = 0x6F6F6F;
constexpr QRgb kBoxFill = 0xA3CEFF;
constexpr QRgb kBandLine = 0xA8A8A8;
constexpr QRgb kBandFill = 0x6082C1;

// QColor::fromRgb yields an opaque colour whatever the top byte holds, so the constants need only
// red, green and blue.
QColor withAlpha(QRgb rgb, double alpha)
{
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlphaF(alpha);
    return colour;
}

/// The topmost control nested in the container view under the scene point, through nested containers; the
/// container itself when none is. Containers keep their parts from taking presses, their nested controls too.
UIComponent* nestedControlAt(UIComponent* view, const QPointF& scenePos)
{
    const auto* container = dynamic_cast<const IContainerControl*>(view);
    if (!container)
        return view;
    // The list is walked from its end, so of two overlapping controls the later one wins. The
    // point is mapped into each control's own coordinates and tested against a rectangle from 0,0
    // to its size.
    const QList<UIComponent*> nested = container->getAllObjects();
    for (auto it = nested.crbegin(); it != nested.crend(); ++it) {
        UIComponent* inner = *it;
        if (inner->isVisible() && QRectF(0, 0, inner->width(), inner->height()).contains(inner->mapFromScene(scenePos)))
            return nestedControlAt(inner, scenePos);
    }
    return view;
}

} // namespace

void Editor::addEvents()
{
    // Also drops the tracking of an earlier press, so a half-finished drag does not carry over.
    removeEvents();
    // In sketch mode a press belongs to the gesture recogniser.
    pressArmed = !sketch;
}

void Editor::removeEvents()
{
    pressArmed = false;
    trackingArmed = false;
}

UIComponent* Editor::viewForTap(UIComponent* reported, const QPointF& pixels) const
{
    UIComponent* view = viewForPress(reported);
    return view && isTargetContainer(view) ? nestedControlAt(view, canvasWidget->mapToScene(pixels.toPoint())) : view;
}

// Climbs from the item under the pointer to the control it belongs to: the first one that is a
// parent container or that sits directly in the active layer. For a label inside a button on the
// page, the label's parent is not the layer, so the climb goes on; the button's parent is, so the
// button is returned. While a scope is open, its id names the layer. Without a match the reported
// item comes back unchanged.
UIComponent* Editor::viewForPress(UIComponent* reported) const
{
    const QString layerName = strNestedScopeID().isEmpty() ? QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER)
                                                           : strNestedScopeID();
    for (UIComponent* item = reported; item; item = item->parentComponent()) {
        const XmlNode element = elementOf(item);
        if (element && WFControlModel::isParentContainer(element))
            return item;
        UIComponent* parent = item->parentComponent();
        if (parent && parent->id() == layerName)
            return item;
    }
    return reported;
}

void Editor::pointerDown(const QPointF& pixels)
{
    if (!pressArmed)
        return;
    // All drag state is cleared before any branch is chosen, since moves and the release pick
    // their action by which of these values is set.
    trackingArmed = false;
    ptGroupStart.reset();
    ptDragDrawStart.reset();
    isGrouped = isDragDraw = false;
    eraseBox();
    engine->clearMoveData();
    engine->clearScaleData();
    engine->boolCheckNestedContainer = false;
    engine->setPressPoint(pixels);
    // Without the permission a press only deselects. Tracking is still off at this point, so the
    // moves that follow are ignored.
    if (!host().isEditPermission()) {
        clearSelection();
        return;
    }
    // A control waiting to be placed comes before everything under the pointer: the press neither
    // selects nor grabs a handle.
    if (selectedControl) {
        clearSelection();
        ptDragDrawStart = pixels;
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
        return;
    }
    const QPointF holder = viewport().canvasToHolder(pixels);
    // Handles are tested before the page's controls, so a press on a handle that overlaps another
    // control resizes the selection instead of selecting that control.
    const QString handle = frame->targetsID().isEmpty() ? QString() : frame->handleAt(holder);
    UIComponent* reported = uiCurrentPage ? uiScene->componentAt(canvasWidget->mapToScene(pixels.toPoint())) : nullptr;
    const bool onOverlay = reported && reported->id() == QLatin1String(Constants::STR_NESTED_SCOPE_BG);
    UIComponent* view = handle.isEmpty() ? viewForTap(reported, pixels) : nullptr;
    const bool isControl = view && elementOf(view) && view != uiCurrentPage;

    if (!handle.isEmpty()) {
        engine->setTargets(frame->targets(), handle);
        trackingArmed = true;
        return;
    }
    if (isControl && !onOverlay) {
        QList<UIComponent*> selection = frame->targets();
        const int place = int(selection.indexOf(view));
        if (strSelectionMode == QLatin1String(Constants::MODE_MULTIPLE_SELECTION)) {
            const bool nested = WFControlModel::isParentContainer(elementOf(view));
            const qsizetype before = selection.size();
            // A multiple selection holds either parent containers only or other controls only, and
            // the control just pressed decides which. With two buttons selected, pressing a group
            // drops both buttons, shows the tip and leaves the group alone.
            selection.erase(std::remove_if(selection.begin(), selection.end(),
                                [nested](UIComponent* member) {
                                    return WFControlModel::isParentContainer(elementOf(member)) != nested;
                                }),
                selection.end());
            if (selection.size() != before)
                host().addNewTip(AlertKeys::MULTIPLE_SELECTION_CONTAINER);
            // Looked up again because the removal above may have shifted places. A new control is
            // appended and a selected one is removed, except the last: with A, B, C selected,
            // pressing A leaves B, C, while pressing C changes nothing.
            const int at = int(selection.indexOf(view));
            if (at < 0)
                selection.append(view);
            else if (at != selection.size() - 1)
                selection.removeAt(at);
            showTransformTool(selection);
        } else if (place < 0) {
            // In single mode a press on a control that is already selected keeps the whole
            // selection, so several controls can be dragged by any one of them.
            showTransformTool({view});
        }
    } else if (!view || view == uiCurrentPage || onOverlay || reported == nullptr) {
        if (!onOverlay)
            clearSelection();
        ptGroupStart = pixels;
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
        return;
    }
    // While a target's text is being edited no drag is armed, so moving the pointer in the text
    // does not shift the control.
    if (!frame->targetsID().isEmpty() && !frame->isTargetTextEdit()) {
        engine->setTargets(frame->targets());
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
    }
}

void Editor::pointerMove(const QPointF& pixels)
{
    if (!trackingArmed)
        return;
    if (ptDragDrawStart) {
        drawBox(*ptDragDrawStart, pixels, false);
        isDragDraw = true;
        const QPointF d = pixels - *ptDragDrawStart;
        host().updateDimensionsViewer(
            QStringLiteral("width: %1    |    height: %2").arg(Numbers::format(d.x()), Numbers::format(d.y())));
    } else if (ptGroupStart) {
        drawBox(*ptGroupStart, pixels, true);
        isGrouped = true;
    } else if (!frame->targetsID().isEmpty()) {
        // An empty scale type means the press landed on a control and not on a handle, so the drag
        // moves it.
        if (engine->strScaleType.isEmpty())
            engine->doMove(pixels);
        else
            engine->doResize(pixels);
    }
}

void Editor::pointerUp(const QPointF& pixels)
{
    // Remembered before the flag is cleared, because the branches below act only on a press that
    // was being tracked.
    const bool wasTracking = trackingArmed;
    host().updateDimensionsViewer({});
    trackingArmed = false;
    if (wasTracking && selectedControl) {
        clearSelection();
        // isDragDraw is set by the first move alone. A press released without moving therefore
        // places the control at the tap, and any drag uses the drawn box.
        if (isDragDraw)
            addDrawnBox();
        else if (uiCurrentPage)
            addAtTap(pixels);
        ptDragDrawStart.reset();
        isDragDraw = false;
        eraseBox();
    } else if (wasTracking && !frame->targetsID().isEmpty() && !ptGroupStart) {
        if (engine->strScaleType.isEmpty())
            engine->moveComplete(pixels);
        else
            engine->resizeComplete();
    }
    // Reached on every release: it selects only if a band was actually drawn, and otherwise just
    // resets the drag state.
    completeBand();
    // During a pinch presses stay off; the end of the gesture arms them again.
    if (!canvasWidget->isPinching())
        pressArmed = true;
}

void Editor::completeBand()
{
    if (ptGroupStart && isGrouped && uiCurrentPage) {
        QList<UIComponent*> inside;
        for (UIComponent* view : controlViews()) {
            const QRectF page = uiCurrentPage->mapRectFromItem(view, QRectF(0, 0, view->width(), view->height()));
            // Both rectangles are in canvas pixels, and a control must lie wholly inside the band.
            // A band from 0 to 100 does not pick a control reaching from 80 to 120.
            if (boxPixels.contains(viewport().pageToCanvas(page)))
                inside.append(view);
        }
        if (!inside.isEmpty())
            showTransformTool(inside);
    }
    ptGroupStart.reset();
    isGrouped = false;
    ptDragDrawStart.reset();
    isDragDraw = false;
    eraseBox();
}

void Editor::drawBox(const QPointF& from, const QPointF& to, bool isBand)
{
    // Normalised so that dragging up or left works too: from 50,50 to 20,30 gives a box at 20,30
    // that is 30 wide and 20 high.
    boxPixels = QRectF(from, to).normalized();
    shGroupSelector->setPen(QPen(QColor::fromRgb(isBand ? kBandLine : kBoxLine), 1));
    shGroupSelector->setBrush(isBand ? withAlpha(kBandFill, 0.2) : withAlpha(kBoxFill, 0.5));
    // Placed at the scene point under the canvas's top left corner, so the rectangle can be given
    // in canvas pixels.
    shGroupSelector->setPos(canvasWidget->mapToScene(QPoint(0, 0)));
    shGroupSelector->setRect(QRectF(from, to).normalized());
    shGroupSelector->show();
}

void Editor::eraseBox()
{
    shGroupSelector->hide();
    boxPixels = {};
}

void Editor::gestureStarted()
{
    if (sketch) {
        sketch->removeGestureEvents();
        sketch->clearGraphics();
    }
    movingPage = true;
    pressArmed = false;
    if (trackingArmed)
        pointerUp(QPointF());
    // Cleared a second time because the pointerUp above arms presses again when no pinch is
    // reported.
    pressArmed = false;
    ptGroupStart.reset();
    ptDragDrawStart.reset();
    eraseBox();
    clearSelection();
}

void Editor::gestureEnded()
{
    if (!movingPage)
        return;
    movingPage = false;
    clearSelection();
    setPageBounds(ptPagePos());
    // In sketch mode pressArmed stays off, because strokes belong to the recogniser; only its
    // verdicts are listened to again.
    if (sketch) {
        sketch->addGestureEvents();
        sketch->clearGraphics();
        return;
    }
    pressArmed = true;
}
