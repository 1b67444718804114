/*
 * Puts control elements into a screen's tree and takes them out again, each operation undoing
 * itself by running the other. An add gives its kept elements ids, inserts copies of them into a
 * container, a group or the screen, and records the ids that went in; its undo deletes those ids.
 * A delete detaches the elements and keeps copies marked with their former position and parent,
 * from which its undo builds the adds. Positions travel between the two as a `delIndex` attribute,
 * which an add strips before the element reaches the document.
 */
#include "operations/AddDeleteControlOperations.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/CommentAnchors.h"
#include "operations/ControlTree.h"

using namespace ControlTree;

namespace {

/// The element names a control stands under: those of the editor and those that imported controls keep.
const QStringList kControlRoots{QStringLiteral("control"), QStringLiteral("markup"), QStringLiteral("layout"),
    QStringLiteral("chart"), QStringLiteral("media"), QStringLiteral("iphone"), QStringLiteral("iPhone"),
    QStringLiteral("menu"), QStringLiteral("group")};
const QString kDelIndex = QStringLiteral("delIndex");

/// Gives the control and its members, at any depth, the ids they lack. Members get theirs here rather than from
/// the views that show them, so that a redo and a collaborator's replay add them under the same ids.
void giveIds(XmlNode control)
{
    // Only a missing id is filled in, so running again over the same kept elements changes nothing
    // and a redo adds them under their first ids.
    if (control.attribute(u"id").isEmpty())
        control.setAttribute(QStringLiteral("id"), DataHelper::newId());
    if (const XmlNode members = DataHelper::memberList(control)) {
        for (const XmlNode& member : members.elements())
            giveIds(member);
    }
}

// A missing container is written as JSON null, not as a record with an empty id.
QJsonValue containerJson(const std::optional<ContainerInsertData>& data)
{
    return data ? QJsonValue(ContainerInsertPayload::toJson(*data)) : QJsonValue();
}

} // namespace

QJsonObject ContainerInsertPayload::toJson(const ContainerInsertData& data)
{
    return {{QStringLiteral("containerID"), data.containerID}, {QStringLiteral("index"), data.index},
        {QStringLiteral("isOperation"), data.isOperation}};
}

bool ContainerInsertPayload::same(
    const std::optional<ContainerInsertData>& a, const std::optional<ContainerInsertData>& b)
{
    if (!a || !b)
        return !a && !b;
    // The pane counts as well as the container: panes 0 and 1 of one container are different
    // places, so a delete's undo fills them with separate adds.
    return a->containerID == b->containerID && a->index == b->index && a->isOperation == b->isOperation;
}

std::optional<ContainerInsertData> ContainerInsertPayload::read(PayloadReader& reader, const QString& key)
{
    if (!reader.has(key))
        return std::nullopt;
    const QJsonObject object = reader.record(key);
    ContainerInsertData data;
    data.containerID = object.value(u"containerID").toString();
    data.index = reader.integerValue(object.value(u"index"), key);
    // A record without a boolean `isOperation` reads as true.
    data.isOperation = object.value(u"isOperation").toBool(true);
    return data;
}

AddControlOperation::AddControlOperation(int intPageNumber, QList<XmlNode> arrControlsXml,
    std::optional<ContainerInsertData> innerComponentData, QString strNestedControlID)
    : intPageNumber(intPageNumber)
    , arrControlsXml(std::move(arrControlsXml))
    , innerComponentData(std::move(innerComponentData))
    , strNestedControlID(std::move(strNestedControlID))
{
}

std::shared_ptr<DocumentOperation> AddControlOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    QList<XmlNode> elements = reader.elements(QStringLiteral("arrControlsXml"), kControlRoots);
    for (const XmlNode& element : elements) {
        // The attribute is text, so numeric text is handed to the reader as a number and other
        // text as a null value. The result is not used here; run() parses the attribute again.
        if (element && element.hasAttribute(kDelIndex))
            reader.integerValue(Numbers::isNumeric(element.attribute(kDelIndex))
                    ? QJsonValue(Numbers::parse(element.attribute(kDelIndex)))
                    : QJsonValue(),
                kDelIndex, 0);
    }
    const auto container = ContainerInsertPayload::read(reader, QStringLiteral("innerComponentData"));
    const QString scope = reader.has(QStringLiteral("strNestedControlID"))
        ? reader.text(QStringLiteral("strNestedControlID"))
        : QString();
    return std::make_shared<AddControlOperation>(page, elements, container, scope);
}

QString AddControlOperation::name() const
{
    return CollabConstants::OPERATION_ADD_CONTROL;
}

DocumentOperation::Recording AddControlOperation::recording() const
{
    return {.screen = DataHelper::instance().getPageInstance(intPageNumber),
        .action = WFConstants::ACTION_TYPE_UPDATE,
        .markChanged = true};
}

