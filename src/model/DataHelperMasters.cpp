/*
 * Keeps group and master components consistent in the document XML, where a master source lives in
 * the shared master list and its instances are copies that point back to it through `masterid`. An
 * edit travels from one instance to the source through `updateMasterComponentSource`, and from
 * there to an instance when `rebuildMasterInstance` replaces it with a fresh copy of the source.
 * `masterchildid` ties a member of an instance to its counterpart in the source, so that a rebuild
 * can give members back their own ids. Member positions are held twice, as `x`/`y` and as the
 * offsets `xgroup`/`ygroup` from the parent, and the two position walks at the end derive one from
 * the other.
 */
#include "base/Numbers.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"

// Groups, master components and the positions of their members.

namespace {

const QString kAction = QStringLiteral("action");
const QString& kInsert = WFConstants::ACTION_TYPE_INSERT;
const QString& kUpdate = WFConstants::ACTION_TYPE_UPDATE;
const QString& kDelete = WFConstants::ACTION_TYPE_DELETE;
// Same value on a source's member and on the matching member of an instance, while their `id`
// values differ.
const QString kMasterChildId = QStringLiteral("masterchildid");
// On an instance, the `id` of its source. A source carries none, and that is how the code below
// tells the two apart.
const QString kMasterId = QStringLiteral("masterid");

WFControlModel& model()
{
    return WFControlModel::instance();
}

bool isTrue(const XmlNode& element, QStringView attribute)
{
    return element.attribute(attribute) == u"true";
}

bool isGroupOrMaster(const XmlNode& element)
{
    return isTrue(element, u"isGroup") || isTrue(element, u"isMasterComponent");
}

double number(const XmlNode& element, QStringView attribute)
{
    return Numbers::finite(Numbers::parse(element.attribute(attribute)));
}

// `XmlNode` is a handle to a shared node, so the by-value parameter lets callers holding a const
// handle still write to the document.
void setNumber(XmlNode element, const QString& attribute, double value)
{
    element.setAttribute(attribute, Numbers::format(value));
}

/// The member list of a group or master, else the other of the two: a rebuilt copy and its instance may differ.
XmlNode membersOfEither(const XmlNode& element)
{
    const XmlNode masters = element.firstElement(u"masterControls");
    return masters ? masters : element.firstElement(u"groupcontrols");
}

// Starts at the parent, so an element's own flags don't count, and climbs to the root without
// stopping at a `page`.
bool hasMasterControlsAncestor(const XmlNode& element)
{
    for (XmlNode parent = element.parent(); parent; parent = parent.parent()) {
        if (parent.name() == u"masterControls")
            return true;
    }
    return false;
}

} // namespace

// The group gets deep copies, so the given controls stay where they are in the document. Its own
// transform is the template's, and no member offsets are computed here.
XmlNode DataHelper::createGroupXML(const QList<XmlNode>& controls) const
{
    XmlNode group = WFControlModel::makeFromTemplate(WFControlModel::strDefaultGroup);
    XmlNode members = group.firstElement(u"groupcontrols");
    for (const XmlNode& control : controls)
        members.appendChild(control.deepCopy());
    return group;
}

XmlNode DataHelper::createMasterComponentXML(const QList<XmlNode>& controls, const QString& name) const
{
    XmlNode master = WFControlModel::makeFromTemplate(WFControlModel::strDefaultMasterComponent);
    XmlNode members = master.firstElement(u"masterControls");
    // Keeps handles to the copies so that the keys are assigned to them and not to the caller's
    // controls.
    QList<XmlNode> copies;
    for (const XmlNode& control : controls) {
        copies.append(control.deepCopy());
        members.appendChild(copies.last());
    }
    assignMasterChildIds(copies);
    if (!name.isEmpty())
        master.firstElement(u"notes").setAttribute(QStringLiteral("name"), name);
    return master;
}

// True for an instance with a `masterid`, and also for an element that has a master component
// anywhere beneath it. A bare source, flagged as master but without `masterid`, passes only
// through such a descendant.
bool DataHelper::isValidMaster(const XmlNode& element)
{
    if (!element)
        return false;
    if (isTrue(element, u"isMasterComponent") && !element.attribute(kMasterId).isEmpty())
        return true;
    QList<XmlNode> pending = element.elements();
    while (!pending.isEmpty()) {
        const XmlNode node = pending.takeLast();
        if (isTrue(node, u"isMasterComponent"))
            return true;
        pending.append(node.elements());
    }
    return false;
}

