/*
 * Edits a screen through its `Page` and checks that two lists stay in step: the XML elements under
 * `xmlControls()` and the views under `uiControlsContainer()`. The editing tests open a small
 * document, call the page and then compare the ids on both sides. The scope tests open a group,
 * which puts a veil and then the group above the other views until the scope closes. What the page
 * reports on the way is read back from `host.calls`. The last test follows an edit inside one
 * master instance to the source and to a second instance.
 */
#include "ViewFixture.h"

#include "model/vocab/WFConstants.h"
#include "view/MasterComponent.h"
#include "view/MasterLinks.h"
#include "view/WFGroupControl.h"

namespace {

class PageEdits : public ViewFixture {
protected:
    // Reads the order from the view side, so a test can hold it against
    // `elementIds(page->xmlControls())`. Children that are no control views, such as the veil of
    // an open scope, have no place in it.
    QStringList viewOrder(Page* page) { return idsOf(ViewItems::controlChildren(page->uiControlsContainer())); }
};

TEST_F(PageEdits, LayeringMovesElementAndViewTogether)
{
    // `index` is the place the element has in the finished list, counted after it was taken out of
    // its old one: b1 moved to 4 ends up behind b4, with four elements before it.
    struct Row {
        QString moved;
        int index;
        QStringList order;
    };
    const Row rows[] = {
        {u"b1"_qs, 4, {u"b0"_qs, u"b2"_qs, u"b3"_qs, u"b4"_qs, u"b1"_qs, u"b5"_qs}},
        {u"b4"_qs, 0, {u"b4"_qs, u"b0"_qs, u"b1"_qs, u"b2"_qs, u"b3"_qs, u"b5"_qs}},
        {u"b0"_qs, 5, {u"b1"_qs, u"b2"_qs, u"b3"_qs, u"b4"_qs, u"b5"_qs, u"b0"_qs}},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh page, because its expected order starts out from b0 to b5
        // untouched.
        Page* page = open(buttonsScreen(6));
        page->updateControlLayering(row.index, page->getChildByID(row.moved));
        EXPECT_EQ(elementIds(page->xmlControls()), row.order) << qPrintable(row.moved);
        EXPECT_EQ(viewOrder(page), row.order) << qPrintable(row.moved);
        // Matching orders alone would not show a view tied to the wrong element, so each view is
        // also checked against its own element's id.
        for (UIComponent* view : ViewItems::controlChildren(page->uiControlsContainer()))
            EXPECT_EQ(ViewItems::elementOf(view).attribute(u"id"), view->id());
    }
}

TEST_F(PageEdits, ViewsFollowElementsAroundAnUnknownKind)
{
    // No view is made for the unknown kind, yet its element stays in the document. From here on
    // the element indexes and the view indexes differ.
    Page* page = open(buttonsScreen(3, u"<control name=\"Mystery\" id=\"u\"/>"_qs));
    // Index 3 counts elements, the unknown one included: b0 goes behind u. Used directly as a view
    // index it would be too high, as there are just three views.
    page->updateControlLayering(3, page->getChildByID(u"b0"_qs));
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"b1"_qs, u"b2"_qs, u"u"_qs, u"b0"_qs}));
    EXPECT_EQ(viewOrder(page), (QStringList{u"b1"_qs, u"b2"_qs, u"b0"_qs}));
    page->createControl(
        parseNode(
            u"<control name=\"Button\" id=\"n\"><transform x=\"0\" y=\"0\" width=\"9\" height=\"9\"/></control>"_qs),
        true, 3);
    // The elements are now b1, b2, u, n, b0. The new one is fourth there, but its view is third,
    // since u has none.
    EXPECT_EQ(viewOrder(page), (QStringList{u"b1"_qs, u"b2"_qs, u"n"_qs, u"b0"_qs}));
}

TEST_F(PageEdits, DeletingRemovesTheViewsOwnElementAlsoWhenItsIdIsShared)
{
    Page* page = open(buttonsScreen(3));
    // An `XmlNode` is a handle on the shared tree, so renaming the twin changes the screen's own
    // element, the one that was b2.
    XmlNode twin = page->xmlControls().elements().at(2);
    twin.setAttribute(u"id"_qs, u"b0"_qs);
    page->deleteControlXML(u"b0"_qs);
    // While two elements answer to the id b0, deleting by id alone removes neither of them.
    EXPECT_EQ(page->xmlControls().elements().size(), 3);

    // The element has to be fetched before the delete, as afterwards there is no view left to ask
    // for it.
    const XmlNode own = ViewItems::elementOf(page->getChildByID(u"b0"_qs));
    page->deleteControl(u"b0"_qs);
    // A missing parent shows that the view's own element was detached. The id could not tell this,
    // because the twin still carries b0.
    EXPECT_FALSE(own.parent());
    EXPECT_EQ(twin.parent(), page->xmlControls());
    EXPECT_EQ(elementIds(page->xmlControls()), (QStringList{u"b1"_qs, u"b0"_qs}));
}

