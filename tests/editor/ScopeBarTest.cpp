/*
 * Exercises the bar that names the open group scopes, together with the scopes' effect on
 * selection, overlay and page position. Most tests call openBoth to open G and then H inside it,
 * act through the bar's buttons or an operation, and compare the bar, the editor's list of scopes
 * and the screen's group editor. Those three must agree after each change. The last test opens G
 * alone, since it is about how far the page may be panned while the bar takes up room.
 */
#include "DocumentFixture.h"

#include "components/AppSkinButton.h"
#include "editor/ScopeEditorPanel.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/GroupOperations.h"
#include "view/WFGroupControl.h"

#include <QLabel>

namespace {

/// A group G, named by the user, holding a button and a group H of one button.
class ScopeBar : public DocumentEditing {
protected:
    // The name of G comes from its notes element, percent-encoded; H has none, so the bar shows
    // its kind, "Group".
    ScopeBar()
        : DocumentEditing(uR"(<page id="p1" name="Home"><controls>
            <control name="Group" id="g" isGroup="true"><transform x="100" y="100" width="300" height="130"/><groupcontrols>
              <control name="Button" id="a"><transform x="100" y="100" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
              <control name="Group" id="h" isGroup="true"><transform x="300" y="200" width="100" height="30" xgroup="200" ygroup="100"/><groupcontrols>
                <control name="Button" id="b"><transform x="300" y="200" width="100" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
              </groupcontrols></control>
            </groupcontrols><notes name="Top%20bar"/></control>
          </controls></page>)"_qs)
        , pageHost(editor())
    {
        // The page host is shared by the whole process, so the destructor must uninstall it. Its
        // body runs before the member pageHost is destroyed, which leaves no dangling pointer
        // behind.
        PageHosting::instance().install(&pageHost);
    }
    ~ScopeBar() override { PageHosting::instance().install(nullptr); }

    WFGroupControl* group(const QString& id) { return qobject_cast<WFGroupControl*>(shown()->getChildByID(id)); }
    // The order matters: the screen opens G, then G itself opens H, which makes H a scope nested
    // in G rather than a replacement for it.
    void openBoth()
    {
        shown()->editGroupControl(group(u"g"_qs));
        group(u"g"_qs)->editGroupControl(group(u"h"_qs));
    }
    ScopeEditorPanel* bar() { return editor().scopePanel(); }

    CanvasPageHost pageHost;
};

TEST_P(ScopeBar, NamesEveryOpenScopeAndTheInnermostTakesThePastes)
{
    openBoth();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->names(), (QStringList{u"Top bar"_qs, u"Group"_qs}));
    EXPECT_EQ(editor().strNestedScopeID(), u"h");
    // The outer scope is a link; the one being edited is plain text.
    EXPECT_NE(bar()->findChild<AppSkinButton*>(u"g"_qs), nullptr);
    // The name button and the label both carry the scope's id as object name, so the type looked
    // up tells a link from plain text.
    EXPECT_EQ(bar()->findChild<AppSkinButton*>(u"h"_qs), nullptr);
    EXPECT_NE(bar()->findChild<QLabel*>(u"h"_qs), nullptr);
    EXPECT_EQ(bar()->width(), editor().widget()->width());
    bar()->grab().save(QStringLiteral("/tmp/editing/scopebar-%1.png").arg(GetParam()));

    // Clicking an outer name closes the scopes inside it and leaves that one open.
    bar()->findChild<AppSkinButton*>(u"g"_qs)->click();
    EXPECT_EQ(editor().openScopes(), QStringList{u"g"_qs});
    EXPECT_EQ(group(u"g"_qs)->childBeingEdited(), nullptr);
}

TEST_P(ScopeBar, MovingAMemberInsideAScopeKeepsEveryViewWhereItsElementSays)
{
    openBoth();
    // The inner member goes left of the outer group: both groups move, and so do their members' offsets.
    editor().edits()->moveControls(0, {u"b"_qs}, {QPointF(40, 260)}, std::nullopt);
    for (const QString& id : {u"a"_qs, u"h"_qs, u"b"_qs, u"g"_qs}) {
        SCOPED_TRACE(id.toStdString());
        const XmlNode t = control(id).firstElement(u"transform");
        UIComponent* view = shown()->getChildByID(id);
        ASSERT_NE(view, nullptr);
        // Mapping through the parents adds up the offsets of the groups, so a stale offset at any
        // level shows as a wrong position here.
        const QPointF onScreen = shown()->uiControlsContainer()->mapFromItem(view, QPointF(0, 0));
        EXPECT_EQ(onScreen, QPointF(Numbers::parse(t.attribute(u"x")), Numbers::parse(t.attribute(u"y"))));
        EXPECT_EQ(view->width(), Numbers::parse(t.attribute(u"width")));
    }
    // The left edge of G follows its leftmost member, b at x 40. With a still at 100, the offset
    // of a becomes 60.
    EXPECT_EQ(control(u"g"_qs).firstElement(u"transform").attribute(u"x"), u"40");
}

