#include "ui/dialogs/EditingDialogs.h"

#include "ui/dialogs/PopupIcons.h"
#include "ui/ShellCommands.h"

namespace EditingDialogs {

void showIconPopup(ShellCommands& shell, UIComponent* iconControl)
{
    shell.operationComplete();
    if (!iconControl)
        return;
    shell.closePopup();
    auto* dialog = new PopupIcons;
    dialog->setIconControl(iconControl);
    shell.setPopup(dialog, 700, 350);
}

void showPrePostIconPopup(ShellCommands& shell, std::function<void(const QString& iconId)> callback)
{
    shell.closePopup();
    shell.operationComplete();
    auto* dialog = new PopupIcons;
    dialog->setSizeRequired(false);
    if (callback)
        QObject::connect(dialog, &PopupIcons::iconChosen, dialog, std::move(callback));
    shell.setPopup(dialog, 700, 350);
}

} // namespace EditingDialogs