TEST_F(PageEdits, DeletingANestedControlRefitsItsGroup)
{
    Page* page = open(buttonsScreen(0,
        u"<control name=\"Group\" id=\"g\" isGroup=\"true\"><data><label/></data><transform x=\"0\" y=\"0\" "
        u"width=\"1\" "
        "height=\"1\"/><groupcontrols>"
        "<control name=\"Button\" id=\"a\"><transform x=\"10\" y=\"10\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Button\" id=\"b\"><transform x=\"100\" y=\"10\" width=\"40\" height=\"20\"/></control>"
        "</groupcontrols></control>"_qs));
    page->deleteControl(u"b"_qs, true);
    auto* group = qobject_cast<WFGroupControl*>(page->getChildByID(u"g"_qs));
    EXPECT_EQ(elementIds(group->xmlControls()), (QStringList{u"a"_qs}));
    // With both buttons the content reaches from x 10 to 140. Without b it is 40 wide, so the
    // group's width must have been measured again after the delete.
    EXPECT_EQ(group->getWFProperty(u"width"_qs), u"40");
    EXPECT_EQ(page->getChildByID(u"b"_qs), nullptr);
}

TEST_F(PageEdits, ClearingEmptiesTheScreenButShowingItAgainKeepsItsControls)
{
    Page* page = open(buttonsScreen(4));
    // The handle is kept because the page gives up its data provider when cleared, while the
    // emptied element still has to be examined.
    const XmlNode shown = page->dataProvider();
    // Showing the same element a second time must rebuild the views without taking the clearing
    // path, which would empty the document's own control list.
    page->setDataProvider(shown);
    EXPECT_EQ(elementIds(shown.firstElement(u"controls")), (QStringList{u"b0"_qs, u"b1"_qs, u"b2"_qs, u"b3"_qs}));
    EXPECT_EQ(page->numTotalControls(), 4);

    page->clearDataProvider();
    // Clearing works on the document too: the `controls` element stays but loses its children.
    EXPECT_TRUE(shown.firstElement(u"controls").elements().isEmpty());
    EXPECT_EQ(page->numTotalControls(), 0);
    EXPECT_FALSE(page->dataProvider());
}

