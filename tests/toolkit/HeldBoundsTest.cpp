#include "base/Services.h"
#include "toolkit/LayoutManager.h"
#include "toolkit/StackLog.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIPart.h"
#include "toolkit/UIScene.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

/// A part that fills itself with one colour.
class Square final : public UIPart {
public:
    explicit Square(QGraphicsItem* parent, QColor colourIn = Qt::red)
        : UIPart(parent)
        , colour(colourIn)
    {
        setSize(10, 10);
    }
    void setColour(QColor value)
    {
        colour = value;
        update();
    }

protected:
    void paintPart(QPainter* painter) override { painter->fillRect(QRectF(0, 0, width(), height()), colour); }

private:
    QColor colour;
};

/// A 20 x 20 component whose bounds hold its children, with a body that holds one square part, in a scene shown
/// unscaled.
class HeldBounds : public ::testing::Test {
protected:
    HeldBounds()
        : view(&scene)
    {
        scene.setSceneRect(0, 0, 1000, 1000);
        holder = new UIComponent;
        holder->setSize(20, 20);
        scene.addItem(holder);
        holder->setBoundsHoldChildren(true);
        body = new UIComponent(holder);
        body->setSize(20, 20);
        part = new Square(body);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 400);
        view.show();
    }

    static void settle()
    {
        LayoutManager::validateNow();
        QCoreApplication::processEvents();
    }
    /// What the view shows at a point when only a small square around it is repainted.
    QColor repaintedAt(const QPoint& at)
    {
        return view.viewport()->grab(QRect(at - QPoint(1, 1), QSize(3, 3))).toImage().pixelColor(1, 1);
    }

    Services services;
    UIScene scene;
    QGraphicsView view;
    UIComponent* holder = nullptr;
    UIComponent* body = nullptr;
    Square* part = nullptr;
};

TEST_F(HeldBounds, TakeInThePartsWhereverTheyMove)
{
    part->setPos(50, 5);
    settle();
    EXPECT_EQ(holder->boundingRect(), QRectF(0, 0, 60, 20));

    // Moved outside any pass, as a scroll or an edit in place may.
    part->setPos(-30, 40);
    settle();
    EXPECT_EQ(holder->boundingRect(), QRectF(-30, 0, 50, 50));

    // A child that clips its children counts with its own bounds alone.
    auto* clip = new UIComponent(body);
    clip->setSize(10, 10);
    clip->setPos(100, 0);
    clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    new Square(clip);
    (new Square(clip))->setPos(500, 500);
    settle();
    EXPECT_EQ(holder->boundingRect(), QRectF(-30, 0, 140, 50));
}

TEST_F(HeldBounds, ARepaintOfAPartAloneDrawsItWhereverItMoved)
{
    part->setPos(200, 200);
    settle();
    EXPECT_EQ(repaintedAt({205, 205}), QColor(Qt::red));

    part->setPos(300, 100);
    settle();
    EXPECT_EQ(repaintedAt({305, 105}), QColor(Qt::red));
    EXPECT_NE(repaintedAt({205, 205}), QColor(Qt::red));
}

// The scene's index files an item under its bounds and takes it out under the bounds it has then: bounds that
// changed unannounced would leave it behind there, found after its removal (and dangling after its deletion).
TEST_F(HeldBounds, ARemovedComponentLeavesNothingInTheSceneIndexAfterItsPartsMoved)
{
    part->setPos(700, 700);
    settle();
    ASSERT_TRUE(scene.items(QRectF(690, 690, 30, 30), Qt::IntersectsItemBoundingRect).contains(holder));

    part->setPos(5, 5);
    settle();
    ASSERT_TRUE(scene.items(QRectF(0, 0, 30, 30), Qt::IntersectsItemBoundingRect).contains(holder));
    scene.removeItem(holder);
    const QList<QGraphicsItem*> left = scene.items(QRectF(15, 15, 800, 800), Qt::IntersectsItemBoundingRect);
    EXPECT_FALSE(left.contains(holder));
    delete holder;
}

// Turned off, the component is plain again: its own bounds, children that the scene tests one by one and draw
// directly, whatever moves below; turned on again, it takes them in once more.
TEST_F(HeldBounds, TurnedOffTheComponentIsPlainAgain)
{
    holder->setChildrenFromPictures(true);
    part->setPos(50, 5);
    settle();
    ASSERT_EQ(holder->boundingRect(), QRectF(0, 0, 60, 20));
    ASSERT_TRUE(body->graphicsEffect());

    holder->setChildrenFromPictures(false);
    holder->setBoundsHoldChildren(false);
    part->setPos(80, 5);
    settle();
    EXPECT_FALSE(holder->boundsHoldChildren());
    EXPECT_FALSE(holder->heldBoundsPending());
    EXPECT_EQ(holder->boundingRect(), QRectF(0, 0, 20, 20));
    EXPECT_FALSE(holder->flags() & QGraphicsItem::ItemContainsChildrenInShape);
    EXPECT_FALSE(body->graphicsEffect());
    EXPECT_EQ(repaintedAt({85, 10}), QColor(Qt::red));

    holder->setBoundsHoldChildren(true);
    settle();
    EXPECT_EQ(holder->boundingRect(), QRectF(0, 0, 90, 20));
}

