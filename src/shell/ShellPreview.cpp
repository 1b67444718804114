/*
 * Moves the application between editing and preview, and runs the comments panel that opens over
 * the preview. Entering goes from showPreview, through a turn of the event loop, to enterPreview,
 * which stores the editor's page details, switches the model's strAppState and has the layout
 * bring up the view. removePreview takes the way back and hands the stored details to the editor.
 * That state string is what both classes go by to tell the modes apart. PreviewAwareCanvas stands
 * between the operations and the editor's canvas: it holds some calls back during preview and
 * tells the preview or its panel about others.
 */
#include "shell/ShellPreview.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/preview/PopupShowPage.h"
#include "ui/preview/Preview.h"
#include "ui/workspace/NormalView.h"
#include "view/PageHost.h"

#include <QApplication>
#include <QTimer>

#include <cmath>

ShellPreview::ShellPreview(CreateLayout& owner)
    : layout(owner)
{
    // The screen stack calls this when it has to make the preview screen, so no view is built
    // here. The signals are connected before the view is returned, and so before the stack shows
    // it.
    layout.screens().setFactory(ScreenKind::Preview, [this] {
        auto* view = new Preview;
        connect(view, &Preview::editorHideRequested, this, &ShellPreview::hideEditorView);
        // Leaving runs as the progress bar's callback; removePreview hides the bar again near its
        // end.
        connect(view, &Preview::exitRequested, this,
            [this] { layout.showProgressBar(tr("Loading editor..."), [this] { removePreview(); }); });
        return view;
    });
    CommentsHosting::instance().install(this);
}

ShellPreview::~ShellPreview()
{
    // The services may be gone before this object, so their existence is tested ahead of the
    // lookup. The registration is withdrawn only while it is still this object's own; a shell
    // installed later stays in place.
    CommentsHosting* hosting = Services::exists() ? Services::current().find<CommentsHosting>() : nullptr;
    if (hosting && hosting->shell() == this)
        hosting->install(nullptr);
}

Preview* ShellPreview::preview() const
{
    // Null while the stack holds no preview screen, since the cast of a null pointer gives null.
    // Callers test for it.
    return qobject_cast<Preview*>(layout.screens().screen(ScreenKind::Preview));
}

bool ShellPreview::isPreviewMode() const
{
    // The mode is the model's state, not the existence of the view, and the two can differ for a
    // moment: enterPreview sets the state before the view is made, and removePreview has the view
    // removed before it resets the state.
    return WFControlModel::instance().strAppState == WFConstants::STR_APP_STATE_PREVIEW;
}

// Entering and leaving.

void ShellPreview::showPreview(int index)
{
    // Kept in a member instead of travelling with the timer: when two requests come in one turn,
    // say for screens 2 and 5, enterPreview runs twice and both runs read 5.
    intPreviewPage = index;
    layout.closePopup();
    layout.operationComplete();
    if (PageHost* host = PageHosting::instance().host())
        host->updateScope({}, false);
    QTimer::singleShot(0, this, &ShellPreview::enterPreview);
}

void ShellPreview::enterPreview()
{
    WFControlModel& model = WFControlModel::instance();
    // This runs from the event loop, so the document may have been closed since showPreview asked.
    if (!model.isDocOpen)
        return;
    // Done on the way in from the editor, not when an open preview moves to another screen. A
    // second pass would overwrite the page details that removePreview needs for the way back.
    if (!isPreviewMode()) {
        if (NormalView* workspace = NormalView::instance())
            workspace->showProperties(false);
        Editor& editor = Editor::instance();
        editor.clearSelection();
        model.strAppState = WFConstants::STR_APP_STATE_PREVIEW;
        objEditorPageDetails = editor.pageDetails();
    }
    layout.createPreviewView();
    Preview* view = preview();
    if (!view)
        return;
    // A view already at the wanted page gets no new page number, so the editor is hidden directly.
    // On the other path that is left to the view's editorHideRequested signal.
    if (view->pageNumber() != intPreviewPage)
        view->setPageNumber(intPreviewPage);
    else
        hideEditorView();
    layout.hideProgressBar();
}

