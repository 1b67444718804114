/*
 * Checks how a group made in the editor behaves once the preview shows it: an action on the group
 * marks its members, and a comment thread dropped on a member anchors to the group. The fixture
 * starts the application, groups two buttons and keeps the ids of group and screen. A test then
 * prepares its data in the editor or the model, calls enterPreview, and sends mouse events to the
 * window at points translated from page coordinates.
 */
#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/CustomAlert.h"
#include "controls/core/WFCommentIndicator.h"
#include "editor/Editor.h"
#include "IsolatedHome.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "NewMockup.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/UndoRedoManager.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "shell/ShellPreview.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/preview/ActionProperties.h"
#include "ui/preview/Preview.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"
#include "view/WFGroupControl.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

/// A started application with a new mockup whose two buttons were grouped with the toolbar's Group button.
class GroupsInPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startWithNewMockup(app));
        QList<XmlNode> buttons;
        for (const auto& [id, y] : {std::pair{"one", 200}, std::pair{"two", 280}})
            buttons.append(buttonControl(QLatin1String(id), QPoint(300, y)));
        std::make_shared<AddControlOperation>(0, buttons)->doOperation();
        // Both views are handed to the transform tool before the click, so that the Group button
        // has two controls to work on.
        Editor::instance().showTransformTool(Editor::instance().controlViewsById({u"one"_qs, u"two"_qs}));
        QAbstractButton* group = button("btnGroup");
        ASSERT_TRUE(group);
        group->click();
        // Grouping gives the new control an id the test does not choose, so the group is found by
        // its type among the page's objects.
        for (UIComponent* view : dynamic_cast<Page*>(DataHelper::instance().getPageInstance(0))->getAllObjects()) {
            if (qobject_cast<WFGroupControl*>(view))
                groupId = view->id();
        }
        ASSERT_FALSE(groupId.isEmpty());
        screenId = WFControlModel::instance().xmlPages.firstElement(u"page").attribute(u"id");
    }

    // Needs the grouped mockup from SetUp. The preview object can exist before it has a page, so
    // the two are awaited in turn, and shown() is not used until both are there.
    void enterPreview()
    {
        previews().showPreview(0);
        ASSERT_TRUE(QTest::qWaitFor([] { return previews().isPreviewMode() && previews().preview(); }));
        ASSERT_TRUE(QTest::qWaitFor([] { return previews().preview()->shownPage() != nullptr; }));
        QCoreApplication::processEvents();
    }

    QAbstractButton* button(const char* name) { return app.window().findChild<QAbstractButton*>(QLatin1String(name)); }
    static ShellPreview& previews() { return CreateLayout::instance().previewCommands(); }
    static Page* shown() { return previews().preview()->shownPage(); }
    /// A point of the shown screen in the window's pixels.
    QPoint onWindow(const QPointF& pagePoint)
    {
        // Two steps: page coordinates become preview coordinates, which follow the preview's own
        // placing of the page, and these are then mapped to the window that receives the mouse
        // events.
        Preview* preview = previews().preview();
        return preview->mapTo(&app.window(), preview->pageToPreview(pagePoint).toPoint());
    }
    // Finds a thread by its own refID, not by the control it is anchored to. Without a match the
    // result is a null node, which tests as false.
    static XmlNode thread(const QString& refId)
    {
        for (const XmlNode& each : CommentsToolBar::instance().dataProvider()) {
            if (each.attribute(u"refID") == refId)
                return each;
        }
        return {};
    }
    // Collects visible markers at any depth below the view. A marker is recognised by lying left
    // of its parent (x below 0). With Marker = UIComponent the cast excludes nothing, so position
    // and visibility alone decide.
    template <typename Marker> static QList<Marker*> markersOf(const UIComponent* view)
    {
        QList<Marker*> found;
        const std::function<void(const QGraphicsItem*)> collect = [&](const QGraphicsItem* item) {
            for (QGraphicsItem* child : item->childItems()) {
                auto* component = dynamic_cast<UIComponent*>(child);
                if (component && component->x() < 0 && component->isVisible() && qobject_cast<Marker*>(component))
                    found.append(qobject_cast<Marker*>(component));
                // Descends through every child, including those that are not components, so a
                // marker nested in a plain graphics item is found too.
                collect(child);
            }
        };
        collect(view);
        return found;
    }

    // Declared before the application, so the folders are redirected before it is constructed and
    // are restored only after it is destroyed.
    IsolatedHome home;
    PlandraAndroid app;
    QString groupId;
    QString screenId;
};

} // namespace

