#pragma once

#include "view/PageHost.h"

class Editor;

/// What the screen views ask of the canvas: the edit right, the open editing scopes and the selection. The
/// shell derives from it and adds what belongs to the shell (dialogs, preview, comments, the browser).
class EditorPageHost : public PageHost {
public:
    explicit EditorPageHost(Editor& editor);

    bool isEditPermission() const final;
    /// Opens a group or master instance for editing inside it, or closes it and every scope opened inside it.
    /// Opening needs the edit right.
    void updateScope(const XmlNode& groupElement, bool adding) final;
    void clearSelection() final;

protected:
    Editor& editor;
};
