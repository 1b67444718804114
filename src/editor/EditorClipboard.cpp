/*
 * Holds the controls that were copied, cut or duplicated and hands them to the editor's edits as
 * new controls. Copying stores deep copies of the selected elements; pasting gives those stored
 * entries new ids and positions, picks a container from the current selection, then sends separate
 * copies to `addControls`. Because the entries themselves are moved, repeated pastes step onward
 * from the last one. `boolClearClipBoard` decides whether a paste also empties the clipboard, as
 * after a cut or a duplicate.
 */
#include "editor/EditorClipboard.h"

#include "base/GUID.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "editor/Editor.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"

namespace {

// Duplicate always places copies this far from the originals, in page units.
constexpr int kDuplicateOffset = 20;

// Groups and master instances count as one unit: their attributes are stripped differently, and
// their nested children are updated after a move.
bool isWhole(const XmlNode& element)
{
    return element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true";
}

// Takes the node by value yet changes the caller's element, since the copy is a handle to the same
// XML. Runs on copy and again on each paste, so an id set by the previous paste is not reused.
void strip(XmlNode entry)
{
    entry.removeAttribute(u"id");
    for (const char* name : {"createchildren", "linkedmastercreateid"})
        entry.removeAttribute(QString::fromLatin1(name));
    // Locks stay: a locked control is pasted locked.
    DataHelper::deleteControlAttributes(entry, !isWhole(entry), true, false, true, true);
}

/// A master instance is pasted only into a document that holds its master; elsewhere it would be invisible.
bool hasItsMaster(const XmlNode& entry)
{
    // An instance that names no master has nothing to look up and passes.
    if (entry.attribute(u"isMasterComponent") != u"true" || entry.attribute(u"masterid").isEmpty())
        return true;
    return bool(DataHelper::instance().getMasterComponentXML(entry.attribute(u"masterid"), false));
}

} // namespace

EditorClipboard::EditorClipboard(Editor& editorIn)
    : editor(editorIn)
    , intPasteOffset(kDuplicateOffset * ManageModel::instance().appScaleFactor)
{
}

void EditorClipboard::doCopy()
{
    if (!editor.host().isEditPermission() || editor.isTextEditInProgress())
        return;
    const QList<XmlNode> selected = editor.getSelectedAssetsXml();
    // Returning before the clear keeps the earlier clipboard contents when nothing is selected.
    if (selected.isEmpty())
        return;
    entries.clear();
    for (const XmlNode& element : selected) {
        if (!element)
            continue;
        XmlNode entry = element.deepCopy();
        strip(entry);
        entries.append(entry);
    }
    if (!entries.isEmpty()) {
        boolClearClipBoard = false;
        editor.host().enablePaste(true);
    }
}

void EditorClipboard::doCut()
{
    if (!editor.host().isEditPermission() || editor.getSelectedAssetsID().isEmpty())
        return;
    doCopy();
    editor.doDelete();
    // Must follow `doCopy`, which resets the flag to false; the next paste then empties the
    // clipboard.
    boolClearClipBoard = true;
}

void EditorClipboard::doPaste()
{
    if (!editor.host().isEditPermission() || editor.isTextEditInProgress())
        return;
    paste(false);
}

void EditorClipboard::doDuplicate()
{
    if (!editor.host().isEditPermission())
        return;
    intPasteOffset = kDuplicateOffset;
    doCopy();
    boolClearClipBoard = true;
    paste(true);
}

void EditorClipboard::clearClipBoard()
{
    entries.clear();
    boolClearClipBoard = true;
    editor.host().enablePaste(false);
}

// Prepares the stored entries in place, then adds copies of them. With an offset of 40, a control
// copied at x = 100 lands at 140 on the first paste and at 180 on the second, as long as no
// container is targeted.
void EditorClipboard::paste(bool duplicate)
{
    for (XmlNode& entry : entries) {
        strip(entry);
        entry.setAttribute(QStringLiteral("id"), GUID::create());
        XmlNode transform = entry.firstElement(u"transform");
        if (transform && transform.hasAttribute(u"x") && transform.hasAttribute(u"y")) {
            for (const char* axis : {"x", "y"}) {
                const QString name = QString::fromLatin1(axis);
                const double moved = Numbers::parse(transform.attribute(name)) + intPasteOffset;
                transform.setAttribute(name, Numbers::format(Numbers::round(moved)));
            }
        }
        if (isWhole(entry))
            DataHelper::updateNestedChildrenPositionBasedOnGroup(entry);
    }
    // Has to run before the copies are made, because it writes the parent and, for a paste into a
    // container, the position into the entries.
    const std::optional<ContainerTarget> container = entries.isEmpty() ? std::nullopt : targetContainer(duplicate);
    QList<XmlNode> copies;
    for (const XmlNode& entry : entries) {
        if (hasItsMaster(entry))
            copies.append(entry.deepCopy());
    }
    QList<XmlNode> fresh;
    for (const XmlNode& entry : entries)
        fresh.append(entry.deepCopy());
    entries = fresh;
    // The copies are already detached from the entries, so emptying the clipboard here does not
    // affect what is added below.
    if (boolClearClipBoard)
        clearClipBoard();
    if (!copies.isEmpty() && editor.edits())
        editor.edits()->addControls(editor.currentPageNumber(), copies, container, editor.strNestedScopeID());
}

// Uses the container only when exactly one control is selected; with none or several the entries
// go to the top level. A duplicate of a container lands beside it, in its parent if it has one,
// not inside it.
std::optional<ContainerTarget> EditorClipboard::targetContainer(bool duplicate)
{
    const QList<XmlNode> selected = editor.getSelectedAssetsXml();
    QString containerId;
    if (editor.pageView() && selected.size() == 1 && selected.first()) {
        const XmlNode element = selected.first();
        const bool nested = WFControlModel::isParentContainer(element);
        const bool isContainer = element.attribute(u"isContainer") == u"true";
        // A paste goes into the selected container itself, also when that one lies in another container.
        if (isContainer && !duplicate)
            containerId = element.attribute(u"id");
        else if (nested)
            containerId = element.attribute(u"parentID");
    }
    if (containerId.isEmpty()) {
        for (XmlNode& entry : entries)
            entry.removeAttribute(u"isInnerComponent");
        return std::nullopt;
    }
    ContainerTarget target{containerId, -1, true};
    for (XmlNode& entry : entries) {
        XmlNode transform = entry.firstElement(u"transform");
        // Pasted entries start at the offset from the container's corner, since their old
        // coordinates belonged to another parent. Duplicates keep the shifted position, which is
        // already relative to the same container.
        if (!duplicate && transform && transform.hasAttribute(u"x") && transform.hasAttribute(u"y")) {
            transform.setAttribute(QStringLiteral("x"), Numbers::format(intPasteOffset));
            transform.setAttribute(QStringLiteral("y"), Numbers::format(intPasteOffset));
        }
        entry.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
        entry.setAttribute(QStringLiteral("parentID"), containerId);
    }
    const QList<UIComponent*> views = editor.controlViewsById({containerId});
    // For a list the target also carries its selected index; other containers keep -1.
    if (auto* list = views.isEmpty() ? nullptr : dynamic_cast<IListControl*>(views.first()))
        target.index = list->selectedIndex();
    return target;
}
