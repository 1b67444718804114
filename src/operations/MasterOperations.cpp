/*
 * Turns controls into a master instance, breaks instances apart, replaces a master's stored source
 * and deletes it. Making and breaking apart work on one screen and are each other's undo: one
 * hands the other the instance's XML, its index and its members' former places. Updating and
 * deleting change the source held by DataHelper first, then visit every screen and report the ids
 * of the instances they touched to the canvas. undo() and redo() read what the last run saved in
 * the operation's fields, so they need a run that succeeded.
 */
#include "operations/MasterOperations.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/CommentAnchors.h"
#include "operations/ControlTree.h"
#include "operations/UndoRedoManager.h"

using namespace ControlTree;

namespace {

// A null node stands for text that is no master. The payload reader, targetIds(), apply() and
// redo() each test for it before using the result.
XmlNode parseMaster(const QString& text)
{
    return GroupLikeOperation::parseGroupLike(text, u"masterControls");
}

/// The instances of the master anywhere on the screen, in document order.
QList<XmlNode> instancesOf(const XmlNode& page, const QString& masterId)
{
    // Matches are gathered before anything is done with them, because the callers rebuild or
    // dissolve instances and so change the tree that is being searched.
    QList<XmlNode> found;
    for (const XmlNode& element : controlsOf(page).descendants(u"control")) {
        if (element.attribute(u"isMasterComponent") == u"true" && element.attribute(u"masterid") == masterId)
            found.append(element);
    }
    return found;
}

/// Runs `change` on every screen and has each screen's views follow what it reports; every screen is marked
/// pending an update.
template <class Change> void onEveryScreen(Change change)
{
    // The callback gets the index's page element, edits it in place and returns the ids it
    // touched. The canvas is addressed by the same index.
    DataHelper& helper = DataHelper::instance();
    const QList<XmlNode> pages = helper.getDocumentPages();
    for (int index = 0; index < pages.size(); ++index) {
        ControlChanges changes = change(pages[index]);
        // Without a canvas the tree is still edited. With one, a screen that held no affected
        // instance causes no call.
        if (OperationCanvas* host = OperationServices::instance().canvas; host && !changes.isEmpty())
            host->controlsChanged(index, changes);
        UndoRedoManager::mark(
            {.screen = helper.getPageInstance(index), .action = WFConstants::ACTION_TYPE_UPDATE, .markChanged = false});
    }
}

} // namespace

// The base gets an empty id list because the controls are named inside the master XML. targetIds()
// reads them from there.
MasterControlAddOperation::MasterControlAddOperation(
    int intPageNumber, QString strMasterSourceXml, QString strNestedControlID, int intGroupIndex)
    : GroupLikeOperation(intPageNumber, {}, std::move(strNestedControlID))
    , strMasterSourceXml(std::move(strMasterSourceXml))
    , intGroupIndex(intGroupIndex)
{
}

// Reads the keys that writeFields() writes; the two have to change together.
std::shared_ptr<DocumentOperation> MasterControlAddOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString master = reader.text(QStringLiteral("strMasterSourceXml"));
    const QString scope = scopeField(reader);
    const int index = groupIndexField(reader);
    if (!parseMaster(master))
        reader.fail(QStringLiteral("strMasterSourceXml is not a master"));
    return std::make_shared<MasterControlAddOperation>(page, master, scope, index);
}

QString MasterControlAddOperation::name() const
{
    return CollabConstants::OPERATION_CREATE_MASTERCOMPONENT;
}

// Sends the instance that apply() built, not the source the caller passed in. A copy that replays
// it thus finds an id already on the root, and apply() neither makes up a new one nor fits the
// limits again.
void MasterControlAddOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("strMasterSourceXml"), strAddedMasterSourceXml},
        {QStringLiteral("strNestedControlID"), scopeValue()}};
    // A negative index means that no place was asked for, so the key is left out.
    if (intGroupIndex >= 0)
        payload.fields.insert(QStringLiteral("intGroupIndex"), intGroupIndex);
}

// Only the direct members of the master count as targets. Text that is no master gives an empty
// list.
QStringList MasterControlAddOperation::targetIds() const
{
    QStringList ids;
    if (const XmlNode master = parseMaster(strMasterSourceXml))
        for (const XmlNode& member : controlChildren(master.firstElement(u"masterControls")))
            ids.append(member.attribute(u"id"));
    return ids;
}

