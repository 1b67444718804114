#pragma once

#include "components/PopupDialog.h"
#include "ui/dialogs/EditingDialogs.h"
#include "ui/ShellCommands.h"

#include <QPointer>
#include <QSizeF>
#include <QStringList>

#include <memory>

/// A screen controller that keeps the dialog it is given and runs busy-overlay tasks at once.
class ShellStandIn final : public ShellCommands {
public:
    ShellStandIn() { install(this); }
    ~ShellStandIn() override { install(nullptr); }

    void setPopup(PopupDialog* dialog, double width, double height, std::optional<QPoint>, bool) override
    {
        popupSize = QSizeF(width, height);
        popup.reset(dialog);
        QObject::connect(dialog, &PopupDialog::closed, dialog, [this] { closePopup(); });
    }
    void closePopup() override
    {
        if (!popup)
            return;
        popup->closePopup();
        popup.release()->deleteLater();
    }
    bool isPopupOpen() const override { return popup != nullptr; }
    void resizePopup() override { }
    void showProgressBar(const QString& message, std::function<void()> task) override
    {
        busyMessages.append(message);
        if (task)
            task();
    }
    void hideProgressBar() override { }
    bool isEditPermission() const override { return true; }
    bool isDocNameValid() const override { return true; }
    QRect rectStage() const override { return {0, 0, 800, 600}; }
    void operationComplete(bool) override { }
    void enforcePermissions() override { }
    void updateDocName() override { }
    void showUserAlert(const QString& type, const QString&) override { alerts.append(type); }
    bool checkValidateResponse(const QString&, const QString&) override { return false; }
    void showShare(const QString&, const QString&) override { }
    void logoutUser() override { }
    void createHelpView() override { }
    void showIconPopup(UIComponent* iconControl) override
    {
        if (opensIconLibrary)
            EditingDialogs::showIconPopup(*this, iconControl);
    }
    void showPrePostIconPopup(std::function<void(const QString& iconId)> callback) override
    {
        if (opensIconLibrary)
            EditingDialogs::showPrePostIconPopup(*this, std::move(callback));
    }

    /// Whether the icon library opens, as the real one, into `popup`.
    bool opensIconLibrary = false;

    std::unique_ptr<PopupDialog> popup;
    /// The size the last dialog was opened with, in units.
    QSizeF popupSize;
    /// The busy overlay's messages and the notifications' keys, in the order asked for.
    QStringList busyMessages;
    QStringList alerts;
};
