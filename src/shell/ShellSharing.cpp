#include "shell/ShellSharing.h"

#include "base/ManageModel.h"
#include "platform/Folders.h"
#include "shell/CreateLayout.h"
#include "shell/ScreenStack.h"
#include "storage/ValidateLogin.h"
#include "ui/share/DocShareView.h"
#include "ui/share/ShareConstants.h"

ShellSharing::ShellSharing(CreateLayout& layoutIn)
    : layout(layoutIn)
{
    ShareSettings::load(Folders::configFile());
    ManageModel::instance().setServerLink(&contactsLink);
    layout.screens().setFactory(ScreenKind::Share, [this] {
        auto* view = new DocShareView;
        connect(view, &DocShareView::closeRequested, this, [this] { layout.removeShareView(); });
        return view;
    });
    // The contact list belongs to one account: never show it to the next.
    ValidateLogin& account = ValidateLogin::instance();
    connect(&account, &ValidateLogin::logoutSuccess, this, [] { ManageModel::instance().xmlContacts.reset(); });
    connect(&account, &ValidateLogin::loginSuccess, this, [] { ManageModel::instance().xmlContacts.reset(); });
}

ShellSharing::~ShellSharing()
{
    if (Services::exists())
        ManageModel::instance().setServerLink(nullptr);
}

DocShareView* ShellSharing::shareView() const
{
    return qobject_cast<DocShareView*>(layout.screens().screen(ScreenKind::Share));
}

void ShellSharing::showShare(const QString& docId, const QString& docName)
{
    layout.createShareView();
    DocShareView* view = shareView();
    if (!view)
        return;
    view->removeMoreOptions();
    view->setDocId(docId);
    view->setDocName(docName);
}