bool MasterControlAddOperation::apply(const Targets& targets, Finish& finish)
{
    // Cleared before the first check, so that a refused run leaves no id, XML or places of an
    // earlier run behind for undo() or the payload.
    strAddedMasterSourceXml.clear();
    strAddedControlID.clear();
    arrAddedMemberIndexes.clear();
    XmlNode source = parseMaster(strMasterSourceXml);
    if (!source)
        return false;
    // A scope that is not on the screen would leave the members without an instance: the screen takes it.
    const XmlNode scope = strNestedControlID.isEmpty() ? XmlNode() : findControl(targets.page, strNestedControlID);
    // A master may not be made inside a master. The test comes before the tree is touched, so a
    // refusal leaves the screen as it was.
    if (scope && DataHelper::isParentMasterControl(scope)) {
        if (OperationCanvas* host = canvas())
            host->notify(AlertKeys::MASTER_IN_MASTER);
        return false;
    }
    // An instance made now takes the limits of its members; one given back by an undo keeps those it had.
    const bool made = source.attribute(u"id").isEmpty();
    if (made)
        source.setAttribute(QStringLiteral("id"), DataHelper::newId());

    // Members that are not on the screen would stand in the source without ever having been seen there.
    XmlNode sourceMembers = source.firstElement(u"masterControls");
    // Taken before the loop below detaches the members, since afterwards their places among their
    // siblings can no longer be read.
    const QList<Standing> standing = standingOf(targets);
    int inner = 0;
    int found = 0;
    QString containerId;
    int pane = -1;
    QRectF box;
    // Moves each member out of the screen while collecting the common frame and the container.
    // Members at (10,10) sized 20x20 and at (50,40) sized 30x10 give a box at (10,10) sized 70x40.
    for (XmlNode member : controlChildren(sourceMembers)) {
        const QString id = member.attribute(u"id");
        XmlNode existing = findControl(targets.page, id);
        if (!existing) {
            sourceMembers.removeChild(member);
            continue;
        }
        ++found;
        // The container and pane are those of the last inner member met. They matter when all
        // members found were inner, which listFor() is told below.
        if (isInner(existing)) {
            ++inner;
            containerId = existing.attribute(u"parentID");
            pane = paneIndexOf(existing);
        }
        // In the source the member belongs to the master, so the marks that tied it to a container
        // go.
        member.removeAttribute(u"isInnerComponent");
        member.removeAttribute(u"parentID");
        // A member without width or height does not stretch the box, so an empty rectangle at
        // (0,0) cannot pull the frame to the corner.
        const QRectF rect = rectOf(existing);
        if (rect.width() > 0 && rect.height() > 0)
            box = box.isNull() ? rect : box.united(rect);
        // Detached last, once its container, pane and rectangle have been read.
        existing.parent().removeChild(existing);
        finish.changes.removed.append(id);
    }
    // Nothing was detached from the screen in this case; only the local parsed source has lost
    // members.
    if (found == 0)
        return false;
    // Set by redo() to name the id that the instance must get back. It is read and removed before
    // the source is stored, so it does not become part of the master.
    const QString linkedId = source.attribute(u"linkedmastercreateid");
    source.removeAttribute(u"linkedmastercreateid");
    setFrame(source, box);

    DataHelper& helper = DataHelper::instance();
    helper.addMasterControl(source);
    XmlNode instance = helper.createControlFromMaster(source);
    instance.removeAttribute(u"action");
    // Replaces the id that came with the created instance, so that references to the former
    // instance still find it.
    if (!linkedId.isEmpty())
        instance.setAttribute(QStringLiteral("id"), linkedId);
    DataHelper::updateNestedChildrenPosition(instance, true);
    if (made)
        fitLimits(instance);

    // The flag is true only when every member found was inner. With 2 inner members out of 3 it is
    // false.
    const XmlNode list = listFor(targets, instance, box, inner == found, containerId, pane, scope);
    strAddedMasterSourceXml = writeXmlString(instance);
    strAddedControlID = instance.attribute(u"id");
    // Worked out while the list does not yet hold the instance. undo() passes these places to the
    // break-apart.
    arrAddedMemberIndexes = placesIn(standing, list);
    placeIn(targets, list, instance, scope, intGroupIndex);
    // The stored source becomes the instance as placed, so that every later instance shows the same.
    helper.updateMasterComponentSource(instance);
    finish.changes.added.append(strAddedControlID);
    finish.selection = QStringList{strAddedControlID};
    if (OperationCanvas* host = canvas())
        host->mastersChanged();
    return true;
}

// Runs the opposite operation instead of restoring saved XML. It relies on the id and member
// places that a successful apply() stored.
void MasterControlAddOperation::undo()
{
    isUndoable = false;
    runPublished<MasterControlUngroupOperation>(
        intPageNumber, strAddedControlID, strNestedControlID, arrAddedMemberIndexes);
}

