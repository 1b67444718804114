/*
 * Joins the canvas editor and its screen views to the rest of the application. Requests from the
 * editor's side go out to the layout, the alerts and the workspace's panels, and requests from the
 * workspace go in to the Editor. The workspace and its panels are looked up at the time of each
 * call, and where the lookup can give null the request is dropped. Text changes, renames and
 * reorderings run as operations marked undoable and collaborative. wireWorkspacePanels creates the
 * properties panel and the edit toolbar that the later calls look up.
 */
#include "shell/EditorBridge.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/CustomAlert.h"
#include "components/UserAlertsController.h"
#include "editor/Editor.h"
#include "editor/gesture/GesturesHelpList.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/ScreenOperations.h"
#include "operations/TextDataOperations.h"
#include "platform/SystemBrowser.h"
#include "shell/CreateLayout.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/popups/PopupCreateMaster.h"
#include "ui/preview/ActionProperties.h"
#include "ui/props/Properties.h"
#include "ui/props/PropertiesToolBar.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"
#include "ui/workspace/PageList.h"

#include <QUrl>

bool ShellEditorHost::isEditPermission() const
{
    return CreateLayout::instance().isEditPermission();
}

namespace {

constexpr double kMasterDialogWidth = 360;
constexpr double kMasterDialogHeight = 145;

/// The selection, or the shown screen alone when nothing is selected.
QList<UIComponent*> currentTargets(const Editor& editor)
{
    // The result is empty only when nothing is selected and no screen is shown.
    QList<UIComponent*> targets = editor.getSelectedAssets();
    if (targets.isEmpty() && editor.pageView())
        targets.append(editor.pageView());
    return targets;
}

bool isScreenView(const UIComponent* view)
{
    // Without the null test, a null view would count as the screen whenever no screen is shown.
    return view && view == Editor::instance().pageView();
}

} // namespace

void wireWorkspacePanels(NormalView& workspace, Editor& editor, WorkspaceCanvas& canvas)
{
    // An existing properties panel marks the wiring as done. A second pass would build a second
    // set of panels and connect every signal again.
    if (Properties::instance())
        return;
    auto* panel = new Properties(&workspace);
    panel->addSection(Properties::Slot::Events, new ActionProperties);
    workspace.setPropertiesPanel(panel);
    auto* bar = new PropertiesToolBar(&workspace);
    workspace.setPropToolBar(bar);
    auto* gestures = new GesturesHelpList(int(AppSkin::scale()), &workspace);
    gestures->setObjectName(QStringLiteral("uiGesturesHelp"));
    gestures->setDataProvider(WFModel::instance().xmlGesturesHelp);
    workspace.setGesturesHelp(gestures);
    // The workspace is the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(gestures, &GesturesHelpList::closeRequested, &workspace,
        [&workspace] { workspace.showGesturesHelpList(false); });
    QObject::connect(&workspace, &NormalView::editOptionsChanged, bar, &PropertiesToolBar::refresh);
    QObject::connect(panel, &Properties::toolbarRefreshRequested, bar, &PropertiesToolBar::refresh);
    QObject::connect(&workspace, &NormalView::propertiesShown, bar, &PropertiesToolBar::isPropPanelVisible);
    // The targets are worked out when the signal arrives, not at wiring time. The editor is
    // captured by reference and must outlive the panel.
    QObject::connect(&workspace, &NormalView::propertiesTargetsChanged, panel,
        [panel, &editor] { panel->setTargets(currentTargets(editor)); });
    // Hiding empties the panel, so it keeps no targets while out of sight; showProperties gives it
    // new ones before it is shown again.
    QObject::connect(&workspace, &NormalView::propertiesShown, panel, [panel](bool shown) {
        if (!shown)
            panel->clear();
    });
    QObject::connect(
        &workspace, &NormalView::transformPropertiesChanged, panel, &Properties::updateTransformProperties);
    QObject::connect(&workspace, &NormalView::revisionsChanged, panel, &Properties::updateRevisions);
    // Closing asks the canvas and does not hide the panel directly. With ShellWorkspaceCanvas the
    // request passes through the Editor, which therefore learns of it. The canvas must outlive the
    // panel.
    QObject::connect(panel, &Properties::closeRequested, panel, [&canvas] { canvas.showProperties(false); });
}

void ShellEditorHost::updatePropToolBar(const QList<UIComponent*>& targets)
{
    NormalView* workspace = NormalView::instance();
    if (!workspace)
        return;
    // Every screen change ends with a new selection, so the screens list follows the canvas from here.
    const int shown = WFControlModel::instance().intCurrPageNum;
    // The index is set only when it differs, so picking another control on the same screen leaves
    // the screens list alone.
    if (workspace->pageList()->selectedIndex() != shown)
        workspace->pageList()->setSelectedIndex(shown);
    // The first flag says that there is a target, the second that the target is the screen itself.
    // No targets give false and false, a control gives true and false, the shown screen gives true
    // and true. The emptiness test also guards first(), which must not be called on an empty list.
    workspace->updatePropToolBar(!targets.isEmpty(), !targets.isEmpty() && isScreenView(targets.first()));
}