bool DataHelper::isParentMasterControl(const XmlNode& element, bool includeSelf)
{
    if (!element)
        return false;
    if (includeSelf && isTrue(element, u"isMasterComponent"))
        return true;
    for (XmlNode parent = element.parent(); parent; parent = parent.parent()) {
        if (parent.name() == u"masterControls")
            return true;
        if (parent.name() == u"page")
            return false;
    }
    return false;
}

// `isGroup` is tested first and decides alone: a group without a `groupcontrols` child yields ""
// even if it has a `masterControls` one.
QString DataHelper::getGroupMasterControlsNode(const XmlNode& element)
{
    if (!element)
        return {};
    QString name;
    if (isTrue(element, u"isGroup"))
        name = WFControlModel::strGroupControlsNode;
    else if (isTrue(element, u"isMasterComponent"))
        name = WFControlModel::strMasterControlsNode;
    return !name.isEmpty() && element.firstElement(name) ? name : QString();
}

XmlNode DataHelper::memberList(const XmlNode& element)
{
    const QString name = getGroupMasterControlsNode(element);
    return name.isEmpty() ? XmlNode() : element.firstElement(name);
}

XmlNode DataHelper::createControlFromMaster(const XmlNode& element) const
{
    if (!element)
        return {};
    XmlNode copy = element.deepCopy();
    // No `masterid` means the element is a source: with id "A" the copy becomes an instance with
    // `masterid` "A" and a new id. An element that is already an instance is copied with its id
    // unchanged, so the caller ends up with two elements of that id.
    if (element.attribute(kMasterId).isEmpty()) {
        copy.setAttribute(kMasterId, element.attribute(u"id"));
        copy.setAttribute(QStringLiteral("id"), newId());
    }
    return copy;
}

// Returns the live node of the master list, so a change made through the result changes the source
// itself. An empty id finds nothing, and pending marks are not looked at.
XmlNode DataHelper::findMasterSource(const QString& masterId) const
{
    const XmlNode masters = model().xmlMasterComponents;
    if (!masters || masterId.isEmpty())
        return {};
    for (const XmlNode& source : masters.elements()) {
        if (source.attribute(u"id") == masterId)
            return source;
    }
    return {};
}

XmlNode DataHelper::getMasterComponentXML(const QString& masterId, bool copy) const
{
    const XmlNode source = findMasterSource(masterId);
    return copy && source ? source.deepCopy() : source;
}

XmlNode DataHelper::masterList()
{
    WFControlModel& state = model();
    // The list stored in the document wins over the one held in the model. Adopting it first keeps
    // a second `masterComponents` node from being appended further down.
    if (state.xmlContent) {
        const XmlNode stored = state.xmlContent.firstElement(u"masterComponents");
        if (stored)
            state.xmlMasterComponents = stored;
    }
    if (!state.xmlMasterComponents)
        state.xmlMasterComponents = XmlNode::element(QStringLiteral("masterComponents"));
    if (state.xmlContent && !state.xmlMasterComponents.parent())
        state.xmlContent.appendChild(state.xmlMasterComponents);
    return state.xmlMasterComponents;
}

void DataHelper::addMasterControl(const XmlNode& element)
{
    if (!element)
        return;
    WFControlModel& state = model();
    XmlNode masters = masterList();
    // An instance stands for its source here: its `masterid` names the entry to add or replace.
    // Anything else is stored under its own id.
    const QString masterId
        = element.attribute(kMasterId).isEmpty() ? element.attribute(u"id") : element.attribute(kMasterId);

    XmlNode copy = element.deepCopy();
    // Locks and container links go, while offsets, descendant ids and `masterchildid` stay.
    // Keeping the child keys lets existing instances still match their members against the new
    // source.
    deleteControlAttributes(copy, false, false, true, true, false);
    copy.removeAttribute(kMasterId);
    copy.setAttribute(QStringLiteral("id"), masterId);
    // An instance carries a copy of its source's mark from its last rebuild; that mark says nothing now.
    copy.removeAttribute(kAction);
    updateMasterChildrenID(copy);
    // Offsets are computed afresh from the absolute positions: a master at x 100 with a member at
    // x 130 gives that member `xgroup` 30.
    updateNestedChildrenPosition(copy, true);

    XmlNode existing = findMasterSource(masterId);
    if (!existing) {
        masters.appendChild(copy);
        if (state.isDocumentRendered())
            state.setUpdateStatus(copy, kInsert);
        return;
    }
    // A source that the server already has is updated, not inserted a second time.
    const QString pending = existing.attribute(kAction);
    existing.replaceWith(copy);
    // A source still waiting to be inserted stays an insert, as the server has nothing to update
    // yet. Before the document is rendered no new mark is made, but one already there is carried
    // over.
    if (pending == kInsert)
        copy.setAttribute(kAction, kInsert);
    else if (state.isDocumentRendered())
        state.setUpdateStatus(copy, kUpdate);
    else if (!pending.isEmpty())
        copy.setAttribute(kAction, pending);
}