void AddControlOperation::writeFields(OperationPayload& payload) const
{
    QJsonArray texts;
    for (int i = 0; i < arrControlsXml.size(); ++i) {
        // The position is stamped on a copy, so writing the payload leaves the kept elements as
        // they are.
        XmlNode copy = arrControlsXml[i].deepCopy();
        // Before the first run `arrDelIndex` is empty, hence the size check; -1 means that no
        // position is known, and then no attribute is written.
        if (i < arrDelIndex.size() && arrDelIndex[i] >= 0)
            copy.setAttribute(kDelIndex, QString::number(arrDelIndex[i]));
        texts.append(Payload::xmlText(copy));
    }
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber}, {QStringLiteral("arrControlsXml"), texts},
        {QStringLiteral("innerComponentData"), containerJson(innerComponentData)},
        {QStringLiteral("strNestedControlID"), strNestedControlID}};
}

std::optional<DocumentOperation::Finish> AddControlOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    XmlNode page = helper.getPageByOrder(intPageNumber);
    if (!helper.getPageInstance(intPageNumber) || !page)
        return std::nullopt;
    if (OperationCanvas* host = canvas())
        host->showScreen(intPageNumber);

    arrAddedControlsID.clear();
    // The first run appends one entry per element, skipped ones included, so that entry i stays
    // paired with element i. Later runs find the list filled and keep its positions.
    const bool firstRun = arrDelIndex.isEmpty();
    const XmlNode scope = findControl(page, strNestedControlID);
    for (int i = 0; i < arrControlsXml.size(); ++i) {
        XmlNode kept = arrControlsXml[i];
        if (firstRun)
            arrDelIndex.append(-1);
        if (!kept)
            continue;
        // With `delIndex` "2" the position 2 moves into `arrDelIndex` and the attribute goes, so
        // the copy inserted below does not carry it into the document.
        if (kept.hasAttribute(kDelIndex)) {
            arrDelIndex[i] = int(Numbers::parseInt(kept.attribute(kDelIndex), -1));
            kept.removeAttribute(kDelIndex);
        }
        giveIds(kept);
        // The document gets a copy: later edits of the added control must not reach the text a redo adds again.
        XmlNode element = kept.deepCopy();
        // A master component is not added inside another one. It is skipped before its id is
        // recorded, so undo does not look for it.
        if (scope && element.attribute(u"isMasterComponent") == u"true" && DataHelper::isParentMasterControl(scope)) {
            if (OperationCanvas* host = canvas())
                host->notify(AlertKeys::MASTER_IN_MASTER);
            continue;
        }

        const int at = arrDelIndex[i];
        // The container is tried first, even when a nested scope is named too. An element that
        // isParentContainer turns down goes on to the scope or the screen.
        if (WFControlModel::isParentContainer(element) && innerComponentData) {
            const XmlNode container = findControl(page, innerComponentData->containerID);
            // A negative index means the pane selected at the time of the run: with index -1 and
            // pane 2 selected, the element goes into pane 2 and, in a `container` list, gets
            // `listChildIndex` "2".
            const int pane
                = innerComponentData->index < 0 && container ? selectedPane(container) : innerComponentData->index;
            const XmlNode list = container ? containerList(container, pane) : XmlNode();
            if (!list)
                continue;
            insertAt(list, element, at);
            if (list.name() == u"container")
                element.setAttribute(QStringLiteral("listChildIndex"), QString::number(pane));
        } else if (!strNestedControlID.isEmpty()) {
            const XmlNode members = DataHelper::memberList(scope);
            if (!members)
                continue;
            insertAt(members, element, at);
            XmlNode t = transformOf(element);
            // Offsets are measured from the group's rectangle as it stands before fitGroup adjusts
            // it: a control at x 120 in a group at x 100 gets `xgroup` 20.
            const QRectF frame = rectOf(scope);
            setNumber(t, QStringLiteral("xgroup"), number(t, u"x") - frame.x());
            setNumber(t, QStringLiteral("ygroup"), number(t, u"y") - frame.y());
            fitGroup(scope);
        } else {
            insertAt(controlsOf(page), element, at);
        }
        // Reached only by elements that were inserted, since the cases above that find no place
        // skip the rest of the loop. Undo relies on this list to delete exactly what was added.
        arrAddedControlsID.append(element.attribute(u"id"));
        helper.setCommentsAction({}, page.attribute(u"id"), element.attribute(u"id"));
        CommentAnchors::giveBack(page, element);
    }

    Finish finish;
    finish.screenIndex = intPageNumber;
    finish.changes.added = arrAddedControlsID;
    if (scope)
        finish.changes.changed.append(strNestedControlID);
    finish.selection = arrAddedControlsID;
    return finish;
}

void AddControlOperation::undo()
{
    isUndoable = false;
    // The ids come from the last run, so undo finds the controls by id wherever they stand by
    // then.
    auto inverse = std::make_shared<DeleteControlOperation>(
        intPageNumber, arrAddedControlsID, innerComponentData, strNestedControlID);
    inverse->isCollaboration = true;
    inverse->doOperation();
}

