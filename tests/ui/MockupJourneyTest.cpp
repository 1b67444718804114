#include "DriveJourney.h"

#include "base/XmlIO.h"

namespace {

// A two-screen mockup built by touch alone on a tall screen, where every section of the panel is in view.
// The first screen gets a Button (its label, a red background from the palette), an Icon (Home, from the icon
// library), an Image (a picture of the Pictures folder, cropped by 30 on the left), a List (first item deleted,
// the next one renamed) and a table (a fourth column and a changed cell in the table editor). The Button, the
// Icon and the still selected table are aligned to the view's left, grouped and made the master "Header". A
// second screen gets a Title and is dragged by its handle above the first. Then the mockup is saved as "Shop".
constexpr const char* kBuild = R"(tap "Create new mockup"
expect "Untitled"
tap #btnSearch
type "Button"
tap 545 124
tap 200 300
tap 210 310
tap #btnProperties
expect "Advanced Properties"
tap #txtDataItem
key Ctrl+A
type "Go"
key Return
tap #backgroundColor
tap 205 685
tap #btnSearch
type "Icon"
tap 545 124
tap 150 500
tap 160 510
tap 520 507
expect "Icon Library"
# The library opens on the control's own icon, far down "All"; the Browser category holds the home icon.
tap 100 631
tap #HomeIcon_sketchtheme
tap "Select icon"
tap #btnSearch
type "Image"
tap 545 124
tap 100 700
tap 120 720
tap #path
expect "Search for photos"
tap "Camera Gallery"
expect "Pictures"
tap 81 642
tap "Insert selected image"
tap #clip
expect "Crop Image"
tap #stpLeft
key Ctrl+A
type "30"
key Return
tap "Crop"
tap #btnSearch
type "List"
tap 545 124
tap 250 850
tap 260 860
tap 666 1092
tap 539 1090
key Ctrl+A
type "Pears"
tap #btnSearch
type "Grid"
tap 545 124
tap 30 950
tap 40 960
drag 560 1100 560 900 560 700 560 500
tap #btnEditTableData
expect "Update"
tap #btnInsertColumn
tap "Add"
double-tap 150 589
key Ctrl+A
type "Ann"
tap "Update"
tap #btnSelectionMode
tap "Select multiple objects"
tap 217 312
tap 166 517
tap "Close multi-select mode"
tap #alignLeft
tap #btnGroup
tap #btnCreateMaster
expect "Enter master name:"
tap 460 124
type "Header"
tap "Create"
tap #btnProperties
tap #btnView
tap 660 147
tap #btnAddPage
tap #btnSearch
type "Title"
tap 545 124
tap 300 300
drag 103 148 103 140 103 125 103 110 103 100 103 95
tap #btnFileMenu
tap "Save"
expect "Enter a name for the new file"
type "Shop"
tap "Done"
expect "File saved successfully"
)";

// Undo until nothing is left to undo, then keep what remains as "Empty".
constexpr int kUndoTaps = 40;
constexpr const char* kKeepUndone = R"(tap #btnFileMenu
tap "Save As"
expect "Enter a name for the new file"
type "Empty"
tap "Done"
expect "File saved successfully"
)";

struct Package {
    XmlNode content;
    QHash<QString, QByteArray> entries;
};

Package readPackage(const QTemporaryDir& home, const char* name)
{
    Package package;
    package.entries = DriveJourney::packageEntries(home, QLatin1String(name));
    package.content = parseXml(package.entries.value(QStringLiteral("content.xml"))).root;
    return package;
}

QStringList attributes(const QList<XmlNode>& elements, QStringView name)
{
    QStringList values;
    for (const XmlNode& element : elements)
        values.append(element.attribute(name));
    return values;
}

} // namespace

using MockupJourney = DriveJourneyTest;