// The action is linked on the group from the Events section; in the preview every member shows the action
// marker where a control with an action of its own shows it, and a tap there runs the group's action.
TEST_F(GroupsInPreview, AGroupsActionMarksItsMembersAndATapOnAMarkerRunsIt)
{
    ASSERT_TRUE(button("btnProperties"));
    button("btnProperties")->click();
    Editor::instance().showTransformTool(Editor::instance().controlViewsById({groupId}));
    QCoreApplication::processEvents();
    auto* events = app.window().findChild<ActionProperties*>();
    ASSERT_TRUE(events);
    ASSERT_EQ(events->rowCount(), 1);
    events->row(0)->addButton()->click();
    auto* title = app.window().findChild<QLineEdit*>(u"txtActionHeader"_qs);
    ASSERT_TRUE(title);
    QTest::keyClicks(title, u"Greeting"_qs);
    button("btnSaveAction")->click();
    const XmlNode groupItem = ViewItems::elementOf(Editor::instance().controlViewsById({groupId}).value(0))
                                  .firstElement(u"data")
                                  .firstElement();
    ASSERT_EQ(groupItem.attribute(u"messageAlertTitle"), u"Greeting");

    enterPreview();
    // Taken before the tap, while no alert covers the markers.
    const QImage picture = previews().preview()->grab().toImage();
    QList<UIComponent*> markers;
    for (const char16_t* id : {u"one", u"two"}) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        UIComponent* member = shown()->getChildByID(QString::fromUtf16(id));
        ASSERT_TRUE(member);
        const QList<UIComponent*> found = markersOf<UIComponent>(member);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first()->mapToItem(member, QPointF(0, 0)), QPointF(-32, -27));
        const QPointF corner = previews().preview()->pageToPreview(found.first()->scenePos());
        int painted = 0;
        // A marker covers 27 x 27 = 729 pixels. More than 364 of them must be strongly coloured,
        // which an empty or grey area would not reach.
        for (int y = 0; y < 27; ++y) {
            for (int x = 0; x < 27; ++x)
                painted += picture.pixelColor(corner.toPoint() + QPoint(x, y)).saturation() > 100;
        }
        EXPECT_GT(painted, 27 * 27 / 2) << "the marker's picture shows";
        markers.append(found.first());
    }

    // The last marker belongs to "two", and 13.5 is the middle of its 27 pixels. The click goes to
    // the window, so it has to find the marker by position.
    QTest::mouseClick(
        app.window().windowHandle(), Qt::LeftButton, {}, onWindow(markers.last()->mapToScene(QPointF(13.5, 13.5))));
    ASSERT_TRUE(QTest::qWaitFor([] { return CustomAlert::current() != nullptr; }));
    EXPECT_EQ(CustomAlert::current()->titleLabel()->text(), u"Greeting");
}

// Dropping a thread's handle on a control inside a group anchors the thread to the group, the control as the
// screen shows it; a thread stored on a member before keeps its anchor and its marker.
TEST_F(GroupsInPreview, AThreadDroppedOnAGroupedControlAnchorsToTheGroup)
{
    // The thread is written straight into the model, anchored to the member "one", because
    // dropping it in the preview would anchor it to the group.
    XmlNode threads = DataHelper::instance().getPageComments(screenId, true);
    threads.appendChild(
        parseXml(u"<comments refID=\"stored\" id=\"one\" title=\"Stored\" popupX=\"700\" popupY=\"300\">"
                 u"<comment text=\"m\" userName=\"ada@example.com\" time=\"1\"/></comments>"_qs)
            .root);
    enterPreview();
    CommentsToolBar::instance().setUserMailID(QStringLiteral("ada@example.com"));
    ASSERT_EQ(markersOf<WFCommentIndicator>(shown()->getChildByID(u"one"_qs)).size(), 1)
        << "a stored thread on a member still finds it";

    CommentsToolBar::instance().setStrSelectedID(u"stored"_qs);
    CommentsPanel* panel = previews().commentsPanel();
    ASSERT_TRUE(panel);
    auto* handle = panel->findChild<QWidget*>(u"btnCommentDrag"_qs);
    ASSERT_TRUE(handle);
    QWindow* window = app.window().windowHandle();
    const QPoint from = handle->mapTo(&app.window(), handle->rect().center());
    // The centre of button "two": 300 + 80 / 2 = 340 and 280 + 30 / 2 = 295.
    const QPoint to = onWindow({340, 295});
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // A move to the halfway point comes first, so the handle sees a drag under way before it
    // reaches the target.
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();

    const XmlNode moved = thread(u"stored"_qs);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved.attribute(u"id"), groupId);
    // A thread anchored to a control carries the control's id and no free position of its own.
    EXPECT_FALSE(moved.hasAttribute(u"x") || moved.hasAttribute(u"y"));
    UIComponent* group = shown()->getChildByID(groupId);
    ASSERT_TRUE(group);
    EXPECT_EQ(markersOf<WFCommentIndicator>(group).size(), 1);
    // markersOf descends into nested items, so a marker left on a member could be counted for the
    // group as well. This check rules that out for "one".
    EXPECT_TRUE(markersOf<WFCommentIndicator>(shown()->getChildByID(u"one"_qs)).isEmpty());

    UndoRedoManager::instance().undo();
    EXPECT_EQ(thread(u"stored"_qs).attribute(u"id"), u"one") << "undo gives the member back its thread";
}
