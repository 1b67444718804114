/*
 * Checks which component a point of the scene belongs to and which pointer events come of mouse
 * and touch input there. The tests share one small tree of components, built anew by the fixture
 * for each, then change flags, ids or parents and ask again. The first three query the scene
 * directly; the next three put a SceneHost over it, send input to the viewport and gather what
 * bubbles up to the page. The last follows the scene's index of ids.
 */
#include "toolkit/HitTest.h"
#include "base/Services.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIPart.h"
#include "toolkit/UIScene.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A drawn part that is no component of its own, so a hit on it has to be credited to the component
// that holds it.
class Dot : public UIPart {
public:
    using UIPart::UIPart;

protected:
    void paintPart(QPainter* painter) override { painter->fillRect(boundingRect(), Qt::black); }
};

UIComponent* box(const QString& id, QGraphicsItem* parent, const QRectF& rect)
{
    auto* made = new UIComponent(parent);
    made->setId(id);
    made->setTouchFill(true);
    made->setPos(rect.topLeft());
    made->setSize(rect.width(), rect.height());
    return made;
}

class Touches : public ::testing::Test {
public:
    Touches()
    {
        // In scene coordinates the control covers x 50 to 250 and y 50 to 150, and the part x and
        // y 60 to 110. The cover spans x 290 to 360 and y 40 to 110, all round the lower one at
        // 300 to 350 and 50 to 100. The points probed below depend on these numbers.
        page = box("page", nullptr, {0, 0, 400, 300});
        // The scene takes ownership of the page and, through it, of the whole tree, so the fixture
        // deletes nothing.
        scene.addItem(page);
        control = box("control", page, {50, 50, 200, 100});
        part = box("part", control, {10, 10, 50, 50});
        lower = box("lower", page, {300, 50, 50, 50});
        // Made after the lower one under the same parent, so it is stacked above it.
        cover = box("cover", page, {290, 40, 70, 70});
    }

    QString idAt(double x, double y) const
    {
        UIComponent* found = scene.componentAt({x, y});
        return found ? found->id() : QString();
    }

    // Declared before the scene so that it is built first and destroyed last.
    Services services;
    UIScene scene;
    UIComponent* page;
    UIComponent* control;
    UIComponent* part;
    UIComponent* lower;
    UIComponent* cover;
};

TEST_F(Touches, TargetFollowsTheFlagsOfSelfAndChildren)
{
    struct Case {
        const char* what;
        std::function<void(Touches&)> set;
        QString target;
    };
    const Case cases[] = {
        {"plain", [](Touches&) {}, "part"},
        {"control stands for its parts", [](Touches& t) { t.control->setMouseChildren(false); }, "control"},
        {"part ignores touches", [](Touches& t) { t.part->setMouseEnabled(false); }, "control"},
        {"both ignore",
            [](Touches& t) {
                t.part->setMouseEnabled(false);
                t.control->setMouseEnabled(false);
            },
            "page"},
        {"page takes all", [](Touches& t) { t.page->setMouseChildren(false); }, "page"},
        {"nothing takes it", [](Touches& t) { t.page->setTouchable(false); }, ""},
        {"hidden part", [](Touches& t) { t.part->setVisible(false); }, "control"},
    };
    for (const Case& c : cases) {
        // The cases share one tree, so each must start with the flags undone. The last case relies
        // on it: the page was made untouchable just before, and the control could not be found if
        // that lasted.
        for (UIComponent* node : {page, control, part}) {
            node->setTouchable(true);
            node->setVisible(true);
        }
        c.set(*this);
        // The point (70, 70) lies inside the part, the control and the page at once, so the flags
        // alone decide among them.
        EXPECT_EQ(idAt(70, 70), c.target) << c.what;
    }
}

TEST_F(Touches, AComponentThatIgnoresTouchesLetsTheOneBeneathTakeThem)
{
    EXPECT_EQ(idAt(320, 70), "cover");
    cover->setMouseEnabled(false);
    EXPECT_EQ(idAt(320, 70), "lower");
    // This point is inside the cover but left of and above the lower one, which starts at (300,
    // 50).
    EXPECT_EQ(idAt(295, 45), "page") << "outside the one beneath, the parent takes it";
}

