/*
 * Runs long random sequences of editing operations over one small document and checks that undo,
 * redo, saving and reopening, and replay at a second receiver agree on the result. The generator
 * reads the live document before each step, picks a target that exists at that moment and hands
 * back an operation, which the test then runs, sometimes undoing or redoing it at once. The end
 * state and the sent payloads are kept before the full undo and redo passes, because the later
 * comparisons need both. Two helpers strip or reorder the parts of a document that may differ, so
 * that everything else is compared. The random numbers come from fixed seeds, so a failing run can
 * be repeated.
 */
#include "OperationFixture.h"

#include "operations/ActionOperations.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/ControlTree.h"
#include "operations/GroupOperations.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/PropertyOperations.h"
#include "operations/ScreenOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"

#include <algorithm>
#include <random>

namespace {

// Plain controls, a group, a container with inner components, a tabbed container, a table, a list and a master
// instance on the first screen; a second screen to reorder and rename.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" minwidth="40" minheight="10"/><data><label>One</label></data><style/></control>
 <control name="Button" id="b2"><transform x="100" y="10" width="80" height="30" minwidth="40" minheight="10"/><data><label>Two</label></data><style/></control>
 <control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70" minwidth="5" minheight="5" maxwidth="-1" maxheight="-1"/><groupcontrols>
  <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" minwidth="5" minheight="5" xgroup="0" ygroup="0"/><data><label>m1</label></data><style/></control>
  <control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" minwidth="5" minheight="5" xgroup="60" ygroup="30"/><data><label>m2</label></data><style/></control>
 </groupcontrols></control>
 <control name="Panel" id="box" isContainer="true"><transform x="400" y="300" width="300" height="200" minwidth="5" minheight="5"/><components>
  <control name="Button" id="i1" isInnerComponent="true" parentID="box"><transform x="5" y="5" width="50" height="20" minwidth="5" minheight="5"/><data><label>i1</label></data><style/></control>
  <control name="Button" id="i2" isInnerComponent="true" parentID="box"><transform x="60" y="40" width="50" height="20" minwidth="5" minheight="5"/><data><label>i2</label></data><style/></control>
 </components></control>
 <control name="Table" id="t1" isRowColumn="true"><transform x="10" y="400" width="200" height="90" minwidth="5" minheight="5"/><data><columnorder><column name="col1"/><column name="col2"/></columnorder><dataprovider><header col1="Name" col2="Age"/><row col1="Ann" col2="30"/><row col1="Bob" col2="41"/></dataprovider></data><style/></control>
 <control name="List" id="l1"><transform x="10" y="100" width="80" height="90" minwidth="5" minheight="5"/><data><label>A</label><label>B</label></data><advancedproperties selectedIndex="0"/><style/></control>
 <control name="Master Component" id="mi" isMasterComponent="true" masterid="M"><data><label/></data><style/><transform x="600" y="10" width="100" height="30"/><masterControls>
  <control name="Button" id="mib" masterchildid="k1"><transform x="600" y="10" width="100" height="30" xgroup="0" ygroup="0" minwidth="5" minheight="5"/><data><label>mib</label></data><style/></control>
 </masterControls></control>
</controls></page>
<page id="p2" name="More"><style/><controls>
 <control name="Button" id="q1"><transform x="10" y="10" width="80" height="30" minwidth="40" minheight="10"/><data><label>q1</label></data><style/></control>
</controls></page>
</pages><masterComponents>
 <control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><style/><transform x="0" y="0" width="100" height="30"/><masterControls>
  <control name="Button" masterchildid="k1"><transform x="0" y="0" width="100" height="30" xgroup="0" ygroup="0" minwidth="5" minheight="5"/><data><label>mib</label></data><style/></control>
 </masterControls></control>
</masterComponents></wfcontent>)");

// Declared ahead because withoutStackingAndMasters calls it before its definition.
XmlNode sortedSiblings(XmlNode copy);

