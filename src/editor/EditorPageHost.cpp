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
    QStringList scopes = editor.openScopes();
    const QString id = groupElement ? groupElement.attribute(u"id") : QString();
    if (!groupElement) {
        scopes.clear();
    } else if (adding) {
        if (editor.host().isEditPermission() && !id.isEmpty() && !scopes.contains(id))
            scopes.append(id);
    } else if (const qsizetype at = scopes.indexOf(id); at >= 0) {
        scopes.erase(scopes.begin() + at, scopes.end());
    }
    editor.setOpenScopes(scopes);
    editor.clearSelection();
}

void EditorPageHost::clearSelection()
{
    editor.clearSelection();
}
