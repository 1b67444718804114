/*
 * Runs the operations that edit a control's texts, item options, list items, table rows and
 * columns, and panes against one small document. A table of cases hands each operation to the
 * fixture's helper for undo, redo and replay, with a check of what the applied change must look
 * like. Separate tests cover what is published when a pane deletion is undone, operations that
 * find nothing to change, and payloads that replay must refuse. The tests compare whole documents
 * where they can, so a stray attribute or a moved element also counts as a failure.
 */
#include "OperationFixture.h"

#include "operations/ControlTree.h"
#include "operations/OperationRegistry.h"
#include "operations/TextDataOperations.h"

#include <functional>

namespace {

// Each control keeps its data in a different shape. The list has one label per item with options
// as attributes; the table has a header and rows whose cells are attributes, and its columnorder
// puts col2 before col1. The tabs need a label and a container for each pane, and listChildIndex
// on the inner controls has to agree with the pane's place. The member m1 sits inside the group
// g1, not directly in the page.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30"/><data><label action="goto">Button</label></data></control>
 <control name="List" id="l1"><transform x="10" y="50" width="80" height="90"/><data><label indent="1" selected="true">One</label><label>Two</label><label enabled="false">Three</label></data><advancedproperties selectedIndex="1"/></control>
 <control name="Table" id="t1" isRowColumn="true"><transform x="100" y="50" width="200" height="90"/><data><columnorder><column name="col2"/><column name="col1"/></columnorder><dataprovider><header col1="Name" col2="Age"/><row col1="Ann" col2="30"/><row col1="Bob" col2="41"/></dataprovider></data></control>
 <control name="Tabs" id="tabs" isContainer="true"><transform x="10" y="300" width="300" height="200"/><data><label>One</label><label>Two</label></data><components>
  <container name="One"><control name="Button" id="n1" isInnerComponent="true" parentID="tabs" listChildIndex="0"><transform x="5" y="5" width="50" height="20"/></control></container>
  <container name="Two"><control name="Button" id="n2" isInnerComponent="true" parentID="tabs" listChildIndex="1"><transform x="5" y="5" width="50" height="20"/></control></container>
 </components></control>
 <control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70"/><groupcontrols>
  <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" xgroup="0" ygroup="0"/><data><label>Hello</label></data></control>
 </groupcontrols></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

using Make = std::function<std::shared_ptr<DocumentOperation>()>;

// Writes the data element alone, so that an expected string need not repeat the control around it.
QString dataText(const XmlNode& control)
{
    return writeXmlString(control.firstElement(u"data"));
}

} // namespace

class TextDataOperations : public OperationTest {
public:
    // The index counts the child elements of data from 0 and must exist, because the list is read
    // without a check.
    XmlNode item(const QString& id, int index) const { return control(id).firstElement(u"data").elements()[index]; }
    // The header is an element of dataprovider too, so row 0 is the header, row 1 is Ann and row 2
    // is Bob.
    XmlNode row(int index) const
    {
        return control("t1").firstElement(u"data").firstElement(u"dataprovider").elements()[index];
    }
};