/// The document without what an undo gives back differently on purpose:
/// - undoing a group, an ungroup, a new master or a break-apart dissolves or rebuilds the group in its own
///   place, so its members end on top of their siblings: sibling controls are compared sorted by id;
/// - undoing a new master breaks its instance apart but keeps the master: the sources are left out;
/// - undo and redo mark a screen as recording does and never take a mark back: screen marks are left out;
/// - undoing a lock writes `isLocked` "false" where there was none, which reads the same: it is left out.
XmlNode withoutStackingAndMasters(const XmlNode& content)
{
    // Works on a deep copy: removing nodes and attributes through an XmlNode changes the tree it
    // points into, and callers pass the live content() as well as snapshots.
    XmlNode copy = content.deepCopy();
    if (XmlNode masters = copy.firstElement(u"masterComponents"))
        copy.removeChild(masters);
    for (XmlNode page : copy.descendants(u"page"))
        page.removeAttribute(u"action");
    for (XmlNode transform : copy.descendants(u"transform")) {
        // Only "false" is dropped. A lock left at "true" stays in the comparison, so a lock that
        // undo failed to lift still shows up.
        if (transform.attribute(u"isLocked") == u"false")
            transform.removeAttribute(u"isLocked");
    }
    return sortedSiblings(copy);
}

/// The document with every list of sibling controls sorted by id.
XmlNode sortedSiblings(XmlNode copy)
{
    // A work list instead of recursion. It starts with the root, and the order of visits does not
    // matter because each list is sorted on its own.
    QList<XmlNode> lists{copy};
    while (!lists.isEmpty()) {
        XmlNode list = lists.takeLast();
        QList<XmlNode> controls = ControlTree::controlChildren(list);
        // Ids compare as text, so n10 comes before n2; that is enough, as both documents are
        // sorted the same way. Controls with equal or absent ids keep their document order.
        std::stable_sort(controls.begin(), controls.end(),
            [](const XmlNode& a, const XmlNode& b) { return a.attribute(u"id") < b.attribute(u"id"); });
        // Appending in sorted order puts the controls one after another at the end of their list,
        // behind siblings that are not controls.
        for (const XmlNode& control : controls)
            list.appendChild(control);
        // Queues every child element, not just controls, so that lists nested in pages, groups and
        // containers are reached too.
        lists.append(list.elements());
    }
    return copy;
}

// Adds the choice of random steps to the fixture. It keeps no state of its own: each call reads
// the current document, so the choices follow whatever earlier steps, undos and redos left behind.
class EveryOperationSequence : public OperationTest {
public:
    XmlNode screen(int index) const { return helper.getPageByOrder(index); }
    // Ids of the controls on the screen now in first place that pass the filter, in document
    // order. Most operations below are given screen index 0, so targets are taken from that same
    // position and not from a fixed page id.
    QStringList ids(const std::function<bool(const XmlNode&)>& keep) const
    {
        QStringList found;
        const XmlNode controls = screen(0).firstElement(u"controls");
        // Walks all descendants, so group members and inner components are offered as well;
        // filters such as topLevel narrow this down.
        for (const XmlNode& element : controls.descendants(u"control")) {
            if (keep(element))
                found.append(element.attribute(u"id"));
        }
        return found;
    }
    // Group members sit under groupcontrols, inner components under components and instance
    // children under masterControls, so b1 passes while m1, i1 and mib do not.
    static bool topLevel(const XmlNode& element) { return element.parent().name() == u"controls"; }
    // True for controls such as b1, m1 and the list l1; false for the group g1, the container box
    // and the table t1.
    static bool plain(const XmlNode& element)
    {
        return !ControlTree::isGroupLike(element) && element.attribute(u"isContainer") != u"true"
            && element.attribute(u"isRowColumn") != u"true";
    }
    static bool insideMaster(const XmlNode& element) { return DataHelper::isParentMasterControl(element, false); }