void ShellPreview::hideEditorView()
{
    if (NormalView* workspace = NormalView::instance())
        workspace->deActivate();
}

void ShellPreview::removePreview()
{
    layout.closePopup();
    closeCommentsPanel();
    layout.removePreviewView();
    layout.operationComplete();
    // From here on isPreviewMode() is false, so PreviewAwareCanvas lets showScreen, select and
    // replayed through to the editor again.
    WFControlModel::instance().strAppState = WFConstants::STR_APP_STATE_NORMAL;
    // Copied out before the member is cleared, so the details serve one return and the next entry
    // stores its own. With none stored, the editor goes to page 0.
    const std::optional<Editor::PageDetails> details = objEditorPageDetails;
    objEditorPageDetails.reset();
    Editor::instance().changeViewPage(details ? details->pageNum : 0, details, true, false);
    if (NormalView* workspace = NormalView::instance()) {
        workspace->show();
        workspace->raise();
        workspace->activate();
    }
    layout.hideProgressBar();
    layout.resize();
}

void ShellPreview::updatePreviewPages()
{
    if (Preview* view = preview(); view && isPreviewMode())
        view->updatePages();
}

void ShellPreview::updatePreviewDisplayPage()
{
    if (Preview* view = preview())
        view->updatePreviewPage();
}

void ShellPreview::showPageAsPopup(int index)
{
    layout.closePopup();
    layout.operationComplete();
    auto* dialog = new PopupShowPage;
    const QRect stage = layout.rectStage();
    // The dialog takes 70 percent of the stage, rounded to whole pixels: a stage of 1000 by 601
    // gives 700 by 421.
    layout.setPopup(dialog, std::round(stage.width() * 0.7), std::round(stage.height() * 0.7), std::nullopt, false);
    dialog->setPageNumber(index);
}

void ShellPreview::collaboratePreview(int index, int count)
{
    // Outside preview, or without a view, the request becomes an ordinary entry at that screen and
    // the count is dropped.
    Preview* view = preview();
    if (!isPreviewMode() || !view) {
        showPreview(index);
        return;
    }
    view->collabratePreview(index, count);
}

// The comments panel.

void ShellPreview::showCommentsPanel(Page* page, const QString& mode, CommentsPreview* host, const XmlNode& thread)
{
    layout.closePopup();
    closeCommentsPanel();
    layout.operationComplete();
    // Tested after the closing above, so a refused call still takes down the earlier popup and
    // panel.
    if (!isPreviewMode() || !host)
        return;
    auto* made = new CommentsPanel;
    panel = made;
    made->setUiPage(page);
    made->setType(mode);
    made->setPreview(host);
    if (thread)
        made->setDataProvider(thread);
    CommentsToolBar& toolbar = CommentsToolBar::instance();
    toolbar.setNumSelectedIndex(thread ? toolbar.positionOf(thread) : 0);
    const int side = int(std::lround(AppSkin::units(300)));
    made->resize(side, side);

    // Without a thread the fallback applies, which puts a new comment at (20, 20). A thread gives
    // its stored value, and -1 for an attribute it lacks: popupX of 140 and no popupY give (140,
    // -1).
    const auto coordinate = [&thread](QStringView name, double fallback) {
        if (!thread)
            return fallback;
        return thread.hasAttribute(name) ? Numbers::parse(thread.attribute(name)) : -1.0;
    };
    QWidget* previewWidget = host->previewWidget();
    // The position passes through three systems: page coordinates, then the preview widget's, then
    // those of its window.
    const QPointF inPreview = host->pageToPreview(QPointF(coordinate(u"popupX", 20), coordinate(u"popupY", 20)));
    const QPoint wanted = previewWidget->mapTo(previewWidget->window(), inPreview.toPoint());
    // The top edge lies below the main menu and the bottom edge above the properties toolbar. The
    // menu's height is subtracted from the height as well because the rectangle already starts
    // that far down.
    const QRect area(0, Constants::INT_MAINMENU_HEIGHT, previewWidget->width(),
        previewWidget->height() - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT - Constants::INT_MAINMENU_HEIGHT);
    const QPoint at = CommentsPanel::placeInside(wanted, made->size(), area, Constants::INT_PAD_5);
    layout.dialogs().setCommentsPanel(
        made, at, [this] { closeCommentsPanel(); },
        [this, shown = QPointer<CommentsPanel>(made)] {
            // Any press outside closes the panel. One on the comments toolbar keeps the toolbar's position, so
            // that its previous and next buttons step on from the thread that was open; the press is known to
            // be the toolbar's only once its buttons have seen it. A press that opened another panel meanwhile
            // leaves that one open.
            CommentsToolBar::instance().takePress();
            QTimer::singleShot(0, this, [this, shown] {
                const bool onToolbar = CommentsToolBar::instance().takePress();
                if (shown && panel == shown)
                    closeCommentsPanel(!onToolbar);
            });
        });
    made->drawLine();
}