TEST_F(PageEdits, ContentRectStartsTenUnitsBeforeTheContent)
{
    struct Row {
        QString controls;
        QRectF rect;
    };
    // The origin lies 10 before the content but not below 0, and the size is the content's size
    // plus 10. For the button at 100, 50 this gives 90, 40 and 210 x 90. For the one at 4, 7 the
    // origin stops at 0, while the size is still 30 + 10 by 20 + 10. An empty screen gives 10 x
    // 10.
    const Row rows[] = {
        {{}, QRectF(0, 0, 10, 10)},
        {u"<control name=\"Button\" id=\"a\"><transform x=\"100\" y=\"50\" width=\"200\" height=\"80\"/></control>"_qs,
            QRectF(90, 40, 210, 90)},
        {u"<control name=\"Button\" id=\"a\"><transform x=\"4\" y=\"7\" width=\"30\" height=\"20\"/></control>"_qs,
            QRectF(0, 0, 40, 30)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(open(buttonsScreen(0, row.controls))->getContentRect(), row.rect) << qPrintable(row.controls);
}

/// Six controls with a group of two at index 2.
QString screenWithGroup()
{
    // The group stands in the middle, so that its return to index 2 can be told from being left on
    // top or put at the bottom.
    return buttonsScreen(0,
        u"<control name=\"Button\" id=\"a\"><transform x=\"0\" y=\"0\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Button\" id=\"b\"><transform x=\"0\" y=\"30\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Group\" id=\"g\" isGroup=\"true\"><data><label/></data><transform x=\"0\" y=\"0\" width=\"1\" "
        "height=\"1\"/><groupcontrols>"
        "<control name=\"Button\" id=\"g1\"><transform x=\"100\" y=\"100\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Button\" id=\"g2\"><transform x=\"160\" y=\"100\" width=\"40\" height=\"20\"/></control>"
        "</groupcontrols></control>"
        "<control name=\"Button\" id=\"c\"><transform x=\"0\" y=\"60\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Button\" id=\"d\"><transform x=\"0\" y=\"90\" width=\"40\" height=\"20\"/></control>"
        "<control name=\"Button\" id=\"e\"><transform x=\"0\" y=\"120\" width=\"40\" height=\"20\"/></control>"_qs);
}

TEST_F(PageEdits, OpeningAScopeLiftsTheGroupOverTheVeilAndClosingPutsItBack)
{
    Page* page = open(screenWithGroup());
    auto* group = qobject_cast<WFGroupControl*>(page->getChildByID(u"g"_qs));
    UIComponent* holder = page->uiControlsContainer();
    page->editGroupControl(group);
    // With the group lifted out, the other five controls fill 0 to 4, the veil takes 5 and the
    // group 6.
    EXPECT_EQ(holder->childIndex(group), 6);
    EXPECT_EQ(ViewItems::controlView(holder->childAt(5)), nullptr);
    EXPECT_EQ(holder->childAt(5)->toGraphicsObject()->objectName(), u"nestedScopeBackgroudComponent");
    // Layer indexes now count within the open group: its two members give 1 as the highest.
    EXPECT_EQ(page->maxLayerIndex(), 1);
    EXPECT_EQ(idsOf(page->getAllObjects()), (QStringList{u"g1"_qs, u"g2"_qs}));
    EXPECT_EQ(host.calls, (QStringList{u"scope g +"_qs}));

    page->showModalBG(false);
    EXPECT_EQ(holder->childIndex(group), 2);
    // Six children again means that the veil has left the container as well.
    EXPECT_EQ(holder->numChildren(), 6);
    EXPECT_EQ(page->uiGroupEditor(), nullptr);
    // The host gets a null element when the last scope closes, which the recorder writes as a
    // dash.
    EXPECT_EQ(host.calls.last(), u"scope - -"_qs);
}

TEST_F(PageEdits, AScopeOpensOnlyWithTheEditRightAndClosesForPreview)
{
    Page* page = open(screenWithGroup());
    auto* group = qobject_cast<WFGroupControl*>(page->getChildByID(u"g"_qs));
    // The host answers `isEditPermission()` with this flag. Without the right the call is passed
    // over, and the same call works once the right is back.
    host.editable = false;
    page->editGroupControl(group);
    EXPECT_EQ(page->uiGroupEditor(), nullptr);
    host.editable = true;
    page->editGroupControl(group);
    ASSERT_EQ(page->uiGroupEditor(), group);
    // Switching to preview has to close the open scope by itself, veil included.
    page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    EXPECT_EQ(page->uiGroupEditor(), nullptr);
    EXPECT_FALSE(page->isModalBGShown());
}

TEST_F(PageEdits, EditsInsideAnOpenInstanceReachTheSourceAndTheOtherInstances)
{
    // The instances hold no controls of their own; these come from the source M. The replacement
    // relies on the closing tags that `buttonsScreen` writes: if they changed, it would find
    // nothing and the source would be missing.
    const QString content = buttonsScreen(0,
        u"<control name=\"Master Component\" id=\"A\" isMasterComponent=\"true\" "
        u"masterid=\"M\"><masterControls/></control>"
        "<control name=\"Master Component\" id=\"B\" isMasterComponent=\"true\" masterid=\"M\"><transform x=\"300\" "
        "y=\"0\" width=\"1\" height=\"1\"/><masterControls/></control>"_qs)
                                .replace(u"</pages></wfcontent>"_qs,
                                    u"</pages><masterComponents><control name=\"Master Component\" id=\"M\" "
                                    "isMasterComponent=\"true\"><data><label/></data><transform x=\"0\" y=\"0\" "
                                    "width=\"1\" height=\"1\"/><masterControls><control name=\"Button\" id=\"m\" "
                                    "masterchildid=\"k\"><data><label>Old</label></data><transform x=\"0\" y=\"0\" "
                                    "width=\"40\" height=\"20\" xgroup=\"0\" ygroup=\"0\"/></control></masterControls>"
                                    "</control></masterComponents></wfcontent>"_qs);
    Page* page = open(content);
    // `pushOpenScopes()` is given no page, so this one is put in the model's screen list, as in
    // the running program. The fixture's destructor takes it back out before deleting it.
    registerPage(page);
    auto* a = qobject_cast<MasterComponent*>(page->getChildByID(u"A"_qs));
    auto* b = qobject_cast<MasterComponent*>(page->getChildByID(u"B"_qs));
    ASSERT_TRUE(a && b);
    page->editGroupControl(a);
    // An edit (an undo, say) inside the open instance, pushed before a save without closing the scope.
    ViewItems::elementOf(a->getGroupChildren().first()).firstElement(u"data").firstElement().setText(u"New"_qs);
    MasterLinks::pushOpenScopes();
    const XmlNode source = WFControlModel::instance().xmlMasterComponents.firstElement();
    EXPECT_EQ(
        source.firstElement(u"masterControls").firstElement().firstElement(u"data").firstElement().text(), u"New");
    EXPECT_EQ(ViewItems::elementOf(b->getGroupChildren().first()).firstElement(u"data").firstElement().text(), u"New");
    // The push is made for a save in the middle of editing, so it must leave the scope open.
    EXPECT_EQ(page->uiGroupEditor(), a);
    // B takes over the content but keeps its own place: the source stands at x 0, and B must still
    // be at 300.
    EXPECT_EQ(transform(b->xmlData(), u"x"), u"300");
}

} // namespace