TEST_P(ScopeBar, HomeAndBackCloseEveryScopeAndSoDoesASwitchOfScreen)
{
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"home", [this] { bar()->findChild<AppSkinButton*>(u"btnHome"_qs)->click(); }},
        {"back twice",
            [this] {
                bar()->findChild<AppSkinButton*>(u"btnBack"_qs)->click();
                EXPECT_EQ(editor().openScopes(), QStringList{u"g"_qs});
                bar()->findChild<AppSkinButton*>(u"btnBack"_qs)->click();
            }},
        {"the screen shown again", [this] { editor().changeViewPage(0, std::nullopt, true); }},
    };
    for (const auto& [what, close] : closes) {
        SCOPED_TRACE(what);
        openBoth();
        // Something inside the scope is selected first, so that the empty selection below proves
        // the closing cleared it.
        select({u"b"_qs});
        close();
        // Carries out pending deleteLater() calls at once; otherwise a closed bar could still
        // exist when it is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bar(), nullptr);
        EXPECT_TRUE(editor().strNestedScopeID().isEmpty());
        EXPECT_EQ(shown()->uiGroupEditor(), nullptr);
        EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    }
}

TEST_P(ScopeBar, AnOpenScopeThatAnEditRemovesClosesWithItsOverlay)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>()>;
    // Factories rather than finished operations, so that each is built only once the document is
    // back in its starting state.
    const std::pair<const char*, Make> edits[] = {
        {"the outer group deleted", [] { return std::make_shared<DeleteControlOperation>(0, QStringList{u"g"_qs}); }},
        {"the inner group dissolved", [] { return std::make_shared<UnGroupControlsOperation>(0, u"h"_qs, u"g"_qs); }},
    };
    for (const auto& [what, make] : edits) {
        SCOPED_TRACE(what);
        openBoth();
        ASSERT_TRUE(shown()->isModalBGShown());
        const std::shared_ptr<DocumentOperation> edit = make();
        edit->isUndoable = true;
        edit->doOperation();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bar(), nullptr);
        EXPECT_TRUE(editor().openScopes().isEmpty());
        EXPECT_FALSE(shown()->isModalBGShown());
        EXPECT_EQ(shown()->uiGroupEditor(), nullptr);
        // Back to the document as it was, for the next edit.
        UndoRedoManager::instance().undo();
        // The next round's openBoth needs both groups back in the view.
        ASSERT_NE(group(u"h"_qs), nullptr);
    }
}

TEST_P(ScopeBar, WhileTheBarShowsTheScreenMovesDownFromUnderIt)
{
    const double zoom = editor().zoomPage();
    // Looks the group up and maps it on each call, so it follows the page as it moves.
    const auto topOf
        = [this](const QString& id) { return pixelOf(shown()->mapFromItem(group(id), QPointF(0, 0))).y(); };
    // A scope whose group lies clear of the bar leaves the screen where it was.
    shown()->editGroupControl(group(u"g"_qs));
    ASSERT_NE(bar(), nullptr);
    const int barHeight = bar()->height();
    EXPECT_EQ(editor().ptPagePos(), QPointF(0, 0));
    // The screen's top comes down to the bar's edge and no further; its far edge still reaches the canvas's.
    editor().setPageBounds(QPointF(0, 500));
    // The request for 500 is held to the bar's height.
    EXPECT_EQ(pixelOf(QPointF(0, 0)), QPoint(0, barHeight));
    editor().setPageBounds(QPointF(0, -100000));
    EXPECT_EQ(pixelOf(QPointF(4095, 4095)).y(), surface()->height());
    // Closing the scope takes the room back.
    editor().setPageBounds(QPointF(0, 500));
    bar()->findChild<AppSkinButton*>(u"btnHome"_qs)->click();
    // The page drops back by itself on closing, and the same request for 500 is now held to 0.
    EXPECT_EQ(editor().ptPagePos(), QPointF(0, 0));
    editor().setPageBounds(QPointF(0, 500));
    EXPECT_EQ(editor().ptPagePos(), QPointF(0, 0));

    // A group that lies under the bar comes out from under it when its scope opens.
    editor().setPageBounds(QPointF(0, 5 - 100 * zoom));
    // G lies at y 100 in the page, so the offset of 5 - 100 * zoom puts its top 5 pixels down at
    // any zoom, under the bar about to open.
    ASSERT_LT(topOf(u"g"_qs), barHeight);
    shown()->editGroupControl(group(u"g"_qs));
    EXPECT_EQ(topOf(u"g"_qs), barHeight);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, ScopeBar, ::testing::Values(1, 2));

} // namespace
