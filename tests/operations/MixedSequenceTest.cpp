/*
 * Runs forty random edits on a small document, with undo and redo mixed in, and checks that
 * history and payloads agree with the live result. Each edit is chosen from the controls present
 * at that moment, so the generator and the document together decide the sequence. Undoing what is
 * recorded must give the first snapshot and redoing it the last one. The payloads collected on the
 * way are then replayed on the reopened text and must end in the same content.
 */
#include "OperationFixture.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/ControlTree.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/PropertyOperations.h"

#include <random>

namespace {

// Member positions are stated twice and must agree: m2 has x 260 and xgroup 60 in a group at x
// 200, y 230 and ygroup 30 at y 200. The group's size is the box around its members: m2 ends at
// 300 and 270, which gives 100 by 70.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" minwidth="40" minheight="10" isLocked="false"/></control>
 <control name="Button" id="b2"><transform x="100" y="10" width="80" height="30" minwidth="40" minheight="10" isLocked="false"/></control>
 <control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70" minwidth="5" minheight="5" maxwidth="-1" maxheight="-1" isLocked="false"/><groupcontrols>
  <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" minwidth="5" minheight="5" isLocked="false" xgroup="0" ygroup="0"/></control>
  <control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" minwidth="5" minheight="5" isLocked="false" xgroup="60" ygroup="30"/></control>
 </groupcontrols></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

} // namespace

class MixedSequence : public OperationTest {
public:
    QStringList controlIds(bool membersToo) const
    {
        QStringList ids;
        const XmlNode controls = helper.getPageByOrder(0).firstElement(u"controls");
        // Descendants include group members; a member's parent is the groupcontrols element, so
        // the parent test leaves just the controls placed directly on the screen.
        for (const XmlNode& element : controls.descendants(u"control")) {
            if (membersToo || element.parent() == controls)
                ids.append(element.attribute(u"id"));
        }
        return ids;
    }

    std::shared_ptr<DocumentOperation> randomOperation(std::mt19937& random, int step)
    {
        // The list must not be empty, since its size is the divisor; an empty document is sent to
        // the add case, which does not pick.
        const auto pick = [&](const QStringList& from) { return from.at(int(random() % from.size())); };
        const auto coordinate = [&] { return double(random() % 400); };
        const QStringList all = controlIds(true);
        const QString id = all.isEmpty() ? QString() : pick(all);
        // Resizing a group scales its members in whole percents, clamped to their minimums, so its undo is
        // not exact by design; sizes are changed on plain controls only.
        const bool isGroup = !id.isEmpty() && ControlTree::isGroupLike(control(id));
        // An empty document can only add. A group draws 0 or 3, so it is moved or changes layer;
        // another control draws from 0 to 6, where 6 reaches the default case and adds.
        switch (all.isEmpty() ? 6 : isGroup ? random() % 2 * 3 : random() % 7) {
        case 0:
            return std::make_shared<MoveOperation>(QStringList{id}, QList<QPointF>{{coordinate(), coordinate()}}, 0);
        case 1: {
            // A member gets a small offset, x from -20 to 19 and y 0, while a control on the
            // screen gets 0 to 399 for both. Widths from 0 to 119 also fall below the minimum
            // width of 40 that the buttons carry.
            const bool member = bool(ControlTree::enclosingGroup(control(id)));
            const QRectF rect(member ? double(random() % 40) - 20 : coordinate(), member ? 0 : coordinate(),
                double(random() % 120), double(random() % 60));
            return std::make_shared<ScaleOperation>(QStringList{id}, QList<QRectF>{rect}, 0);
        }
        case 2:
            return std::make_shared<PropertyChangeOperation>(0, QStringList{id},
                QList<PropertyChangeRecord>{
                    {.prop = random() % 2 ? "x" : "width", .value = QString::number(10 + random() % 200), .type = {}}});
        case 3: {
            // At least 1, so that the remainder below never divides by zero; with three siblings
            // the drawn value is 0, 1 or 2.
            const int siblings = std::max<int>(1, ControlTree::controlChildren(control(id).parent()).size());
            return std::make_shared<LayerChangeOperation>(0, QStringList{id},
                QList<PropertyChangeRecord>{
                    {.prop = "bringForward", .value = QString::number(random() % siblings), .type = {}}},
                QString());
        }
        case 4:
            return std::make_shared<LockControlOperation>(0, QStringList{id}, attr(id, "isLocked") != "true");
        case 5:
            // The second pick may repeat the first id or name a group, so deletes with duplicates
            // and with whole groups occur too. With two controls or fewer the step adds one
            // instead.
            if (all.size() > 2)
                return std::make_shared<DeleteControlOperation>(0, QStringList{id, pick(all)});
            [[fallthrough]];
        default: {
            // The step number keeps added ids distinct within a run: n0 to n39.
            const QString text = QStringLiteral(
                R"(<control name="Label" id="n%1"><transform x="%2" y="%3" width="30" height="20" minwidth="5" minheight="5" isLocked="false"/></control>)")
                                     .arg(step)
                                     .arg(coordinate())
                                     .arg(coordinate());
            // Of the ids written here only g1 contains a "g", so this finds the group while it
            // exists. Once it is deleted, the new label goes on the screen itself.
            const QStringList groups = controlIds(false).filter(QStringLiteral("g"));
            return std::make_shared<AddControlOperation>(0, QList<XmlNode>{parseDocument(text)}, std::nullopt,
                !groups.isEmpty() && random() % 2 ? groups.first() : QString());
        }
        }
    }
};

TEST_F(MixedSequence, UndoingGivesTheStartRedoingTheEndAndPeersTheSame)
{
    // Fixed seeds make a failing sequence repeatable, and the trace names the seed that failed.
    for (const unsigned seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        open(kDocument);
        std::mt19937 random(seed);
        const XmlNode start = snapshot();
        for (int step = 0; step < 40; ++step) {
            std::shared_ptr<DocumentOperation> operation = randomOperation(random, step);
            operation->isUndoable = true;
            operation->isCollaboration = true;
            operation->doOperation();
            if (random() % 5 == 0) {
                manager.undo();
                if (random() % 2)
                    manager.redo();
            }
        }
        const XmlNode end = snapshot();
        // Copied before the closing undo and redo calls, so that it ends where the end snapshot
        // was taken; open() also clears the publisher's list.
        const QList<OperationPayload> sent = publisher.sent;

        // Counted once, before undoing. If the last step was left undone, it is not part of this
        // count, so the same number of redo calls stops at the end snapshot and does not go past
        // it.
        const size_t recorded = manager.arrUndoStack().size();
        for (size_t i = 0; i < recorded; ++i)
            manager.undo();
        EXPECT_SAME_XML(content(), start);
        for (size_t i = 0; i < recorded; ++i)
            manager.redo();
        EXPECT_SAME_XML(content(), end);

        open(kDocument);
        for (const OperationPayload& payload : sent) {
            QString error;
            EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(payload.name + ": " + error);
        }
        EXPECT_SAME_XML(content(), end);
    }
}
