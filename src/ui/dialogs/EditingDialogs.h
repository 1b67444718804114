#pragma once

#include <QString>

#include <functional>

class ShellCommands;
class UIComponent;

/// The openers of the editing dialogs, run by the screen controller: each ends the notification on screen,
/// builds its dialog, gives it its inputs and hands it to the dialog host at its size, which closes the
/// dialog open before. What the dialog does with the choice is its own.
namespace EditingDialogs {

/// The picture chooser, 770 x 415 units, for the control with that id or, with none, for the background of
/// the property panel's targets.
void showImagePopup(ShellCommands& shell, const QString& targetName);
/// The icon library for an icon control, 700 x 350 units; without a control nothing opens.
void showIconPopup(ShellCommands& shell, UIComponent* iconControl);
/// The icon library without sizes, 700 x 350 units; the callback receives the chosen icon id.
void showPrePostIconPopup(ShellCommands& shell, std::function<void(const QString& iconId)> callback);

/// The stored versions of a screen over the whole stage; an empty id opens nothing.
void showRevisions(ShellCommands& shell, const QString& pageId);
/// The help on the text markup, 460 x 316 units.
void showWikiTextHelp(ShellCommands& shell);
/// The crop of the editor's first selected control, 620 x 430 units, when it is an "Image" with a picture;
/// otherwise nothing opens.
void menu_ImageCrop(ShellCommands& shell);

} // namespace EditingDialogs
