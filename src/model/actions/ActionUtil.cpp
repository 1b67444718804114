/*
 * Works out which preview action a list of data items carries, and lists the kinds, screens,
 * controls and states an action can refer to. The kind is found by testing attributes in a fixed
 * order and looking the first hit up in the actions table; validity and value both build on that
 * result. The overloads without a table or pages argument pass in the trees of the open document.
 */
#include "model/actions/ActionUtil.h"

#include "model/vocab/WFPropertyConstants.h"
#include "model/WFControlModel.h"

namespace {

using P = WFPropertyConstants;

/// The order in which the kind of an item is decided: the first attribute present wins.
const QString* const kKindOrder[] = {
    &P::ACTION_NAVIGATE,
    &P::ACTION_PAGE_POPUP,
    &P::ACTION_SHOW_CONTROL,
    &P::ACTION_HIDE_CONTROL,
    &P::ACTION_TOGGLE_CONTROL,
    &P::ACTION_STATES_CONTROL_ID,
    &P::ACTION_MESSAGE_ALERT,
    &P::ACTION_OPEN_URL,
    &P::ACTION_LAST_VIEWED_SCREEN,
    &P::ACTION_SCENARIOS,
};

/// Every attribute that belongs to an action, of the offered kinds and of the ones only kept.
const QString* const kActionAttributes[] = {
    &P::ACTION_NAVIGATE,
    &P::ACTION_OPEN_URL,
    &P::ACTION_MESSAGE_ALERT,
    &P::ACTION_MESSAGE_ALERT_TITLE,
    &P::ACTION_PAGE_POPUP,
    &P::ACTION_LAST_VIEWED_SCREEN,
    &P::ACTION_SHOW_CONTROL,
    &P::ACTION_HIDE_CONTROL,
    &P::ACTION_TOGGLE_CONTROL,
    &P::ACTION_STATES_CONTROL_ID,
    &P::ACTION_STATES_STATE_ID,
    &P::ACTION_SCENARIOS,
};

// Joins without a separator: values "a" and "b" give "ab". An item lacking the attribute adds
// nothing, so a single carrier yields its plain value.
QString joinedValue(const QList<XmlNode>& items, const QString& name)
{
    QString value;
    for (const XmlNode& item : items)
        value += item.attribute(name);
    return value;
}

ActionTableRow rowFrom(const XmlNode& action)
{
    return {.data = action.attribute(u"data"),
        .label = action.attribute(u"label"),
        .shortLabel = action.attribute(u"shortLabel")};
}

/// The one row of the table for the kind, or the empty row when none or several match.
ActionTableRow tableRow(const XmlNode& actions, const QString& kind)
{
    if (actions.isNull())
        return {};
    XmlNode found;
    for (const XmlNode& action : actions.elements(u"action")) {
        if (action.attribute(u"data") != kind)
            continue;
        // A second row for the same kind makes the table ambiguous, and the kind then counts as no
        // action.
        if (!found.isNull())
            return {};
        found = action;
    }
    return found.isNull() ? ActionTableRow{} : rowFrom(found);
}

int uniqueIndex(const QString& id, const QList<XmlNode>& elements, QStringView attribute)
{
    // Elements without the attribute read as empty text, so an empty id would otherwise match
    // them.
    if (id.isEmpty())
        return -1;
    int found = -1;
    for (int i = 0; i < elements.size(); ++i) {
        if (elements[i].attribute(attribute) != id)
            continue;
        // With ids "a", "b", "a", looking up "b" gives 1, while "a" is found at 0 and again at 2
        // and gives -1.
        if (found != -1)
            return -1;
        found = i;
    }
    return found;
}

} // namespace

bool ActionUtil::hasActionProperty(const QList<XmlNode>& items, const QString& name)
{
    for (const XmlNode& item : items) {
        if (item.hasAttribute(name))
            return true;
    }
    return false;
}

ActionTableRow ActionUtil::getActionType(const QList<XmlNode>& items, const XmlNode& actions)
{
    for (const QString* kind : kKindOrder) {
        // The search ends at the first attribute present, even if the table has no row for it. An
        // item with both ACTION_SHOW_CONTROL and ACTION_OPEN_URL is decided by the former; without
        // a table row for that kind the result is empty and the URL is not considered.
        if (hasActionProperty(items, *kind))
            return tableRow(actions, *kind);
    }
    return {};
}

