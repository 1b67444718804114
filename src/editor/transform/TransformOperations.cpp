/*
 * Turns a drag into new positions or rectangles for the selected views, and into one edit on
 * release. setTargets comes first and fixes the views, their limits and the handle; setPressPoint
 * gives the place from which the first doMove or doResize measures. That first step also records
 * how each view lies relative to the frame, and later steps derive the views from the frame
 * through these offsets. The latest step's result is kept until moveComplete or resizeComplete
 * hands it to the editor's edits, after which the clear methods reset the drag but keep the
 * targets.
 */
#include "editor/transform/TransformOperations.h"

#include "base/Numbers.h"
#include "controls/core/IWFControl.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformTool.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "toolkit/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace {

// Frame and view positions pass through this during a move, so a fractional pointer or zoom leaves
// them on whole units.
double whole(double v)
{
    return double(Numbers::round(v));
}

XmlNode elementOf(const QGraphicsItem* item)
{
    const auto* control = dynamic_cast<const IWFControl*>(item);
    return control ? control->xmlData() : XmlNode();
}

bool isWhole(const XmlNode& element)
{
    return element && (element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true");
}

QString readout(const char* first, double a, const char* second, double b)
{
    return QStringLiteral("%1: %2    |    %3: %4")
        .arg(QLatin1String(first), Numbers::format(whole(a)), QLatin1String(second), Numbers::format(whole(b)));
}

// How each handle turns the pointer into the frame's requested size, and which edges it moves.
struct ScaleRule {
    // Compared by text with the scale type given to setTargets, so the order of the table's rows
    // does not matter.
    const char* handle;
    enum Source { Keep, FromOrigin, FromFarEdge } width, height;
    bool leftMoves;
    bool topMoves;
};

constexpr ScaleRule kScaleRules[] = {
    {TransformTool::SCALE_LEFT, ScaleRule::FromOrigin, ScaleRule::Keep, true, false},
    {TransformTool::SCALE_TOP, ScaleRule::Keep, ScaleRule::FromOrigin, false, true},
    {TransformTool::SCALE_RIGHT, ScaleRule::FromFarEdge, ScaleRule::Keep, false, false},
    {TransformTool::SCALE_BOTTOM, ScaleRule::Keep, ScaleRule::FromFarEdge, false, false},
    {TransformTool::SCALE_BOTTOM_RIGHT, ScaleRule::FromFarEdge, ScaleRule::FromFarEdge, false, false},
    {TransformTool::SCALE_TOP_RIGHT, ScaleRule::FromFarEdge, ScaleRule::FromOrigin, false, true},
    {TransformTool::SCALE_BOTTOM_LEFT, ScaleRule::FromOrigin, ScaleRule::FromFarEdge, true, false},
    {TransformTool::SCALE_TOP_LEFT, ScaleRule::FromOrigin, ScaleRule::FromOrigin, true, true},
};

const ScaleRule* ruleOf(const QString& handle)
{
    for (const ScaleRule& rule : kScaleRules) {
        if (handle == QLatin1String(rule.handle))
            return &rule;
    }
    return nullptr;
}

// Pointer and grab are measured from the frame's top left as it stands now, which itself moves
// with a left or top handle. Width 100, grab 2 and pointer -18 give 120; once the frame has moved
// 20 to the left, the resting pointer reads 2 again and the width stays 120. For a far edge, a
// grab at 103 on width 100 makes the offset 3, so a pointer at 153 asks for 150.
double requested(ScaleRule::Source source, double current, double pointer, double offset, double grab)
{
    switch (source) {
    case ScaleRule::Keep:
        return current;
    case ScaleRule::FromOrigin:
        return current - (pointer - grab);
    case ScaleRule::FromFarEdge:
        return pointer - offset;
    }
    return current;
}

} // namespace

TransformOperations::TransformOperations(Editor& editorIn)
    : editor(editorIn)
{
}

// Views deleted since setTargets are left out, as the guarded pointers turn null; callers still
// have to handle an empty list.
QList<UIComponent*> TransformOperations::targets() const
{
    QList<UIComponent*> list;
    for (const QPointer<UIComponent>& view : arrTargets) {
        if (view)
            list.append(view.data());
    }
    return list;
}