// Runs again from the saved instance, not from the first source. Its root has an id, so apply()
// treats it as given back, and linkedmastercreateid makes the new instance take the former id.
void MasterControlAddOperation::redo()
{
    isUndoable = false;
    XmlNode placed = parseMaster(strAddedMasterSourceXml);
    if (!placed)
        return;
    placed.setAttribute(QStringLiteral("linkedmastercreateid"), strAddedControlID);
    strMasterSourceXml = writeXmlString(placed);
    doOperation();
}

// The base takes its copy of strControlID before the member initialiser moves from the parameter,
// because C++ initialises bases first.
MasterControlUngroupOperation::MasterControlUngroupOperation(
    int intPageNumber, QString strControlID, QString strNestedControlID, QList<MemberIndex> arrMemberIndexes)
    : GroupLikeOperation(intPageNumber, {strControlID}, std::move(strNestedControlID))
    , strControlID(std::move(strControlID))
    , arrMemberIndexes(std::move(arrMemberIndexes))
{
}

std::shared_ptr<DocumentOperation> MasterControlUngroupOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString id = reader.text(QStringLiteral("strControlID"));
    const QString scope = scopeField(reader);
    return std::make_shared<MasterControlUngroupOperation>(page, id, scope, memberIndexesField(reader));
}

QString MasterControlUngroupOperation::name() const
{
    return CollabConstants::OPERATION_UNGROUP_MASTERCOMPONENT;
}

void MasterControlUngroupOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber}, {QStringLiteral("strControlID"), strControlID},
        {QStringLiteral("strNestedControlID"), scopeValue()}};
    // Places are sent only when there are some, as when this break-apart undoes the making of a
    // master.
    if (!arrMemberIndexes.isEmpty())
        payload.fields.insert(QStringLiteral("arrMemberIndexes"), memberIndexesValue(arrMemberIndexes));
}

// Refuses a control that is not marked as a master instance or has no member list, before anything
// is changed.
bool MasterControlUngroupOperation::apply(const Targets& targets, Finish& finish)
{
    strExistingControlXml.clear();
    const XmlNode instance = targets.items.first().element;
    if (instance.attribute(u"isMasterComponent") != u"true" || !DataHelper::memberList(instance))
        return false;
    // XML and index are saved before dissolve(), which takes the instance apart; undo() needs
    // both.
    strExistingControlXml = writeXmlString(instance);
    intExistingIndex = positionOf(instance);
    dissolve(targets, instance, arrMemberIndexes, finish);
    return true;
}

// The saved XML carries the instance's id, so the add operation sees an instance given back and
// leaves its limits alone.
void MasterControlUngroupOperation::undo()
{
    isUndoable = false;
    runPublished<MasterControlAddOperation>(intPageNumber, strExistingControlXml, strNestedControlID, intExistingIndex);
}

// Looks the instance up by the same strControlID again, so it depends on the undo having given
// that id back.
void MasterControlUngroupOperation::redo()
{
    isUndoable = false;
    doOperation();
}

// A deep copy, because the run rebuilds instances on every screen and the element passed in may be
// one of them. A null node stays null and run() refuses it.
MasterControlUpdateOperation::MasterControlUpdateOperation(const XmlNode& updated)
    : xmlUpdatedMaster(updated ? updated.deepCopy() : XmlNode())
{
}

std::shared_ptr<DocumentOperation> MasterControlUpdateOperation::fromPayload(PayloadReader& reader)
{
    const XmlNode updated = reader.element(QStringLiteral("xmlUpdatedMaster"), {QStringLiteral("control")});
    // The member list is looked at only when the reader has no complaint so far, so one bad
    // element is not reported twice.
    if (reader.ok() && !DataHelper::memberList(updated))
        reader.fail(QStringLiteral("xmlUpdatedMaster is not a master"));
    return std::make_shared<MasterControlUpdateOperation>(updated);
}

QString MasterControlUpdateOperation::name() const
{
    return CollabConstants::OPERATION_UPDATE_MASTERCOMPONENT;
}

void MasterControlUpdateOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("xmlUpdatedMaster"), Payload::xmlText(xmlUpdatedMaster)}};
}

