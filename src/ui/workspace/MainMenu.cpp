/*
 * Runs the bar at the top of the workspace: menu and tool buttons on both sides and an editable
 * document name between them. Most buttons only emit signals for the workspace to act on, while
 * the file menu, the view menu and the search box are pop-ups that the bar creates, places and
 * destroys itself. A typed name goes through commitName, then either to the online service or to
 * renameLocal, and both end in finishRename. While a rename is under way, the waiting flag blocks
 * further ones. Permissions decide which buttons show and whether the name can be edited.
 */
#include "ui/workspace/MainMenu.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "components/OverlayLayer.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "storage/AIRWebController.h"
#include "storage/DocPermissionEnforcer.h"
#include "ui/ShellCommands.h"
#include "ui/workspace/CustomSearch.h"
#include "ui/workspace/WorkspaceMenus.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace {

AppSkinButton* makeButton(const QString& style, const QString& text, const QString& picture, const QString& name,
    const QString& accessible, bool toggle, QWidget* parent)
{
    auto* button = new AppSkinButton(style, text, parent);
    button->setIconName(picture);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setCheckable(toggle);
    // Buttons that do not toggle get a background of zero opacity and square corners; the toggles
    // keep the look of their style.
    if (!toggle)
        button->setStyles({.backgroundColor = QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE),
            .backgroundAlpha = 0,
            .cornerRadius = 0});
    return button;
}

// Without the web service there is no sharing, so the local user counts as the owner of each
// document.
bool isOwner()
{
    return !WFControlModel::instance().isWebEnabled || DocPermissionEnforcer::instance().isOwner;
}

/// Whether a local package may carry this name: no folder separators, no control characters.
bool isPlainFileName(const QString& name)
{
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    // These two contain no separator but stand for folders. An empty name would pass here;
    // commitName turns it away earlier.
    return name != u"." && name != u"..";
}

} // namespace

MainMenu::MainMenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uiMainMenu"));
    setFixedHeight(Constants::INT_MAINMENU_HEIGHT);
    btnFileMenu = makeButton(QStringLiteral("IconLabelToggleButton"), tr("File"), QStringLiteral("menu_file"),
        QStringLiteral("btnFileMenu"), tr("File"), true, this);
    btnUndo = makeButton(QStringLiteral("PropEditIconButton"), {}, QStringLiteral("prop_edit_undo"),
        QStringLiteral("btnUndo"), tr("Undo"), false, this);
    btnRedo = makeButton(QStringLiteral("PropEditIconButton"), {}, QStringLiteral("prop_edit_redo"),
        QStringLiteral("btnRedo"), tr("Redo"), false, this);
    btnSketchMode = makeButton(QStringLiteral("PropEditToggleButton"), {}, QStringLiteral("sketchmode_icon"),
        QStringLiteral("btnSketchMode"), tr("Sketch mode"), true, this);
    btnSearch = makeButton(QStringLiteral("PropEditToggleButton"), {}, QStringLiteral("search_icon"),
        QStringLiteral("btnSearch"), tr("Search controls"), true, this);
    btnView = makeButton(QStringLiteral("PropEditToggleButton"), {}, QStringLiteral("eye_icon"),
        QStringLiteral("btnView"), tr("View"), true, this);
    btnPreview = makeButton(QStringLiteral("PropEditIconButton"), {}, QStringLiteral("preview_icon"),
        QStringLiteral("btnPreview"), tr("Preview"), false, this);
    // Both stay disabled until enableUndoRedo reports that there is something to undo or redo.
    btnUndo->setEnabled(false);
    btnRedo->setEnabled(false);

    txtDocName = new QLineEdit(this);
    txtDocName->setObjectName(QStringLiteral("txtDocName"));
    txtDocName->setAccessibleName(tr("Document name"));
    txtDocName->setAlignment(Qt::AlignCenter);
    // Only a tap starts a rename: the field never takes the focus when the workspace shows, which would
    // select the name and send typing meant for the canvas into it.
    txtDocName->setFocusPolicy(Qt::ClickFocus);
    txtDocName->setFrame(false);
    txtDocName->setFont(AppSkin::font(Constants::INT_FONT_18));
    txtDocName->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; }"));
    auto* shadow = new QGraphicsDropShadowEffect(txtDocName);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(0, 0, 0, 102));
    txtDocName->setGraphicsEffect(shadow);
    // A widget drawn through an effect does not show its blinking text cursor on every platform: the name
    // loses its shadow while it is being typed.
    connect(qApp, &QApplication::focusChanged, shadow,
        [this, shadow](QWidget*, QWidget* now) { shadow->setEnabled(now != txtDocName); });
    connect(txtDocName, &QLineEdit::editingFinished, this, &MainMenu::commitName);

    connect(btnFileMenu, &AppSkinButton::clicked, this, &MainMenu::openFileMenu);
    connect(btnView, &AppSkinButton::clicked, this, &MainMenu::openViewMenu);
    connect(btnSearch, &AppSkinButton::clicked, this, &MainMenu::openSearch);
    connect(btnUndo, &AppSkinButton::clicked, this, &MainMenu::undoRequested);
    connect(btnRedo, &AppSkinButton::clicked, this, &MainMenu::redoRequested);
    connect(btnPreview, &AppSkinButton::clicked, this, &MainMenu::previewRequested);
    // Search cannot be used in sketch mode, so its button follows the mode at once, before the
    // workspace hears of the request.
    connect(btnSketchMode, &AppSkinButton::clicked, this, [this](bool on) {
        btnSearch->setEnabled(!on);
        Q_EMIT sketchModeRequested(on);
    });
    clear();
}

