// What the Actions menu of the document list does to the selected document: share, delete and rename.

#include "model/vocab/AlertKeys.h"
#include "ui/browser/DocListView.h"

#include "base/ManageModel.h"
#include "components/UserAlertsController.h"
#include "storage/AIRWebController.h"
#include "ui/browser/DocListCommands.h"
#include "ui/popups/PopupNameEditor.h"
#include "ui/ShellCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

void tip(const QString& key)
{
    UserAlertsController::instance().addNewTip(key);
}

void dropFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

/// Whether the signed-in user, if any, wrote the document of `row`; a document shared by someone else is
/// refused with the tip `refusal`.
bool isOwnedBySignedInUser(const XmlNode& row, const QString& refusal)
{
    const ManageModel& session = ManageModel::instance();
    if (!session.strUserName.isEmpty() && session.strUserName != row.attribute(u"author")) {
        tip(refusal);
        return false;
    }
    return true;
}

} // namespace

void DocListView::runAction(const QString& menuName)
{
    hideDropdowns();
    if (menuName.isEmpty())
        return;
    if (selected.isNull()) {
        tip(AlertKeys::SELECT_DOC);
        return;
    }
    ManageModel& session = ManageModel::instance();
    session.strDocId = selected.attribute(u"id");
    if (menuName == ACTION_SHARE) {
        if (DocListCommands::instance().share)
            DocListCommands::instance().share(
                session.strDocId, selected.attribute(u"name"), session.strUserName == selected.attribute(u"author"));
    } else if (menuName == ACTION_DELETE) {
        deleteDoc(selected);
    } else if (menuName == ACTION_RENAME) {
        renameDoc(selected);
    }
}

void DocListView::deleteDoc(const XmlNode& row)
{
    if (!isOwnedBySignedInUser(row, AlertKeys::SHARED_DOC_DELETE))
        return;
    DocListCommands& commands = DocListCommands::instance();
    if (isOnlineList() && commands.hasAccessWeb()) {
        if (!commands.deleteOnline)
            return;
        const QString id = row.attribute(u"id");
        QPointer<DocListView> self(this);
        ShellCommands::instance().showProgressBar(tr("Deleting..."), [self, &commands, id] {
            commands.deleteOnline(id, [self](bool ok) {
                tip(ok ? AlertKeys::DELETE_SUCCESS : AlertKeys::DELETE_FAILED);
                if (ok && self)
                    self->listAgainInShownOrder();
            });
        });
        return;
    }
    const QString path = QUrl(row.attribute(u"path")).toLocalFile();
    if (!QFileInfo::exists(path))
        return;
    tip(storage().deleteLocalFile(row.attribute(u"name")) ? AlertKeys::DELETE_SUCCESS : AlertKeys::DELETE_FAILED);
    openRecentDocsList();
}

void DocListView::renameDoc(const XmlNode& row)
{
    if (!isOwnedBySignedInUser(row, AlertKeys::SHARED_DOC_RENAME))
        return;
    ShellCommands& shell = ShellCommands::instance();
    shell.operationComplete();
    auto* editor = new PopupNameEditor;
    QPointer<DocListView> self(this);
    editor->setData(UserAlertsController::instance().getAlertMessage(AlertKeys::RENAME_DOC_HEAD), {}, {}, true,
        [self](const std::optional<QString>& text) {
            if (self)
                self->renameEntered(text);
        });
    const QRect stage = shell.rectStage();
    shell.setPopup(editor, stage.width(), stage.height(), QPoint(0, 0), false);
}

void DocListView::renameEntered(const std::optional<QString>& text)
{
    ShellCommands::instance().operationComplete();
    if (!text)
        return;
    if (text->isEmpty()) {
        tip(AlertKeys::EMPTY_DOC_NAME);
        dropFocus();
        return;
    }
    DocListCommands& commands = DocListCommands::instance();
    const QString& newName = *text;
    if (isOnlineList() && commands.hasAccessWeb()) {
        if (!commands.renameOnline)
            return;
        const QString id = ManageModel::instance().strDocId;
        QPointer<DocListView> self(this);
        ShellCommands::instance().showProgressBar(tr("Renaming..."), [self, &commands, id, newName] {
            commands.renameOnline(id, newName, [self](bool ok) {
                tip(ok ? AlertKeys::RENAME_SUCCESS : AlertKeys::RENAME_FAILURE);
                if (ok && self)
                    self->listAgainInShownOrder();
            });
        });
        return;
    }
    // A document whose file went in the meantime has nothing to rename.
    if (!selected.isNull() && !QFileInfo::exists(QUrl(selected.attribute(u"path")).toLocalFile()))
        return;
    disconnect(renameListener);
    renameListener = connect(&storage(), &AIRWebController::renameComplete, this, [this](const QString& result) {
        disconnect(renameListener);
        tip(result == QLatin1String("Success") ? AlertKeys::RENAME_SUCCESS : AlertKeys::RENAME_FAILURE);
        openRecentDocsList();
    });
    storage().renameLocalFile(newName);
}
