/*
 * Drives the preview of a fresh mockup through its comments toolbar, the comments panel and the
 * alert box. The fixture builds one page with two buttons, attaches a thread to each, opens the
 * preview and waits until a page is shown. The tests then click toolbar buttons or send mouse
 * events to the real window, and read the outcome from the panel and from the toolbar's selected
 * index.
 */
#include "base/XmlIO.h"
#include "components/CustomAlert.h"
#include "IsolatedHome.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "NewMockup.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "shell/ShellPreview.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/preview/Preview.h"
#include "view/Page.h"
#include "view/PageHost.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

/// A started application previewing a new mockup with two buttons, each with a review thread.
class PreviewComments : public ::testing::Test {
protected:
    // The order matters: the buttons go into the page first, the threads are then added to that
    // page's comments, and the preview opens last, so that it starts with both in place.
    void SetUp() override
    {
        ASSERT_TRUE(startWithNewMockup(app));
        QList<XmlNode> buttons;
        // The first letter of the id picks the x position, so "one" lands at 300 and "two" at 500,
        // both at y 200.
        for (const char* id : {"one", "two"})
            buttons.append(buttonControl(QLatin1String(id), QPoint(id[0] == 'o' ? 300 : 500, 200)));
        std::make_shared<AddControlOperation>(0, buttons)->doOperation();
        const QString screen = WFControlModel::instance().xmlPages.firstElement(u"page").attribute(u"id");
        XmlNode threads = DataHelper::instance().getPageComments(screen, true);
        for (const char* id : {"one", "two"}) {
            threads.appendChild(parseXml(QStringLiteral("<comments refID=\"r-%1\" id=\"%1\" title=\"About %1\" "
                                                        "popupX=\"700\" popupY=\"300\"><comment text=\"m\" "
                                                        "userName=\"ada@example.com\" time=\"1\"/></comments>")
                                             .arg(QLatin1String(id)))
                                    .root);
        }
        previews().showPreview(0);
        // The mode flag, the preview widget and its page are waited for in turn, because the
        // second wait dereferences the preview that the first one has established.
        ASSERT_TRUE(QTest::qWaitFor([this] { return previews().isPreviewMode() && previews().preview(); }));
        ASSERT_TRUE(QTest::qWaitFor([this] { return previews().preview()->shownPage() != nullptr; }));
        CommentsToolBar::instance().setUserMailID(QStringLiteral("ada@example.com"));
    }

    static ShellPreview& previews() { return CreateLayout::instance().previewCommands(); }
    static QAbstractButton* toolbarButton(const char* name)
    {
        return CommentsToolBar::instance().findChild<QAbstractButton*>(QLatin1String(name));
    }
    // Mouse events in these tests are sent to the top-level window, so a widget's centre has to be
    // expressed in window coordinates.
    QPoint centreOf(const QWidget* widget) { return widget->mapTo(&app.window(), widget->rect().center()); }

    // Members are built in order of declaration and destroyed in reverse, so the home is in place
    // before the application is constructed and outlives it.
    IsolatedHome home;
    PlandraAndroid app;
};

} // namespace

TEST_F(PreviewComments, ACollaboratorsMoveOfTheAnchoredControlTakesTheArrowAlong)
{
    // With no thread selected yet, the next button opens the first one, "one".
    toolbarButton("btnNextComment")->click();
    CommentsPanel* panel = previews().commentsPanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->dataProvider().attribute(u"id"), u"one");
    const std::optional<QPointF> before = panel->arrowTarget();
    ASSERT_TRUE(before);

    // The button was created at (300, 200). Its new position is (340, 260), so the arrow has to
    // shift by (40, 60).
    const auto move = std::make_shared<MoveOperation>(QStringList{"one"}, QList<QPointF>{{340, 260}}, 0);
    // Replaying the payload applies the move from its recorded form, the way a change made
    // elsewhere comes in, instead of running the operation object itself.
    ASSERT_TRUE(OperationRegistry::replay(move->payload()));
    // The same panel has to survive the replay, otherwise the two arrow positions would come from
    // different panels.
    ASSERT_EQ(previews().commentsPanel(), panel);
    const std::optional<QPointF> after = panel->arrowTarget();
    ASSERT_TRUE(after);
    EXPECT_EQ(*after - *before, QPointF(40, 60));
}

TEST_F(PreviewComments, APressOnTheToolbarClosesThePanelAndItsButtonsStepOnFromThere)
{
    QWindow* window = app.window().windowHandle();
    toolbarButton("btnNextComment")->click();
    ASSERT_TRUE(previews().commentsPanel());

    // The position is taken before the press. Press and release are then sent separately, so that
    // the state between them can be checked: the press closes the panel, and the click completed
    // by the release opens the next thread.
    const QPoint next = centreOf(toolbarButton("btnNextComment"));
    QTest::mousePress(window, Qt::LeftButton, {}, next);
    QCoreApplication::processEvents();
    EXPECT_FALSE(previews().commentsPanel()) << "the press closes the panel";
    QTest::mouseRelease(window, Qt::LeftButton, {}, next);
    ASSERT_TRUE(QTest::qWaitFor([] { return previews().commentsPanel() != nullptr; }));
    EXPECT_EQ(previews().commentsPanel()->dataProvider().attribute(u"id"), u"two") << "next steps from the first";
    // The index counts from one: 2 stands for the second thread, and 0, as checked below, for no
    // selection.
    EXPECT_EQ(CommentsToolBar::instance().numSelectedIndex(), 2);

    // A point 150 pixels below the centre of the page area, used as a spot without a control. A
    // click there dismisses the panel and clears the selection as well, unlike the press on the
    // toolbar, which kept the place in the list.
    const QPoint empty = centreOf(previews().preview()->pageArea()) + QPoint(0, 150);
    QTest::mouseClick(window, Qt::LeftButton, {}, empty);
    ASSERT_TRUE(QTest::qWaitFor([] { return previews().commentsPanel() == nullptr; }));
    EXPECT_EQ(CommentsToolBar::instance().numSelectedIndex(), 0);
}

TEST_F(PreviewComments, AnAlertActionShowsItsTitleAndMessageInTheirOwnFaces)
{
    PageHost* host = PageHosting::instance().host();
    ASSERT_TRUE(host);
    host->showAlert(QStringLiteral("Hello from the preview"), QStringLiteral("Greeting"));
    CustomAlert* box = CustomAlert::current();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->styleNameMessage(), u"segoeBlack");
    EXPECT_EQ(box->styleNameTitle(), u"segoeTitle");
    const auto* message = box->findChild<QLabel*>(QStringLiteral("alertMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), u"Hello from the preview");
    // QFontInfo reports the font that was really matched, while QFont would only repeat the
    // requested family. A missing font that fell back to another one would therefore show up here.
    EXPECT_EQ(QFontInfo(message->font()).family(), u"Comic Neue");
    EXPECT_EQ(QFontInfo(box->titleLabel()->font()).family(), u"Comic Neue");
    EXPECT_TRUE(box->titleLabel()->font().bold());
}
