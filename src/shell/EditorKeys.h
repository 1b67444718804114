#pragma once

class NormalView;

/// Gives the editing workspace the desktop's standard editing keys: undo, redo, cut, copy, paste, delete and
/// select all run the commands of the menu bar's and the edit toolbar's buttons, as a tap on the button would,
/// while the editor is the screen in front and no text field has the keyboard.
void installEditorKeys(NormalView& workspace);
