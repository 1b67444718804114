#include "DriveJourney.h"

#include "base/XmlIO.h"
#include "platform/Zip.h"

#include <QRegularExpression>

namespace {

/// The start of every journey here: a new mockup with one kind of the library placed at (300, 200), selected, and
/// the properties panel open.
QByteArray placed(const char* kind, const QByteArray& rest)
{
    return QByteArrayLiteral("expect \"My Mockups\"\ntap \"Create new mockup\"\nexpect \"Untitled\"\ntap #btnSearch\n")
        + "type \"" + kind + "\"\ntap 1018 124\ntap 300 200\ntap 310 210\ntap #btnProperties\n"
        + "expect \"Advanced Properties\"\n" + rest;
}

constexpr const char* kSave = R"(tap #btnFileMenu
tap "Save"
expect "Enter a name for the new file"
type "Rows"
tap "Done"
expect "File saved successfully"
)";

/// The panel scrolled to the Data section, and the first row indented and given the prefix icon "HomeIcon" and the
/// suffix icon "ReloadIcon" from the icon library, through its options strip.
constexpr const char* kFirstRowIndentedWithIcons = R"(pan 0 -300 1040 600
tap #txtDataItem
tap #indentRight
tap #prefixIcon
expect "Icon Library"
double-tap #HomeIcon_sketchtheme
tap #suffixIcon
expect "Icon Library"
double-tap #ReloadIcon_sketchtheme
)";

/// The first control of that kind anywhere in the content.
XmlNode controlOfKind(const XmlNode& content, QStringView kind)
{
    for (const XmlNode& control : content.descendants(u"control")) {
        if (control.attribute(u"name") == kind)
            return control;
    }
    return {};
}

QList<XmlNode> labelsOf(const XmlNode& control)
{
    return control.firstElement(u"data").elements(u"label");
}

} // namespace

class PropertyRowsJourney : public DriveJourneyTest {
protected:
    XmlNode savedContent() const
    {
        const QHash<QString, QByteArray> package = DriveJourney::packageEntries(home, QStringLiteral("Rows"));
        return parseXml(package.value(QStringLiteral("content.xml"))).root;
    }
};

// The first row of a phone menu is indented, given a suffix icon from the icon library and a suffix label, all
// through its options strip; the row draws them, and they are saved on its item.
TEST_F(PropertyRowsJourney, ItemOptionsReachTheSavedItem)
{
    const QByteArray script = placed("iPhone Menu", QByteArray(kFirstRowIndentedWithIcons) + R"(tap #txtSuffixLabel
type "New"
key Return
)") + kSave;
    ASSERT_TRUE(DriveJourney::run(home, script));
    const XmlNode menu = controlOfKind(savedContent(), u"iPhone Menu");
    ASSERT_TRUE(menu);
    const XmlNode first = labelsOf(menu).value(0);
    EXPECT_EQ(first.attribute(u"indent"), u"1");
    EXPECT_EQ(first.attribute(u"prefixIcon"), u"HomeIcon");
    EXPECT_EQ(first.attribute(u"suffixIcon"), u"ReloadIcon");
    EXPECT_EQ(first.attribute(u"suffixLabel"), u"New");
}

// A tree's first row is indented and given a prefix and a suffix icon from the icon library, its second row a
// suffix label, through their options strips; the tree draws the label at its right end and saves all on the items.
TEST_F(PropertyRowsJourney, TreeRowOptionsReachTheSavedItemsAndTheDrawing)
{
    const QByteArray script = placed("Tree", QByteArray(kFirstRowIndentedWithIcons) + R"(tap #txtDataItem
key Tab
tap #txtSuffixLabel
type "Ctrl+S"
key Return
tap 600 600
expect "Ctrl+S"
)") + kSave;
    ASSERT_TRUE(DriveJourney::run(home, script));
    const XmlNode tree = controlOfKind(savedContent(), u"Tree");
    ASSERT_TRUE(tree);
    const XmlNode first = labelsOf(tree).value(0);
    EXPECT_EQ(first.attribute(u"indent"), u"1");
    EXPECT_EQ(first.attribute(u"prefixIcon"), u"HomeIcon");
    EXPECT_EQ(first.attribute(u"suffixIcon"), u"ReloadIcon");
    EXPECT_FALSE(first.hasAttribute(u"suffixLabel"));
    const XmlNode second = labelsOf(tree).value(1);
    EXPECT_EQ(second.attribute(u"suffixLabel"), u"Ctrl+S");
    EXPECT_FALSE(second.hasAttribute(u"suffixIcon"));
}

// A table from the library sizes itself to its columns; its saved transform, which the Position & Size section
// shows, and the listing of what the window shows give the one size.
TEST_F(PropertyRowsJourney, ATableSizedToItsColumnsIsListedAtItsSavedSize)
{
    QString printed;
    ASSERT_TRUE(DriveJourney::drive(home, {}, placed("Table", "tree\n") + kSave, 120000, {}, &printed));
    const XmlNode table = controlOfKind(savedContent(), u"Table/DataGrid");
    ASSERT_TRUE(table);
    const XmlNode transform = table.firstElement(u"transform");
    EXPECT_EQ(transform.attribute(u"isAutoSize"), u"true");
    const QRegularExpression listed(u" WFDataGrid \\d+,\\d+ (\\d+)x(\\d+)"_qs);
    const QRegularExpressionMatch match = listed.match(printed);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(printed);
    EXPECT_EQ(match.captured(1), transform.attribute(u"width"));
    EXPECT_EQ(match.captured(2), transform.attribute(u"height"));
}

