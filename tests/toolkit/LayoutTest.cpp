/*
 * Checks how components get their position and size: from constraints to a parent's edges, from
 * the measured size of children, from a column or row layout, and from a data group that makes its
 * own children. Setters only record what is wanted, so the tests call validateNow before they read
 * the geometry. Other tests cover the stacking order of children, which changes at once, and the
 * bounds that sizes are held to.
 */
#include "base/Services.h"
#include "toolkit/UIDataGroup.h"
#include "toolkit/UIGroup.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// The component belongs to the parent passed in, which deletes it, so tests can keep the parent on
// the stack and drop the pointer.
UIComponent* sized(QGraphicsItem* parent, double width, double height)
{
    auto* made = new UIComponent(parent);
    made->setSize(width, height);
    return made;
}

class Layouts : public ::testing::Test {
protected:
    Services services;
};

TEST_F(Layouts, ConstraintsPlaceAndStretchAChildInItsParent)
{
    struct Case {
        const char* what;
        Constraints rules;
        QRectF placed;
    };
    // NaN stands for a rule that is not set, which keeps 0 free as a real distance: four zeros
    // fill the parent.
    const double n = qQNaN();
    // The parent is 200 by 100 and the child 40 by 20 at (7, 9). Left 10 and right 30 leave a
    // width of 200 - 10 - 30 = 160; right 15 alone gives x = 200 - 15 - 40 = 145; centre offsets
    // 10 and -5 give x = 80 + 10 and y = 40 - 5; bottom 4 gives y = 100 - 4 - 20 = 76.
    const Case cases[] = {
        {"no rules keep position and size", {n, n, n, n, n, n}, {7, 9, 40, 20}},
        {"left and right stretch", {10, 30, n, n, n, n}, {10, 9, 160, 20}},
        {"right alone pins the right edge", {n, 15, n, n, n, n}, {145, 9, 40, 20}},
        {"all four sides fill", {0, 0, 0, 0, n, n}, {0, 0, 200, 100}},
        {"centres with offsets", {n, n, n, n, 10, -5}, {90, 35, 40, 20}},
        {"bottom alone", {n, n, n, 4, n, n}, {7, 76, 40, 20}},
    };
    for (const Case& c : cases) {
        UIComponent parent;
        parent.setSize(200, 100);
        UIComponent* child = sized(&parent, 40, 20);
        child->setPos(7, 9);
        child->setLeft(c.rules.left);
        child->setRight(c.rules.right);
        child->setTop(c.rules.top);
        child->setBottom(c.rules.bottom);
        child->setHorizontalCenter(c.rules.horizontalCenter);
        child->setVerticalCenter(c.rules.verticalCenter);
        parent.validateNow();
        EXPECT_EQ(QRectF(child->pos(), QSizeF(child->width(), child->height())), c.placed) << c.what;
    }
}

TEST_F(Layouts, AParentMeasuresItsChildrenWithTheirRules)
{
    UIComponent parent;
    UIComponent* a = sized(&parent, 40, 20);
    a->setPos(50, 10);
    UIComponent* b = sized(&parent, 30, 30);
    // The first two edges count towards the height: 5 + 30 + 8 = 43, more than the 30 that the
    // other child reaches down to. Across, 6 + 30 + 4 = 40 stays below that child's right edge at
    // 50 + 40 = 90, so each child decides one side of the parent.
    b->setEdges(5, 8, 6, 4);
    parent.validateNow();
    EXPECT_DOUBLE_EQ(parent.width(), 90);
    EXPECT_DOUBLE_EQ(parent.height(), 43);
}

TEST_F(Layouts, ChildrenStackInTheOrderOfTheirIndex)
{
    UIComponent parent;
    QList<UIComponent*> made;
    for (const char* id : {"a", "b", "c", "d"}) {
        made.append(new UIComponent(&parent));
        made.last()->setId(id);
    }
    auto order = [&parent] {
        QString ids;
        for (int i = 0; i < parent.numChildren(); ++i)
            ids += static_cast<UIComponent*>(parent.childAt(i)->toGraphicsObject())->id();
        return ids;
    };
    // An index below zero or past the end means on top.
    const std::pair<int, QString> moves[] = {{0, "dabc"}, {2, "abdc"}, {3, "abcd"}, {-1, "abcd"}, {9, "abcd"}};
    for (const auto& [index, wanted] : moves) {
        parent.addChildAt(made.at(3), index);
        EXPECT_EQ(order(), wanted) << index;
        // Puts "d" back on top so that each move starts from "abcd".
        parent.addChildAt(made.at(3), -1);
    }
    // The index counts the children without the one being moved: taking "a" out leaves "bcd", and
    // index 2 then falls between "c" and "d".
    parent.addChildAt(made.at(0), 2);
    EXPECT_EQ(order(), "bcad");
    EXPECT_EQ(parent.childIndex(made.at(0)), 2);
    // A child new to the parent goes on top, or to the index asked for.
    for (const auto& [id, index, wanted] : {std::tuple{"e", -1, "bcade"}, {"f", 1, "bfcade"}, {"g", 99, "bfcadeg"}}) {
        auto* added = new UIComponent;
        added->setId(id);
        parent.addChildAt(added, index);
        EXPECT_EQ(order(), wanted) << id;
    }
}

