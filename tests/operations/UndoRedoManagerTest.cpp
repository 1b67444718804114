/*
 * Checks the undo and redo stacks: how many entries they hold, when the redo stack is emptied,
 * which signals go out, and how undo and redo mark the document and its pages as changed. Most
 * tests run a simple lock on a button, built by one helper. The last test sends malformed payloads
 * to replay and expects the document to stay as it was.
 */
#include "OperationFixture.h"

#include "operations/OperationRegistry.h"
#include "operations/PropertyOperations.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// The pages differ in their action attribute: the first has none, the second already carries
// insert. The test of the marks needs both starting points.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" isLocked="false"/></control>
</controls></page>
<page id="p2" name="Two" action="insert"><style/><controls>
 <control name="Button" id="c1"><transform x="10" y="10" width="80" height="30" isLocked="false"/></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

// Gives back an operation that is ready but has not run, so a caller can either run it or only
// take its payload for a replay.
std::shared_ptr<DocumentOperation> lock(int page, const QString& id, bool value = true)
{
    auto operation = std::make_shared<LockControlOperation>(page, QStringList{id}, value);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    return operation;
}

} // namespace

class UndoRedo : public OperationTest { };

TEST_F(UndoRedo, HoldsFiftyOneEntries)
{
    open(kDocument);
    std::shared_ptr<DocumentOperation> first;
    // One run more than the stack holds. After i = 50 there are 51 entries; the run with i = 51
    // pushes out the oldest, so the entry from i = 1 is then at the front.
    for (int i = 0; i < 52; ++i) {
        // The button starts unlocked and the value alternates from true, so every run really
        // changes something and gets recorded.
        auto operation = lock(0, "b1", i % 2 == 0);
        if (i == 1)
            first = operation;
        operation->doOperation();
        if (i == 50) {
            EXPECT_EQ(manager.arrUndoStack().size(), 51u);
        }
    }
    EXPECT_EQ(manager.arrUndoStack().size(), 51u);
    EXPECT_EQ(manager.arrUndoStack().front(), first);
}

TEST_F(UndoRedo, RecordingEmptiesTheRedoStackButReplaysDoNot)
{
    open(kDocument);
    QSignalSpy changed(&manager, &UndoRedoManager::stacksChanged);
    lock(0, "b1")->doOperation();
    manager.undo();
    ASSERT_EQ(manager.arrRedoStack().size(), 1u);
    // The two arguments tell whether undo and redo are possible: after the only entry is undone
    // there is nothing to undo and one to redo.
    EXPECT_EQ(changed.last(), (QList<QVariant>{false, true}));

    // This operation is never run here; only its payload is replayed, as a change received from
    // elsewhere would be. It must not cost the user the pending redo.
    OperationRegistry::replay(lock(0, "b1")->payload());
    EXPECT_EQ(manager.arrRedoStack().size(), 1u);
    // A new change made here does empty the redo stack, since the undone step no longer follows
    // from the present state.
    lock(0, "b1")->doOperation();
    EXPECT_TRUE(manager.arrRedoStack().empty());
    EXPECT_EQ(changed.last(), (QList<QVariant>{true, false}));
}

TEST_F(UndoRedo, UndoAndRedoMarkAsRecordingDoes)
{
    open(kDocument, true);
    lock(0, "b1")->doOperation();
    EXPECT_TRUE(model.hasDocChanges);
    // The first page had no mark, so recording a change to it sets update.
    EXPECT_EQ(helper.getPageByOrder(0).attribute(u"action"), "update");

    // After a save the marks are gone; undo puts them back, but never over a pending mark.
    model.hasDocChanges = false;
    helper.getPageByOrder(0).removeAttribute(u"action");
    manager.undo();
    EXPECT_TRUE(model.hasDocChanges);
    EXPECT_EQ(helper.getPageByOrder(0).attribute(u"action"), "update");

    // The second page is still marked insert. Recording, undo and redo each get a chance to
    // overwrite that with update, and none of them may.
    lock(1, "c1")->doOperation();
    manager.undo();
    manager.redo();
    EXPECT_EQ(helper.getPageByOrder(1).attribute(u"action"), "insert");
}

/// An operation that saves its own part, as the comment operations do: recording and undo leave the marks alone.
class SelfSavingOperation final : public DocumentOperation {
public:
    QString name() const override { return QStringLiteral("AddCommentOperation"); }
    // With no screen, no action and markChanged off, the manager has nothing to mark.
    Recording recording() const override { return {.screen = nullptr, .action = {}, .markChanged = false}; }
    int runs = 0;

private:
    // Does no work but returns a filled optional, so the run counts as done and the operation is
    // recorded.
    std::optional<Finish> run() override
    {
        ++runs;
        return Finish{};
    }
    void writeFields(OperationPayload&) const override { }
};

