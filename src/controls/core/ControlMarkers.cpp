/*
 * Makes, positions and deletes the comment and action markers of one control view. Showing a
 * marker creates it on demand in the holder, then arrange asks for a layout pass, in which place
 * gives the final positions. Both pointers are QPointers, so they turn null when a marker is
 * deleted here or along with its parent.
 */
#include "controls/core/ControlMarkers.h"

#include "controls/core/WFCommentIndicator.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ThemePiece.h"
#include "toolkit/SkinnableComponent.h"
#include "toolkit/UISkin.h"

namespace {

constexpr double kMarker = WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE;

} // namespace

ControlMarkers::ControlMarkers(SkinnableComponent& view)
    : view(view)
{
}

void ControlMarkers::showComment(const QString& refId)
{
    // Without a skin no marker is made; one that exists already is given the new thread and shown
    // again.
    if (!comment && view.skin()) {
        comment = new WFCommentIndicator(holder());
        comment->setStrID(refId);
        comment->setPos(-kMarker, -kMarker);
    } else if (comment) {
        comment->setStrID(refId);
        comment->show();
    }
    arrange();
}

void ControlMarkers::removeComment()
{
    if (comment && view.skin()) {
        comment->removeAllItems();
        delete comment.data();
    }
    arrange();
}

void ControlMarkers::setActionShown(bool shown)
{
    if (shown) {
        if (!action && view.skin()) {
            action = new UIComponent(holder());
            // The picture must not take the taps meant for the control.
            action->setTouchable(false);
            action->setSize(kMarker, kMarker);
            action->setPos(-kMarker, -kMarker);
            auto* picture = new ThemePiece(u"preview_event"_qs, action);
            picture->setEdges(0, 0, 0, 0);
        }
        // Still null here when the view had no skin to hold a new marker.
        if (action)
            action->show();
    } else if (action && view.skin()) {
        delete action.data();
    }
    arrange();
}

void ControlMarkers::clear()
{
    if (comment) {
        comment->removeAllItems();
        delete comment.data();
    }
    if (action)
        delete action.data();
}

void ControlMarkers::place()
{
    const bool besideComment = comment && comment->isVisible();
    if (besideComment)
        comment->setPos(-32, -kMarker);
    // With the comment marker at -32 the action marker goes to -32 - 32 = -64; alone it goes to 0
    // - 32 = -32.
    if (action && action->isVisible())
        action->setPos((besideComment ? comment->x() : 0) - 32, -kMarker);
}

QGraphicsItem* ControlMarkers::holder() const
{
    // The markers stand above and left of the control: a skin that clips what it holds would hide them. The
    // skin lies over the whole view, so they keep their place in the view itself.
    if (view.skin() && view.skin()->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        return &view;
    return view.skin();
}

void ControlMarkers::arrange()
{
    view.invalidateDisplayList();
    if (!action)
        return;
    const bool besideComment = comment && comment->isVisible();
    // Provisional place: beside a comment marker at -32 this gives -50, until place moves it to
    // -64.
    action->setX(besideComment ? comment->x() - 18 : -kMarker);
}
