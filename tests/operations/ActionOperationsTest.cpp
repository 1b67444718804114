/*
 * Runs action, advanced property and icon changes against a small one-screen document and checks
 * the document after doing, undoing, redoing and replaying them. A table of cases hands each
 * operation to the shared round-trip helper together with a check of the result. Two further tests
 * cover sizes that change along with a property: once set from outside the operation, as the
 * device view does, and once by the operation itself when the scale type changes. The last feeds
 * payloads with bad fields to the registry and expects a refusal that leaves the document as it
 * was.
 */
#include "OperationFixture.h"

#include "operations/ActionOperations.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/IconOperations.h"
#include "operations/OperationRegistry.h"

#include <functional>

namespace {

// The tests rely on these values: l1 has three labels with an action on the second and third, img
// starts with an empty clip and scaleType, and the page is number 0 in the operations.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" minwidth="5" minheight="5"/><data><label>Go</label></data><advancedproperties/></control>
 <control name="List" id="l1"><transform x="10" y="50" width="80" height="90"/><data><label>One</label><label navigateTo="p2">Two</label><label openUrl="x">Three</label></data></control>
 <control name="Image" id="img"><transform x="40" y="60" width="200" height="100" isAutoSize="true" minwidth="5" minheight="5"/><advancedproperties path="Pictures/a.png" clip="" scaleType=""/></control>
 <control name="Device" id="dev"><transform x="0" y="0" width="320" height="480" isAutoSize="true" minwidth="5" minheight="5"/><advancedproperties device="phone"/></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

QString advanced(const XmlNode& control, QStringView name)
{
    return control.firstElement(u"advancedproperties").attribute(name);
}

} // namespace

class ActionOperations : public OperationTest { };