void TransformOperations::setTargets(const QList<UIComponent*>& views, const QString& scaleType)
{
    arrProperties.clear();
    arrTargets.clear();
    strScaleType = scaleType;
    // The views are put in the order of their elements among siblings. Limits are appended in the
    // same loop as the views, because doResize looks them up by index.
    QList<UIComponent*> sorted = views;
    std::stable_sort(sorted.begin(), sorted.end(), [](UIComponent* a, UIComponent* b) {
        const XmlNode ea = elementOf(a);
        const XmlNode eb = elementOf(b);
        return ea && eb && ea.elementIndex() < eb.elementIndex();
    });
    for (UIComponent* view : sorted) {
        arrTargets.append(view);
        arrProperties.append(ControlLimits::of(elementOf(view), true));
    }
    // The lock counts for a single target only; a selection of several is not held back by it in
    // doMove.
    isTargetLocked = sorted.size() == 1 && Editor::isTargetLocked(sorted.first());
    // One auto-sized view is enough to set this, but resizeComplete acts on it only when that view
    // is the sole target.
    isTargetAutoSize = std::any_of(sorted.begin(), sorted.end(), [](UIComponent* view) {
        const XmlNode element = elementOf(view);
        const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
        return transform && transform.attribute(u"isAutoSize") == u"true";
    });
}

QPointF TransformOperations::checkMoveBounds(const QPointF& point, bool snap, bool offset) const
{
    if (!snap)
        return point;
    return editor.grid().snap(point, editor.viewport().zoom(), editor.viewport().pagePos(), offset);
}

// Must run before the frame moves, while views and frame still match. A nested view's pos() is in
// its container's coordinates, so its offset also absorbs the distance between the container's
// origin and the page's.
void TransformOperations::takeFrameOffsets()
{
    const QPointF f = editor.viewport().holderToPage(editor.transformTool().frame().topLeft());
    frameOffsets.clear();
    for (UIComponent* view : targets())
        frameOffsets.append(view->pos() - f);
}

void TransformOperations::doMove(const QPointF& pointer)
{
    const QList<UIComponent*> views = targets();
    if (isTargetLocked || views.isEmpty())
        return;
    CanvasViewport& viewport = editor.viewport();
    TransformTool& frame = editor.transformTool();
    const QPointF p = viewport.canvasToHolder(pointer);
    // The offset is the frame's corner minus the press point: a frame at 100 pressed at 120 gives
    // -20, so a pointer at 150 asks for 130. Taking it once keeps later steps from adding up
    // rounding and snapping.
    if (!moved) {
        frame.showGuides();
        moveOffset = frame.frame().topLeft() - viewport.canvasToHolder(pressPoint);
        takeFrameOffsets();
        moved = true;
    }
    // The frame's corner is what snaps, not each view; the views follow by their offsets and so
    // keep their distances from one another.
    const QPointF snapped = checkMoveBounds(p + moveOffset);
    const QPointF framePos(whole(snapped.x()), whole(snapped.y()));
    frame.move(framePos);
    const QPointF f = viewport.holderToPage(framePos);

    arrTargetBoundsAfterMove.clear();
    double minX = qInf();
    double minY = qInf();
    for (int i = 0; i < views.size() && i < frameOffsets.size(); ++i) {
        UIComponent* view = views[i];
        const QPointF o = frameOffsets[i];
        QPointF next(whole(o.x() + f.x()), whole(o.y() + f.y()));
        if (WFControlModel::isParentContainer(elementOf(view))) {
            // A view 80 wide keeps 20 units inside, so its x runs from -60 to the container's
            // width less 20; one 200 wide keeps 25.
            if (auto* inner = dynamic_cast<UIComponent*>(view->parentItem())) {
                // At least min(a quarter of its size, 25) units of a nested control stay inside its container.
                const double mw = std::min(view->width() / 4, 25.0);
                const double mh = std::min(view->height() / 4, 25.0);
                // Starts at the unclamped frame position, and only the coordinates that hit a
                // limit are replaced. The frame then stops on that axis together with the control
                // and still follows the pointer on the other.
                QPointF held = framePos;
                bool clamped = false;
                if (next.x() < mw - view->width()) {
                    next.setX(mw - view->width());
                    held.setX(containerPointToHolder(inner, QPointF(next.x(), 0)).x());
                    clamped = true;
                }
                if (next.y() < mh - view->height()) {
                    next.setY(mh - view->height());
                    held.setY(containerPointToHolder(inner, QPointF(0, next.y())).y());
                    clamped = true;
                }
                if (next.x() + mw > inner->width()) {
                    next.setX(inner->width() - mw);
                    held.setX(containerPointToHolder(inner, QPointF(inner->width() - mw, 0)).x());
                    clamped = true;
                }
                if (next.y() + mh > inner->height()) {
                    next.setY(inner->height() - mh);
                    held.setY(containerPointToHolder(inner, QPointF(0, inner->height() - mh)).y());
                    clamped = true;
                }
                if (clamped) {
                    frame.move(QPointF(whole(held.x()), whole(held.y())));
                    next = QPointF(whole(next.x()), whole(next.y()));
                }
            }
        }
        // Only the shown position changes; the element is written once, by the move at release.
        view->setPos(next);
        arrTargetBoundsAfterMove.append(next);
        minX = std::min(minX, next.x());
        minY = std::min(minY, next.y());
    }
    editor.host().updateDimensionsViewer(readout("x", minX, "y", minY));
}