void DataHelper::deleteMasterControl(const QString& masterId)
{
    XmlNode source = findMasterSource(masterId);
    if (!source)
        return;
    const WFControlModel& state = model();
    // Offline, or when the server has never received the source, the node can simply go. Otherwise
    // it stays in the list with a delete mark, so that the deletion can still be reported.
    if (!state.isWebEnabled || source.attribute(kAction) == kInsert)
        source.detach();
    else
        state.setUpdateStatus(source, kDelete);
}

// Fills in missing keys and leaves existing ones alone, since replacing a key would break the
// match between source and instances. It descends through groups, masters and containers.
void DataHelper::assignMasterChildIds(const QList<XmlNode>& elements) const
{
    for (XmlNode element : elements) {
        if (element.attribute(kMasterChildId).isEmpty())
            element.setAttribute(kMasterChildId, newId());
        const XmlNode members = memberList(element);
        if (members) {
            assignMasterChildIds(members.elements());
            continue;
        }
        const XmlNode components = element.firstElement(u"components");
        if (!isTrue(element, u"isContainer") || !components)
            continue;
        if (!isTrue(element, u"isList")) {
            assignMasterChildIds(components.elements());
            continue;
        }
        // In a list container the children of `components` are tabs: each gets a key of its own,
        // and the controls are the tab's direct children.
        for (XmlNode tab : components.elements()) {
            if (tab.attribute(kMasterChildId).isEmpty())
                tab.setAttribute(kMasterChildId, newId());
            assignMasterChildIds(tab.elements());
        }
    }
}

void DataHelper::updateMasterChildrenID(const XmlNode& master) const
{
    const XmlNode members = master ? master.firstElement(u"masterControls") : XmlNode();
    if (members)
        assignMasterChildIds(members.elements());
}

// Matches members by key and not by position, so a changed order does no harm. For example, a
// source member with key "k1" takes the id of the instance member with key "k1"; one without a
// counterpart keeps the id it came with.
void DataHelper::resetMasterChildrenID(const XmlNode& rebuilt, const XmlNode& instance)
{
    if (!rebuilt || !instance)
        return;
    const XmlNode rebuiltMembers = membersOfEither(rebuilt);
    const XmlNode instanceMembers = membersOfEither(instance);
    if (!rebuiltMembers || !instanceMembers)
        return;
    const QList<XmlNode> candidates = instanceMembers.elements();
    for (XmlNode member : rebuiltMembers.elements()) {
        const QString key = member.attribute(kMasterChildId);
        if (key.isEmpty())
            continue;
        for (const XmlNode& candidate : candidates) {
            if (candidate.attribute(kMasterChildId) != key)
                continue;
            member.setAttribute(QStringLiteral("id"), candidate.attribute(u"id"));
            if (membersOfEither(candidate))
                resetMasterChildrenID(member, candidate);
            break;
        }
    }
}

