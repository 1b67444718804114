/*
 * Keeps a table of named edits to the open document and runs the one that is asked for. A row
 * either builds an operation, which run() flags and executes, or calls the Editor itself. The rows
 * hold lambdas, so pages, controls and masters are looked up in the shared model singletons when a
 * step runs, not when the table is built. Rows depend on each other through the document: the
 * first adds the controls that later rows address by fixed id, and the second adds the screen that
 * page steps then address as index 1.
 */
#include "PeerSteps.h"

#include "base/XmlIO.h"
#include "editor/Editor.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/GroupOperations.h"
#include "operations/IconOperations.h"
#include "operations/ImageOperations.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PageOperations.h"
#include "operations/PropertyOperations.h"
#include "operations/ScreenOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"

#include <QImage>

#include <functional>

namespace PeerSteps {
namespace {

using OperationPtr = std::shared_ptr<DocumentOperation>;

// Plain controls, a group, a container with inner components, a table, a list and a picture.
const QString kControls[] = {
    QStringLiteral(
        R"(<control name="Button" id="b1"><transform x="10" y="10" width="80" height="30" minwidth="40" minheight="10"/><data><label>One</label></data><advancedproperties/><style/></control>)"),
    QStringLiteral(
        R"(<control name="Button" id="b2"><transform x="100" y="10" width="80" height="30" minwidth="40" minheight="10"/><data><label>Two</label></data><advancedproperties/><style/></control>)"),
    QStringLiteral(
        R"(<control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70" minwidth="5" minheight="5" maxwidth="-1" maxheight="-1"/><groupcontrols>)"
        R"(<control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" minwidth="5" minheight="5" xgroup="0" ygroup="0"/><data><label>m1</label></data><style/></control>)"
        R"(<control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" minwidth="5" minheight="5" xgroup="60" ygroup="30"/><data><label>m2</label></data><style/></control>)"
        R"(</groupcontrols></control>)"),
    QStringLiteral(
        R"(<control name="Panel" id="box" isContainer="true"><transform x="400" y="300" width="300" height="200" minwidth="5" minheight="5"/><components>)"
        R"(<control name="Button" id="i1" isInnerComponent="true" parentID="box"><transform x="5" y="5" width="50" height="20" minwidth="5" minheight="5"/><data><label>i1</label></data><style/></control>)"
        R"(</components></control>)"),
    QStringLiteral(
        R"(<control name="Table" id="t1" isRowColumn="true"><transform x="10" y="400" width="200" height="90" minwidth="5" minheight="5"/><data><columnorder><column name="col1"/><column name="col2"/></columnorder><dataprovider><header col1="Name" col2="Age"/><row col1="Ann" col2="30"/><row col1="Bob" col2="41"/></dataprovider></data><style/></control>)"),
    QStringLiteral(
        R"(<control name="List" id="l1"><transform x="10" y="100" width="80" height="90" minwidth="5" minheight="5"/><data><label>A</label><label>B</label></data><advancedproperties selectedIndex="0"/><style/></control>)"),
    QStringLiteral(
        R"(<control name="Image" id="img"><transform x="700" y="40" width="120" height="90" minwidth="5" minheight="5"/><data/><advancedproperties path="" clip="" scaleType=""/><style/></control>)"),
};

// The id "p2" matters beyond this text: the link that ActionChangeOperation sets navigates to it,
// and kRevision carries the same id.
const QString kSecondScreen = QStringLiteral(
    R"(<page id="p2" name="More"><style/><controls><control name="Label" id="q1"><transform x="10" y="10" width="60" height="20" minwidth="5" minheight="5"/><data><label>q1</label></data><style/></control></controls><pagenotes/></page>)");
// Describes the same page as kSecondScreen, under the name that the rename step gives it, but with
// the control "old" in place of "q1". Reverting to it therefore has a content change to show.
const QString kRevision = QStringLiteral(
    R"(<page id="p2" name="Second" user="ann" modifiedtime="1"><style/><controls><control name="Label" id="old"><transform x="5" y="5" width="40" height="20" minwidth="5" minheight="5"/><data><label>old</label></data><style/></control></controls><pagenotes/></page>)");