// Without a page view the point is taken as already being in page units.
QPointF TransformOperations::containerPointToHolder(UIComponent* inner, const QPointF& point) const
{
    UIComponent* page = editor.pageView();
    const QPointF q = page ? page->mapFromItem(inner, point) : point;
    return editor.viewport().pageToHolder(q);
}

void TransformOperations::moveComplete(const QPointF& pointer)
{
    editor.removeMouseMoveEvents();
    editor.host().updateDimensionsViewer({});
    const QList<UIComponent*> views = targets();
    // A press released without a drag step ends here, so a plain tap runs no edit.
    if (views.isEmpty() || !moved) {
        clearMoveData();
        return;
    }
    const QStringList ids = editor.getSelectedAssetsID();
    // A copy, since it is adjusted below and clearMoveData empties the member.
    QList<QPointF> positions = arrTargetBoundsAfterMove;
    UIComponent* page = editor.pageView();
    // Positions so far are in each view's parent coordinates. Children of a group or master
    // instance are mapped to the page here, while a control nested in a container stays relative
    // to that container.
    for (int i = 0; i < views.size() && i < positions.size(); ++i) {
        QGraphicsItem* parent = views[i]->parentItem();
        if (page && parent && isWhole(elementOf(parent)) && !WFControlModel::isParentContainer(elementOf(views[i])))
            positions[i] = page->mapFromItem(parent, positions[i]);
    }
    if (!boolCheckNestedContainer) {
        runMove(ids, positions, std::nullopt);
        clearMoveData();
        return;
    }
    // Reset before the question is asked, so the request to check for a container serves one
    // release only.
    boolCheckNestedContainer = false;
    UIComponent* container = nullptr;
    // Nesting is considered for one control that is not already in a container; the drop point is
    // the pointer, not the control's corner.
    if (views.size() == 1 && !WFControlModel::isParentContainer(elementOf(views.first())))
        container = editor.containerAtPoint(editor.viewport().canvasToPage(pointer), views);
    if (!container || container->id() == views.first()->id()) {
        runMove(ids, positions, std::nullopt);
        clearMoveData();
        return;
    }
    NestingRecord insert;
    insert.parentControlID = container->id();
    insert.arrTargetsID = ids;
    // The container's corner on the page, subtracted below so that nestedPosition gets points
    // relative to the container: a drop at 130 on a container at 100 passes 30.
    const QPointF origin = page ? page->mapFromItem(container, QPointF(0, 0)) : container->pos();
    for (const QPointF& p : positions)
        insert.arrTargetBoundsAfterMove.append(Editor::nestedPosition(container, p - origin));
    // The ids, positions and record are captured by value, so the answer can arrive after this
    // method has returned. Either answer runs the move, and the drag data is cleared only then.
    editor.host().askYesNo(AlertKeys::INSERT_NESTED_OBJECT, [this, ids, positions, insert](bool yes) {
        runMove(ids, yes ? insert.arrTargetBoundsAfterMove : positions,
            yes ? std::optional<NestingRecord>(insert) : std::nullopt);
        clearMoveData();
    });
}

void TransformOperations::runMove(
    const QStringList& ids, const QList<QPointF>& positions, const std::optional<NestingRecord>& insert)
{
    if (ControlEdits* edits = editor.edits())
        edits->moveControls(editor.currentPageNumber(), ids, positions, insert);
}