// addPopup moves the pop-ups out of this widget, to the overlay layer or the window, so Qt would
// not delete them as its children. The pointers are null for those already gone, and deleting null
// does nothing.
MainMenu::~MainMenu()
{
    delete uiFileMenu.data();
    delete uiViewHideMenu.data();
    delete uiSearch.data();
}

void MainMenu::setStorage(AIRWebController* controller)
{
    // May be null. A file menu receives the controller when it is created, so a change shows in
    // the next menu opened.
    storage = controller;
}

void MainMenu::setDocName(const QString& name)
{
    // The name is held as given, while the field shows the validated form. commitName therefore
    // validates the held name before it compares.
    strDocName = name;
    txtDocName->setText(name.isEmpty() ? QString() : ManageModel::instance().validateDocName(name));
    enforcePermissions();
}

// Gives an empty string while the document still has the default name, so callers can tell that it
// has not been named.
QString MainMenu::getDocName() const
{
    if (strDocName == QLatin1String(Constants::STR_DEFAULT_DOC_NAME))
        return {};
    return strDocName;
}

void MainMenu::enforcePermissions()
{
    // Editing needs both an open document and the permission for it. Owning the document is a
    // separate matter and governs only the name field.
    const bool edit = WFControlModel::instance().isDocOpen && ShellCommands::instance().isEditPermission();
    for (AppSkinButton* button : {btnUndo, btnRedo, btnSketchMode, btnSearch, btnView})
        button->setVisible(edit);
    if (uiFileMenu)
        uiFileMenu->enforcePermissions();
    txtDocName->setReadOnly(!isOwner());
    layoutBar();
}

void MainMenu::showDocMenu(bool shown)
{
    txtDocName->setVisible(shown);
    btnPreview->setVisible(shown);
    for (AppSkinButton* button : {btnUndo, btnRedo, btnSearch, btnView})
        button->setVisible(shown);
    if (uiFileMenu)
        uiFileMenu->showDocMenu(shown);
    // Has to come last: it sets the edit buttons again by permission, so they stay hidden in a
    // document that may only be viewed. The name and the preview button follow the argument alone.
    enforcePermissions();
}

void MainMenu::enableUndoRedo(bool canUndo, bool canRedo)
{
    btnUndo->setEnabled(canUndo);
    btnRedo->setEnabled(canRedo);
}

void MainMenu::resetSketchMode(bool sketchOn)
{
    // With its signals blocked, the button takes the given state without passing it on as a
    // request from the user.
    const QSignalBlocker blocker(btnSketchMode);
    btnSketchMode->setChecked(sketchOn);
    btnSearch->setEnabled(!sketchOn);
    if (sketchOn)
        openSearch(false);
}

void MainMenu::updatePageListSelection(bool shown)
{
    if (uiViewHideMenu)
        uiViewHideMenu->updatePageListSelection(shown);
}

