#include "base/XmlIO.h"
#include "platform/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(PropertySectionsJourney, StoresWhatTheAdvancedDataAndNotesSectionsWereGivenByTouch)
{
    const QString driver = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
    if (!QFileInfo(driver).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A tall screen keeps every section of a Button's panel in view.
    environment.insert(QStringLiteral("PLANDRA_SCREEN"), QStringLiteral("800x1280"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.start(driver, {});
    ASSERT_TRUE(run.waitForStarted());
    run.write(kScript);
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();

    const ZipReadResult package
        = Zip::readFile(home.filePath(QStringLiteral("Documents/Plandra wireframes/Props.wfp")));
    ASSERT_TRUE(package.ok());
    const XmlNode content = parseXml(package.data(QStringLiteral("content.xml"))).root;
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
