/*
 * Turns the picked control template into a new control on the page, placed by a tap or by a drawn
 * box. Both routes work on a deep copy of the pick, convert canvas pixels to page units and end in
 * buildControlSource, which clears the pick, snaps the position and hands the element to
 * controlEdits. A tap on a container first asks whether to nest; a yes bypasses the snapping and
 * adds the element with a position local to that container.
 */
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/transform/ControlLimits.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "toolkit/UIScene.h"

namespace {

// A drawn box must be larger than this in page units to add a control.
constexpr double kSmallestBox = 5;

} // namespace

// Takes the point in page units. The pick and the engine's targets are cleared before the source
// is checked, so a null source still ends the adding.
void Editor::buildControlSource(const XmlNode& source, const QPointF& pagePoint)
{
    host().resetControlListIndex(false);
    setXmlSelectedControl({});
    engine->setTargets({});
    if (!source)
        return;
    XmlNode element = source;
    if (source.attribute(u"isMasterComponent") == u"true")
        element = DataHelper::instance().createControlFromMaster(source);
    if (!element)
        return;
    // A template made of several controls is a control of the document like any other.
    if (element.name() == u"composite")
        element.setName(QStringLiteral("control"));
    // A new control snaps onto the grid lines of the page, whatever the zoom.
    const QPointF snapped = customGrid->snap(pagePoint, 1, QPointF(), false);
    // A template without a transform gets one here, so the snapped position always has somewhere
    // to go.
    XmlNode transform = element.firstOrAppendElement(QStringLiteral("transform"));
    transform.setAttribute(QStringLiteral("x"), Numbers::format(Numbers::round(snapped.x())));
    transform.setAttribute(QStringLiteral("y"), Numbers::format(Numbers::round(snapped.y())));
    DataHelper::updateNestedChildrenPosition(element, false);
    if (controlEdits)
        controlEdits->addControls(currentPageNumber(), {element}, std::nullopt, strNestedScopeID());
}

void Editor::addAtTap(const QPointF& pixels)
{
    const QPointF pagePoint = viewport().canvasToPage(pixels);
    UIComponent* reported = uiScene->componentAt(canvasWidget->mapToScene(pixels.toPoint()));
    // Only a tap on a container's own body asks whether to nest; one on a control that it holds adds on the
    // screen, as a tap on any other control does.
    UIComponent* view = viewForTap(reported, pixels);
    if (view && view != uiCurrentPage && isTargetContainer(view)) {
        // The copy is taken before the question because the answer comes through a callback, and
        // either answer clears the pick.
        const XmlNode picked = selectedControl.deepCopy();
        // The container may be destroyed while the question is open; the pointer is then null and
        // even a yes adds on the screen.
        QPointer<UIComponent> container = view;
        const QPointF local = nestedPosition(view, view->mapFromScene(canvasWidget->mapToScene(pixels.toPoint())));
        host().askYesNo(AlertKeys::INSERT_NESTED_OBJECT, [this, picked, container, local, pagePoint](bool yes) {
            if (!yes || !container) {
                buildControlSource(picked, pagePoint);
                return;
            }
            host().resetControlListIndex(true);
            setXmlSelectedControl({});
            engine->setTargets({});
            XmlNode element = picked;
            // An id that the template already carries is kept.
            if (element.attribute(u"id").isEmpty())
                element.setAttribute(QStringLiteral("id"), GUID::create());
            element.setAttribute(QStringLiteral("parentID"), container->id());
            element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
            XmlNode transform = element.firstElement(u"transform");
            if (transform) {
                transform.setAttribute(QStringLiteral("x"), Numbers::format(Numbers::round(local.x())));
                transform.setAttribute(QStringLiteral("y"), Numbers::format(Numbers::round(local.y())));
            }
            if (controlEdits)
                controlEdits->addControls(
                    currentPageNumber(), {element}, ContainerTarget{container->id(), -1, true}, {});
        });
        return;
    }
    // Empty canvas adds on the screen, but a component that viewForTap turns down adds nothing.
    if (view || !reported)
        buildControlSource(selectedControl.deepCopy(), pagePoint);
}

void Editor::addDrawnBox()
{
    // The rectangle comes back normalized, so the drag direction does not matter. At scale factor
    // 1 and zoom 2, a box 10 pixels wide is 5 page units and is refused, leaving the pick in
    // place.
    const QRectF b = viewport().canvasToPage(boxPixels);
    if (!(b.width() > kSmallestBox && b.height() > kSmallestBox))
        return;
    XmlNode copy = selectedControl.deepCopy();
    const ControlLimits limits = ControlLimits::of(copy, false);
    // A maximum of 0 or less means no upper limit: with minimum 20 and maximum 0, 12 becomes 20
    // and 300 stays.
    const auto fit = [](double size, double minimum, double maximum) {
        if (size < minimum)
            return minimum;
        if (maximum > 0 && size > maximum)
            return maximum;
        return size;
    };
    XmlNode transform = copy.firstOrAppendElement(QStringLiteral("transform"));
    if (transform.hasAttribute(u"isAutoSize"))
        transform.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
    transform.setAttribute(
        QStringLiteral("width"), Numbers::format(Numbers::round(fit(b.width(), limits.minWidth, limits.maxWidth))));
    transform.setAttribute(
        QStringLiteral("height"), Numbers::format(Numbers::round(fit(b.height(), limits.minHeight, limits.maxHeight))));
    // Only the corner is snapped to the grid; the size keeps its rounded value.
    buildControlSource(copy, b.topLeft());
}