TEST_F(ActionOperations, ApplyUndoRedoAndReplayGiveExactDocuments)
{
    using Make = std::function<std::shared_ptr<DocumentOperation>()>;
    using Check = std::function<void(ActionOperations&)>;
    struct Case {
        const char* what;
        Make make;
        // Takes the fixture as an argument because the lambdas of the table capture nothing.
        Check check;
    };
    const Case cases[] = {
        {"a button's action",
            [] {
                return std::make_shared<ActionChangeOperation>(
                    0, "b1", parseDocument(R"(<label navigateTo="p2">Go</label>)"));
            },
            [](ActionOperations& t) {
                EXPECT_EQ(t.control("b1").firstElement(u"data").firstElement().attribute(u"navigateTo"), "p2");
            }},
        {"the third item's action goes, the others keep theirs",
            [] { return std::make_shared<ActionChangeOperation>(0, "l1", parseDocument("<label>Three</label>"), 2); },
            [](ActionOperations& t) {
                // The operation's index 2 counts from 0, so it means the item Three. Its new label
                // carries no openUrl, and the attribute goes with the old one, while item 1 is
                // left alone.
                const QList<XmlNode> items = t.control("l1").firstElement(u"data").elements();
                EXPECT_FALSE(items[2].hasAttribute(u"openUrl"));
                EXPECT_EQ(items[1].attribute(u"navigateTo"), "p2");
            }},
        {"records pair with their ids when one is missing",
            [] {
                // gone is no control of the document. Were its id dropped without its record, the
                // rest would shift by one: img would get x and b1 the value true.
                return std::make_shared<AdvancedPropertyChangeOperation>(0, QStringList{"gone", "img", "b1"},
                    QList<PropertyChangeRecord>{{.prop = "sketch", .value = "x", .type = "property"},
                        {.prop = "sketch", .value = "true", .type = "property"},
                        {.prop = "icon", .value = "star", .type = "icon"}});
            },
            [](ActionOperations& t) {
                EXPECT_EQ(advanced(t.control("img"), u"sketch"), "true");
                EXPECT_EQ(advanced(t.control("b1"), u"icon"), "star");
            }},
        {"a crop replaces the empty one",
            [] {
                return std::make_shared<AdvancedPropertyChangeOperation>(0, QStringList{"img"},
                    QList<PropertyChangeRecord>{{.prop = "clip", .value = "10,20,300,200", .type = "property"}});
            },
            [](ActionOperations& t) { EXPECT_EQ(advanced(t.control("img"), u"clip"), "10,20,300,200"); }},
        {"an icon where there was none, on two controls",
            [] {
                return std::make_shared<IconChangeOperation>(
                    0, QStringList{"img", "b1"}, IconChangeOperation::Icon{"star", "large"});
            },
            [](ActionOperations& t) {
                EXPECT_EQ(advanced(t.control("b1"), u"iconSize"), "large");
                // Both controls are changed, yet the check expects only the last one, b1, to be
                // selected.
                EXPECT_EQ(t.canvas.selection, QStringList{"b1"});
            }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        expectUndoRedoAndReplay(kDocument, row.make, [&] { row.check(*this); });
    }
}

TEST_F(ActionOperations, UndoGivesBackTheSizeAndAutoSizeThatTheViewChanged)
{
    open(kDocument);
    const XmlNode before = snapshot();
    auto change = std::make_shared<AdvancedPropertyChangeOperation>(
        0, QStringList{"dev"}, QList<PropertyChangeRecord>{{.prop = "device", .value = "tablet", .type = "property"}});
    change->isUndoable = true;
    change->isCollaboration = true;
    change->doOperation();
    // The device view answers with its new size and switches automatic size off.
    XmlNode frame = control("dev").firstElement(u"transform");
    frame.setAttribute("width", "768");
    frame.setAttribute("height", "1024");
    frame.setAttribute("isAutoSize", "false");
    // Leaves only what the undo publishes in the list.
    publisher.sent.clear();
    manager.undo();
    EXPECT_SAME_XML(content(), before);
    ASSERT_GE(publisher.sent.size(), 2);
    // The undo sends the device value first and the property change last, so a peer replaying in
    // this order applies the property change after the device's.
    EXPECT_EQ(publisher.sent.first().name, CollabConstants::OPERATION_ADVANCE_PROPERTY_CHANGE);
    EXPECT_EQ(publisher.sent.last().name, "PropertyChangeOperation");
}

TEST_F(ActionOperations, AScaleTypeChangeResizesThePictureAndUndoPutsItBack)
{
    const QImage picture(64, 48, QImage::Format_ARGB32);
    struct Case {
        const char* what;
        QString from;
        QString to;
        bool stored;
        QRectF frame;
    };
    // The control starts at 40, 60 with 200 by 100. Tiling puts it at 0, 0 with the screen's
    // maximum size; tiling off keeps the corner and takes the stored picture's 64 by 48, or 100 by
    // 100 where no picture is stored.
    const Case cases[] = {
        {"tile on fills the screen", "", "tile", true, QRectF(0, 0, 4095, 4095)},
        {"tile off takes the picture's size", "tile", "", true, QRectF(40, 60, 64, 48)},
        {"tile off without a picture", "tile", "", false, QRectF(40, 60, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(kDocument);
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        XmlNode(control("img").firstElement(u"advancedproperties")).setAttribute("scaleType", c.from);
        XmlNode frame = control("img").firstElement(u"transform");
        // A tiled picture never has automatic size; and the screen's size lies within this one's limits.
        frame.setAttribute("isAutoSize", c.from.isEmpty() ? "true" : "false");
        frame.setAttribute("maxwidth", "5000");
        frame.setAttribute("maxheight", "5000");
        if (c.stored)
            model.storeImage("Pictures/a.png", picture);
        const XmlNode before = snapshot();
        auto change = std::make_shared<AdvancedPropertyChangeOperation>(0, QStringList{"img"},
            QList<PropertyChangeRecord>{{.prop = "scaleType", .value = c.to, .type = "property"}});
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        // Gives up the test's own reference, so the undo below works on the operation the stack
        // holds.
        change.reset();
        EXPECT_EQ(ControlTree::rectOf(control("img")), c.frame);
        EXPECT_EQ(advanced(control("img"), u"scaleType"), c.to);
        EXPECT_EQ(control("img").firstElement(u"transform").attribute(u"isAutoSize"), "false");
        EXPECT_EQ(manager.arrUndoStack().size(), 1u) << "the resize is part of the change";
        // One undo must bring back scale type, frame and automatic size together.
        manager.undo();
        EXPECT_SAME_XML(content(), before);
        manager.redo();
        EXPECT_EQ(ControlTree::rectOf(control("img")), c.frame);
    }
}

TEST_F(ActionOperations, MalformedPayloadsAreDropped)
{
    open(kDocument);
    const XmlNode before = snapshot();
    // Each row has a different fault: XML that does not close, the list index -7, a property name
    // with a space, which no XML attribute may have, and an icon given as a number.
    const OperationPayload cases[] = {
        {"ActionChangeOperation",
            {{"intPageNumber", 0}, {"strControlID", "b1"}, {"xmlChange", "<label"}, {"numListBaseIndex", -1}}},
        {"ActionChangeOperation",
            {{"intPageNumber", 0}, {"strControlID", "b1"}, {"xmlChange", "<label/>"}, {"numListBaseIndex", -7}}},
        {"AdvancedPropertyChangeOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}},
                {"arrChange", QJsonArray{QJsonObject{{"prop", "a b"}, {"value", "1"}}}}}},
        {"IconChangeOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"b1"}}, {"objChange", QJsonObject{{"icon", 3}}}}},
    };
    for (const OperationPayload& payload : cases) {
        EXPECT_FALSE(OperationRegistry::replay(payload));
        // Checked after each payload, so one that is refused but has already changed something is
        // caught at its own row.
        EXPECT_SAME_XML(content(), before);
    }
}