// Parses a fragment into a new tree on each call, so two runs of a step do not share nodes.
// Whitespace between tags is dropped and does not become part of the document.
XmlNode element(const QString& text)
{
    return parseXml(text, {.keepWhitespace = false}).root;
}

XmlNode control(const QString& id)
{
    return WFControlModel::instance().getControlXML(id);
}

/// The first control of the first screen that passes.
XmlNode findControl(const std::function<bool(const XmlNode&)>& passes)
{
    // Searches descendants rather than direct children, so controls nested in a group or container
    // are found too.
    const XmlNode controls = DataHelper::instance().getPageByOrder(0).firstElement(u"controls");
    for (const XmlNode& found : controls.descendants(u"control")) {
        if (passes(found))
            return found;
    }
    // An empty node means that no control passed.
    return {};
}

// A master instance is found by its flag because none of the constants above fixes its id. With
// several instances on the first screen, the first one found is taken.
XmlNode masterInstance()
{
    return findControl([](const XmlNode& e) { return e.attribute(u"isMasterComponent") == u"true"; });
}

// Returns detached copies in the order of the ids. The group and master steps build their XML from
// these, so the document itself stays as it is until the operation runs.
QList<XmlNode> copies(const QStringList& ids)
{
    QList<XmlNode> found;
    for (const QString& id : ids)
        found.append(control(id).deepCopy());
    return found;
}

// Starts from the first screen's present style, so its other attributes survive and only the
// background differs. The result is text because the operation takes its styles as strings.
QString styleWithBackground()
{
    XmlNode style = DataHelper::instance().getPageByOrder(0).firstElement(u"style").deepCopy();
    // A page without a style element still gets a valid one to carry the colour.
    if (!style)
        style = XmlNode::element(QStringLiteral("style"));
    style.setAttribute(QStringLiteral("backgroundColor"), QStringLiteral("0x336699"));
    return writeXmlString(style);
}

// Stores the bitmap under kPicturePath before building the operation, which refers to the picture
// by that path.
OperationPtr picture()
{
    // Six pixels are few enough to compare one by one, and the odd one in the last column of the
    // last row exposes swapped axes or colour channels. The peer's picture command reports this
    // bitmap as "3x2 123456,123456,123456,123456,123456,fedcba".
    QImage bitmap(3, 2, QImage::Format_RGB32);
    bitmap.fill(QColor(0x12, 0x34, 0x56));
    bitmap.setPixel(2, 1, qRgb(0xFE, 0xDC, 0xBA));
    WFControlModel::instance().storeImage(kPicturePath, bitmap);
    return std::make_shared<ImageChangeOperation>(
        0, QStringList{u"img"_qs}, ImageChangeOperation::Change{kPicturePath, QRectF(0, 0, 3, 2)});
}

// A row sets exactly one of the two functions and leaves the other empty. run() relies on this: it
// looks at viaEditor first and otherwise calls make without testing it.
struct Step {
    const char* name;
    std::function<OperationPtr()> make;
    /// Steps that go through the editor as the user's commands do, which asks for the edit right first.
    std::function<void()> viaEditor;
};

