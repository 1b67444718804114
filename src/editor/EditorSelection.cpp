/*
 * Keeps the canvas selection and answers questions about it. A request to select is filtered,
 * handed to the frame and from there to the engine, and the host's property toolbar then follows.
 * The frame holds the selection, so the getters read it from there and no second list is kept
 * here. Lookups of views start from one layer, the open scope or else the screen's controls
 * container, so selecting all and finding a container both stay inside the open scope.
 */
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"

#include "base/Constants.h"
#include "components/UserAlertsController.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorHelpBubble.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/WFModel.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"

#include <algorithm>

using ViewItems::elementOf;

namespace {

// How far from the canvas's top-left a selection brought into view lands, in holder units.
constexpr double kScrollIntoViewGap = 10;

bool isWhole(const XmlNode& element)
{
    return element && (element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true");
}

} // namespace

void Editor::showTransformTool(const QList<UIComponent*>& views, bool scrollIntoView, bool releaseTip)
{
    QList<UIComponent*> keep;
    // Nothing is selected in sketch mode: presses there only draw, so a frame could not be used.
    if (!views.isEmpty() && host().isEditPermission() && !sketchMode()) {
        keep = views;
        // A single view skips this filter, so a locked control can still be selected alone. Two
        // locked views together leave nothing and end in the branch that clears the selection.
        if (views.size() > 1) {
            // From two views on, locked ones and members of groups that are not the open scope drop out.
            keep.erase(std::remove_if(keep.begin(), keep.end(),
                           [this](UIComponent* view) {
                               if (isTargetLocked(view))
                                   return true;
                               auto* parent = dynamic_cast<UIComponent*>(view->parentItem());
                               return parent && isWhole(elementOf(parent)) && parent->id() != strNestedScopeID();
                           }),
                keep.end());
        }
    }
    // Reached by an empty request as well as by a filter that dropped everything; the tip is
    // released here whatever releaseTip says.
    if (keep.isEmpty()) {
        frame->setTargets({});
        engine->setTargets({});
        updatePropToolBar();
        host().releaseShow();
        return;
    }
    if (releaseTip)
        host().releaseShow();
    frame->setTargets(keep);
    // The engine takes the frame's list rather than the filtered one, so both work on the same
    // views.
    engine->setTargets(frame->targets());
    if (scrollIntoView && uiCurrentPage) {
        const QRectF shown(QPointF(0, 0), viewport().canvasSize());
        const QRectF pixels(viewport().holderToCanvas(frame->frame().topLeft()),
            viewport().holderToCanvas(frame->frame().bottomRight()));
        // The whole frame must fit in the canvas; one that sticks out at any edge is scrolled too.
        if (!shown.contains(pixels)) {
            const QPointF page = viewport().holderToPage(frame->frame().topLeft());
            // At zoom 2, a frame whose corner is at page point (100, 50) puts the page at (10 -
            // 200, 10 - 100) = (-190, -90), which brings that corner to (10, 10).
            setPageBounds(QPointF(kScrollIntoViewGap, kScrollIntoViewGap) - page * zoomPage());
            // The page has just moved under the frame, so the frame has to be measured again.
            frame->updateBounds();
        }
    }
    updatePropToolBar();
}

void Editor::updatePropToolBar()
{
    QList<UIComponent*> targets = frame->targets();
    // With nothing selected, the toolbar shows the screen itself.
    if (targets.isEmpty() && uiCurrentPage)
        targets.append(uiCurrentPage.data());
    host().updatePropToolBar(targets);
}

void Editor::selectAllControls()
{
    if (uiCurrentPage && host().isEditPermission())
        showTransformTool(controlViews());
}

QList<UIComponent*> Editor::getSelectedAssets() const
{
    return frame->targets();
}

QStringList Editor::getSelectedAssetsID() const
{
    return frame->targetsID();
}

QList<XmlNode> Editor::getSelectedAssetsXml() const
{
    return frame->targetsXml();
}

QList<QRectF> Editor::getControlBounds(const QList<UIComponent*>& views) const
{
    QList<QRectF> bounds;
    // Positions are relative to each view's own parent, so bounds from different parents do not
    // share an origin.
    for (UIComponent* view : views)
        bounds.append(QRectF(view->pos(), QSizeF(view->width(), view->height())));
    return bounds;
}

bool Editor::isTargetLocked(const UIComponent* view)
{
    const XmlNode element = elementOf(view);
    const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
    // A view without an element or a transform counts as unlocked.
    return transform && transform.attribute(u"isLocked") == u"true";
}

bool Editor::isTargetContainer(const UIComponent* view)
{
    const XmlNode element = elementOf(view);
    return element && element.attribute(u"isContainer") == u"true";
}

QPointF Editor::nestedPosition(const UIComponent* container, const QPointF& inContainer)
{
    // With gaps of 10 and 20, the point (50, 60) becomes (40, 40); a view that is no nesting
    // container leaves the point unchanged.
    if (const auto* nesting = dynamic_cast<const IContainerControl*>(container))
        return inContainer - QPointF(nesting->gapLeft(), nesting->gapTop());
    return inContainer;
}

bool Editor::isTextEditInProgress() const
{
    return !frame->targetsID().isEmpty() && frame->isTargetTextEdit();
}

void Editor::updateTransformToolBounds()
{
    if (!frame->targetsID().isEmpty())
        frame->updateBounds();
}

void Editor::setSelectionMode(const QString& mode)
{
    strSelectionMode = mode;
    host().enableModeProperty(mode == QLatin1String(Constants::MODE_MULTIPLE_SELECTION));
}

void Editor::setXmlSelectedControl(const XmlNode& control)
{
    selectedControl = control;
    if (!control) {
        // In sketch mode the bubble keeps explaining the gestures.
        showHelpBubble(sketchMode());
        return;
    }
    bubble->setTitle(u"Add '"_qs + control.attribute(u"name") + u"'"_qs);
    bubble->setMessage(UserAlertsController::instance().getAlertMessage(AlertKeys::TAP_EDITOR_ADD));
    showHelpBubble(true);
}

void Editor::showHelpBubble(bool show)
{
    bubble->setVisible(show && WFModel::instance().showGesturesHelp);
    // Asks the bubble rather than the argument, because the gestures help setting can keep it
    // hidden.
    if (bubble->isVisible()) {
        bubble->place();
        bubble->raise();
    }
}

UIComponent* Editor::controlsLayer() const
{
    if (!uiCurrentPage)
        return nullptr;
    if (!strNestedScopeID().isEmpty()) {
        // A scope whose view is not on this screen falls through to the screen's own container.
        if (UIComponent* scope = uiCurrentPage->findById(strNestedScopeID()))
            return scope;
    }
    UIComponent* holder = uiCurrentPage->findById(QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER));
    return holder ? holder : uiCurrentPage.data();
}