// A stack of views is known to the scene that it is in, and to the next one when it moves, for as long as its
// children cover each other; its log follows the children.
TEST(CoverStack, FollowsItsComponentFromSceneToScene)
{
    Services services;
    UIScene first;
    UIScene second;
    auto* stack = new UIComponent;
    first.addItem(stack);
    EXPECT_EQ(stack->stackLog(), nullptr);

    stack->setChildrenCoverEachOther(true);
    ASSERT_NE(stack->stackLog(), nullptr);
    EXPECT_EQ(first.coverStacks(), QList<UIComponent*>{stack});

    const quint64 made = stack->stackLog()->lastOrderChange();
    auto* view = new UIComponent(stack);
    const quint64 added = stack->stackLog()->lastOrderChange();
    EXPECT_GT(added, made);
    view->setPos(5, 5);
    EXPECT_GT(stack->stackLog()->lastChange(), added);
    EXPECT_EQ(stack->stackLog()->lastOrderChange(), added) << "a move leaves the order as it was";

    first.removeItem(stack);
    second.addItem(stack);
    EXPECT_TRUE(first.coverStacks().isEmpty());
    EXPECT_EQ(second.coverStacks(), QList<UIComponent*>{stack});

    stack->setChildrenCoverEachOther(false);
    EXPECT_EQ(stack->stackLog(), nullptr);
    EXPECT_TRUE(second.coverStacks().isEmpty());
}

// Drawn from one picture, a component shows what it shows drawn directly, and again after each change below it.
TEST_F(HeldBounds, APictureOfTheChildrenFollowsEveryChange)
{
    auto shown = [this] { return view.viewport()->grab().toImage(); };
    auto drawnDirectly = [&] {
        holder->setChildrenFromPictures(false);
        settle();
        const QImage image = shown();
        holder->setChildrenFromPictures(true);
        settle();
        return image;
    };
    holder->setChildrenFromPictures(true);
    view.setTransform(QTransform::fromScale(1.5, 1.5));
    holder->setPos(10.25, 20.5);
    part->setPos(30, 3);
    settle();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first drawn", [] {}},
        {"part recoloured", [this] { part->setColour(Qt::blue); }},
        {"part moved", [this] { part->setPos(-4, 12); }},
        {"part resized", [this] { part->setSize(25, 6); }},
        {"part added", [this] { (new Square(body, Qt::green))->setPos(2, 2); }},
        {"part removed", [this] { delete part; }},
        {"component moved", [this] { holder->setPos(40.75, 3.5); }},
        {"zoomed", [this] { view.setTransform(QTransform::fromScale(2, 2)); }},
        // Drawn first where the view's edge cuts through it, then scrolled whole into view: a picture cut at the
        // edge would come in with its far side missing.
        {"across the edge", [this] { holder->setPos(193, 50); }},
        {"scrolled in", [this] { view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 40); }},
        {"recoloured when scrolled", [this] { (new Square(body, Qt::magenta))->setPos(6, 6); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        settle();
        ASSERT_TRUE(body->graphicsEffect()) << what;
        const QImage cached = shown();
        EXPECT_EQ(cached, drawnDirectly()) << what;
    }
}

/// A faded component that draws a see-through fill itself, as a dimmed control's skin does.
class Veil final : public UIComponent {
public:
    explicit Veil(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setSize(20, 20);
        setOpacity(0.5);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()), QColor(0xCC, 0xCC, 0xCC, 179));
    }
};

// A faded child whose only part has gone (a selection's tint taken off) is faded once, as one that never had a
// part: drawn as the same children are when the picture is first made over them.
TEST_F(HeldBounds, AChildLeftWithoutPartsDrawsAsOneThatNeverHadAny)
{
    const auto rebuild = [this](bool withPart) {
        delete holder;
        holder = new UIComponent;
        holder->setSize(20, 20);
        holder->setPos(10, 20);
        scene.addItem(holder);
        holder->setBoundsHoldChildren(true);
        auto* veil = new Veil(holder);
        if (withPart)
            new Square(veil, Qt::blue);
        holder->setChildrenFromPictures(true);
        settle();
        view.viewport()->grab();
        return veil;
    };
    delete rebuild(true)->childItems().value(0);
    settle();
    const QImage changed = view.viewport()->grab().toImage();
    rebuild(false);
    EXPECT_EQ(changed, view.viewport()->grab().toImage());
    part = nullptr;
    body = nullptr;
}

TEST_F(HeldBounds, AFadedChildIsFadedOnceWhenDrawnFromItsPicture)
{
    body->setOpacity(0.5);
    const auto colourAt = [this](const QPoint& at) { return view.viewport()->grab().toImage().pixelColor(at); };
    // Whole in view the scene's picture serves, cut by the edge a picture of its own.
    for (const auto& [where, place] :
        {std::pair{"whole in view", QPointF(10, 20)}, std::pair{"across the edge", QPointF(395, 20)}}) {
        holder->setPos(place);
        holder->setChildrenFromPictures(false);
        settle();
        const QColor direct = colourAt(QPoint(int(place.x()) + 2, int(place.y()) + 5));
        holder->setChildrenFromPictures(true);
        settle();
        ASSERT_TRUE(body->graphicsEffect()) << where;
        const QColor cached = colourAt(QPoint(int(place.x()) + 2, int(place.y()) + 5));
        EXPECT_NEAR(direct.green(), 128, 2) << where;
        EXPECT_NEAR(cached.green(), direct.green(), 2) << where << ": the picture was faded again when drawn";
    }
}

} // namespace