// The table is built on the first call and kept for the life of the process. Its order is a
// working sequence, so a row moved up may look for a control, screen or master that is not there
// yet.
const QList<Step>& steps()
{
    static const QList<Step> table = {
        {"AddControlOperation",
            [] {
                QList<XmlNode> added;
                for (const QString& text : kControls)
                    added.append(element(text));
                return std::make_shared<AddControlOperation>(0, added);
            },
            {}},
        {"AddPageOperation", {}, [] { Editor::instance().createPage(element(kSecondScreen), true, true); }},
        {"RenamePageOperation", [] { return std::make_shared<RenamePageOperation>(1, u"Second"_qs); }, {}},
        {"PageDescriptionOperation",
            [] { return std::make_shared<PageDescriptionOperation>(1, u"status"_qs, u"Approved"_qs); }, {}},
        {"MoveOperation",
            [] {
                return std::make_shared<MoveOperation>(QStringList{u"b1"_qs}, QList<QPointF>{{40, 70}}, 0);
            },
            {}},
        {"ScaleOperation",
            [] {
                // The rectangle repeats b2's x and y from kControls, 100 and 10, and differs only
                // in size: 120 by 40 instead of 80 by 30.
                return std::make_shared<ScaleOperation>(QStringList{u"b2"_qs}, QList<QRectF>{{100, 10, 120, 40}}, 0);
            },
            {}},
        {"PropertyChangeOperation",
            [] {
                // Values travel as strings, numbers included. l1 is added at y 100, so "120" is a
                // real change.
                return std::make_shared<PropertyChangeOperation>(
                    0, QStringList{u"l1"_qs}, QList<PropertyChangeRecord>{{.prop = "y", .value = "120", .type = {}}});
            },
            {}},
        {"LayerChangeOperation",
            [] {
                return std::make_shared<LayerChangeOperation>(0, QStringList{u"b2"_qs},
                    QList<PropertyChangeRecord>{{.prop = "sendToBack", .value = "0", .type = {}}}, QString());
            },
            {}},
        {"LockControlOperation", [] { return std::make_shared<LockControlOperation>(0, QStringList{u"b2"_qs}, true); },
            {}},
        {"TextChangeOperation",
            [] {
                // The text mixes a non-ASCII letter with characters that have a meaning in XML, so
                // a wrong encoding or a lost or doubled escape shows up when two documents are
                // compared.
                return std::make_shared<TextChangeOperation>(0, QStringList{u"b1"_qs}, u"é <&> \"x\""_qs, u"label"_qs);
            },
            {}},
        {"StyleChangeOperation",
            [] {
                // The colour is written in decimal here: 16711680 is 0xFF0000.
                return std::make_shared<StyleChangeOperation>(0, QStringList{u"b1"_qs},
                    QList<PropertyChangeRecord>{{.prop = "color", .value = "16711680", .type = {}}});
            },
            {}},
        {"ApplyBGToAllPagesOperation",
            [] { return std::make_shared<ApplyBGToAllPagesOperation>(0, QStringList{styleWithBackground()}); }, {}},
        {"IconChangeOperation",
            [] {
                return std::make_shared<IconChangeOperation>(
                    0, QStringList{u"b2"_qs}, IconChangeOperation::Icon{u"star"_qs, u"large"_qs});
            },
            {}},
        {"ImageChangeOperation", picture, {}},
        {"AdvancedPropertyChangeOperation",
            [] {
                return std::make_shared<AdvancedPropertyChangeOperation>(0, QStringList{u"img"_qs},
                    QList<PropertyChangeRecord>{{.prop = "clip", .value = "0,0,2,2", .type = "property"}});
            },
            {}},
        {"ActionChangeOperation",
            [] {
                return std::make_shared<ActionChangeOperation>(
                    0, u"b1"_qs, element(QStringLiteral(R"(<label navigateTo="p2">Go</label>)")));
            },
            {}},
        {"DataChangeOperation",
            [] {
                return std::make_shared<DataChangeOperation>(0, QStringList{u"l1"_qs}, u"true"_qs, 1, u"selected"_qs);
            },
            {}},
        {"AddDataPropertyItemOperation",
            [] {
                return std::make_shared<AddDataPropertyItemOperation>(
                    0, QStringList{u"t1"_qs}, QStringLiteral(R"(<row col1="Cy" col2="52"/>)"), 1, u"row"_qs);
            },
            {}},
        {"DeleteDataPropertyItemOperation",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{u"t1"_qs}, 2, u"row"_qs); },
            {}},
        {"UpdateDataPropertiesOperation",
            [] {
                // Hands over a whole data element, not a single item: the labels A and B that l1
                // was added with become A and Zed.
                return std::make_shared<UpdateDataPropertiesOperation>(
                    0, QStringList{u"l1"_qs}, QStringLiteral("<data><label>A</label><label>Zed</label></data>"));
            },
            {}},
        {"GroupControlsOperation",
            [] {
                // Both buttons must still be in the document at this point, as the group's XML is
                // made from copies of them and passed on as text.
                return std::make_shared<GroupControlsOperation>(
                    0, writeXmlString(DataHelper::instance().createGroupXML(copies({u"b1"_qs, u"b2"_qs}))));
            },
            {}},
        {"UnGroupControlsOperation", [] { return std::make_shared<UnGroupControlsOperation>(0, u"g1"_qs); }, {}},
        {"MasterControlAddOperation",
            [] {
                // m1 starts out as a member of g1. The step before ungroups g1, so the master is
                // made from a control that no longer belongs to that group.
                return std::make_shared<MasterControlAddOperation>(
                    0, writeXmlString(DataHelper::instance().createMasterComponentXML(copies({u"m1"_qs}), u"Bar"_qs)));
            },
            {}},
        {"MasterControlUpdateOperation", {},
            [] {
                // Edits a copy, so the instance in the document keeps its old width until
                // doMasterUpdate() receives the changed XML.
                XmlNode edited = masterInstance().deepCopy();
                XmlNode member = edited.firstElement(u"masterControls").firstElement(u"control");
                // m1 is added with a width of 50, so 90 gives the update something to carry.
                member.firstElement(u"transform").setAttribute(QStringLiteral("width"), QStringLiteral("90"));
                Editor::instance().doMasterUpdate(edited);
            }},
        {"MasterControlUngroupOperation",
            [] { return std::make_shared<MasterControlUngroupOperation>(0, masterInstance().attribute(u"id")); }, {}},
        {"MasterControlDeleteOperation",
            [] {
                // The master's id is read from the model when the step runs, and the last in the
                // list is chosen. With no master at all the operation gets an empty id.
                const QList<XmlNode> masters = WFControlModel::instance().xmlMasterComponents.elements();
                return std::make_shared<MasterControlDeleteOperation>(
                    masters.isEmpty() ? QString() : masters.last().attribute(u"id"));
            },
            {}},
        {"DeleteControlOperation", [] { return std::make_shared<DeleteControlOperation>(0, QStringList{u"l1"_qs}); },
            {}},
        {"RevisionRevertOperation", [] { return std::make_shared<RevisionRevertOperation>(kRevision, 1); }, {}},
        {"ReorderPageOperation", [] { return std::make_shared<ReorderPageOperation>(1, 0); }, {}},
        {"DeletePageOperation", {}, [] { Editor::instance().deletePage(0, true, true); }},
        {"RenameFirstScreen",
            [] {
                // The counter lives as long as the process, so repeated runs give "Last word 1",
                // "Last word 2" and so on. Each peer process counts for itself, and two peers can
                // arrive at the same name.
                static int count = 0;
                return std::make_shared<RenamePageOperation>(0, QStringLiteral("Last word %1").arg(++count));
            },
            {}},
    };
    return table;
}

} // namespace

// Follows the order of the table, so a caller can run the names one after another as they come.
QStringList names()
{
    QStringList found;
    for (const Step& step : steps())
        found.append(QString::fromLatin1(step.name));
    // Left out of the sequence because it is meant to be repeated at will; run() still finds it by
    // name.
    found.removeAll(QStringLiteral("RenameFirstScreen"));
    return found;
}

// An empty result means that a row of this name was found and executed. The comparison is exact,
// including case.
QString run(const QString& name)
{
    for (const Step& step : steps()) {
        if (name != QLatin1String(step.name))
            continue;
        // These rows have no make function, so they have to leave here. The flags set below are
        // not applied to them, since the editor creates its own operations.
        if (step.viaEditor) {
            step.viaEditor();
            return {};
        }
        OperationPtr operation = step.make();
        // Both flags have to be in place before doOperation(), so that the edit already counts as
        // the user's own, to be recorded and published, while it runs.
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        return {};
    }
    return QStringLiteral("no step is called ") + name;
}

} // namespace PeerSteps