void ShellEditorHost::sketchModeChanged(bool on)
{
    NormalView* workspace = NormalView::instance();
    if (!workspace)
        return;
    workspace->mainMenu()->resetSketchMode(on);
    workspace->showPropToolbar(!on);
    workspace->showControlList(!on);
    // The screens list is hidden on entry only. Leaving sketch mode brings back the toolbar and
    // the control list, but this method does not reopen the screens list.
    if (on)
        workspace->showPageList(false);
    // The Help switch governs the hint bubble alone: sketch mode always brings its list of gestures.
    workspace->showGesturesHelpList(on);
}

void ShellEditorHost::screensChanged()
{
    if (NormalView* workspace = NormalView::instance()) {
        // The list is refilled before the index is set, because the index counts the new rows.
        // With a third screen just added and shown, index 2 would not exist in the old list.
        workspace->pageList()->updateDataProvider();
        workspace->pageList()->setSelectedIndex(WFControlModel::instance().intCurrPageNum);
    }
}

void ShellEditorHost::updateDimensionsViewer(const QString& text)
{
    if (NormalView* workspace = NormalView::instance())
        workspace->updateDimensionsViewer(text);
}

void ShellEditorHost::resetControlListIndex(bool scrollToTop)
{
    if (NormalView* workspace = NormalView::instance())
        workspace->resetControlListIndex(scrollToTop);
}

void ShellEditorHost::addNewTip(const QString& key, const QList<TipOption>& options)
{
    // The editor's options are copied one by one into the alert's own type, in the same order; an
    // empty list gives a tip without options.
    QList<AlertOption> shown;
    for (const TipOption& option : options)
        shown.append({.label = option.label, .func = option.call});
    UserAlertsController::instance().addNewTip(key, {}, shown);
}

void ShellEditorHost::releaseShow()
{
    UserAlertsController::instance().releaseShow();
}

void ShellEditorHost::askYesNo(const QString& alertKey, std::function<void(bool yes)> answer)
{
    const UserAlertsController& alerts = UserAlertsController::instance();
    // Every result other than YES counts as no. The callback owns answer, so the dialog may report
    // after this method has returned.
    CustomAlert::show(alerts.getAlertMessage(alertKey), alerts.getAlertTitle(alertKey),
        CustomAlert::YES | CustomAlert::NO, CreateLayout::instance().appStage(),
        [answer = std::move(answer)](int detail) { answer(detail == CustomAlert::YES); });
}

void ShellEditorHost::showProgressBar(const QString& text)
{
    CreateLayout::instance().showProgressBar(text);
}

void ShellEditorHost::hideProgressBar()
{
    CreateLayout::instance().hideProgressBar();
}

void ShellEditorHost::removeModalBG()
{
    if (NormalView* workspace = NormalView::instance())
        workspace->removeModalBG();
}

void ShellEditorHost::enableModeProperty(bool multiple)
{
    if (PropertiesToolBar* bar = PropertiesToolBar::instance())
        bar->enableModeProperty(multiple);
}

void ShellEditorHost::enablePaste(bool enabled)
{
    if (PropertiesToolBar* bar = PropertiesToolBar::instance())
        bar->enablePasteProperty(enabled);
}

void ShellEditorHost::updateLockStatus()
{
    if (PropertiesToolBar* bar = PropertiesToolBar::instance())
        bar->updateLockStatus();
}

void ShellEditorHost::showNewMaster()
{
    CreateLayout& layout = CreateLayout::instance();
    layout.closePopup();
    layout.operationComplete(true);
    auto* dialog = new PopupCreateMaster;
    // The dialog is both sender and context, so the connection lasts as long as the dialog. The
    // Editor is looked up when the name arrives.
    QObject::connect(dialog, &PopupCreateMaster::createMaster, dialog,
        [](const QString& name) { Editor::instance().doMasterCreate(name); });
    const qreal s = AppSkin::scale();
    const QRect stage = layout.rectStage();
    // The size is passed unscaled, while the position allows for the scale. At scale 2 on a stage
    // 1920 wide starting at 0, the dialog takes 720, so x is (1920 - 720) / 2 = 600. The top edge
    // lies one pad below the main menu's height.
    layout.setPopup(dialog, kMasterDialogWidth, kMasterDialogHeight,
        QPoint(stage.x() + int((stage.width() - kMasterDialogWidth * s) / 2),
            stage.y() + Constants::INT_MAINMENU_HEIGHT + Constants::INT_PAD_10));
}

void ShellEditorHost::updateMasterComponents()
{
    // The library's "Master" category lists the document's masters as they now stand.
    if (NormalView* workspace = NormalView::instance())
        workspace->updateMasterComponents();
}

void ShellEditorHost::showProperties(bool show, const QList<UIComponent*>& targets)
{
    NormalView* workspace = NormalView::instance();
    if (!workspace)
        return;
    const bool shown = show && !targets.isEmpty() && isEditPermission();
    // The panel takes its targets before it shows, so it never shows the last selection's values.
    if (Properties* panel = Properties::instance(); panel && shown)
        panel->setTargets(targets);
    // The workspace gets both the wish and the outcome. A request to show with no targets, or
    // without the edit right, arrives as true and false, and the panel's targets are left as they
    // were.
    workspace->showProperties(show, shown);
}