void MainMenu::clear()
{
    setDocName({});
    showDocMenu(false);
}

// Pop-ups. They live in the window's overlay layer; a press outside closes them unless it lands on their
// own toggle, whose tap then closes them once.

void MainMenu::addPopup(QWidget* popup, AppSkinButton* toggle)
{
    // Without an overlay layer the pop-up becomes a plain child of the window, and no press
    // outside is watched for.
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) {
        popup->setParent(window());
        popup->show();
        return;
    }
    popup->setParent(layer);
    layer->addPopup(popup, OverlayLayer::Modality::NonModal);
    // While the toggle is held down the press is left to it: if the press closed the pop-up, the
    // click that follows would open it again. A press on the search box does not close the other
    // pop-ups either.
    const auto claimed = [this, popup, toggle] {
        return toggle->isDown() || (uiSearch && popup != uiSearch && uiSearch->underMouse());
    };
    // Closing goes through the open functions, which also release the toggle and clear the
    // pointer. A pop-up that is no longer the current one matches no branch and is left alone.
    layer->closeOnPressOutside(popup, popup, claimed, [this, popup] {
        if (popup == uiFileMenu)
            openFileMenu(false);
        else if (popup == uiViewHideMenu)
            openViewMenu(false);
        else if (popup == uiSearch)
            openSearch(false);
    });
}

void MainMenu::closePopup(QPointer<QWidget>& popup, AppSkinButton* toggle)
{
    // The toggle is released even when there is no pop-up. That matters when a click has checked
    // it but opening is then refused.
    const QSignalBlocker blocker(toggle);
    toggle->setChecked(false);
    if (!popup)
        return;
    QWidget* gone = popup;
    popup = nullptr;
    if (OverlayLayer* layer = OverlayLayer::of(gone))
        layer->removePopup(gone);
    gone->hide();
    // Often called from a signal of the pop-up itself, such as listClosed, so deleting it at once
    // would destroy the sender in the middle of its signal. It is hidden now and deleted from the
    // event loop.
    gone->deleteLater();
}

void MainMenu::openFileMenu(bool open)
{
    // The member is a QPointer to a different type than closePopup takes, so a local copy is
    // passed and the member is cleared by hand. The old menu goes in any case, so opening always
    // builds a new one.
    QPointer<QWidget> current = uiFileMenu.data();
    closePopup(current, btnFileMenu);
    uiFileMenu = nullptr;
    if (!open)
        return;
    // These calls cannot loop back here for ever, as each returns right after closing when its
    // argument is false.
    openSearch(false);
    openViewMenu(false);
    auto* menu = new FileMenu(storage, this);
    uiFileMenu = menu;
    connect(menu, &FileMenu::listClosed, this, [this] { openFileMenu(false); });
    connect(menu, &FileMenu::command, this, &MainMenu::fileCommand);
    {
        // closePopup has just released the toggle that the click had checked, so it is checked
        // again, silently.
        const QSignalBlocker blocker(btnFileMenu);
        btnFileMenu->setChecked(true);
    }
    addPopup(menu, btnFileMenu);
    placePopups();
}

void MainMenu::openViewMenu(bool open)
{
    QPointer<QWidget> current = uiViewHideMenu.data();
    closePopup(current, btnView);
    uiViewHideMenu = nullptr;
    if (!open)
        return;
    openSearch(false);
    openFileMenu(false);
    auto* menu = new MainMenuViewHide(this);
    uiViewHideMenu = menu;
    connect(menu, &MainMenuViewHide::rowToggled, this,
        [this](MainMenuViewHide::Row row, bool on) { Q_EMIT viewRowToggled(int(row), on); });
    connect(menu, &MainMenuViewHide::listClosed, this, [this] { openViewMenu(false); });
    // Sent when the menu already exists but is not yet placed, so a listener can set its rows, for
    // example through updatePageListSelection.
    Q_EMIT viewMenuOpened();
    {
        const QSignalBlocker blocker(btnView);
        btnView->setChecked(true);
    }
    addPopup(menu, btnView);
    placePopups();
}