void AddControlOperation::redo()
{
    isUndoable = false;
    // run() took the attribute off the kept elements, so known positions are put back on them
    // before the operation runs again.
    for (int i = 0; i < arrControlsXml.size() && i < arrDelIndex.size(); ++i) {
        if (arrDelIndex[i] >= 0)
            arrControlsXml[i].setAttribute(kDelIndex, QString::number(arrDelIndex[i]));
    }
    doOperation();
}

DeleteControlOperation::DeleteControlOperation(int intPageNumber, QStringList arrControlsID,
    std::optional<ContainerInsertData> innerComponentData, QString strNestedControlID)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , innerComponentData(std::move(innerComponentData))
    , strNestedControlID(std::move(strNestedControlID))
{
}

std::shared_ptr<DocumentOperation> DeleteControlOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const auto container = ContainerInsertPayload::read(reader, QStringLiteral("innerComponentData"));
    const QString scope = reader.has(QStringLiteral("strNestedControlID"))
        ? reader.text(QStringLiteral("strNestedControlID"))
        : QString();
    return std::make_shared<DeleteControlOperation>(page, ids, container, scope);
}

QString DeleteControlOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_CONTROL;
}

void DeleteControlOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("innerComponentData"), containerJson(innerComponentData)},
        {QStringLiteral("strNestedControlID"), strNestedControlID}};
}

bool DeleteControlOperation::apply(const Targets& targets, Finish& finish)
{
    // Copies are taken only while the operation is undoable. Otherwise the list is neither cleared
    // nor filled.
    const bool keep = isUndoable;
    if (keep)
        arrControlsData.clear();
    for (const Target& target : targets.items) {
        XmlNode element = target.element;
        if (!element.parent())
            continue;
        // Runs before the copy is made below, so the kept copy has the element as this call leaves
        // it.
        CommentAnchors::takeOff(targets.page, element);
        Kept kept;
        // The parent must be looked up while the element is still attached. A group wins over a
        // container; with neither, both fields stay empty and undo returns the control to the
        // screen itself.
        const XmlNode group = enclosingGroup(element);
        if (group) {
            kept.scope = group.attribute(u"id");
        } else if (const XmlNode container = enclosingContainer(element)) {
            kept.container = ContainerInsertData{
                .containerID = container.attribute(u"id"), .index = paneIndexOf(element), .isOperation = true};
        }
        // The members of a deleted group or instance keep their offsets, which place them when it comes back;
        // only its own offset goes, as the place it returns to gives it a new one.
        DataHelper::deleteControlAttributes(element, false, false, false, false, false);
        transformOf(element).removeAttribute(u"xgroup");
        transformOf(element).removeAttribute(u"ygroup");
        if (keep) {
            kept.copy = element.deepCopy();
            // The position is read before detach(), and so counts only the siblings left by
            // earlier deletions in this loop.
            kept.copy.setAttribute(QStringLiteral("delIndex"), QString::number(positionOf(element)));
            arrControlsData.append(kept);
        }
        element.detach();
        if (group) {
            // The group is fitted after the element has left it, so that the deleted member no
            // longer counts towards its size.
            fitGroup(group);
            finish.changes.changed.append(kept.scope);
        }
        finish.changes.removed.append(target.id);
    }
    finish.selection = QStringList();
    if (OperationCanvas* host = canvas())
        host->closeCommentsPanel();
    return true;
}

void DeleteControlOperation::undo()
{
    isUndoable = false;
    // Each control returns into the parent it was taken from, one add per parent, latest deletion first.
    struct Batch {
        std::optional<ContainerInsertData> container;
        QString scope;
        QList<XmlNode> elements;
    };
    QList<Batch> batches;
    // Positions were taken one deletion at a time, so they hold only when replayed backwards.
    // Deleting A, B and C from the front of a list records 0, 0 and 0; adding C, then B, then A,
    // each at 0, gives A, B, C again.
    for (auto kept = arrControlsData.crbegin(); kept != arrControlsData.crend(); ++kept) {
        auto same = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
            return ContainerInsertPayload::same(b.container, kept->container) && b.scope == kept->scope;
        });
        if (same == batches.end())
            same = batches.insert(batches.end(), Batch{kept->container, kept->scope, {}});
        // The add strips `delIndex` from the elements it is given, so it gets a copy and the kept
        // one still has its position for another undo.
        same->elements.append(kept->copy.deepCopy());
    }
    for (const Batch& batch : batches) {
        auto add = std::make_shared<AddControlOperation>(intPageNumber, batch.elements, batch.container, batch.scope);
        add->isCollaboration = true;
        add->doOperation();
    }
}

void DeleteControlOperation::redo()
{
    isUndoable = false;
    // A fresh operation does the deleting, so the copies this one kept on its first run stay in
    // place for the next undo.
    auto again = std::make_shared<DeleteControlOperation>(
        intPageNumber, arrControlsID, innerComponentData, strNestedControlID);
    again->isCollaboration = true;
    again->doOperation();
}