void ShellEditorHost::refreshProperties(const QList<UIComponent*>& targets)
{
    NormalView* workspace = NormalView::instance();
    Properties* panel = Properties::instance();
    // A hidden panel is skipped, since showProperties hands it fresh targets before it appears.
    if (workspace && panel && workspace->isPropertiesVisible())
        panel->refreshTargets(targets);
}

void ShellEditorHost::operationComplete(bool release)
{
    CreateLayout::instance().operationComplete(release);
}

void ShellPageHost::textChanged(int pageNumber, const QStringList& controlIds, const QString& text,
    const QString& property, const QString& columnName, int rowIndex)
{
    auto operation
        = std::make_shared<TextChangeOperation>(pageNumber, controlIds, text, property, columnName, rowIndex);
    // The flags have to be set before doOperation, which can only take account of what is there
    // when it runs. The same order holds for renaming and reordering screens below.
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void ShellPageHost::showIconPopup(UIComponent* iconView)
{
    CreateLayout::instance().showIconPopup(iconView);
}

void ShellPageHost::showImagePopup(const QString& controlId)
{
    CreateLayout::instance().showImagePopup(controlId);
}

void ShellPageHost::addNewTip(const QString& key)
{
    UserAlertsController::instance().addNewTip(key);
}

void ShellPageHost::showAlert(const QString& text, const QString& title)
{
    // The empty callback means that nothing follows when the user confirms.
    CustomAlert::show(text, title, CustomAlert::OK, CreateLayout::instance().appStage(), {},
        QStringLiteral("segoeBlack"), QStringLiteral("segoeTitle"));
}

void ShellPageHost::openUrl(const QString& address)
{
    SystemBrowser::open(QUrl(address));
}

// The editor is held by reference, not owned, and must outlive this object.
ShellWorkspaceCanvas::ShellWorkspaceCanvas(Editor& editorIn)
    : editor(editorIn)
{
}

void ShellWorkspaceCanvas::setSelectedControl(const XmlNode& control)
{
    editor.setXmlSelectedControl(control);
}

XmlNode ShellWorkspaceCanvas::selectedControl() const
{
    return editor.xmlSelectedControl();
}

void ShellWorkspaceCanvas::showHelpBubble(bool show)
{
    editor.showHelpBubble(show);
}

bool ShellWorkspaceCanvas::sketchMode() const
{
    return editor.sketchMode();
}

void ShellWorkspaceCanvas::setSketchMode(bool on)
{
    editor.setSketchMode(on);
}

void ShellWorkspaceCanvas::showProperties(bool show)
{
    editor.showProperties(show);
}

void ShellWorkspaceCanvas::createPage(const XmlNode& page)
{
    editor.appendShownPage(page);
}

void ShellWorkspaceCanvas::deletePage(int index)
{
    editor.deletePage(index, true, true);
}

void ShellWorkspaceCanvas::duplicatePage(int index)
{
    editor.doDuplicatePage(index);
}

void ShellWorkspaceCanvas::renamePage(int index, const QString& name)
{
    // Renaming and reordering build their operation here, while creating, deleting and duplicating
    // go to the Editor's own methods.
    auto operation = std::make_shared<RenamePageOperation>(index, name);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void ShellWorkspaceCanvas::reorderPage(int from, int to)
{
    auto operation = std::make_shared<ReorderPageOperation>(from, to);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void ShellWorkspaceCanvas::showGrid(bool show)
{
    // The model's flag is set first, because showGrid takes no argument and has to find the new
    // state elsewhere.
    WFControlModel::instance().isGridVisible = show;
    editor.showGrid();
    // Snapping follows the grid, and the Grid section shows only while the grid does.
    if (Properties* panel = Properties::instance())
        panel->setSnapToGrid(show);
}

void ShellWorkspaceCanvas::toggleMarkupComponents()
{
    editor.toggleMarkupComponents();
}

void ShellWorkspaceCanvas::setActive(bool active)
{
    // No state is kept here, so a repeated call with the same value reaches the Editor again.
    if (active)
        editor.addEvents();
    else
        editor.removeEvents();
}

void ShellWorkspaceCanvas::changeViewPage(int index, bool fade)
{
    // The two middle arguments are fixed, so the workspace chooses only the screen and whether it
    // fades.
    editor.changeViewPage(index, std::nullopt, false, fade);
}

void ShellPageHost::showPreview(int pageIndex)
{
    CreateLayout::instance().previewCommands().showPreview(pageIndex);
}

void ShellPageHost::showPageAsPopup(int pageIndex)
{
    CreateLayout::instance().previewCommands().showPageAsPopup(pageIndex);
}

QList<XmlNode> ShellPageHost::commentThreads() const
{
    // This lookup returns a reference, so there is no null case to handle as there is with the
    // workspace and its panels.
    return CommentsToolBar::instance().dataProvider();
}

void ShellPageHost::selectCommentThread(const QString& refId)
{
    CommentsToolBar::instance().setStrSelectedID(refId);
}
