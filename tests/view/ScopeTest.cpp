/*
 * Opens and closes group scopes with mouse events sent to the scene, so that hit testing, the
 * veils and the page's scope state are exercised together. `doubleTap` plays one whole gesture,
 * and its scene positions depend on the layout that `openNested` builds. Results are read from
 * `uiGroupEditor()`, `childBeingEdited()` and the calls recorded by the host. Further tests add a
 * control inside an open group and switch markup and comment marks on and off.
 */
#include "ViewFixture.h"

#include "model/vocab/WFConstants.h"
#include "view/WFGroupControl.h"

#include <QGraphicsSceneMouseEvent>

namespace {

class Scopes : public ViewFixture {
protected:
    // Fills in just what the scene needs to find the item under the point. `sendEvent` delivers at
    // once, so the handlers have run when this returns.
    void send(QEvent::Type type, const QPointF& at)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        // `buttons` is the state after the event, so a release reports none held, while `button`
        // still names the one that caused it.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &event);
    }

    // Follows the order in which Qt reports a double click: the second press arrives as the
    // double-click event, and each press has its release.
    void doubleTap(const QPointF& at)
    {
        send(QEvent::GraphicsSceneMousePress, at);
        send(QEvent::GraphicsSceneMouseRelease, at);
        send(QEvent::GraphicsSceneMouseDoubleClick, at);
        send(QEvent::GraphicsSceneMouseRelease, at);
        // No event loop runs between taps, so pending `deleteLater()` calls are carried out here.
        // Otherwise an object discarded by one tap could still be there for the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// An outer group holding a button and an inner group of two buttons, and a button beside it.
    Page* openNested(const QString& outerTransform = u"x=\"0\" y=\"0\" width=\"1\" height=\"1\""_qs)
    {
        // The outer group spans 0 to 240 by 0 to 180, the inner one 100 to 240 by 100 to 180. The
        // taps in the tests are chosen by these areas, so moving a button here may change what
        // they hit.
        return open(buttonsScreen(0,
            u"<control name=\"Group\" id=\"outer\" isGroup=\"true\"><data><label/></data><transform "_qs
                + outerTransform
                + u"/><groupcontrols>"
                  "<control name=\"Button\" id=\"o\"><transform x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></control>"
                  "<control name=\"Group\" id=\"inner\" isGroup=\"true\"><data><label/></data><transform x=\"0\" "
                  "y=\"0\" "
                  "width=\"1\" height=\"1\"/><groupcontrols>"
                  "<control name=\"Button\" id=\"i1\"><transform x=\"100\" y=\"100\" width=\"40\" "
                  "height=\"20\"/></control>"
                  "<control name=\"Button\" id=\"i2\"><transform x=\"200\" y=\"160\" width=\"40\" "
                  "height=\"20\"/></control>"
                  "</groupcontrols></control></groupcontrols></control>"
                  "<control name=\"Button\" id=\"side\"><transform x=\"400\" y=\"0\" width=\"40\" height=\"20\"/></control>"_qs));
    }
};

TEST_F(Scopes, DoubleTapsOpenNestedScopesAndEachVeilClosesItsOwn)
{
    Page* page = openNested();
    auto* outer = qobject_cast<WFGroupControl*>(page->getChildByID(u"outer"_qs));
    auto* inner = qobject_cast<WFGroupControl*>(page->getChildByID(u"inner"_qs));
    doubleTap({20, 10});
    ASSERT_EQ(page->uiGroupEditor(), outer);
    // The point lies on i1. With the outer group open, the tap opens the inner group as the next
    // scope.
    doubleTap({120, 110});
    ASSERT_EQ(outer->childBeingEdited(), inner);
    EXPECT_EQ(idsOf(page->getAllObjects()), (QStringList{u"i1"_qs, u"i2"_qs}));

    // This point is inside the outer group's area but left of the inner one, so it meets the inner
    // veil and closes one level.
    doubleTap({50, 150});
    EXPECT_EQ(outer->childBeingEdited(), nullptr);
    EXPECT_EQ(page->uiGroupEditor(), outer);
    EXPECT_EQ(idsOf(outer->getGroupChildren()), (QStringList{u"o"_qs, u"inner"_qs}));

    // Outside both groups, the tap meets the page's veil and closes the outer scope.
    doubleTap({600, 500});
    EXPECT_EQ(page->uiGroupEditor(), nullptr);
    // Closing a nested scope names the group that was closed; closing the outermost passes a null
    // element.
    EXPECT_EQ(
        host.calls, (QStringList{u"scope outer +"_qs, u"scope inner +"_qs, u"scope inner -"_qs, u"scope - -"_qs}));
    EXPECT_EQ(idsOf(ViewItems::controlChildren(page->uiControlsContainer())), (QStringList{u"outer"_qs, u"side"_qs}));
}

TEST_F(Scopes, ALockedGroupOrAPreviewDoesNotOpen)
{
    Page* page = openNested(u"x=\"0\" y=\"0\" width=\"1\" height=\"1\" isLocked=\"true\""_qs);
    doubleTap({20, 10});
    EXPECT_EQ(page->uiGroupEditor(), nullptr);

    // The first page stays in the scene. The new one is added later at the same place and so lies
    // above it, which is why the next tap reaches this one.
    Page* other = openNested();
    other->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    doubleTap({20, 10});
    EXPECT_EQ(other->uiGroupEditor(), nullptr);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(Scopes, AControlAddedInsideTheOpenGroupLandsAtItsIndex)
{
    Page* page = openNested();
    auto* outer = qobject_cast<WFGroupControl*>(page->getChildByID(u"outer"_qs));
    page->editGroupControl(outer);
    const XmlNode added = parseNode(
        u"<control name=\"Button\" id=\"n\"><transform x=\"300\" y=\"300\" width=\"40\" height=\"20\"/></control>"_qs);
    // Index 1 counts among the members of the named group, so the button goes between o and inner
    // in both lists.
    UIComponent* view = page->createControl(added, true, 1, u"outer"_qs);
    ASSERT_TRUE(view);
    EXPECT_EQ(elementIds(outer->xmlControls()), (QStringList{u"o"_qs, u"n"_qs, u"inner"_qs}));
    EXPECT_EQ(idsOf(outer->getGroupChildren()), (QStringList{u"o"_qs, u"n"_qs, u"inner"_qs}));
    // The group now reaches from o's top at 0 to the new button's bottom at 300 + 20, so adding a
    // member has measured it again.
    EXPECT_EQ(outer->getWFProperty(u"height"_qs), u"320");
}

TEST_F(Scopes, MarkupInsideGroupsFollowsTheSwitch)
{
    Page* page = open(buttonsScreen(0,
        u"<control name=\"Group\" id=\"g\" isGroup=\"true\"><data><label/></data><transform x=\"0\" y=\"0\" "
        u"width=\"1\" "
        "height=\"1\"/><groupcontrols><markup name=\"Label\" id=\"m\"><data><label>note</label></data><transform "
        "x=\"0\" "
        "y=\"0\" width=\"40\" height=\"20\"/></markup></groupcontrols></control>"_qs));
    UIComponent* markup = page->getChildByID(u"m"_qs);
    ASSERT_TRUE(markup);
    // The markup is a member of the group and no direct child of the page, so the switch has to go
    // down into groups to reach it.
    page->showHideMarkupComponents(true, false);
    EXPECT_FALSE(markup->isVisible());
    page->showHideMarkupComponents();
    EXPECT_TRUE(markup->isVisible());
}

TEST_F(Scopes, CommentMarkersShowOnlyInPreview)
{
    Page* page = open(buttonsScreen(1));
    // A thread belongs to the control whose id it carries; `refID` names the thread itself.
    host.threads = {parseNode(u"<thread id=\"b0\" refID=\"t1\"/>"_qs)};
    auto* view = dynamic_cast<IWFControl*>(page->getChildByID(u"b0"_qs));
    page->showHideCommentsIcon(true);
    // Outside preview the request to show is passed over and the control gets no thread, so it
    // must be made again after the mode change.
    EXPECT_FALSE(view->xmlComment());
    page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    page->showHideCommentsIcon(true);
    EXPECT_EQ(view->xmlComment().attribute(u"refID"), u"t1");
    page->showHideCommentsIcon(false);
    EXPECT_FALSE(view->xmlComment());
}

} // namespace
