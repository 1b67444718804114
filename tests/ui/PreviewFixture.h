/*
 * Sets up what the preview and comment tests share: an open document of two screens and doubles
 * for the hosts that the views call. Each double installs itself as the current host when made and
 * removes itself when destroyed, so views can reach it just during its life. The fixture's members
 * are built before its constructor body runs, so the hosts stand ready when the document is
 * rendered. Tests read back what the doubles recorded.
 */
#pragma once

#include "editor/DocumentFixture.h"

#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/ShellStandIn.h"
#include "view/Page.h"
#include "view/QuietPageHost.h"

/// What the comment views ask of the screen controller, counted; point markers go to the preview when one is set.
class CommentsShellDouble final : public CommentsShell {
public:
    // Only one may live at a time: the destructor installs null without looking at who is current,
    // so the end of one would also remove another.
    CommentsShellDouble() { CommentsHosting::instance().install(this); }
    ~CommentsShellDouble() override { CommentsHosting::instance().install(nullptr); }

    void showCommentsPanel(Page*, const QString& mode, CommentsPreview*, const XmlNode& thread) override
    {
        shownMode = mode;
        shownThread = thread;
    }
    void updateCommentsPanel(const XmlNode& thread) override { updated = thread; }
    void closeCommentsPanel(bool) override { ++closed; }
    // With no preview set the call is dropped, so tests without one need no special care.
    void setPreviewCommentsIcon(const XmlNode& thread, bool show) override
    {
        if (preview)
            preview->setPreviewComment(thread, show);
    }
    void menu_SaveComments() override { ++saves; }
    void resetFocus() override { }
    bool isEditPermission() const override { return true; }

    // Not owned. Whoever sets it must clear it before the preview is destroyed.
    CommentsPreview* preview = nullptr;
    QString shownMode;
    XmlNode shownThread;
    XmlNode updated;
    int closed = 0;
    int saves = 0;
};

/// The screen views' way to the comment toolbar's threads.
class ThreadsPageHost final : public QuietPageHost<> {
public:
    ThreadsPageHost() { PageHosting::instance().install(this); }
    ~ThreadsPageHost() override { PageHosting::instance().install(nullptr); }

    bool isEditPermission() const override { return true; }
    void updateScope(const XmlNode&, bool) override { }
    void clearSelection() override { }
    void showPreview(int index) override { previews.append(index); }
    // The list and the selection both go through the toolbar singleton, so screen views and
    // toolbar work on the same threads.
    QList<XmlNode> commentThreads() const override { return CommentsToolBar::instance().dataProvider(); }
    void selectCommentThread(const QString& refId) override { CommentsToolBar::instance().setStrSelectedID(refId); }

    QList<int> previews;
};

/// An open document of two screens (Home: a button and a three-row bar; Details: a button) with real screen
/// views, the editor's operation canvas and stand-ins for the shell.
class PreviewFixture : public ControlFixture {
protected:
    // Several tests rely on these numbers, for example the button "a" at 10,20 with 80 by 30 and
    // the bar at 10,100 with 150 by 30. Changing them changes the expected frames.
    PreviewFixture()
    {
        allowLargestScreens();
        openRendered(u"<wfcontent><pages><page id=\"home\" name=\"Home\"><controls>"
                     u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                     u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\" isAutoSize=\"false\"/></control>"
                     u"<control name=\"Button Bar/Tab Bar\" isList=\"true\" id=\"bar\"><data><label>One</label>"
                     u"<label>Two</label><label>Three</label></data>"
                     u"<transform x=\"10\" y=\"100\" width=\"150\" height=\"30\" isAutoSize=\"false\"/>"
                     u"<advancedproperties selectedIndex=\"0\"/></control></controls>"
                     u"<style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/></page>"
                     u"<page id=\"details\" name=\"Details\"><controls>"
                     u"<control name=\"Button\" id=\"d\"><data><label>D</label></data>"
                     u"<transform x=\"40\" y=\"40\" width=\"60\" height=\"30\" isAutoSize=\"false\"/></control>"
                     u"</controls><style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/>"
                     u"</page></pages><masterComponents/></wfcontent>"_qs);
        editor().widget()->resize(800, 600);
        // Screen 0 is shown in the editor first, so a preview made later takes over from a working
        // editor.
        editor().changeViewPage(0, std::nullopt, true);
    }

    static Editor& editor() { return Editor::instance(); }
    // Null when the view at that index is not a Page.
    static Page* page(int index) { return dynamic_cast<Page*>(DataHelper::instance().getPageInstance(index)); }
    static XmlNode screenThreads(const QString& screenId)
    {
        return DataHelper::instance().getPageComments(screenId, false);
    }
    // Depth of the undo stack; comparing it before and after an action tells whether the action
    // was recorded.
    static size_t recorded() { return UndoRedoManager::instance().arrUndoStack().size(); }

    ShellStandIn shell;
    CommentsShellDouble comments;
    ThreadsPageHost pageHost;
};