// Turns a copy of the instance into the new source. Group offsets are taken over as the instance
// has them, so they must be up to date before the call. Does nothing when the source can't be
// found.
void DataHelper::updateMasterComponentSource(const XmlNode& instance)
{
    if (!instance)
        return;
    const QString masterId = instance.attribute(kMasterId);
    XmlNode source = findMasterSource(masterId);
    if (!source)
        return;
    XmlNode rebuilt = instance.deepCopy();
    // The new source must keep the old source's id, or the other instances would no longer find it
    // through their `masterid`.
    rebuilt.setAttribute(QStringLiteral("id"), masterId);
    rebuilt.removeAttribute(kMasterId);
    // Unlike in `addMasterControl`, descendant ids are dropped too, because they belong to this
    // one instance. The child keys remain as the link.
    deleteControlAttributes(rebuilt, false, true, true, true, false);
    // The instance's own label never reaches the source.
    const XmlNode emptyData = WFControlModel::makeFromTemplate(WFControlModel::strDefaultDataNode);
    if (XmlNode data = rebuilt.firstElement(u"data"))
        data.replaceWith(emptyData);
    else
        rebuilt.appendChild(emptyData);
    updateMasterChildrenID(rebuilt);

    // The instance's mark is a stale copy; only the source knows whether the server has it yet.
    const QString pending = source.attribute(kAction);
    rebuilt.removeAttribute(kAction);
    source.replaceWith(rebuilt);
    if (pending == kInsert)
        rebuilt.setAttribute(kAction, kInsert);
    else
        model().setUpdateStatus(rebuilt, kUpdate);
}

// The result replaces the given node, so callers must go on with the returned element: their old
// handle then points to a node outside the document. With a missing source the instance is left
// untouched.
XmlNode DataHelper::rebuildMasterInstance(const XmlNode& instance) const
{
    if (!instance)
        return {};
    XmlNode copy = getMasterComponentXML(instance.attribute(kMasterId), true);
    if (!copy)
        return {};
    deleteControlAttributes(copy, false, false, true, true, false);
    std::function<void(XmlNode)> stripWorking = [&](XmlNode node) {
        node.removeAttribute(u"createchildren");
        node.removeAttribute(u"linkedmastercreateid");
        for (const XmlNode& child : node.elements())
            stripWorking(child);
    };
    // Has to come before the attributes are copied back, since `createchildren` is stripped from
    // the whole copy and then restored on the root alone, if the instance has it.
    stripWorking(copy);

    for (const QString& kept : {QStringLiteral("parentID"), QStringLiteral("isInnerComponent"),
             QStringLiteral("listChildIndex"), QStringLiteral("createchildren"), kMasterId, QStringLiteral("id")}) {
        // An attribute the instance lacks is not cleared: the copy then keeps whatever the source
        // had, including the source's `id`.
        if (instance.hasAttribute(kept))
            copy.setAttribute(kept, instance.attribute(kept));
    }
    const XmlNode ownTransform = instance.firstElement(u"transform");
    XmlNode transform = copy.firstElement(u"transform");
    if (ownTransform && transform) {
        // The offsets belong to the instance too: they place it inside an enclosing group.
        for (const QString& kept : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("isLocked"),
                 QStringLiteral("xgroup"), QStringLiteral("ygroup")}) {
            if (ownTransform.hasAttribute(kept))
                transform.setAttribute(kept, ownTransform.attribute(kept));
        }
    }
    // The instance's own data wins over the source's. Without any, the copy keeps what the source
    // has.
    if (const XmlNode ownData = instance.firstElement(u"data")) {
        if (XmlNode data = copy.firstElement(u"data"))
            data.replaceWith(ownData.deepCopy());
        else
            copy.appendChild(ownData.deepCopy());
    }

    // Reads the old instance's members, then the positions are worked out from the restored
    // `x`/`y`. With a member's `xgroup` at 30 and the instance at x 400, that member lands at x
    // 430.
    resetMasterChildrenID(copy, instance);
    updateNestedChildrenPositionBasedOnGroup(copy);
    if (instance.parent()) {
        XmlNode replaced = instance;
        replaced.replaceWith(copy);
    }
    return copy;
}

void DataHelper::normalizeMasterChildIds(const XmlNode& element) const
{
    std::function<void(XmlNode, bool)> visit = [&](XmlNode node, bool insideMaster) {
        if (insideMaster) {
            if (node.attribute(kMasterChildId).isEmpty())
                node.setAttribute(kMasterChildId, newId());
        } else {
            // A control that has been taken out of a master must not keep a key that ties it to a
            // source member.
            node.removeAttribute(kMasterChildId);
        }
        for (const XmlNode& list : node.elements()) {
            const QString name = list.name();
            const bool isTabList = name == u"components" && isTrue(node, u"isList");
            if (name != u"groupcontrols" && name != u"masterControls" && name != u"components")
                continue;
            const bool inside = insideMaster || name == u"masterControls";
            for (const XmlNode& member : list.elements()) {
                if (isTabList && member.name() == u"container") {
                    // A tab's controls are its direct children, not inside a named list, so
                    // visiting the tab alone would not reach them.
                    visit(member, inside);
                    for (const XmlNode& nested : member.elements())
                        visit(nested, inside);
                } else {
                    visit(member, inside);
                }
            }
        }
    };
    if (element)
        visit(element, hasMasterControlsAncestor(element));
}

