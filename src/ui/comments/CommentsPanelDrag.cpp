/*
 * Turns mouse input on the header and the anchor handle into panel moves and new anchors. Events
 * arrive through the filter, are converted to preview pixels, and drive the panel or the arrow
 * while the button is down. On release the point is converted to page coordinates: a stored thread
 * gets an undoable operation, an unsaved one is written directly.
 */
#include "ui/comments/CommentsPanel.h"

#include "components/AppSkinButton.h"
#include "model/WFControlModel.h"
#include "ui/comments/CommentOperations.h"
#include "ui/comments/CommentsShell.h"
#include "view/Page.h"

#include <QMouseEvent>

#include <algorithm>

QPoint CommentsPanel::previewOrigin() const
{
    if (!previewGuard)
        return pos();
    // The preview's window is the common frame for both widgets: mapTo and mapFrom need an
    // ancestor of the widget they are called on, which is why the panel's window is compared with
    // it first.
    QWidget* stage = previewGuard->window();
    // Before the panel is on the stage its position is already given in the stage's coordinates.
    const QPoint inStage = parentWidget() && window() == stage ? mapTo(stage, QPoint(0, 0)) : pos();
    return previewGuard->mapFrom(stage, inStage);
}

QRectF CommentsPanel::pageBounds() const
{
    CommentsPreview* over = preview();
    if (!over)
        return {};
    const WFControlModel& model = WFControlModel::instance();
    // Both corners are mapped through the preview, so its current zoom and offset are included.
    // Without a preview the rectangle is empty and moveTo does not clamp.
    return QRectF(
        over->pageToPreview({0, 0}), over->pageToPreview(QPointF(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT)));
}

// Moving the panel and re-anchoring the thread.

void CommentsPanel::moveTo(const QPoint& topLeftInPreview)
{
    QPoint target = topLeftInPreview;
    const QRectF bounds = pageBounds();
    if (bounds.isValid()) {
        // Just the top-left corner is held within the page, so the panel's body may reach past the
        // right and bottom edges. With a page from 50 to 850, a wanted x of 900 becomes 850.
        target.setX(int(std::clamp<qreal>(target.x(), bounds.left(), bounds.right())));
        target.setY(int(std::clamp<qreal>(target.y(), bounds.top(), bounds.bottom())));
    }
    // The target is in preview pixels but pos() is in the parent's coordinates, so the panel moves
    // by the difference: from an origin of (100, 40) to a target of (120, 55) is a step of (20,
    // 15).
    move(pos() + (target - previewOrigin()));
}

void CommentsPanel::releaseHeader()
{
    headerGrab.reset();
    CommentsPreview* over = preview();
    if (!over || !thread) {
        drawLine();
        return;
    }
    const QPointF point = over->previewToPage(QPointF(previewOrigin()));
    drawLine();
    if (strType == QLatin1String("normal") && thread.parent()) {
        // The thread's present id goes along unchanged because only the panel's position moves.
        // Passing the panel as owner keeps the callback from running once it is destroyed.
        auto change = std::make_shared<CommentChangeOperation>(
            screenIndex(), threadIndex(), point, thread.attribute(u"id"), true,
            [this](const QString& id) { updateCommentChange(id); }, this);
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        return;
    }
    thread.setAttribute(QStringLiteral("popupX"), QString::number(point.x()));
    thread.setAttribute(QStringLiteral("popupY"), QString::number(point.y()));
    anchorStep();
}

void CommentsPanel::dragHandleTo(const QPointF& previewPoint)
{
    // A set finger position also marks the gesture as a drag; the release handler relies on it to
    // tell a drag from a tap.
    fingerAt = previewPoint;
    if (CommentsPreview* over = preview()) {
        UIComponent* view = over->viewAt(previewPoint);
        const QString name = view ? view->id() : QString();
        // The frame is renewed only when the view under the finger changes, not on each move. The
        // screen itself gets no frame.
        if (view && name != strDropTargetName) {
            strDropTargetName = name;
            const bool isScreen = view == static_cast<UIComponent*>(page.data());
            over->showTransformTool(isScreen ? QList<UIComponent*>() : QList<UIComponent*>{view});
        }
    }
    drawLine();
}

void CommentsPanel::dropHandleAt(const QPointF& previewPoint)
{
    handleDragging = false;
    fingerAt.reset();
    CommentsPreview* over = preview();
    UIComponent* view = over ? over->viewAt(previewPoint) : nullptr;
    // A drop outside any view keeps the old anchor and just redraws the arrow.
    if (!view || !page) {
        drawLine();
        return;
    }
    strDropTargetName.clear();
    const bool isScreen = view == static_cast<UIComponent*>(page.data());
    // An empty id stands for the screen itself: the thread is then anchored to the drop point
    // instead of a control.
    const QString anchorId = isScreen ? QString() : view->id();
    currentControl = isScreen ? nullptr : view;
    ptArrowDrop = over->previewToPage(previewPoint);
    if (strType == QLatin1String("normal") && thread && thread.parent()) {
        auto change = std::make_shared<CommentChangeOperation>(
            screenIndex(), threadIndex(), ptArrowDrop, anchorId, false,
            [this](const QString& id) { updateCommentChange(id); }, this);
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        return;
    }
    anchorStep();
    updateCommentChange(anchorId);
}

bool CommentsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto pointer = [this](QEvent* e) {
        const QPointF global = static_cast<QMouseEvent*>(e)->globalPosition();
        return previewGuard ? QPointF(previewGuard->mapFromGlobal(global)) : global;
    };
    if (watched == spDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Keeps the distance from the panel's corner to the pointer, so the panel does not
            // jump on the first move. A press at (130, 45) on a panel at (100, 40) keeps (30, 5);
            // a move to (150, 60) then asks for (120, 55).
            headerGrab = (pointer(event) - QPointF(previewOrigin())).toPoint();
            drawLine();
            return true;
        case QEvent::MouseMove:
            if (headerGrab)
                moveTo((pointer(event) - QPointF(*headerGrab)).toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (headerGrab)
                releaseHeader();
            return true;
        default:
            break;
        }
    } else if (watched == btnDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            handleDragging = true;
            strDropTargetName.clear();
            // Returning true consumes the event, so the button underneath does not start a click
            // of its own.
            return true;
        case QEvent::MouseMove:
            if (handleDragging)
                dragHandleTo(pointer(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (handleDragging) {
                const QPointF at = pointer(event);
                // A tap on the handle anchors nothing.
                if (fingerAt)
                    dropHandleAt(at);
                // Repeated here for the tap, where dropHandleAt did not run and so did not end the
                // drag.
                handleDragging = false;
                fingerAt.reset();
                drawLine();
            }
            return true;
        default:
            break;
        }
    }
    return PopupDialog::eventFilter(watched, event);
}
