#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QString>

#include <optional>

/// One row of the actions table. The empty row means "no action".
struct ActionTableRow {
    QString data; ///< the kind: "messageAlert", "openUrl", "navigateTo", "pagePopup" or "lastViewedScreen"
    QString label; ///< the entry in the list of the "Actions" dialog
    QString shortLabel; ///< the start of the action summary in an Events row

    bool isEmpty() const { return data.isEmpty() && label.isEmpty() && shortLabel.isEmpty(); }
    friend bool operator==(const ActionTableRow&, const ActionTableRow&) = default;
};

/// A preview action to run, as a tapped control reports it.
struct ActionClickData {
    QString actionType; ///< the kind
    /// The text of the attribute named by the kind: a screen id, the message, the web address, or "true".
    QString value;
    /// For "messageAlert" only: the title, empty when the item has none.
    QString messageAlertTitle;

    friend bool operator==(const ActionClickData&, const ActionClickData&) = default;
};

/// A screen that an action can lead to.
struct ScreenListEntry {
    int index = -1; ///< position among the document's screens
    QString data; ///< the screen id
    QString label; ///< the screen name

    friend bool operator==(const ScreenListEntry&, const ScreenListEntry&) = default;
};

/// Reads, lists and removes the preview actions stored on data items.
///
/// An action is a set of attributes on a data item: item 0 of a plain control, the row's own item of a list
/// control. The functions take a list of items, as a rule holding one: an attribute is present when any item
/// carries it, and its value is the items' texts joined in order. Only kinds with a row in the actions table
/// count as actions; the other kinds that documents may hold ("showControl", "scenarios" ...) still take their
/// place in the order in which the kind is decided, and are removed with the rest.
class ActionUtil final {
public:
    ActionUtil() = delete;

    /// Whether an item of the list carries the attribute, whatever its value.
    static bool hasActionProperty(const QList<XmlNode>& items, const QString& name);

    /// The actions-table row of the items' action, or the empty row. `actions` is the table's root; a null
    /// table gives no action.
    static ActionTableRow getActionType(const QList<XmlNode>& items, const XmlNode& actions);
    static bool hasValidAction(const QList<XmlNode>& items, const XmlNode& actions);
    /// What a tap on the items runs, or nothing when they carry no action.
    static std::optional<ActionClickData> getActionValue(const QList<XmlNode>& items, const XmlNode& actions);

    /// Removes every action attribute and every `scenarios` child from the items in place. Callers clean a copy
    /// of the live item and hand it to the action-change operation.
    static void deleteAllActions(const QList<XmlNode>& items);

    /// One row per `action` of the table, in table order; empty for a null table.
    static QList<ActionTableRow> getActionsList(const XmlNode& actions);

    /// The screens of `pages` that an action can target: all named screens but the one at `currentPage`
    /// (-1 skips none).
    static QList<ScreenListEntry> getPageList(const XmlNode& pages, int currentPage);
    /// The position in `entries` of the first entry for the screen id, or -1.
    static int getPageIndex(const QString& id, const QList<ScreenListEntry>& entries);

    // The same, over the actions table and the screens of the open document (`WFControlModel`).
    static ActionTableRow getActionType(const QList<XmlNode>& items);
    static bool hasValidAction(const QList<XmlNode>& items);
    static std::optional<ActionClickData> getActionValue(const QList<XmlNode>& items);
    static QList<ActionTableRow> getActionsList();
    /// Every named screen but the one the editor shows.
    static QList<ScreenListEntry> getPageList();

    /// The position of the one element whose "id" equals `id`, or -1 when none or several match.
    static int getControlIndex(const QString& id, const QList<XmlNode>& controls);
    /// The position of the one element whose "stateID" equals `id`, or -1 when none or several match.
    static int getStateIndex(const QString& id, const QList<XmlNode>& states);
};