void ShellPreview::resetCommentsPanel()
{
    if (panel)
        panel->drawLine();
}

void ShellPreview::updateCommentsPanel(const XmlNode& thread)
{
    if (!panel || !thread)
        return;
    // A panel without a thread takes whichever comes; one that shows a thread accepts only an
    // update with the same id, so news about another thread does not replace what is being read.
    const XmlNode shown = panel->dataProvider();
    if (!shown || shown.attribute(u"id") == thread.attribute(u"id"))
        panel->setDataProvider(thread);
}

void ShellPreview::closeCommentsPanel(bool reset)
{
    if (!panel)
        return;
    // Cleared before the dialogs are told, so that a call coming back here through the close
    // callback ends at the test above.
    panel = nullptr;
    layout.dialogs().closeCommentsPanel();
    if (reset)
        CommentsToolBar::instance().setNumSelectedIndex(0);
}

void ShellPreview::setPreviewCommentsIcon(const XmlNode& thread, bool show)
{
    if (Preview* view = preview(); view && isPreviewMode())
        view->setPreviewComment(thread, show);
}

void ShellPreview::menu_SaveComments()
{
    layout.commands().menu_SaveComments();
}

void ShellPreview::resetFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

bool ShellPreview::isEditPermission() const
{
    return layout.isEditPermission();
}

// The operations' canvas.

PreviewAwareCanvas::PreviewAwareCanvas(OperationCanvas& editorCanvas, ShellPreview& preview)
    : ForwardingCanvas(editorCanvas)
    , shell(preview)
{
}

// Held back in preview, where an operation may change the document but must not bring an editor
// screen forward.
void PreviewAwareCanvas::showScreen(int index, bool force, bool fade)
{
    if (!shell.isPreviewMode())
        inner.showScreen(index, force, fade);
}

void PreviewAwareCanvas::select(const QStringList& ids)
{
    if (!shell.isPreviewMode())
        inner.select(ids);
}

void PreviewAwareCanvas::controlsChanged(int screenIndex, const ControlChanges& changes)
{
    inner.controlsChanged(screenIndex, changes);
    // A moved or resized control, a collaborator's too, takes the open thread's arrow along.
    shell.resetCommentsPanel();
}

// Passed on in both modes, the editor first. updatePreviewPages does nothing outside preview, so
// no test is needed here.
void PreviewAwareCanvas::screensChanged()
{
    inner.screensChanged();
    shell.updatePreviewPages();
}

void PreviewAwareCanvas::closeCommentsPanel()
{
    // Closes with the default reset, so an open panel also takes the comments toolbar's index back
    // to 0.
    shell.closeCommentsPanel();
    inner.closeCommentsPanel();
}

void PreviewAwareCanvas::replayed()
{
    if (!shell.isPreviewMode())
        inner.replayed();
}
