/*
 * Builds the File menu and the view menu from two constant tables and reports choices through
 * signals. A File row passes on its FileCommand, a view row its table position and new checked
 * state, and both emit listClosed. enforcePermissions works out from the document, the session and
 * the rights which File rows show, so it has to run again after a change in them. Both menus lay
 * out their rows with stackRows, which also sets the menu's height.
 */
#include "ui/workspace/WorkspaceMenus.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "model/WFControlModel.h"
#include "storage/AIRWebController.h"
#include "storage/DocPermissionEnforcer.h"
#include "ui/ShellCommands.h"

namespace {

struct FileRow {
    FileCommand command;
    const char* label;
    const char* picture;
    const char* name;
};

constexpr FileRow kFileRows[] = {
    {FileCommand::New, "New", "filemenu_new", "btnNew"},
    {FileCommand::Save, "Save", "save_icon", "btnSave"},
    {FileCommand::SaveAs, "Save As", "saveas_icon", "btnSaveAs"},
    {FileCommand::SaveOnline, "Save Online", "menu_save_web", "btnSaveOnline"},
    {FileCommand::Share, "Share", "share_icon", "btnShare"},
    {FileCommand::PurgeRevisions, "Purge Revisions", "purge_icon", "btnPurgeRevisions"},
    {FileCommand::Import, "Import", "import_icon", "btnImport"},
    {FileCommand::Export, "Export", "export_icon", "btnExport"},
    {FileCommand::Close, "Close", "app_close", "btnClose"},
    {FileCommand::Help, "Help", "menu_help", "btnHelp"},
};

struct ViewRow {
    const char* label;
    const char* picture;
    const char* name;
};

// The order matters: a row's position is cast to Row when it is clicked, so this table and that
// enum have to change together.
constexpr ViewRow kViewRows[] = {
    {"Grid", "grid_icon", "btnGrid"},
    {"Markups", "preview_markup", "btnMarkups"},
    {"Screens", "preview_screen", "btnScreens"},
    {"Components", "preview_components", "btnComponents"},
    {"Properties", "prop_edit_customize", "btnProperties"},
    {"Properties Toolbar", "prop_edit_proptoolbar", "btnPropertiesToolbar"},
    {"Help", "gesturehelp_icon", "btnGestureHelp"},
};

AppSkinButton* makeRow(const QString& style, const char* label, const char* picture, const char* name, QWidget* parent)
{
    auto* button = new AppSkinButton(style, QString::fromUtf8(label), parent);
    button->setIconName(QString::fromUtf8(picture));
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(QString::fromUtf8(label));
    button->setStyles({.backgroundColor = QColor::fromRgb(0x5A94DF), .backgroundAlpha = 0});
    button->setFixedHeight(Constants::INT_PROP_BUTTON_SIZE);
    return button;
}

// Places the shown rows below one another and fits the menu's height to them. With scale 1, rows
// 40 high and bottomPad 2, two rows start at y 1 and 42, and the height is 83 - 1 + 2 = 84. The
// result does not depend on the present height, so calling this from a resize event settles.
void stackRows(const QList<AppSkinButton*>& rows, QWidget* menu, qreal bottomPad)
{
    const qreal s = AppSkin::scale();
    const int border = int(3 * s);
    int y = int(1 * s);
    for (AppSkinButton* button : rows) {
        // isHidden asks for the row's own flag; isVisible would be false for every row while the
        // menu itself is not shown.
        if (button->isHidden())
            continue;
        button->setGeometry(border, y, menu->width() - 2 * border, Constants::INT_PROP_BUTTON_SIZE);
        y += button->height() + int(1 * s);
    }
    menu->setFixedHeight(y - int(1 * s) + int(bottomPad * s));
}

} // namespace

FileMenu::FileMenu(AIRWebController* storage, QWidget* parent)
    : WorkspacePopup(parent)
    , storage(storage)
{
    setObjectName(QStringLiteral("uiFileMenu"));
    for (const FileRow& each : kFileRows) {
        AppSkinButton* button = makeRow(QStringLiteral("IconLabelButton"), each.label, each.picture, each.name, this);
        rows.append({each.command, button});
        connect(button, &AppSkinButton::clicked, this, [this, command = each.command] {
            // The list closes before the command goes out. The captured command hides the signal
            // of the same name, hence this-> below.
            Q_EMIT listClosed();
            Q_EMIT this->command(command);
        });
    }
    enforcePermissions();
}