void MainMenu::openSearch(bool open)
{
    // Takes the focus out of the box before the box goes away.
    if (uiSearch && uiSearch->isAncestorOf(QApplication::focusWidget()))
        QApplication::focusWidget()->clearFocus();
    QPointer<QWidget> current = uiSearch.data();
    closePopup(current, btnSearch);
    uiSearch = nullptr;
    // In sketch mode the button is disabled, so a request to open ends here with the old box
    // closed and the toggle released.
    if (!open || !btnSearch->isEnabled())
        return;
    openFileMenu(false);
    auto* box = new CustomSearch(this);
    uiSearch = box;
    box->setFixedWidth(Constants::INT_SEARCH_WIDTH);
    box->layoutBox();
    // The box is closed before the choice is announced. An empty label closes it without choosing
    // a control.
    connect(box, &CustomSearch::listItemClick, this, [this](const QString& label, const XmlNode&) {
        openSearch(false);
        if (!label.isEmpty())
            Q_EMIT controlChosen(label);
    });
    {
        const QSignalBlocker blocker(btnSearch);
        btnSearch->setChecked(true);
    }
    addPopup(box, btnSearch);
    placePopups();
    box->field()->setFocus();
}

void MainMenu::placePopups()
{
    // The positions are worked out in the bar's coordinates and mapped through the screen to the
    // pop-up's parent, so a pop-up needs its parent before this call.
    const qreal s = AppSkin::scale();
    const auto place = [this](QWidget* popup, QPoint at) {
        if (popup && popup->parentWidget())
            popup->move(popup->parentWidget()->mapFromGlobal(mapToGlobal(at)));
    };
    place(uiFileMenu, QPoint(int(2 * s), height() + int(2 * s)));
    // Aligned by the right edge. QRect::right() is one less than the true edge, hence the + 1: a
    // button at 700, 45 wide, ends at 745, so at scale 1 a menu 200 wide starts at 745 + 2 - 200 =
    // 547.
    if (uiViewHideMenu)
        place(uiViewHideMenu,
            QPoint(btnView->geometry().right() + 1 + int(2 * s) - uiViewHideMenu->width(), height() + int(2 * s)));
    if (uiSearch)
        place(uiSearch, QPoint(btnSearch->geometry().right() + 1 - uiSearch->width(), height() + int(2 * s)));
}

// The name field.

void MainMenu::commitName()
{
    if (waiting || txtDocName->isReadOnly())
        return;
    ManageModel& session = ManageModel::instance();
    // Compared in the form the field shows, so a name that validation altered does not count as a
    // change by the user.
    const QString current = strDocName.isEmpty() ? QString() : session.validateDocName(strDocName);
    const QString typed = txtDocName->text();
    // Return keeps the focus in the field, so give it up; when the focus left for another field, that one
    // has it now and must keep it.
    if (txtDocName->hasFocus())
        txtDocName->clearFocus();
    if (typed.isEmpty()) {
        UserAlertsController::instance().addNewTip(AlertKeys::EMPTY_DOC_NAME);
        txtDocName->setText(current);
        return;
    }
    if (typed == current) {
        txtDocName->setText(current);
        return;
    }
    if (WFControlModel::instance().isWebEnabled) {
        if (!isOwner()) {
            UserAlertsController::instance().addNewTip(AlertKeys::SHARED_DOC_RENAME);
            return;
        }
        waiting = true;
        pendingName = typed;
        // The request goes out from the progress bar's callback, and the answer comes back through
        // onlineRenameFinished. The typed name is captured by value to last until then.
        ShellCommands::instance().showProgressBar(tr("Renaming..."),
            [this, typed] { Q_EMIT onlineRenameRequested(ManageModel::instance().strDocId, typed); });
        return;
    }
    renameLocal(typed);
}

