#pragma once

#include <QString>

#include <functional>

class ShellCommands;
class UIComponent;

/// The openers of the editing dialogs, run by the screen controller: each ends the notification on screen,
/// builds its dialog, gives it its inputs and hands it to the dialog host at its size, which closes the
/// dialog open before. What the dialog does with the choice is its own.
namespace EditingDialogs {

/// The icon library for an icon control, 700 x 350 units; without a control nothing opens.
void showIconPopup(ShellCommands& shell, UIComponent* iconControl);
/// The icon library without sizes, 700 x 350 units; the callback receives the chosen icon id.
void showPrePostIconPopup(ShellCommands& shell, std::function<void(const QString& iconId)> callback);

} // namespace EditingDialogs