// Gives null for a command without a table row. enforcePermissions uses the result unchecked, so
// the commands it names have to stay in kFileRows.
AppSkinButton* FileMenu::row(FileCommand command) const
{
    for (const auto& [each, button] : rows)
        if (each == command)
            return button;
    return nullptr;
}

QList<FileCommand> FileMenu::shownCommands() const
{
    QList<FileCommand> shown;
    for (const auto& [each, button] : rows)
        if (!button->isHidden())
            shown.append(each);
    return shown;
}

void FileMenu::enforcePermissions()
{
    const WFControlModel& doc = WFControlModel::instance();
    const ManageModel& session = ManageModel::instance();
    const DocPermissionEnforcer& rights = DocPermissionEnforcer::instance();
    const bool open = doc.isDocOpen;
    const bool edit = ShellCommands::instance().isEditPermission();
    const bool online = doc.isWebEnabled;
    // A document that is not online counts as owned and clonable; for an online one the rights
    // decide, and SaveAs needs either of them.
    const bool owner = !online || rights.isOwner;
    const bool clone = !online || rights.isClone;
    const bool access = storage && storage->boolAccessWeb();
    const bool net = session.isNetStatus;
    const bool named = ShellCommands::instance().isDocNameValid();
    row(FileCommand::Save)->setVisible(open && edit);
    row(FileCommand::SaveAs)->setVisible(open && (owner || clone));
    row(FileCommand::SaveOnline)->setVisible(open && edit && !online);
    row(FileCommand::Share)->setVisible(open && edit && access && online && net);
    row(FileCommand::PurgeRevisions)->setVisible(open && online && owner && named && access && net);
    row(FileCommand::Import)->setVisible(true);
    // The last matching check sets the width. An open, editable local document shows SaveAs and
    // SaveOnline and gets 120; an online one that shows PurgeRevisions gets 150.
    int units = 100;
    if (!row(FileCommand::SaveAs)->isHidden())
        units = 110;
    if (!row(FileCommand::SaveOnline)->isHidden())
        units = 120;
    if (!row(FileCommand::PurgeRevisions)->isHidden())
        units = 150;
    setFixedWidth(int(AppSkin::units(units)));
    // Needed even when the width stays the same, because a change of visible rows alone brings no
    // resize event.
    layoutRows();
}

void FileMenu::showDocMenu(bool shown)
{
    for (FileCommand each : {FileCommand::Save, FileCommand::Share, FileCommand::SaveOnline})
        row(each)->setVisible(shown);
    enforcePermissions();
}

void FileMenu::layoutRows()
{
    QList<AppSkinButton*> buttons;
    for (const auto& each : rows)
        buttons.append(each.second);
    stackRows(buttons, this, 2);
}

void FileMenu::resizeEvent(QResizeEvent*)
{
    layoutRows();
}

MainMenuViewHide::MainMenuViewHide(QWidget* parent)
    : WorkspacePopup(parent)
{
    setObjectName(QStringLiteral("uiViewHideMenu"));
    setFixedWidth(Constants::INT_MENU_VIEWHIDE_WIDTH);
    for (int i = 0; i < int(std::size(kViewRows)); ++i) {
        const ViewRow& each = kViewRows[i];
        AppSkinButton* button
            = makeRow(QStringLiteral("MenuIconLabelToggle"), each.label, each.picture, each.name, this);
        button->setCheckable(true);
        rows.append(button);
        connect(button, &AppSkinButton::clicked, this, [this, i](bool checked) {
            Q_EMIT rowToggled(Row(i), checked);
            Q_EMIT listClosed();
        });
    }
    stackRows(rows, this, 1);
}

void MainMenuViewHide::updatePageListSelection(bool shown)
{
    AppSkinButton* screens = row(Row::Screens);
    // setChecked emits toggled; blocking it keeps an update from outside from looking like the
    // user's choice.
    const QSignalBlocker blocker(screens);
    screens->setChecked(shown);
}

void MainMenuViewHide::resizeEvent(QResizeEvent*)
{
    stackRows(rows, this, 1);
}