TEST_F(TextDataOperations, ApplyUndoRedoAndReplayGiveExactDocuments)
{
    using Check = std::function<void(TextDataOperations&)>;
    // One row of the table. The operation comes from a factory instead of being stored, so every
    // call of make gives a new object that carries nothing over from an earlier run.
    struct Case {
        const char* what;
        Make make;
        Check check;
        bool resetsSelection = false; ///< the selected index that the delete reset to 0 stays there
    };
    const Case cases[] = {
        {"a button's text keeps its action",
            [] { return std::make_shared<TextChangeOperation>(0, QStringList{"b1"}, "Send", "label"); },
            [](TextDataOperations& t) {
                // The button has a single label, so no item index is passed and the text ends up
                // in item 0.
                EXPECT_EQ(t.item("b1", 0).text(), "Send");
                // Only the text may be replaced: a label rebuilt from the new text would lose its
                // action.
                EXPECT_EQ(t.item("b1", 0).attribute(u"action"), "goto");
                // A control that stands directly in the page becomes the selection once its text
                // has changed.
                EXPECT_EQ(t.canvas.selection, QStringList{"b1"});
            }},
        {"a list item's text keeps its options",
            [] { return std::make_shared<TextChangeOperation>(0, QStringList{"l1"}, "First", "label", QString(), 0); },
            [](TextDataOperations& t) {
                // The last argument of the operation, 0, is the item index; the empty string
                // before it is the column name, which only the table case fills.
                EXPECT_EQ(t.item("l1", 0).text(), "First");
                EXPECT_EQ(t.item("l1", 0).attribute(u"indent"), "1");
                EXPECT_EQ(t.item("l1", 0).attribute(u"selected"), "true");
            }},
        {"a table header and a cell",
            [] { return std::make_shared<TextChangeOperation>(0, QStringList{"t1"}, "Who", "label", "col1", 0); },
            [](TextDataOperations& t) { EXPECT_EQ(t.row(0).attribute(u"col1"), "Who"); }},
        {"a member's text leaves the selection to the group's frame",
            [] { return std::make_shared<TextChangeOperation>(0, QStringList{"m1"}, "Hi", "label"); },
            [](TextDataOperations& t) {
                // For a member of a group the selection must not move to the member itself.
                EXPECT_NE(t.canvas.selection, QStringList{"m1"});
                // The group is reported as changed although the operation named only m1.
                EXPECT_TRUE(t.canvas.lastChanges.changed.contains("g1"));
            }},
        {"two controls, each gets its own text back",
            [] {
                // The old texts differ, Button and Hello, so undo has to remember one for each
                // control; a single remembered text would give one of them the wrong label.
                return std::make_shared<TextChangeOperation>(0, QStringList{"b1", "m1"}, "Same", "label");
            },
            [](TextDataOperations& t) { EXPECT_EQ(t.item("m1", 0).text(), "Same"); }},
        {"an item option that was absent",
            [] { return std::make_shared<DataChangeOperation>(0, QStringList{"l1"}, "true", 1, "selected"); },
            [](TextDataOperations& t) {
                // The second item had no such attribute, so undo has to remove it again. Leaving
                // it behind with an empty value would not give back the exact document.
                EXPECT_EQ(t.item("l1", 1).attribute(u"selected"), "true");
                // The neighbouring item must not gain options it never had.
                EXPECT_FALSE(t.item("l1", 0).hasAttribute(u"enabled"));
            }},
        {"add an item first",
            [] {
                // Index 0 puts the new label ahead of One.
                return std::make_shared<AddDataPropertyItemOperation>(0, QStringList{"l1"}, "<label>Zero</label>", 0);
            },
            [](TextDataOperations& t) { EXPECT_EQ(t.item("l1", 0).text(), "Zero"); }},
        {"add an item of one blank, which keeps it",
            [] { return std::make_shared<AddDataPropertyItemOperation>(0, QStringList{"l1"}, "<label> </label>", 0); },
            [](TextDataOperations& t) { EXPECT_EQ(t.item("l1", 0).text(), " "); }},
        {"add a row",
            [] {
                // The index counts the header as well, so 1 puts the new row directly below the
                // header and before Ann.
                return std::make_shared<AddDataPropertyItemOperation>(
                    0, QStringList{"t1"}, R"(<row col1="Cy" col2="9"/>)", 1, "row");
            },
            [](TextDataOperations& t) { EXPECT_EQ(t.row(1).attribute(u"col1"), "Cy"); }},
        {"add a column",
            [] {
                // A column brings one value for each element of dataprovider, header first: City
                // goes to the header, Oslo to Ann's row and Rome to Bob's. The item XML stays
                // empty because the values come from the column data.
                return std::make_shared<AddDataPropertyItemOperation>(0, QStringList{"t1"}, QString(), 0, "column",
                    ColumnData{.columnName = "col3", .arrColumnValues = {"City", "Oslo", "Rome"}});
            },
            [](TextDataOperations& t) {
                EXPECT_EQ(t.row(2).attribute(u"col3"), "Rome");
                // The new column also has to be entered in columnorder, which grows from two
                // entries to three.
                EXPECT_EQ(t.control("t1").firstElement(u"data").firstElement(u"columnorder").elements().size(), 3);
            }},
        {"add a pane whose name holds markup characters",
            [] {
                // The label arrives as XML, so its special characters are escaped. The pane's name
                // must be the decoded text; copying the raw XML or escaping it twice would show up
                // in the name.
                return std::make_shared<AddDataPropertyItemOperation>(
                    0, QStringList{"tabs"}, "<label>Bob's &lt;b&gt; &amp; co</label>", 1);
            },
            [](TextDataOperations& t) {
                // The label and the container must be added together. The size is asserted first
                // because panes[1] is read right after it.
                const QList<XmlNode> panes = t.control("tabs").firstElement(u"components").elements();
                ASSERT_EQ(panes.size(), 3);
                EXPECT_EQ(panes[1].attribute(u"name"), "Bob's <b> & co");
                // The new pane takes place 1, so the pane that held n2 moves to place 2 and the
                // index stored on its control has to follow.
                EXPECT_EQ(t.control("n2").attribute(u"listChildIndex"), "2");
            }},
        {"delete the selected item",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"l1"}, 1); },
            [](TextDataOperations& t) {
                // With Two gone, Three moves up from index 2 to index 1.
                EXPECT_EQ(t.item("l1", 1).text(), "Three");
                // The selected index was 1, the very item that is deleted, so it falls back to 0.
                // Undo returns the item but not the index, which is why this case sets
                // resetsSelection.
                EXPECT_EQ(t.control("l1").firstElement(u"advancedproperties").attribute(u"selectedIndex"), "0");
            },
            true},
        {"delete a row",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"t1"}, 1, "row"); },
            [](TextDataOperations& t) { EXPECT_EQ(t.row(1).attribute(u"col1"), "Bob"); }},
        {"delete the first column: undo gives back its place",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"t1"}, 0, "column"); },
            [](TextDataOperations& t) {
                // Index 0 removes col1 although columnorder lists col2 first, so the index is not
                // a place in columnorder. Undo therefore has to find the old place by other means
                // and put col1 back as the second entry there.
                EXPECT_FALSE(t.row(1).hasAttribute(u"col1"));
                EXPECT_EQ(t.control("t1").firstElement(u"data").firstElement(u"columnorder").elements().size(), 1);
            }},
        {"delete a pane with its controls",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"tabs"}, 0); },
            [](TextDataOperations& t) {
                // The controls inside a deleted pane go with it.
                EXPECT_TRUE(t.control("n1").isNull());
                // The second pane has become the first, so the index on its control drops from 1
                // to 0.
                EXPECT_EQ(t.control("n2").attribute(u"listChildIndex"), "0");
                // The removed list names the inner control that went, not the tabs control, which
                // is still there.
                EXPECT_EQ(t.canvas.lastChanges.removed, QStringList{"n1"});
            }},
        {"replace a table's whole data",
            [] {
                // The line breaks and indents between the elements of the payload must not reach
                // the document, as the expected text shows. The old columnorder and rows disappear
                // too, since nothing is merged.
                return std::make_shared<UpdateDataPropertiesOperation>(
                    0, QStringList{"t1"}, "<data>\n  <dataprovider><header col1=\"X\"/></dataprovider>\n</data>");
            },
            [](TextDataOperations& t) {
                EXPECT_EQ(dataText(t.control("t1")), R"(<data><dataprovider><header col1="X"/></dataprovider></data>)");
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check looks at the applied change. The last callback may adjust the document that
        // undo is expected to give back, which is otherwise the original.
        expectUndoRedoAndReplay(
            kDocument, c.make, [&] { c.check(*this); },
            [&](XmlNode& before) {
                // Only the deletion of the selected item needs this: the original says
                // selectedIndex 1, but 0 is expected after undo. The XmlNode made here is a handle
                // to the same node, so setting the attribute through it changes before itself.
                if (c.resetsSelection)
                    XmlNode(ControlTree::findControl(before.firstElement(u"pages").firstElement(u"page"), "l1")
                                .firstElement(u"advancedproperties"))
                        .setAttribute("selectedIndex", "0");
            });
    }
}