TEST_F(Touches, ALightPartPassesTheTouchToItsComponentAndOnlyTheFillCounts)
{
    auto* dot = new Dot(control);
    // Within the control at (50, 50) this puts the dot at x 200 to 220 and y 110 to 130 of the
    // scene. The point (210, 120) is its centre, while (230, 140) is in the control but clear of
    // the dot.
    dot->setPos(150, 60);
    dot->setSize(20, 20);
    EXPECT_EQ(idAt(210, 120), "control");
    control->setTouchFill(false);
    EXPECT_EQ(idAt(210, 120), "control") << "the drawn part still lands on its component";
    EXPECT_EQ(idAt(230, 140), "page") << "an empty spot of a component without fill is not it";
}

TEST_F(Touches, TapsBecomeBubblingPointerEvents)
{
    SceneHost host(&scene);
    host.resize(400, 300);
    host.show();
    QStringList heard;
    for (const char* type : {PointerEvents::MOUSE_DOWN, PointerEvents::MOUSE_UP, PointerEvents::CLICK})
        page->addEventListener(type, [&heard](UIEvent& event) {
            heard.append(event.type + ":" + event.target->objectName() + "@" + event.field("localX").toString());
        });
    QTest::mouseClick(host.viewport(), Qt::LeftButton, {}, QPoint(75, 70));
    // The part's left edge is at scene x 60, so a click at 75 has a localX of 15.
    EXPECT_EQ(heard, QStringList({"mouseDown:part@15", "mouseUp:part@15", "click:part@15"}));
}

TEST_F(Touches, OneFingerTapsLikeTheMouse)
{
    SceneHost host(&scene);
    host.resize(400, 300);
    host.show();
    QStringList heard;
    page->addEventListener(
        PointerEvents::CLICK, [&heard](UIEvent& event) { heard.append(event.target->objectName()); });
    QPointingDevice* finger = QTest::createTouchDevice();
    // A touch sequence is sent when the temporary is destroyed at the end of the statement, so
    // press and release arrive as two events.
    QTest::touchEvent(host.viewport(), finger).press(0, QPoint(75, 70));
    QTest::touchEvent(host.viewport(), finger).release(0, QPoint(75, 70));
    EXPECT_EQ(heard, QStringList{"part"});
}

// A finger moving from one component to another leaves the first and enters the second; lifted outside the view,
// it leaves the one it was last over as well, as moving off it would.
TEST_F(Touches, AFingerLiftedOutsideTheViewLeavesWhatItWasOver)
{
    SceneHost host(&scene);
    host.resize(400, 300);
    host.show();
    QStringList heard;
    for (const char* type : {PointerEvents::MOUSE_OVER, PointerEvents::MOUSE_OUT})
        page->addEventListener(
            type, [&heard](UIEvent& event) { heard.append(event.type + ":" + event.target->objectName()); });
    const auto send = [&host](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        // Qt names no button as the cause of a move; the buttons held down go in the separate
        // argument.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, host.viewport()->mapToGlobal(at), button, buttons, {});
        QCoreApplication::sendEvent(host.viewport(), &event);
    };
    send(QEvent::MouseButtonPress, QPoint(75, 70), Qt::LeftButton);
    // Still inside the part, so this move must add nothing to the list.
    send(QEvent::MouseMove, QPoint(80, 70), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(320, 70), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(450, 70), Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(host.viewport(), &leave);
    // The release outside and the leave event together may report the cover's mouseOut just once.
    EXPECT_EQ(heard, QStringList({"mouseOver:part", "mouseOut:part", "mouseOver:cover", "mouseOut:cover"}));
}

TEST_F(Touches, TheSceneIndexFindsComponentsByIdAsTheyComeAndGo)
{
    EXPECT_EQ(scene.componentById("part"), part);
    part->setId("renamed");
    EXPECT_EQ(scene.componentById("part"), nullptr);
    EXPECT_EQ(scene.componentById("renamed"), part);
    // Removing the part takes it out of the index but does not delete it, so the test may add it
    // to another parent and later delete it itself.
    control->removeChild(part);
    EXPECT_EQ(scene.componentById("renamed"), nullptr);
    page->addChild(part);
    EXPECT_EQ(scene.componentById("renamed"), part);
    delete part;
    EXPECT_EQ(scene.componentById("renamed"), nullptr);
    EXPECT_EQ(page->findById("lower"), lower);
}

} // namespace
