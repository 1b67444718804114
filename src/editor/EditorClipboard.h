#pragma once

#include "base/XmlNode.h"
#include "editor/EditorHost.h"

#include <QList>

#include <optional>

class Editor;

/// The canvas's own clipboard: copies of control elements, stripped of what ties them to their place, pasted
/// as new controls each a paste offset further right and down. It belongs to the canvas, not to a document.
class EditorClipboard {
public:
    explicit EditorClipboard(Editor& editor);

    void doCopy();
    void doCut();
    void doPaste();
    void doDuplicate();
    void clearClipBoard();

    bool isEmpty() const { return entries.isEmpty(); }
    int pasteOffset() const { return intPasteOffset; }

private:
    void paste(bool duplicate);
    std::optional<ContainerTarget> targetContainer(bool duplicate);

    Editor& editor;
    QList<XmlNode> entries;
    bool boolClearClipBoard = false;
    int intPasteOffset;
};