TEST_F(UndoRedo, OperationsThatSaveThemselvesLeaveTheDocumentUnchanged)
{
    open(kDocument);
    auto comment = std::make_shared<SelfSavingOperation>();
    comment->isUndoable = true;
    comment->doOperation();
    EXPECT_EQ(manager.arrUndoStack().size(), 1u);
    manager.undo();
    manager.redo();
    // The first run, the undo and the redo all go through run() of the same object.
    EXPECT_EQ(comment->runs, 3);
    EXPECT_FALSE(model.hasDocChanges);
}

TEST_F(UndoRedo, EmptyStacksOnlyRefreshTheButtons)
{
    open(kDocument);
    QSignalSpy changed(&manager, &UndoRedoManager::stacksChanged);
    const XmlNode before = snapshot();
    manager.undo();
    manager.redo();
    EXPECT_SAME_XML(content(), before);
    // Each call sends the signal once even though no entry moves, so buttons can rely on it.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(model.hasDocChanges);
}

TEST_F(UndoRedo, MalformedPayloadsAreDroppedBeforeAnythingChanges)
{
    open(kDocument);
    const XmlNode before = snapshot();
    const auto payload = [](const char* name, QJsonObject fields) { return OperationPayload{name, std::move(fields)}; };
    // The faults in order: a page number that is not whole, a plain text in place of the id list,
    // a missing lock value, a property that is no XML name, a negative layer step, a width that is
    // no number, and an unknown operation.
    const OperationPayload bad[] = {
        payload(
            "LockControlOperation", {{"intPageNumber", 0.5}, {"arrControlsID", QJsonArray{"b1"}}, {"boolLock", true}}),
        payload("LockControlOperation", {{"intPageNumber", 0}, {"arrControlsID", "b1"}, {"boolLock", true}}),
        payload("LockControlOperation", {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}}}),
        payload("PropertyChangeOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}},
                {"arrChange", QJsonArray{QJsonObject{{"prop", "x\"><evil"}, {"value", "1"}}}}}),
        payload("LayerChangeOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}},
                {"arrChange", QJsonArray{QJsonObject{{"prop", "sendToBack"}, {"value", "-4"}}}}}),
        payload("ScaleOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}},
                {"arrCurrScaleCoords", QJsonArray{QJsonObject{{"x", 0}, {"y", 0}, {"width", "wide"}, {"height", 1}}}}}),
        payload("NoSuchOperation", {}),
    };
    // Transforms to put back name controls and carry attributes that are XML names, places that are numbers
    // and sizes that are not negative.
    const auto restoring = [&](const char* operation, const char* name, const char* value) {
        // A kept transform is a list of name and value pairs, here a single pair with the fault
        // under test.
        const QJsonObject kept{{"id", "b1"}, {"transform", QJsonArray{QJsonArray{name, value}}}};
        QJsonObject fields{
            {"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}}, {"arrRestoreTransforms", QJsonArray{kept}}};
        // The two operations need different fields for the change itself. These are filled with
        // valid values, so only the kept transform can be the reason for the refusal.
        if (QLatin1String(operation) == QLatin1String("ScaleOperation"))
            fields.insert(
                "arrCurrScaleCoords", QJsonArray{QJsonObject{{"x", 0}, {"y", 0}, {"width", 9}, {"height", 9}}});
        else
            fields.insert("arrChange", QJsonArray{QJsonObject{{"prop", "width"}, {"value", "9"}}});
        return payload(operation, fields);
    };
    QList<OperationPayload> badRestores;
    for (const char* operation : {"ScaleOperation", "PropertyChangeOperation"}) {
        badRestores += {restoring(operation, "x\"><evil", "1"), restoring(operation, "width", "wide"),
            restoring(operation, "height", "-3"), restoring(operation, "xgroup", "inf")};
    }
    for (const OperationPayload& p : badRestores) {
        // The name alone would not tell these payloads apart, so the trace shows all the fields.
        SCOPED_TRACE(QJsonDocument(p.fields).toJson(QJsonDocument::Compact).toStdString());
        QString error;
        EXPECT_FALSE(OperationRegistry::replay(p, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    for (const OperationPayload& p : bad) {
        SCOPED_TRACE(qPrintable(p.name));
        QString error;
        EXPECT_FALSE(OperationRegistry::replay(p, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // All payloads ran against the same open document, so one comparison at the end covers them
    // together.
    EXPECT_SAME_XML(content(), before);
}
