#include "ViewFixture.h"

#include "controls/containers/ContainerKinds.h"
#include "toolkit/LayoutManager.h"

namespace {

const ControlKind kBox[] = {
    {.className = "TestBox", .create = []() -> WFBase* { return new WFContainerBase; }},
};

QString button(const QString& id, int x, int y)
{
    return u"<control name=\"Button\" id=\""_qs + id + u"\"><transform x=\""_qs + QString::number(x) + u"\" y=\""_qs
        + QString::number(y) + u"\" width=\"40\" height=\"20\"/></control>"_qs;
}

QString box(const QString& id, int x, int y, const QString& nested)
{
    return u"<control name=\"Test Box\" id=\""_qs + id + u"\"><transform x=\""_qs + QString::number(x) + u"\" y=\""_qs
        + QString::number(y) + u"\" width=\"200\" height=\"150\"/><components>"_qs + nested
        + u"</components></control>"_qs;
}

class NestedContainers : public ViewFixture {
protected:
    NestedContainers() { registerTestKind(kBox, u"Test Box"_qs, u"test.TestBox"_qs); }

    XmlNode elementOf(Page* page, const QString& id)
    {
        UIComponent* view = page->getChildByID(id);
        EXPECT_TRUE(view) << qPrintable(id);
        return view ? ViewItems::elementOf(view) : XmlNode();
    }
};

TEST_F(NestedContainers, PagePositionsFollowEachLevelAndTheOuterMove)
{
    // A box at 100 holds a box at 10 holding b at 20; an element of no known kind sits between them.
    Page* page = open(buttonsScreen(0,
        box(u"outer"_qs, 100, 40,
            u"<control name=\"No Such Kind\" id=\"u\"><transform x=\"1\" y=\"1\"/></control>"_qs
                + box(u"inner"_qs, 10, 5, button(u"b"_qs, 20, 7)))));
    auto* outer = dynamic_cast<WFNestedContainerBase*>(page->getChildByID(u"outer"_qs));
    auto* inner = dynamic_cast<WFNestedContainerBase*>(page->getChildByID(u"inner"_qs));
    ASSERT_TRUE(outer && inner);
    UIComponent* b = page->getChildByID(u"b"_qs);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parentItem(), inner->uiComponents());
    EXPECT_EQ(b->scenePos(), QPointF(130, 52));
    EXPECT_EQ(transform(elementOf(page, u"inner"_qs), u"actualX"), u"110");
    EXPECT_EQ(transform(elementOf(page, u"b"_qs), u"actualX"), u"130");
    EXPECT_EQ(transform(elementOf(page, u"b"_qs), u"actualY"), u"52");
    EXPECT_EQ(elementOf(page, u"b"_qs).attribute(u"parentID"), u"inner");
    EXPECT_EQ(idsOf(outer->getAllObjects()), (QStringList{u"inner"_qs, u"b"_qs}));
    // The unbuildable element is kept where it stands.
    EXPECT_EQ(elementIds(outer->xmlData().firstElement(u"components")), (QStringList{u"u"_qs, u"inner"_qs}));

    outer->setWFProperty(u"x"_qs, 150);
    EXPECT_EQ(transform(elementOf(page, u"inner"_qs), u"actualX"), u"160");
    EXPECT_EQ(transform(elementOf(page, u"b"_qs), u"actualX"), u"180");
    EXPECT_EQ(transform(elementOf(page, u"inner"_qs), u"x"), u"10");
    EXPECT_EQ(transform(elementOf(page, u"b"_qs), u"x"), u"20");

    outer->setGaps(0, 6);
    EXPECT_EQ(transform(elementOf(page, u"b"_qs), u"actualY"), u"58");
}

TEST_F(NestedContainers, AddingTakesAPlaceAmongSiblingsAndDeletingFindsAnyDepth)
{
    Page* page = open(buttonsScreen(0,
        box(u"outer"_qs, 0, 0,
            button(u"a"_qs, 0, 0) + button(u"c"_qs, 0, 0) + box(u"inner"_qs, 50, 50, button(u"d"_qs, 0, 0)))));
    auto* outer = dynamic_cast<WFNestedContainerBase*>(page->getChildByID(u"outer"_qs));
    ASSERT_TRUE(outer);
    UIComponent* added = page->createInnerControl(
        parseNode(button(u"m"_qs, 5, 5)), {.containerID = u"outer"_qs, .isOperation = true, .position = 1});
    ASSERT_TRUE(added);
    EXPECT_EQ(elementIds(outer->xmlData().firstElement(u"components")),
        (QStringList{u"a"_qs, u"m"_qs, u"c"_qs, u"inner"_qs}));
    EXPECT_EQ(outer->uiComponents()->childIndex(added), 1);
    EXPECT_EQ(transform(ViewItems::elementOf(added), u"actualX"), u"5");

    EXPECT_TRUE(outer->deleteControl(u"d"_qs));
    EXPECT_EQ(page->getChildByID(u"d"_qs), nullptr);
    EXPECT_FALSE(outer->deleteControl(u"d"_qs));
}

TEST_F(NestedContainers, ABoxJustTakenFromTheLibraryIsBuiltAsOneOpenedFromAFile)
{
    // From the library a box comes without the mark that it takes on when built; from a file, with it.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        QString content = box(u"x"_qs, 100, 40, button(u"b"_qs, 20, 7));
        if (stored)
            content.replace(u"id=\"x\""_qs, u"id=\"x\" isContainer=\"true\""_qs);
        Page* page = open(buttonsScreen(0, content));
        LayoutManager::validateNow();
        QCoreApplication::sendPostedEvents();
        auto* container = dynamic_cast<WFNestedContainerBase*>(page->getChildByID(u"x"_qs));
        ASSERT_TRUE(container);
        EXPECT_EQ(container->xmlData().attribute(u"isContainer"), u"true");
        // The box is passed over with its nested views where a paint misses it; they are drawn each, from
        // pictures of their own, never from the box's.
        EXPECT_TRUE(container->boundsHoldChildren());
        EXPECT_EQ(container->uiComponents()->graphicsEffect(), nullptr);
        UIComponent* nested = page->getChildByID(u"b"_qs);
        ASSERT_TRUE(nested);
        EXPECT_TRUE(nested->boundsHoldChildren());
    }
}

TEST_F(NestedContainers, ABoxTakesInANestedViewMovedOutOfItBeforeThePaint)
{
    // A box holds a box holding b: b moved far out of both is still inside what each says it draws, so that a
    // paint there does not pass the boxes, and b, by.
    Page* page = open(buttonsScreen(0, box(u"x"_qs, 100, 40, box(u"y"_qs, 10, 10, button(u"b"_qs, 20, 7)))));
    LayoutManager::validateNow();
    auto* outer = page->getChildByID(u"x"_qs);
    UIComponent* nested = page->getChildByID(u"b"_qs);
    ASSERT_TRUE(outer && nested);
    nested->setPos(900, 700);
    LayoutManager::validateNow();
    const QRectF drawn = nested->sceneBoundingRect();
    for (UIComponent* box : {outer, page->getChildByID(u"y"_qs)}) {
        ASSERT_TRUE(box->boundsHoldChildren());
        EXPECT_FALSE(box->heldBoundsPending());
        EXPECT_TRUE(box->sceneBoundingRect().contains(drawn)) << qPrintable(box->id());
    }
}

} // namespace
