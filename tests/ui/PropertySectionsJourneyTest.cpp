#include "DriveJourney.h"

#include "base/XmlIO.h"

namespace {

// A Button found by the component search, added and selected; then by touch alone its advanced "enabled"
// toggle, its label in the Data section and its tooltip in the Notes section, and a Save. The first tap
// into the label lands while the document's title still has the keyboard, so it is tapped twice.
constexpr const char* kScript = R"(expect "My Mockups"
tap "Create new mockup"
expect "Untitled"
tap #btnSearch
type "Button"
tap 545 124
tap 200 300
tap 210 310
tap #btnProperties
expect "Advanced Properties"
tap #enabled
tap #txtDataItem
tap #txtDataItem
key End
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type "Go"
tap #btnEditNotes
tap #txtNotesTooltip
type "Hi there"
key Return
tap #btnFileMenu
tap "Save"
expect "Enter a name for the new file"
type "Props"
tap "Done"
expect "File saved successfully"
)";

} // namespace

using PropertySectionsJourney = DriveJourneyTest;

TEST_F(PropertySectionsJourney, StoresWhatTheAdvancedDataAndNotesSectionsWereGivenByTouch)
{
    // A tall screen keeps every section of a Button's panel in view.
    ASSERT_TRUE(DriveJourney::run(home, kScript, 120000, QStringLiteral("800x1280")));

    const QHash<QString, QByteArray> package = DriveJourney::packageEntries(home, QStringLiteral("Props"));
    ASSERT_FALSE(package.isEmpty());
    const XmlNode content = parseXml(package.value(QStringLiteral("content.xml"))).root;
    QList<XmlNode> buttons;
    for (const XmlNode& control : content.descendants(u"control")) {
        if (control.attribute(u"name") == u"Button")
            buttons.append(control);
    }
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0].firstElement(u"advancedproperties").attribute(u"enabled"), u"false");
    EXPECT_EQ(buttons[0].firstElement(u"data").firstElement(u"label").text(), u"Go");
    EXPECT_EQ(buttons[0].firstElement(u"notes").attribute(u"tooltip"), u"Hi%20there");
}
