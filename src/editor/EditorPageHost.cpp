/*
 * Passes the screen views' questions and requests straight to the editor, which is held by
 * reference and so must outlive this object.
 */
#include "editor/EditorPageHost.h"

#include "editor/Editor.h"

EditorPageHost::EditorPageHost(Editor& editorIn)
    : editor(editorIn)
{
}

bool EditorPageHost::isEditPermission() const
{
    return editor.host().isEditPermission();
}

void EditorPageHost::updateScope(const XmlNode& groupElement, bool adding)
{
    editor.updateScope(groupElement, adding);
}

void EditorPageHost::clearSelection()
{
    editor.clearSelection();
}