TEST_F(MockupJourney, BuildsTwoScreensByTouchStoresWhatWasGivenAndUndoesBackToOneEmptyScreen)
{
    ASSERT_TRUE(putPhoto());

    QByteArray script(kBuild);
    for (int i = 0; i < kUndoTaps; ++i)
        script += "tap #btnUndo\n";
    script += kKeepUndone;
    ASSERT_TRUE(DriveJourney::run(home, script, 240000, QStringLiteral("800x1280")));

    const Package built = readPackage(home, "Shop");
    const QList<XmlNode> pages = built.content.firstElement(u"pages").elements(u"page");
    ASSERT_EQ(attributes(pages, u"name"), (QStringList{u"Mockup 2"_qs, u"Mockup 1"_qs}));
    EXPECT_EQ(attributes(pages[0].firstElement(u"controls").elements(), u"name"), QStringList{u"Title"_qs});
    const XmlNode screen = pages[1].firstElement(u"controls");
    EXPECT_EQ(attributes(screen.elements(), u"name"), (QStringList{u"Image"_qs, u"List"_qs, u"Master Component"_qs}));

    const XmlNode image = DriveJourney::controlOfKind(screen, u"Image").firstElement(u"advancedproperties");
    EXPECT_EQ(image.attribute(u"clip"), u"30,0,90,80");
    EXPECT_EQ(built.entries.value(image.attribute(u"path")), photo);

    QStringList items;
    for (const XmlNode& label : DriveJourney::controlOfKind(screen, u"List").firstElement(u"data").elements())
        items.append(label.text());
    EXPECT_EQ(items, (QStringList{u"Pears"_qs, u"Item Three"_qs}));

    const XmlNode instance = DriveJourney::controlOfKind(screen, u"Master Component");
    const QList<XmlNode> sources = built.content.firstElement(u"masterComponents").elements();
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(instance.attribute(u"masterid"), sources[0].attribute(u"id"));
    EXPECT_EQ(sources[0].firstElement(u"notes").attribute(u"name"), u"Header");
    const XmlNode group = instance.firstElement(u"masterControls").firstElement(u"control");
    EXPECT_EQ(group.attribute(u"isGroup"), u"true");
    const XmlNode members = group.firstElement(u"groupcontrols");
    EXPECT_EQ(attributes(members.elements(), u"name"), (QStringList{u"Button"_qs, u"Icon"_qs, u"Table/DataGrid"_qs}));
    // Aligned to the view's left edge.
    EXPECT_EQ(attributes(members.descendants(u"transform"), u"x"), (QStringList{u"0"_qs, u"0"_qs, u"0"_qs}));

    const XmlNode button = DriveJourney::controlOfKind(members, u"Button");
    EXPECT_EQ(button.firstElement(u"data").firstElement(u"label").text(), u"Go");
    EXPECT_EQ(button.firstElement(u"style").attribute(u"backgroundColor"), QString::number(0xCF2A27));
    EXPECT_EQ(DriveJourney::controlOfKind(members, u"Icon").firstElement(u"advancedproperties").attribute(u"icon"),
        u"HomeIcon");
    const XmlNode table = DriveJourney::controlOfKind(members, u"Table/DataGrid").firstElement(u"data");
    EXPECT_EQ(attributes(table.firstElement(u"columnorder").elements(), u"name"),
        (QStringList{u"col1"_qs, u"col2"_qs, u"col3"_qs, u"col4"_qs}));
    const XmlNode firstRow = table.firstElement(u"dataprovider").firstElement(u"row");
    EXPECT_EQ(firstRow.attribute(u"col1"), u"Ann");
    EXPECT_EQ(firstRow.attribute(u"col2"), u"41");

    const Package undone = readPackage(home, "Empty");
    const QList<XmlNode> left = undone.content.firstElement(u"pages").elements(u"page");
    ASSERT_EQ(attributes(left, u"name"), QStringList{u"Mockup 1"_qs});
    EXPECT_TRUE(left[0].firstElement(u"controls").elements().isEmpty());
}