// Saves the stored source, replaces it, then rebuilds the instances from it. Without a masterid
// there is no source to replace and nothing happens.
std::optional<DocumentOperation::Finish> MasterControlUpdateOperation::run()
{
    strExistingMaster.clear();
    const QString masterId = xmlUpdatedMaster ? xmlUpdatedMaster.attribute(u"masterid") : QString();
    if (masterId.isEmpty())
        return std::nullopt;
    DataHelper& helper = DataHelper::instance();
    if (XmlNode existing = helper.getMasterComponentXML(masterId, true)) {
        // undo() sends this saved source through run() again, which refuses a master without a
        // masterid.
        existing.setAttribute(QStringLiteral("masterid"), masterId);
        strExistingMaster = writeXmlString(existing);
    }
    // Has to come before the rebuild, which is given only the instance and takes the new content
    // from the stored source.
    helper.updateMasterComponentSource(xmlUpdatedMaster);
    onEveryScreen([&](const XmlNode& page) {
        ControlChanges changes;
        for (const XmlNode& instance : instancesOf(page, masterId)) {
            // Copied before the rebuild, so that the old content is still there to compare with.
            const XmlNode before = instance.deepCopy();
            const XmlNode rebuilt = helper.rebuildMasterInstance(instance);
            // The instance that was edited already shows what its source now holds; its view stays.
            if (!rebuilt || rebuilt.sameContentAs(before))
                continue;
            const QString id = rebuilt.attribute(u"id");
            // The id stays while the content is new, so it is reported both as removed and as
            // added.
            changes.removed.append(id);
            changes.added.append(id);
            changes.reordered = true;
        }
        return changes;
    });
    if (OperationCanvas* host = canvas())
        host->mastersChanged();
    Finish finish;
    finish.selection = QStringList{};
    finish.pushScopes = false;
    return finish;
}

// Works as a swap, because run() saves the source it replaces. After a change from A to B, undo
// stores A and keeps B; the next call stores B and keeps A. Saved text that does not parse changes
// nothing.
void MasterControlUpdateOperation::undo()
{
    isUndoable = false;
    const XmlParseResult parsed = parseXml(strExistingMaster, XmlParseOptions::document());
    if (!parsed.ok())
        return;
    xmlUpdatedMaster = parsed.root;
    doOperation();
}

// The saved text is the other source by now, so the same swap leads forward again.
void MasterControlUpdateOperation::redo()
{
    undo();
}

MasterControlDeleteOperation::MasterControlDeleteOperation(QString strDeletedMasterID)
    : strDeletedMasterID(std::move(strDeletedMasterID))
{
}

std::shared_ptr<DocumentOperation> MasterControlDeleteOperation::fromPayload(PayloadReader& reader)
{
    return std::make_shared<MasterControlDeleteOperation>(reader.text(QStringLiteral("strDeletedMasterID")));
}

QString MasterControlDeleteOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_MASTERCOMPONENT;
}

void MasterControlDeleteOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("strDeletedMasterID"), strDeletedMasterID}};
}

std::optional<DocumentOperation::Finish> MasterControlDeleteOperation::run()
{
    if (strDeletedMasterID.isEmpty())
        return std::nullopt;
    DataHelper& helper = DataHelper::instance();
    // Asked before the deletion, since afterwards the answer would be no in either case.
    const bool existed = !helper.getMasterComponentXML(strDeletedMasterID, false).isNull();
    helper.deleteMasterControl(strDeletedMasterID);
    onEveryScreen([&](const XmlNode& page) {
        ControlChanges changes;
        for (const XmlNode& instance : instancesOf(page, strDeletedMasterID)) {
            // The id and the comment anchors are dealt with while the instance still stands on the
            // page; dissolveGroup() then puts its members in its place.
            const QString id = instance.attribute(u"id");
            CommentAnchors::takeOffAlone(page, instance);
            changes.added.append(dissolveGroup(instance));
            changes.removed.append(id);
        }
        return changes;
    });
    // Nothing records a delete, so the local user's own marks the document changed for the next save. It
    // cannot be undone, and what the history holds from before it may name the source or an instance that is
    // gone: an undo would do nothing, or bring the source back by undoing the breaking apart of an instance.
    // So the history starts again here, on the copy that deleted the source and on every copy that replays it.
    if (isUndoable)
        WFControlModel::instance().hasDocChanges = true;
    // A replay on a copy that never had this master satisfies neither condition and keeps its
    // history.
    if (isUndoable || existed)
        UndoRedoManager::instance().clearStack();
    if (OperationCanvas* host = canvas())
        host->mastersChanged();
    Finish finish;
    finish.selection = QStringList{};
    finish.pushScopes = false;
    return finish;
}

namespace MasterPush {

// Plain controls and instances without a masterid return at once, so callers such as
// ScaleOperation can pass any element without testing it.
void pushInstance(const XmlNode& element)
{
    if (!element || element.attribute(u"isMasterComponent") != u"true" || element.attribute(u"masterid").isEmpty())
        return;
    std::make_shared<MasterControlUpdateOperation>(element)->doOperation();
}

} // namespace MasterPush