// Computes the frame and the target rectangles afresh from the state at the first step, so sizes
// do not drift over many steps. Only the frame changes here; the rectangles wait for
// resizeComplete.
void TransformOperations::doResize(const QPointF& pointer)
{
    const ScaleRule* rule = ruleOf(strScaleType);
    const QList<UIComponent*> views = targets();
    if (!rule || views.isEmpty())
        return;
    CanvasViewport& viewport = editor.viewport();
    TransformTool& frame = editor.transformTool();
    const QRectF now = frame.frame();
    const QPointF local = viewport.canvasToHolder(pointer) - now.topLeft();
    if (!resized) {
        frameBefore = now;
        originGrab = viewport.canvasToHolder(pressPoint) - now.topLeft();
        scaleOffset = originGrab - QPointF(now.width(), now.height());
        boundsBefore = editor.getControlBounds(views);
        takeFrameOffsets();
        resized = true;
    }
    const double w = requested(rule->width, now.width(), local.x(), scaleOffset.x(), originGrab.x());
    const double h = requested(rule->height, now.height(), local.y(), scaleOffset.y(), originGrab.y());
    const double zoom = viewport.zoom();

    QList<QRectF> rects;
    QRectF uni;
    for (int i = 0; i < views.size() && i < boundsBefore.size(); ++i) {
        const ControlLimits& limits = arrProperties.value(i);
        // Each view gains the same amount rather than a share of it: at zoom 2, a frame going from
        // 100 to 140 makes every target 20 page units wider before limits.
        double rw = boundsBefore[i].width() + (w - frameBefore.width()) / zoom;
        // Equal limits mean a fixed size, and the result is then the minimum, as it is for any
        // request at or below it. The maximum is used only for this comparison.
        if (!(limits.maxWidth != limits.minWidth && rw > limits.minWidth))
            rw = limits.minWidth;
        double rh = boundsBefore[i].height() + (h - frameBefore.height()) / zoom;
        if (!(limits.maxHeight != limits.minHeight && rh > limits.minHeight))
            rh = limits.minHeight;
        // The larger side leads and the other follows the frame's first ratio: for a frame of 100
        // by 50, a request of 120 by 50 becomes 120 by 60. This runs after the limits, so it can
        // change a side they have just set.
        if (limits.maintainAspectRatio && frameBefore.width() > 0 && frameBefore.height() > 0) {
            if (rh > rw)
                rw = frameBefore.width() / frameBefore.height() * rh;
            else if (rw > rh)
                rh = frameBefore.height() / frameBefore.width() * rw;
        }
        // Placed relative to the frame's corner for now, because that corner is known only after
        // the frame's final size.
        const QRectF r(frameOffsets.value(i), QSizeF(rw, rh));
        uni = uni.isNull() ? r : uni.united(r);
        rects.append(r);
    }
    // The frame never gets smaller than the targets' union: at zoom 2 a union 60 wide holds it at
    // 120, even if the pointer asks for 90.
    const double frameW = w < uni.width() * zoom ? uni.width() * zoom : w;
    const double frameH = h < uni.height() * zoom ? uni.height() * zoom : h;
    frame.setFrameSize(frameW, frameH);
    QPointF pos = frameBefore.topLeft();
    // The opposite edge stays put because the final width is used, not the requested one: from x
    // 100 and width 80, a frame of 120 goes to x 60, and the right edge remains at 180.
    pos.setX(rule->leftMoves ? frameBefore.x() + (frameBefore.width() - frameW) : now.x());
    pos.setY(rule->topMoves ? frameBefore.y() + (frameBefore.height() - frameH) : now.y());
    frame.move(pos);
    // The targets follow the frame as it is shown after this step.
    const QPointF f = viewport.holderToPage(pos);
    for (QRectF& r : rects)
        r.translate(f);
    arrTargetBoundsAfterScale = rects;
    editor.host().updateDimensionsViewer(readout("width", uni.width(), "height", uni.height()));
}

void TransformOperations::resizeComplete()
{
    editor.host().updateDimensionsViewer({});
    editor.removeMouseMoveEvents();
    const QList<UIComponent*> views = targets();
    // A lone auto-sized control is not scaled. The frame is put back around it and the user is
    // offered to turn autosizing off.
    if (isTargetAutoSize && views.size() == 1) {
        editor.showTransformTool(views);
        // The tip's callbacks hold the editor rather than this object, as they run when a button
        // is chosen and need nothing from the drag.
        Editor* canvas = &editor;
        editor.host().addNewTip(AlertKeys::AUTO_RESIZE_SINGLE,
            {{QStringLiteral("Disable Autosize"), [canvas] { canvas->doAutosizeOperation(false); }},
                {QStringLiteral("Cancel"), [canvas] { canvas->host().releaseShow(); }}});
    } else if (resized && !views.isEmpty()) {
        if (ControlEdits* edits = editor.edits())
            edits->scaleControls(editor.currentPageNumber(), editor.getSelectedAssetsID(), arrTargetBoundsAfterScale);
    }
    clearScaleData();
}

// Targets and limits stay, so the same selection can be dragged again; clearing moved makes the
// next step measure anew from the press point.
void TransformOperations::clearMoveData()
{
    editor.host().updateDimensionsViewer({});
    editor.removeMouseMoveEvents();
    moved = false;
    moveOffset = {};
    frameOffsets.clear();
    arrTargetBoundsAfterMove.clear();
    boolCheckNestedContainer = false;
    editor.transformTool().removeGuides();
}

// Has to follow scaleControls, which is given the rectangles emptied here.
void TransformOperations::clearScaleData()
{
    editor.host().updateDimensionsViewer({});
    editor.removeMouseMoveEvents();
    strScaleType.clear();
    resized = false;
    scaleOffset = {};
    frameBefore = {};
    boundsBefore.clear();
    arrTargetBoundsAfterScale.clear();
    frameOffsets.clear();
}
