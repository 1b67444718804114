#pragma once

#include "storage/RequestResult.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class PopupDialog;
class Services;
class UIComponent;

/// What panels, menus, dialogs and screens ask of the screen controller, which lives above them: dialogs,
/// the busy overlay, permissions, notifications and the shared commands. The shell implements it and
/// installs itself; `instance()` answers the running application's.
class ShellCommands {
public:
    static ShellCommands& instance();

    // Dialogs and the busy overlay.
    /// Sizes (units times the scale factor when `scale` is set), places and fades in a dialog; it replaces the
    /// open one.
    virtual void setPopup(PopupDialog* dialog, double width, double height,
        std::optional<QPoint> position = std::nullopt, bool scale = true)
        = 0;
    virtual void closePopup() = 0;
    virtual bool isPopupOpen() const = 0;
    virtual void resizePopup() = 0;
    /// Blocks input behind the busy overlay with a message; a given task runs 200 ms later.
    virtual void showProgressBar(const QString& message = {}, std::function<void()> task = {}) = 0;
    virtual void hideProgressBar() = 0;

    // Queries.
    virtual bool isEditPermission() const = 0;
    virtual bool isDocNameValid() const = 0;
    /// The rectangle of the stage, from (0, 0); pop-ups keep inside it.
    virtual QRect rectStage() const = 0;

    // Commands.
    /// Every command and operation calls it first.
    virtual void operationComplete(bool release = true) = 0;
    virtual void enforcePermissions() = 0;
    virtual void updateDocName() = 0;
    /// Hides the busy overlay and shows the notification of the key (or with that title) and message.
    virtual void showUserAlert(const QString& type, const QString& message) = 0;
    /// Maps a failed server reply (its type and message) to a notification; true when one was shown.
    virtual bool checkValidateResponse(const QString& type, const QString& message) = 0;
    bool checkValidateResponse(const RequestResult& failure)
    {
        return checkValidateResponse(failure.type, failure.message);
    }
    virtual void showShare(const QString& docId, const QString& docName) = 0;
    virtual void logoutUser() = 0;
    virtual void createHelpView() = 0;

    // Editing dialogs. Each opener runs `operationComplete` and replaces the open dialog. The dialog applies
    // the user's choice itself, as one undoable operation, or hands it to the callback, and then closes.
    // Without a shell that opens dialogs (a test's stand-in) they do nothing.
    /// The picture chooser: the chosen picture goes to the control with that id or, with an empty id, becomes
    /// the background picture of the property panel's targets (the selected screen).
    virtual void showImagePopup(const QString& targetName);
    /// The icon library for the view of an icon control: the choice becomes its "icon" and "iconSize".
    /// Without a view nothing opens.
    virtual void showIconPopup(UIComponent* iconControl);
    /// The icon library without sizes: `callback` receives the chosen icon id ("HomeIcon"), once, on a choice.
    virtual void showPrePostIconPopup(std::function<void(const QString& iconId)> callback);
    /// The stored versions of the screen with that id, with Revert; an empty id opens nothing.
    virtual void showRevisions(const QString& pageId);
    /// The help on the wiki-style markup of control texts.
    virtual void showWikiTextHelp();
    /// The crop of the first selected control, when it is an "Image" with a picture; otherwise nothing opens.
    virtual void menu_ImageCrop();

protected:
    ShellCommands() = default;
    virtual ~ShellCommands() = default;
    /// The shell makes itself the one that `instance()` answers.
    static void install(ShellCommands* commands);
};