// Undo on this side restores the pane with its controls, while the message sent to others leaves
// the controls' XML out.
TEST_F(TextDataOperations, UndoOfAPaneDeletionReturnsItsControlsAndReceiversBuildAnEmptyPane)
{
    open(kDocument);
    auto remove = std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"tabs"}, 0);
    // The test depends on both flags: the first lets manager.undo() find the operation, the second
    // makes it and its undo reach the publisher.
    remove->isUndoable = true;
    remove->isCollaboration = true;
    remove->doOperation();
    manager.undo();
    EXPECT_EQ(control("n1").attribute(u"listChildIndex"), "0");
    EXPECT_EQ(canvas.lastChanges.added, QStringList{"n1"});
    // The first message is the deletion, the second its undo. The size is asserted because sent[1]
    // is read below.
    ASSERT_EQ(publisher.sent.size(), 2);
    // The undo of a deletion travels as an ordinary add, so receivers need no special kind of
    // message.
    EXPECT_EQ(publisher.sent[1].name, "AddDataPropertyItemOperation");
    // Without this field a receiver learns only of the pane, not of n1, which was inside it.
    EXPECT_FALSE(publisher.sent[1].fields.contains("strContainerXML"));
}

TEST_F(TextDataOperations, NothingToChangeMeansNoEffect)
{
    // Each target is missing in its own way: -1 names no item, zz is no control, the document has
    // one page and so no page 5, and the list has three items and so no index 9.
    const std::pair<const char*, Make> cases[] = {
        {"no index", [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{"l1"}, -1); }},
        {"unknown control", [] { return std::make_shared<TextChangeOperation>(0, QStringList{"zz"}, "x", "label"); }},
        {"missing screen", [] { return std::make_shared<TextChangeOperation>(5, QStringList{"b1"}, "x", "label"); }},
        {"item past the end",
            [] { return std::make_shared<TextChangeOperation>(0, QStringList{"l1"}, "x", "label", QString(), 9); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Opening the document again for each case keeps a failure in one from spoiling the next.
        open(kDocument);
        const XmlNode before = snapshot();
        auto operation = make();
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        EXPECT_SAME_XML(content(), before);
        // The operation is marked for collaboration, so an empty list shows that a change without
        // effect is not announced either.
        EXPECT_TRUE(publisher.sent.isEmpty());
    }
}

// These payloads go straight to replay, the way a received change does, and each must be refused
// with a reason.
TEST_F(TextDataOperations, MalformedPayloadsAreDropped)
{
    const QJsonArray ids{"l1"};
    // Each payload has one fault among fields that are otherwise usable, so the refusal can be
    // traced to that fault. A row index of -1 is still allowed and means no row, which makes -2
    // the first bad value. Property and attribute texts with blanks or quotes cannot be XML names,
    // and an unclosed label cannot be parsed as an item.
    const std::pair<const char*, OperationPayload> cases[] = {
        {"row index below -1",
            {"TextChangeOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strChange", "x"}, {"numRowIndex", -2},
                    {"strProperty", "label"}}}},
        {"property that is no name",
            {"TextChangeOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strChange", "x"}, {"numRowIndex", -1},
                    {"strProperty", "a b"}}}},
        {"attribute that is no name",
            {"DataChangeOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strChange", "x"}, {"numRowIndex", 0},
                    {"strAttribute", "x=\"1\" y"}}}},
        {"item that is not XML",
            {"AddDataPropertyItemOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strRowItemXML", "<label>"}, {"numAddIndex", 0}}}},
        {"unknown kind",
            {"DeleteDataPropertyItemOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"numDelIndex", 0}, {"strDeleteRowColumn", "cell"}}}},
        {"column values that are not texts",
            {"AddDataPropertyItemOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strRowItemXML", ""}, {"numAddIndex", 0},
                    {"strAddRowColumn", "column"},
                    {"objColumnData", QJsonObject{{"columnName", "c"}, {"arrColumnValues", QJsonArray{1}}}}}}},
        {"data of another element",
            {"UpdateDataPropertiesOperation",
                {{"intPageNumber", 0}, {"arrControlsID", ids}, {"strDataXML", "<controls/>"}}}},
    };
    for (const auto& [what, payload] : cases) {
        SCOPED_TRACE(what);
        open(kDocument);
        const XmlNode before = snapshot();
        QString error;
        // A refusal has to show in both ways, as a false result and as an error text.
        EXPECT_FALSE(OperationRegistry::replay(payload, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_SAME_XML(content(), before);
    }
}