void MainMenu::renameLocal(const QString& typed)
{
    ManageModel& session = ManageModel::instance();
    // Refuses names that are no plain file name and those for which the storage controller gives
    // no package path.
    if (!isPlainFileName(typed) || (storage && !storage->packagePathFor(typed))) {
        UserAlertsController::instance().addNewTip(AlertKeys::RENAME_FAILURE);
        return;
    }
    const QString ownPackage = storage ? storage->currentFile() : QString();
    if (ownPackage.isEmpty() || !QFileInfo(ownPackage).isFile()) {
        // Never saved: the name waits for the first save, which must not replace another document.
        if (storage && storage->nameTakenByOther(typed)) {
            UserAlertsController::instance().addNewTip(AlertKeys::FILE_NAME_EXISTS);
            return;
        }
        session.strDocName = typed;
        strDocName = typed;
        layoutBar();
        return;
    }
    // The storage controller looks the package up by the held name first; when that names another package
    // than the open one (a document opened from elsewhere), it would move the wrong file.
    if (!session.strDocName.isEmpty() && storage->fileExists(session.strDocName)) {
        const std::optional<QString> listed = storage->packagePathFor(session.strDocName);
        // Canonical paths are compared so that links and relative parts do not make one file look
        // like two.
        if (!listed || QFileInfo(*listed).canonicalFilePath() != QFileInfo(ownPackage).canonicalFilePath()) {
            UserAlertsController::instance().addNewTip(AlertKeys::RENAME_FAILURE);
            return;
        }
    }
    waiting = true;
    pendingName = typed;
    // The connection is held in a shared pointer so that the lambda can end it on its first run;
    // otherwise it would also answer later renames, with an old name.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(storage, &AIRWebController::renameComplete, this, [this, once, typed](const QString& result) {
        disconnect(*once);
        finishRename(result == u"Success", typed, false);
    });
    // Started only after the connection is made, so a result reported during the call itself is
    // heard too.
    storage->renameLocalFile(typed);
}

void MainMenu::onlineRenameFinished(bool success)
{
    // The name is taken out first: finishing clears the pending one.
    if (waiting)
        finishRename(success, std::exchange(pendingName, {}), true);
}

void MainMenu::finishRename(bool success, const QString& typed, bool online)
{
    waiting = false;
    pendingName.clear();
    if (!success) {
        UserAlertsController::instance().addNewTip(AlertKeys::RENAME_FAILURE);
        return;
    }
    UserAlertsController::instance().addNewTip(AlertKeys::RENAME_SUCCESS);
    ManageModel& session = ManageModel::instance();
    // Online, the session still has the old name and takes the new one here. After a local rename
    // the name is read from the session as it stands.
    if (online)
        session.strDocName = typed;
    strDocName = session.strDocName;
    txtDocName->setText(session.validateDocName(strDocName));
    layoutBar();
}

// Layout.

void MainMenu::layoutBar()
{
    // The left group is placed from the left edge and the right group from the right edge inwards,
    // and the name gets what remains. Hidden buttons keep their places, so nothing shifts when
    // permissions change.
    const qreal s = AppSkin::scale();
    const int h = height();
    const int icon = Constants::INT_PROP_BUTTON_SIZE;
    btnFileMenu->setGeometry(0, 0, int(80 * s), h);
    btnUndo->setGeometry(int(std::floor(btnFileMenu->geometry().right() + 1 + 5 * s + 0.5)), 0, icon, h);
    btnRedo->setGeometry(btnUndo->geometry().right() + 1 + int(5 * s), 0, icon, h);
    btnPreview->setGeometry(width() - icon, 0, icon, h);
    const int toggle = int(45 * s);
    btnView->setGeometry(btnPreview->x() - int(10 * s) - toggle, 0, toggle, h);
    btnSearch->setGeometry(btnView->x() - int(10 * s) - toggle, 0, toggle, h);
    btnSketchMode->setGeometry(btnSearch->x() - int(10 * s) - toggle, 0, toggle, h);
    const int left = int(std::floor(btnRedo->geometry().right() + 1 + 10 * s + 0.5)) + int(5 * s);
    const int right = btnSketchMode->x() - int(5 * s);
    // An empty name gives the field the bar's full height, which leaves a larger area to tap.
    // Otherwise it is as high as its text plus a margin: 22 + 2 + 4 = 28 for a text height of 22
    // at scale 1.
    const int fieldHeight = txtDocName->text().isEmpty() ? h : txtDocName->fontMetrics().height() + int(2 * s) + 4;
    txtDocName->setGeometry(left, (h - fieldHeight) / 2, std::max(0, right - left), fieldHeight);
    // Open pop-ups hang from the buttons, so they have to move whenever the bar is laid out again.
    placePopups();
}

void MainMenu::resizeEvent(QResizeEvent*)
{
    layoutBar();
}

void MainMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height());
}