// A drop-down list's three rows are tapped where they stand before any is touched, and each takes its own letter,
// although the options of the row being typed in open beneath it.
TEST_F(PropertyRowsJourney, RowsTypedOneAfterAnotherEachHoldTheirOwnText)
{
    const QByteArray script = placed("Dropdown List", R"(pan 0 -300 1040 600
expect "Item Three"
tap 1017 407
key End
type "A"
tap 1017 452
key End
type "B"
tap 1017 497
key End
type "C"
tap 600 600
)") + kSave;
    ASSERT_TRUE(DriveJourney::run(home, script));
    const XmlNode list = controlOfKind(savedContent(), u"Dropdown List");
    ASSERT_TRUE(list);
    QStringList texts;
    for (const XmlNode& label : labelsOf(list))
        texts.append(label.text());
    EXPECT_EQ(texts, (QStringList{u"Item OneA"_qs, u"Item TwoB"_qs, u"Item ThreeC"_qs}));
}

// Tab ends a table header edited on the canvas and Return a list row of the Data section; a font size typed past
// either end of its range commits that end.
TEST_F(PropertyRowsJourney, KeysCommitWithoutControlCharactersAndSizesStayInTheirRange)
{
    const QByteArray script = R"(expect "My Mockups"
tap "Create new mockup"
expect "Untitled"
tap #btnSearch
type "Table"
tap 1018 124
tap 100 100
double-tap 120 115
type "Product"
key Tab
tap #btnSearch
type "List"
tap 1018 124
tap 300 400
tap 320 420
tap #btnProperties
expect "Advanced Properties"
pan 0 -300 1040 600
tap #txtDataItem
key End
type " - 119 EUR"
key Return
tap #btnSearch
type "Button"
tap 1018 124
tap 300 600
tap 310 610
tap #nsTextSize
key End
key Backspace
key Backspace
type "100"
key Return
expect "72"
type "5"
key Return
pan 0 -300 1040 600
expect "Select Icon :"
)" + QByteArray(kSave);
    ASSERT_TRUE(DriveJourney::run(home, script));
    const XmlNode content = savedContent();
    const XmlNode table = controlOfKind(content, u"Table/DataGrid");
    ASSERT_TRUE(table);
    EXPECT_EQ(table.descendants(u"header").value(0).attribute(u"col1"), u"Product");
    const XmlNode list = controlOfKind(content, u"List");
    ASSERT_TRUE(list);
    EXPECT_EQ(labelsOf(list).value(0).text(), u"Item One - 119 EUR");
    const XmlNode button = controlOfKind(content, u"Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button.firstElement(u"text").attribute(u"fontSize"), u"10");
}

// A button's label carries "scenarios", which offers no action: showing its Events row and saving keep it.
TEST_F(PropertyRowsJourney, AScenariosAttributeSurvivesSelectingAndSaving)
{
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    const ZipReadResult prototype = Zip::readFile(TestSupport::dataPath(QStringLiteral("packages/prototype.wfp")));
    ASSERT_TRUE(prototype.ok());
    QList<ZipEntry> entries;
    for (const ZipEntry& entry : prototype.entries) {
        ZipEntry copy = entry;
        if (entry.name == u"content.xml") {
            const XmlNode content = parseXml(entry.data).root;
            for (XmlNode control : content.descendants(u"control")) {
                if (control.attribute(u"id") == u"btnGreet")
                    labelsOf(control).value(0).setAttribute(u"scenarios"_qs, u"x"_qs);
            }
            copy.data = writeXml(content);
        }
        entries.append(copy);
    }
    const ZipWriteResult written = Zip::write(entries);
    ASSERT_TRUE(written.ok());
    QFile file(documents.filePath(QStringLiteral("Prototype.wfp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(written.bytes);
    file.close();

    // The size step is a change of the button itself, so that Save has something to write.
    ASSERT_TRUE(DriveJourney::run(home, R"(expect "Prototype.wfp"
tap "Prototype.wfp"
tap "Open"
expect "Prototype"
tap #btnGreet
tap #btnProperties
expect "Position & Size"
tap 1021 497
pan 0 -600 1040 600
expect "Events"
tap #btnFileMenu
tap "Save"
expect "File saved successfully"
)"));
    const ZipReadResult saved = Zip::readFile(documents.filePath(QStringLiteral("Prototype.wfp")));
    ASSERT_TRUE(saved.ok());
    const XmlNode content = parseXml(saved.data(QStringLiteral("content.xml"))).root;
    XmlNode greet;
    for (const XmlNode& control : content.descendants(u"control")) {
        if (control.attribute(u"id") == u"btnGreet")
            greet = control;
    }
    ASSERT_TRUE(greet);
    EXPECT_EQ(greet.firstElement(u"text").attribute(u"fontSize"), u"13");
    EXPECT_EQ(labelsOf(greet).value(0).attribute(u"scenarios"), u"x");
}