    // Builds one operation without running it. Every case whose target is missing falls back to
    // addLabel, so the caller gets an operation at each step. The step number goes into new ids
    // and texts to keep them distinct within a run.
    std::shared_ptr<DocumentOperation> randomOperation(std::mt19937& random, int step)
    {
        // The list must not be empty, since the remainder by zero is undefined; this is why each
        // case checks its list first.
        const auto pick = [&](const QStringList& from) { return from.at(int(random() % from.size())); };
        const auto coordinate = [&] { return double(random() % 400); };
        const QStringList all = ids([](const XmlNode& e) { return !insideMaster(e); });
        const QStringList loose = ids([](const XmlNode& e) { return topLevel(e) && plain(e); });
        const QStringList groups = ids([](const XmlNode& e) { return e.attribute(u"isGroup") == u"true"; });
        const QStringList instances
            = ids([](const XmlNode& e) { return e.attribute(u"isMasterComponent") == u"true"; });
        // Includes group members, inner components and the list, not only top-level controls.
        const QStringList texts = ids([](const XmlNode& e) { return plain(e) && !insideMaster(e); });
        // Asked anew at each step because a delete may have removed the table or the list, and an
        // undo may have brought it back.
        const bool hasTable = bool(control("t1"));
        const bool hasList = bool(control("l1"));
        // Has to come before the pick below, which needs at least one id.
        if (all.isEmpty())
            return addLabel(random, step);
        const QString id = pick(all);
        // Values 0 to 15 have their own case and 16 goes to the default. Locking appears twice, at
        // 3 and 15, so it is twice as likely as a single case.
        switch (random() % 17) {
        case 0:
            return std::make_shared<MoveOperation>(QStringList{id}, QList<QPointF>{{coordinate(), coordinate()}}, 0);
        case 1: {
            // Resizing a group scales its members in whole percents, which no undo can give back exactly.
            if (!plain(control(id)) || texts.isEmpty())
                return addLabel(random, step);
            // The id drawn above only decides whether to scale at all; the control to scale is
            // drawn again from the plain ones.
            const QString target = pick(texts);
            const bool member = bool(ControlTree::enclosingGroup(control(target)));
            // A group member gets x from 0 to 39 and y 0, any other control 0 to 399 for both.
            // Width runs from 40 to 159 and height from 10 to 69, so neither falls below the
            // largest minimum in the document, 40 by 10.
            const QRectF rect(member ? double(random() % 40) : coordinate(), member ? 0 : coordinate(),
                double(40 + random() % 120), double(10 + random() % 60));
            return std::make_shared<ScaleOperation>(QStringList{target}, QList<QRectF>{rect}, 0);
        }
        case 2:
            return std::make_shared<LayerChangeOperation>(0, QStringList{id},
                QList<PropertyChangeRecord>{{.prop = random() % 2 ? "bringToFront" : "sendBackward",
                    .value = QString::number(random() % 3),
                    .type = {}}},
                QString());
        case 3:
            // Flips the lock: a missing attribute or "false" asks for locking, "true" for
            // unlocking.
            return std::make_shared<LockControlOperation>(0, QStringList{id}, attr(id, "isLocked") != "true");
        case 4:
            // The two picks are independent, so the list may name the same control twice, or a
            // group together with its own member.
            return std::make_shared<DeleteControlOperation>(0, QStringList{id, pick(all)});
        case 5:
            return addLabel(random, step);
        case 6:
            // Only plain top-level controls are grouped, so this step does not put one group
            // inside another.
            if (loose.size() >= 2) {
                const QString first = pick(loose);
                QString second = pick(loose);
                // Grouping needs two different controls. With b1, b2, l1 and b1 drawn twice, the
                // second becomes l1; with b2 drawn twice, it becomes b1. Two or more entries
                // guarantee a different one.
                if (second == first)
                    second = loose.first() == first ? loose.last() : loose.first();
                // The group is built from deep copies, which leaves the live controls in place
                // until the operation itself runs.
                return std::make_shared<GroupControlsOperation>(
                    0, writeXmlString(helper.createGroupXML({control(first).deepCopy(), control(second).deepCopy()})));
            }
            return addLabel(random, step);
        case 7:
            if (!groups.isEmpty())
                return std::make_shared<UnGroupControlsOperation>(0, pick(groups));
            return addLabel(random, step);
        case 8:
            if (!loose.isEmpty()) {
                const QString member = pick(loose);
                // The second argument is "m" followed by the control's id, so b1 gives mb1.
                return std::make_shared<MasterControlAddOperation>(
                    0, writeXmlString(helper.createMasterComponentXML({control(member).deepCopy()}, "m" + member)));
            }
            return addLabel(random, step);
        case 9:
            // Finds instances on the screen only; the definitions live under masterComponents,
            // outside the searched controls.
            if (!instances.isEmpty())
                return std::make_shared<MasterControlUngroupOperation>(0, pick(instances));
            return addLabel(random, step);
        case 10:
            // The text holds characters that XML must escape, for example "t7 <&>", so saving,
            // sending and replaying have to carry them unchanged.
            if (!texts.isEmpty())
                return std::make_shared<TextChangeOperation>(
                    0, QStringList{pick(texts)}, QStringLiteral("t%1 <&>").arg(step), "label");
            return addLabel(random, step);
        case 11:
            if (!hasTable)
                return addLabel(random, step);
            // Adds, edits or deletes at index 1 without looking at how many rows are left, so
            // repeated deletes also bring these operations to a short table.
            switch (random() % 3) {
            case 0:
                return std::make_shared<AddDataPropertyItemOperation>(0, QStringList{"t1"},
                    QStringLiteral(R"(<row col1="r%1" col2="%2"/>)").arg(step).arg(random() % 90), 1, "row");
            case 1:
                return std::make_shared<TextChangeOperation>(
                    0, QStringList{"t1"}, QStringLiteral("c%1").arg(step), "label", "col2", 1);
            default:
                return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"t1"}, 1, "row");
            }
        case 12:
            if (hasList)
                return std::make_shared<AddDataPropertyItemOperation>(
                    0, QStringList{"l1"}, QStringLiteral("<label>L%1</label>").arg(step), int(random() % 2));
            return addLabel(random, step);
        case 13:
            // The colour is decimal text from 0 to 16777214. The controls start with an empty
            // style element, so a first change adds the attribute and its undo has to take it away
            // again.
            if (!texts.isEmpty())
                return std::make_shared<StyleChangeOperation>(0, QStringList{pick(texts)},
                    QList<PropertyChangeRecord>{
                        {.prop = "color", .value = QString::number(random() % 0xFFFFFF), .type = {}}});
            return addLabel(random, step);
        case 14:
            // Half of these steps rename either screen, the other half move the first screen to
            // index 1. After a move, ids() reads the screen that has come to the front.
            if (random() % 2)
                return std::make_shared<RenamePageOperation>(int(random() % 2), QStringLiteral("Screen %1").arg(step));
            return std::make_shared<ReorderPageOperation>(0, 1);
        case 15:
            return std::make_shared<LockControlOperation>(0, QStringList{id}, attr(id, "isLocked") != "true");
        default:
            // Sets x to 10 to 209 as a property, on any kind of control including groups and
            // containers, as a second way to move besides MoveOperation.
            return std::make_shared<PropertyChangeOperation>(0, QStringList{id},
                QList<PropertyChangeRecord>{{.prop = "x", .value = QString::number(10 + random() % 200), .type = {}}});
        }
    }

    // Adds a label to the group g1, to the container box or straight to the screen. It serves as a
    // case of its own and as the fallback of the others, and is called at most once per step, so
    // the id n plus the step, such as n7, is not handed out twice in a run.
    std::shared_ptr<DocumentOperation> addLabel(std::mt19937& random, int step)
    {
        const QString text = QStringLiteral(
            R"(<control name="Label" id="n%1"><transform x="%2" y="%3" width="30" height="20" minwidth="5" minheight="5"/><data><label>n</label></data><style/></control>)")
                                 .arg(step)
                                 .arg(random() % 400)
                                 .arg(random() % 400);
        const XmlNode element = parseDocument(text);
        switch (random() % 3) {
        case 0:
            // The group may have been ungrouped or deleted by now; the label then goes to the top
            // level through the return at the end.
            if (control("g1"))
                return std::make_shared<AddControlOperation>(0, QList<XmlNode>{element}, std::nullopt, "g1");
            break;
        case 1:
            if (control("box")) {
                // A second handle that can be changed, as element is const. The label needs the
                // same two attributes that i1 and i2 carry in the document.
                XmlNode inner = element;
                inner.setAttribute("isInnerComponent", "true");
                inner.setAttribute("parentID", "box");
                return std::make_shared<AddControlOperation>(
                    0, QList<XmlNode>{inner}, ContainerInsertData{.containerID = "box", .isOperation = true});
            }
            break;
        default:
            break;
        }
        return std::make_shared<AddControlOperation>(0, QList<XmlNode>{element});
    }
};