TEST_F(Layouts, AColumnStacksItsChildrenWithGapPaddingAndAlignment)
{
    UIGroup column;
    column.setLayout(UIGroup::Layout::Column);
    column.setGap(4);
    column.setPadding(2, 3, 5, 7);
    UIComponent* first = sized(&column, 50, 10);
    // Far larger than its siblings, so it would show in the column's size if a hidden child were
    // measured.
    UIComponent* hidden = sized(&column, 500, 500);
    UIComponent* second = sized(&column, 80, 20);
    hidden->setVisible(false);
    column.validateNow();
    // The width is the widest visible child plus the side paddings, 80 + 2 + 5. The height is 3 +
    // 10 + 4 + 20 + 7 = 44, with one gap and none for the hidden child.
    EXPECT_DOUBLE_EQ(column.width(), 87);
    EXPECT_DOUBLE_EQ(column.height(), 44);
    EXPECT_EQ(second->pos(), QPointF(2, 17));

    column.setHorizontalAlign("justify");
    column.validateNow();
    EXPECT_DOUBLE_EQ(first->width(), 80);
    column.setHorizontalAlign("right");
    column.setRowSize(15);
    column.validateNow();
    // Right alignment gives x = 2 + 80 - 50 = 32, so the first child is back at its own width of
    // 50 after being justified to 80.
    EXPECT_EQ(first->pos(), QPointF(32, 3));
    EXPECT_DOUBLE_EQ(second->height(), 15);
    // Rows of 15 replace the children's own heights: 3 + 15 + 4 = 22.
    EXPECT_EQ(second->pos(), QPointF(2, 22));
}

TEST_F(Layouts, AColumnIsLaidOutAgainWhenAChildIsShownOrHiddenNotWhenItsSceneTakesItIn)
{
    // Counts layout passes, and hands each on to the group so that the column is still laid out as
    // usual.
    class CountedColumn : public UIGroup {
    public:
        int passes = 0;

    protected:
        void updateDisplayList(double width, double height) override
        {
            ++passes;
            UIGroup::updateDisplayList(width, height);
        }
    };
    QGraphicsScene scene;
    auto* column = new CountedColumn;
    column->setLayout(UIGroup::Layout::Column);
    sized(column, 50, 10);
    UIComponent* toggled = sized(column, 50, 30);
    column->validateNow();
    // Kept as a baseline, so the test does not depend on how many passes the first layout takes.
    const int laidOut = column->passes;
    const double whole = column->height();
    // The scene polishes what it takes in at the next turn of the event loop, reporting each item as shown.
    scene.addItem(column);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(column->passes, laidOut);
    EXPECT_FALSE(column->isInvalid());

    for (const auto& [shown, height] : {std::pair{false, whole - 30}, {true, whole}}) {
        toggled->setVisible(shown);
        // Read before validateNow, to show that the change of visibility alone asked for a new
        // layout.
        EXPECT_TRUE(column->isInvalid()) << shown;
        column->validateNow();
        EXPECT_DOUBLE_EQ(column->height(), height) << shown;
    }
    EXPECT_EQ(column->passes, laidOut + 2);
}

TEST_F(Layouts, ADataGroupRebuildsOneRendererPerItemAtTheNextPass)
{
    UIDataGroup group;
    group.setLayout(UIGroup::Layout::Row);
    group.setItemRendererFactory([] {
        auto* row = new UIComponent;
        row->setSize(30, 12);
        return row;
    });
    QStringList log;
    QObject::connect(
        &group, &UIDataGroup::rendererAdded, [&log](UIComponent* renderer, int index, const QVariant& item) {
            // The id is set while the item is at hand, because the removal signal carries the
            // renderer but not its item.
            renderer->setId(item.toString());
            log.append(QStringLiteral("+%1:%2").arg(index).arg(item.toString()));
        });
    QObject::connect(&group, &UIDataGroup::rendererRemoved, [&log](UIComponent* renderer, int index) {
        log.append(QStringLiteral("-%1:%2").arg(index).arg(renderer->id()));
    });

    group.setDataProvider({"Home", "Products"});
    // Setting the data builds nothing yet; the renderers come with the next pass.
    EXPECT_TRUE(group.renderers().isEmpty());
    group.validateNow();
    group.setDataProvider({"One"});
    group.validateNow();
    // Old renderers go from last to first, so the indices reported for those still waiting stay
    // true, and all are gone before the first new one is added.
    EXPECT_EQ(log, QStringList({"+0:Home", "+1:Products", "-1:Products", "-0:Home", "+0:One"}));
    ASSERT_EQ(group.renderers().size(), 1);
    EXPECT_EQ(group.numChildren(), 1);
    EXPECT_DOUBLE_EQ(group.width(), 30);
    // Deletions put off with deleteLater are carried out here, since the test does not return to
    // an event loop that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(Layouts, SizesFromADocumentStayWithinTheLayoutBounds)
{
    // A finite size that is too large is cut to the maximum, but an infinite one becomes 0, as a
    // negative one does.
    const std::pair<double, double> cases[]
        = {{120, 120}, {3e9, kMaxLayoutSize}, {1e308, kMaxLayoutSize}, {qInf(), 0}, {-5, 0}};
    for (const auto& [asked, held] : cases) {
        UIComponent component;
        component.setSize(asked, asked);
        component.validateNow();
        EXPECT_EQ(component.width(), held) << asked;
        EXPECT_EQ(component.height(), held) << asked;
    }
}