DataHelper::PreparedControl DataHelper::prepareControlElement(const XmlNode& element) const
{
    if (!element)
        return {};
    const QString kind = element.attribute(u"name");
    const QString viewClass = getDefaultProperty(kind, QStringLiteral("source"));
    if (viewClass.isEmpty())
        return {element, {}};
    const bool isInstance = isTrue(element, u"isMasterComponent") && !element.attribute(kMasterId).isEmpty();
    // Checked before anything is changed, so an instance without a source stays as read, and the
    // rebuild below can rely on finding one.
    if (isInstance && !findMasterSource(element.attribute(kMasterId)))
        return {element, {}};

    XmlNode prepared = element;
    // The id must be there before the rebuild, which copies it over; otherwise the new element
    // would keep the source's id.
    if (prepared.attribute(u"id").isEmpty())
        prepared.setAttribute(QStringLiteral("id"), newId());
    normalizeMasterChildIds(prepared);
    if (isInstance)
        prepared = rebuildMasterInstance(prepared);

    // Runs after the rebuild because an instance's size comes from the source's transform. The
    // test is on the text: "" and "0" take the kind's minimum, while a value such as "0.0" is left
    // alone.
    if (XmlNode transform = prepared.firstElement(u"transform")) {
        for (const auto& [size, minimum] : {std::pair{QStringLiteral("width"), QStringLiteral("minwidth")},
                 std::pair{QStringLiteral("height"), QStringLiteral("minheight")}}) {
            const QString value = transform.attribute(size);
            if (value.isEmpty() || value == u"0")
                transform.setAttribute(size, getDefaultProperty(kind, minimum));
        }
    }
    if (!prepared.firstElement(u"notes")) {
        XmlNode notes = WFControlModel::makeFromTemplate(WFControlModel::strDefaultNotes);
        notes.setAttribute(QStringLiteral("name"), kind);
        prepared.appendChild(notes);
    }
    return {prepared, viewClass};
}

// With `toOffsets`, derives offsets from absolute positions and can be repeated freely. Without
// it, `x`/`y` are read as relative to the parent and overwritten with absolute values, so a second
// run would add the parent's position again.
void DataHelper::updateNestedChildrenPosition(const XmlNode& parent, bool toOffsets)
{
    const XmlNode members = memberList(parent);
    if (!members)
        return;
    const XmlNode transform = parent.firstElement(u"transform");
    for (const XmlNode& child : members.elements()) {
        const XmlNode own = child.firstElement(u"transform");
        if (transform && own) {
            if (toOffsets) {
                setNumber(own, QStringLiteral("xgroup"), number(own, u"x") - number(transform, u"x"));
                setNumber(own, QStringLiteral("ygroup"), number(own, u"y") - number(transform, u"y"));
            } else {
                setNumber(own, QStringLiteral("x"), number(transform, u"x") + number(own, u"x"));
                setNumber(own, QStringLiteral("y"), number(transform, u"y") + number(own, u"y"));
            }
        }
        // The child is converted before its own members, which need its final position: a parent
        // at 100, a nested group at 20 and its member at 5 become 100, 120 and 125.
        if (isGroupOrMaster(child))
            updateNestedChildrenPosition(child, toOffsets);
    }
}

// Recomputes absolute positions from the stored offsets, which stay as they are, so it can be run
// again after each move of the parent. It works from the top down, since a nested group's new
// position is the base for its own members.
void DataHelper::updateNestedChildrenPositionBasedOnGroup(const XmlNode& parent)
{
    const XmlNode members = memberList(parent);
    if (!members)
        return;
    const XmlNode transform = parent.firstElement(u"transform");
    for (const XmlNode& child : members.elements()) {
        const XmlNode own = child.firstElement(u"transform");
        if (transform && own) {
            setNumber(own, QStringLiteral("x"), number(transform, u"x") + number(own, u"xgroup"));
            setNumber(own, QStringLiteral("y"), number(transform, u"y") + number(own, u"ygroup"));
        }
        if (isGroupOrMaster(child))
            updateNestedChildrenPositionBasedOnGroup(child);
    }
}