// Each seed goes through four stages: random editing, save and reopen, undo to the start and redo
// to the end, then replay of the sent payloads on a fresh document.
TEST_F(EveryOperationSequence, UndoRedoReplayAndReopenAgreeOverGroupsMastersContainersAndTables)
{
    for (const unsigned seed : {3u, 11u, 99u, 222u, 1234u, 20261228u}) {
        // Adds the seed to every failure message below, which is what one needs to repeat the run.
        SCOPED_TRACE(seed);
        open(kDocument);
        std::mt19937 random(seed);
        // Must be taken before the first step, as it is what the complete undo is measured
        // against.
        const XmlNode start = snapshot();
        for (int step = 0; step < 45; ++step) {
            std::shared_ptr<DocumentOperation> operation = randomOperation(random, step);
            // Both flags are set before the operation runs, since the later stages rely on the
            // undo stack and on publisher.sent.
            operation->isUndoable = true;
            operation->isCollaboration = true;
            operation->doOperation();
            // About one step in six is undone at once, and about half of those are redone. Later
            // operations therefore also start from undone states, and the sent list mixes undos
            // and redos with plain edits.
            if (random() % 6 == 0) {
                manager.undo();
                if (random() % 2)
                    manager.redo();
            }
        }
        // The end state and the payloads are saved here because the undo and redo passes below
        // change the document and may send more.
        const XmlNode end = snapshot();
        const QList<OperationPayload> sent = publisher.sent;

        // The document as saved and opened again.
        const XmlParseResult reopened = parseXml(writeXmlString(end), {.keepWhitespace = false});
        // Stops the test if parsing failed, as the root is then of no use for comparing.
        ASSERT_TRUE(reopened.ok());
        EXPECT_SAME_XML(reopened.root, end);

        // Fewer steps than the undo stack holds, so that undoing them all reaches the start.
        const size_t recorded = manager.arrUndoStack().size();
        ASSERT_LE(recorded, size_t(UndoRedoManager::intMaxUndoLimit));
        for (size_t i = 0; i < recorded; ++i)
            manager.undo();
        EXPECT_SAME_XML(withoutStackingAndMasters(content()), withoutStackingAndMasters(start));
        for (size_t i = 0; i < recorded; ++i)
            manager.redo();
        // Redoing everything must lead back to the state before the undo pass, with the same
        // allowances as above.
        EXPECT_SAME_XML(withoutStackingAndMasters(content()), withoutStackingAndMasters(end));

        // Starts again from the original document, in the place of another user who receives the
        // payloads in the order they were sent.
        open(kDocument);
        // What the receiver has selected stays selected through every replay.
        const QStringList selected{"b2"};
        canvas.selection = selected;
        for (const OperationPayload& payload : sent) {
            QString error;
            // A failed replay is reported with the payload's name and error, and the loop goes on,
            // so one run can show several failures.
            EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(payload.name + ": " + error);
            EXPECT_EQ(canvas.selection, selected) << qPrintable(payload.name);
        }
        // An undo that removes a style attribute again sends its old value, the empty text, to the others.
        const auto withoutEmptyStyles = [](const XmlNode& document) {
            XmlNode copy = document.deepCopy();
            for (XmlNode style : copy.descendants(u"style")) {
                // The attributes are listed first and removed afterwards, so that removal does not
                // disturb the list being walked.
                const QList<XmlNode::Attribute> attributes = style.attributes();
                for (const XmlNode::Attribute& attribute : attributes) {
                    if (attribute.second.isEmpty())
                        style.removeAttribute(attribute.first);
                }
            }
            return copy;
        };
        // Stricter than the undo comparison: sibling order, masters, screen marks and isLocked are
        // not filtered out here, only empty style attributes are.
        EXPECT_SAME_XML(withoutEmptyStyles(content()), withoutEmptyStyles(end));
    }
}

} // namespace
