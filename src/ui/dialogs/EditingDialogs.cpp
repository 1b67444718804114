/*
 * Opens the editing dialogs through the shell, which takes each new dialog with its size. Openers
 * that may have nothing to show check this before closePopup(), so an early return leaves the open
 * popup in place, although operationComplete() has already run. Inputs are set before setPopup(),
 * except in showRevisions(), where the page id follows it.
 */
#include "ui/dialogs/EditingDialogs.h"

#include "components/UserAlertsController.h"
#include "controls/media/ImageKinds.h"
#include "editor/Editor.h"
#include "ui/dialogs/PopupIcons.h"
#include "ui/dialogs/PopupImageCrop.h"
#include "ui/dialogs/PopupImages.h"
#include "ui/dialogs/PopupRevisions.h"
#include "ui/dialogs/PopupWikiTextFormatHelp.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

namespace EditingDialogs {

void showImagePopup(ShellCommands& shell, const QString& targetName)
{
    shell.closePopup();
    shell.operationComplete();
    auto* dialog = new PopupImages;
    dialog->strTargetName = targetName;
    // With a target name the panel's targets are not consulted; without one, their ids are copied
    // as they stand at opening.
    if (targetName.isEmpty()) {
        if (const Properties* panel = Properties::instance())
            dialog->arrTargetsID = panel->arrTargetsID;
    }
    shell.setPopup(dialog, 770, 415);
}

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
    // Calling an empty std::function would throw, so it is not connected. With the dialog as
    // context, the connection ends with the dialog.
    if (callback)
        QObject::connect(dialog, &PopupIcons::iconChosen, dialog, std::move(callback));
    shell.setPopup(dialog, 700, 350);
}

void showRevisions(ShellCommands& shell, const QString& pageId)
{
    shell.operationComplete();
    if (pageId.isEmpty())
        return;
    UserAlertsController::instance().releaseShow();
    shell.closePopup();
    auto* dialog = new PopupRevisions;
    // Connected before setPageID(), so that a failure from that call on reaches the shell. The
    // lambda holds the shell by reference, so the shell must outlive the dialog.
    QObject::connect(dialog, &PopupRevisions::requestFailed, dialog,
        [&shell](const RequestResult& result) { shell.checkValidateResponse(result); });
    const QRect stage = shell.rectStage();
    shell.setPopup(dialog, stage.width(), stage.height(), QPoint(0, 0), false);
    dialog->setPageID(pageId);
}

void showWikiTextHelp(ShellCommands& shell)
{
    shell.closePopup();
    shell.operationComplete();
    UserAlertsController::instance().releaseShow();
    shell.setPopup(new PopupWikiTextFormatHelp, 460, 316);
}

void menu_ImageCrop(ShellCommands& shell)
{
    shell.operationComplete();
    UserAlertsController::instance().releaseShow();
    const QList<UIComponent*> selected = Editor::instance().getSelectedAssets();
    // The cast gives null for a control of another type, so the test below covers that case as
    // well as an empty selection.
    auto* image = selected.isEmpty() ? nullptr : qobject_cast<WFImage*>(selected.first());
    if (!image || image->source().isNull())
        return;
    shell.closePopup();
    auto* dialog = new PopupImageCrop;
    dialog->arrTargetsID = {image->id()};
    dialog->setBmpSource(image->source());
    dialog->setRectClip(image->rectClip());
    shell.setPopup(dialog, 620, 430);
}

} // namespace EditingDialogs