QList<UIComponent*> Editor::controlViews() const
{
    QList<UIComponent*> views;
    UIComponent* layer = controlsLayer();
    if (!layer)
        return views;
    // Qt returns child items in stacking order, lowest first, and containerAtPoint relies on that.
    for (QGraphicsItem* child : layer->childItems()) {
        // Through the meta-object: a cast from the item searches its class hierarchy, at each of a screen's controls.
        QGraphicsObject* object = child->toGraphicsObject();
        auto* view = object ? qobject_cast<UIComponent*>(object) : nullptr;
        if (view && elementOf(view) && view->isVisible())
            views.append(view);
    }
    return views;
}

UIComponent* Editor::containerAtPoint(const QPointF& pagePoint, const QList<UIComponent*>& exclude) const
{
    UIComponent* found = nullptr;
    for (UIComponent* view : controlViews()) {
        if (exclude.contains(view) || !isTargetContainer(view))
            continue;
        const QRectF bounds = uiCurrentPage->mapRectFromItem(view, QRectF(0, 0, view->width(), view->height()));
        // No early exit: a later hit lies higher in the stack, so the topmost container wins.
        // Containers nested deeper than the layer's direct children are not considered.
        if (bounds.contains(pagePoint))
            found = view;
    }
    return found;
}

QList<UIComponent*> Editor::controlViewsById(const QStringList& ids) const
{
    QList<UIComponent*> views;
    if (!uiCurrentPage)
        return views;
    for (const QString& id : ids) {
        // Unknown ids are skipped, so the result can be shorter than the ids and must not be
        // matched to them by index.
        if (UIComponent* view = uiCurrentPage->findById(id))
            views.append(view);
    }
    return views;
}
