/*
 * Draws the comment marker as one theme picture that fills a square component, and turns a tap on
 * it into a bubbling event. The listener reads the id at the moment of the tap, so an id set after
 * construction is the one sent.
 */
#include "controls/core/WFCommentIndicator.h"

#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIScene.h"

#include <QCursor>

WFCommentIndicator::WFCommentIndicator(QGraphicsItem* parent)
    : UIComponent(parent)
{
    const double size = WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE;
    setSize(size, size);
    setMouseChildren(false);
    setTouchFill(true);
    setCursor(Qt::PointingHandCursor);
    auto* picture = new ThemePiece(u"preview_comment"_qs, this);
    picture->setEdges(0, 0, 0, 0);
    tapListener = addEventListener(QString::fromLatin1(PointerEvents::CLICK),
        [this](UIEvent&) { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_DISPLAY_COMMENT, true, false, id_)); });
}

void WFCommentIndicator::removeAllItems()
{
    // A handle of 0 means not listening, so a second call skips this step.
    if (tapListener)
        removeEventListener(tapListener);
    tapListener = 0;
    const auto children = childItems();
    for (QGraphicsItem* child : children)
        delete child;
}