bool ActionUtil::hasValidAction(const QList<XmlNode>& items, const XmlNode& actions)
{
    // A matched row's `data` equals the kind that was searched for, so empty `data` means that no
    // row was found.
    return !getActionType(items, actions).data.isEmpty();
}

std::optional<ActionClickData> ActionUtil::getActionValue(const QList<XmlNode>& items, const XmlNode& actions)
{
    const QString kind = getActionType(items, actions).data;
    if (kind.isEmpty())
        return std::nullopt;
    // The kind doubles as the attribute name, so the same string selects the value to read.
    ActionClickData click{.actionType = kind, .value = joinedValue(items, kind), .messageAlertTitle = {}};
    if (kind == P::ACTION_MESSAGE_ALERT)
        click.messageAlertTitle = joinedValue(items, P::ACTION_MESSAGE_ALERT_TITLE);
    return click;
}

void ActionUtil::deleteAllActions(const QList<XmlNode>& items)
{
    // An `XmlNode` copy refers to the same element, so the removals reach the caller's items
    // although the list is const.
    for (XmlNode item : items) {
        for (const QString* name : kActionAttributes)
            item.removeAttribute(*name);
        // Scenarios can be present as an attribute and as child elements; the loop above removes
        // only the attribute.
        for (const XmlNode& scenarios : item.elements(P::ACTION_SCENARIOS))
            item.removeChild(scenarios);
    }
}

QList<ActionTableRow> ActionUtil::getActionsList(const XmlNode& actions)
{
    QList<ActionTableRow> rows;
    if (actions.isNull())
        return rows;
    for (const XmlNode& action : actions.elements(u"action"))
        rows.append(rowFrom(action));
    return rows;
}

QList<ScreenListEntry> ActionUtil::getPageList(const XmlNode& pages, int currentPage)
{
    QList<ScreenListEntry> entries;
    if (pages.isNull())
        return entries;
    const QList<XmlNode> screens = pages.elements();
    for (int i = 0; i < screens.size(); ++i) {
        const QString name = screens[i].attribute(u"name");
        // Skipped screens still advance `i`, so `index` remains the position in the document. With
        // four named screens and `currentPage` 1, the entries carry indexes 0, 2 and 3.
        if (i == currentPage || name.isEmpty())
            continue;
        entries.append({.index = i, .data = screens[i].attribute(u"id"), .label = name});
    }
    return entries;
}

int ActionUtil::getPageIndex(const QString& id, const QList<ScreenListEntry>& entries)
{
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        // Returns the place in `entries`, not the entry's `index`: if the entries have indexes 0,
        // 2 and 3, the screen at document position 2 gives 1. Unlike the control and state
        // look-ups, a repeated id gives the first match.
        if (entries[i].data == id)
            return i;
    }
    return -1;
}

int ActionUtil::getControlIndex(const QString& id, const QList<XmlNode>& controls)
{
    return uniqueIndex(id, controls, u"id");
}

int ActionUtil::getStateIndex(const QString& id, const QList<XmlNode>& states)
{
    return uniqueIndex(id, states, u"stateID");
}

ActionTableRow ActionUtil::getActionType(const QList<XmlNode>& items)
{
    // While `xmlActions` is null, as before start-up has set it, this gives the empty row.
    return getActionType(items, WFControlModel::instance().xmlActions);
}

bool ActionUtil::hasValidAction(const QList<XmlNode>& items)
{
    return hasValidAction(items, WFControlModel::instance().xmlActions);
}

std::optional<ActionClickData> ActionUtil::getActionValue(const QList<XmlNode>& items)
{
    return getActionValue(items, WFControlModel::instance().xmlActions);
}

QList<ActionTableRow> ActionUtil::getActionsList()
{
    return getActionsList(WFControlModel::instance().xmlActions);
}

QList<ScreenListEntry> ActionUtil::getPageList()
{
    const WFControlModel& document = WFControlModel::instance();
    return getPageList(document.xmlPages, document.intCurrPageNum);
}
