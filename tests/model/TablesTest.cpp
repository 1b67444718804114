/*
 * Checks the program's data tables as they are loaded, so that a row dropped, renamed or misplaced
 * is noticed. The fixture builds the services and takes the shared model, and its tests read the
 * parsed XML through that model. One test also scans the program's C++ sources for alert keys and
 * demands a row for each one it finds, which ties the alert table to the code. Others compare
 * tables with each other, such as component kinds with their default properties.
 */
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

/// The text of a file of the program's sources.
QString sourceText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty text, not an error. The caller then finds no keys in it,
    // so the minimum counts there are what notices a wrong path.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString sourceFolder()
{
    return TestSupport::dataPath(QStringLiteral("../../src"));
}

// Collects the distinct texts of the pattern's first group; the pattern must have one. Repeats
// within the text collapse, so the size counts different keys, not occurrences.
QSet<QString> captures(const QRegularExpression& pattern, const QString& text)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

class Tables : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the services exist before
    // instance() is called for the reference below. Keep this order.
    Services services;
    WFModel& model = WFModel::instance();
};

TEST_F(Tables, EveryTableParsesWithItsRoot)
{
    const std::pair<XmlNode, QString> tables[] = {
        {model.xmlComponents, "wfcomponents"},
        {model.xmlDefaultProperties, "wfDefaultProperties"},
        {model.xmlIcons, "wficons"},
        {model.xmlGestures, "tessaroot"},
        {model.xmlComponentGestures, "tessaroot"},
        {model.xmlGesturesHelp, "wfgestureshelp"},
        {model.xmlUserAlerts, "useralerts"},
        {model.xmlHelp, "help"},
        {WFModel::getXML(model.clsThemesXml), "themes"},
        {WFModel::getXML(model.clsActionsXml), "actions"},
    };
    for (const auto& [root, name] : tables) {
        ASSERT_FALSE(root.isNull()) << qPrintable(name);
        EXPECT_EQ(root.name(), name);
        // An empty table would satisfy the comparison of counts below with 0 on both sides, so
        // rows are demanded first.
        EXPECT_GT(root.elements().size(), 0) << qPrintable(name);
        // White space between rows is dropped, so every child is an element.
        EXPECT_EQ(root.childCount(), root.elements().size()) << qPrintable(name);
    }
}

TEST_F(Tables, EveryAlertKeyInUseHasATitleAndAMessage)
{
    // Written out here rather than taken from the table, so a row that goes missing is noticed.
    const QStringList keys = QStringLiteral(
        "autoresizesingle boxnetauthenticate collabclose collablost collabmissed collabopen commentaddempty "
        "commentreplyempty "
        "confirmpasswordempty connectionfailureonlinesave deletefailed deletemastersource deletescreen deletesuccess "
        "documentdeleted duplicatmastername editrightwithdrawn emailempty emptydocname emptymastername emptypagename "
        "eventcurrentscreen "
        "exportboxsuccess exportfailure exportsuccess exportsuccessimage filenameexists imageflickrempty "
        "imageflickrnomatch imageflickrusernotfound imagesizeexceed insertnestedobject invalidemail inviteaccept "
        "invitereject localimportfailed loginempty masterinmaster multipleselectioncontainer newdochead "
        "noactionControl nointernetconnection nolinkscreen nopermissionrevisions norevisions notesemptyname "
        "notwebenabledpublish notwebenabledrevisions passwordempty passwordmatch permissionoperation purgerevisions "
        "purgerevisionsempty remoteinvite renamedochead renamefailure renamesuccess requestpermission saveconfirm "
        "savesuccess selectdoc serverconstraint serverfailure serversession shareddocdelete shareddocrename sketchmode "
        "tapeditoradd")
                                 .split(' ');
    // Guards the list itself: a word lost, or a space missing where two literals join, changes the
    // number.
    EXPECT_EQ(keys.size(), 68);
    for (const QString& key : keys) {
        // A lookup that finds no row answers with the key, so a result that differs from the key
        // proves the row is there.
        EXPECT_NE(model.alertTitle(key), key) << qPrintable(key);
        EXPECT_NE(model.alertMessage(key), key) << qPrintable(key);
        EXPECT_FALSE(model.alertTitle(key).trimmed().isEmpty()) << qPrintable(key);
        EXPECT_FALSE(model.alertMessage(key).trimmed().isEmpty()) << qPrintable(key);
    }
}

TEST_F(Tables, EveryKeyTheCodeCanShowHasATitleAndAMessageRow)
{
    // Captures the text inside a QStringLiteral call. The raw string needs its own delimiter, re,
    // because the pattern contains a closing bracket followed by a quote, which would end a plain
    // one.
    const QRegularExpression literal(QStringLiteral(R"re(QStringLiteral\("([^"]+)"\))re"));
    // Every alert key.
    QSet<QString> keys = captures(literal, sourceText(sourceFolder() + QStringLiteral("/model/vocab/AlertKeys.h")));
    ASSERT_GT(keys.size(), 60);
    // The words of a failed open, which reach the screen controller's notice as its key.
    const QString storage = sourceText(sourceFolder() + QStringLiteral("/storage/AIRWebConstants.h"));
    // The section is found by a comment in the header and runs to the next blank line, so that
    // comment's wording and the blank line after the last word are part of what this test relies
    // on.
    const qsizetype words = storage.indexOf(QStringLiteral("// Words of a failed open."));
    ASSERT_GE(words, 0);
    const QSet<QString> failures
        = captures(literal, storage.mid(words, storage.indexOf(QStringLiteral("\n\n"), words) - words));
    EXPECT_EQ(failures.size(), 4);
    keys += failures;
    // The failure types of a request's record, which an e-mail invitation hands on as its notice's key.
    for (const char* type :
        {"serverFailure", "sessionTimeOut", "duplicateLogin", "constraintViolation", "internetConnectionFailure"})
        keys.insert(QLatin1String(type));
    // Every key written out where the code asks for a notification, the title words among them.
    const QRegularExpression call(
        QStringLiteral(R"re(\b(?:addNewTip|showUserAlert|userAlert)\(\s*(?:QStringLiteral|tr)\("([^"]+)"\))re"));
    // Only keys written as a literal in the call are matched; a call that passes a variable is not
    // seen here, so its keys have to come from the sets above.
    int named = 0;
    for (QDirIterator files(sourceFolder(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
             QDirIterator::Subdirectories);
         files.hasNext();) {
        const QSet<QString> found = captures(call, sourceText(files.next()));
        named += int(found.size());
        keys += found;
    }
    // Fails when the pattern no longer fits the calls, for instance after a rename, where the loop
    // would otherwise add nothing and the test would still pass.
    EXPECT_GT(named, 5);

    for (const QString& key : keys) {
        // The row is read from the table itself, since the model's lookup would hide a missing row
        // behind the key. Each alert is an element named after its key.
        const XmlNode row = model.xmlUserAlerts.firstElement(key);
        ASSERT_FALSE(row.isNull()) << qPrintable(key);
        EXPECT_FALSE(row.attribute(u"title").trimmed().isEmpty()) << qPrintable(key);
        EXPECT_FALSE(row.attribute(u"message").trimmed().isEmpty()) << qPrintable(key);
    }
}

TEST_F(Tables, AlertTextsKeepTheFormsCallersBuildOn)
{
    // Callers put a user's id in front of these, or a service name after them.
    for (const char* key :
        {"collabopen", "collabclose", "collabmissed", "inviteaccept", "invitereject", "remoteinvite"})
        EXPECT_TRUE(model.alertMessage(key).startsWith(' ')) << key;
    for (const char* key : {"exportboxsuccess", "boxnetauthenticate"})
        EXPECT_TRUE(model.alertMessage(key).endsWith(' ')) << key;
    EXPECT_EQ(model.alertTitle("collabopen"), "Activity update");
    EXPECT_EQ(model.alertMessage("collabopen"), " has opened this file");
    EXPECT_EQ(model.alertTitle("loginempty"), "Please check credentials");
    EXPECT_EQ(model.alertMessage("exportboxsuccess"), "The file has been exported to ");
}

TEST_F(Tables, AlertLookupFallsBackToTheKey)
{
    // A word that is no key is shown as itself; keys compare with case.
    EXPECT_EQ(model.alertTitle("Publish"), "Publish");
    EXPECT_EQ(model.alertMessage("nosuchkey"), "nosuchkey");
    // savesuccess is a key, so this shows that the lookup does not fold case.
    EXPECT_EQ(model.alertTitle("SAVESUCCESS"), "SAVESUCCESS");
    EXPECT_EQ(model.alertTitle(QString()), QString());
    EXPECT_EQ(model.alertMessage(QString()), QString());
}

TEST_F(Tables, TheControlsCategoryBeginsWithTheEverydayKindsBannerAndCursorAmongThem)
{
    const QList<XmlNode> categories = model.xmlComponents.elements(u"controls");
    ASSERT_GE(categories.size(), 2);
    EXPECT_EQ(categories.at(0).attribute(u"name"), "All");
    ASSERT_EQ(categories.at(1).attribute(u"name"), "Controls");
    QStringList first;
    for (const XmlNode& kind : categories.at(1).elements().mid(0, 15))
        first.append(kind.attribute(u"name"));
    EXPECT_EQ(first,
        QStringList({"Alpha Numeric Horizontal", "Alpha Numeric Vertical", "Banner", "Button", "Calendar", "Captcha",
            "CheckBox", "CheckBoxGroup", "Color Picker", "Cursor", "Date Chooser", "Formatting toolbar", "Gauge",
            "Help Icon", "HotSpot"}));
    // Each kind is listed once, so "All" shows it once.
    QStringList everywhere;
    for (const XmlNode& category : categories)
        for (const XmlNode& kind : category.elements())
            everywhere.append(kind.attribute(u"name"));
    EXPECT_EQ(everywhere.count("Banner"), 1);
    EXPECT_EQ(everywhere.count("Cursor"), 1);
}

TEST_F(Tables, EveryTemplateKindHasADefaultsRow)
{
    // Names are folded to lower case on both sides, so CheckBox in one table meets checkbox in the
    // other.
    QSet<QString> kinds;
    for (const XmlNode& row : model.xmlDefaultProperties.elements(u"prop")) {
        EXPECT_FALSE(row.attribute(u"source").isEmpty()) << qPrintable(row.attribute(u"name"));
        kinds.insert(row.attribute(u"name").toLower());
    }
    for (const XmlNode& category : model.xmlComponents.elements(u"controls")) {
        for (const XmlNode& kind : category.elements())
            EXPECT_TRUE(kinds.contains(kind.attribute(u"name").toLower())) << qPrintable(kind.attribute(u"name"));
    }
    EXPECT_TRUE(kinds.contains("group"));
    EXPECT_TRUE(kinds.contains("master component"));
}

TEST_F(Tables, AKindThatOffersActionsKeepsThemWhereAPreviewTapFindsThem)
{
    // A preview tap reads the action from a label of the control's data: a kind whose data holds none
    // would take an action in the properties panel that its preview never runs.
    QSet<QString> offering;
    // The first pass notes the kinds whose defaults row has a non-empty events attribute. The
    // second looks only at those, and skips a kind with no data element at all.
    for (const XmlNode& row : model.xmlDefaultProperties.elements(u"prop")) {
        if (!row.attribute(u"events").isEmpty())
            offering.insert(row.attribute(u"name").toLower());
    }
    for (const XmlNode& category : model.xmlComponents.elements(u"controls")) {
        for (const XmlNode& kind : category.elements()) {
            const XmlNode data = kind.firstElement(u"data");
            if (data && offering.contains(kind.attribute(u"name").toLower())) {
                EXPECT_TRUE(data.firstElement(u"label")) << qPrintable(kind.attribute(u"name"));
            }
        }
    }
}

TEST_F(Tables, EveryGestureLabelPlacesOneKind)
{
    const QList<XmlNode> gestures = model.xmlComponentGestures.elements(u"gesture");
    EXPECT_EQ(gestures.size(), 30);
    for (const XmlNode& gesture : gestures) {
        int placed = 0;
        // The comparison adds 1 or 0, and only the exact text true counts. A sum of 0 means the
        // label marks no kind, and 2 means it marks more than one.
        for (const XmlNode& component : gesture.elements(u"component"))
            placed += component.attribute(u"defaultcontrol") == "true";
        EXPECT_EQ(placed, 1) << qPrintable(gesture.attribute(u"label"));
    }
}

TEST_F(Tables, GestureHelpKeepsItsTextsAsWritten)
{
    const QList<XmlNode> rows = model.xmlGesturesHelp.elements(u"wfgesture");
    // Stops the test on a wrong count, because the index 15 below must exist.
    ASSERT_EQ(rows.size(), 24);
    // The space at the end belongs to the table; a reader that trimmed attributes would fail here.
    EXPECT_EQ(rows[15].attribute(u"name"), "Radio Button ");
    EXPECT_EQ(rows[15].attribute(u"icon"), "radio_gest");
}

TEST_F(Tables, IconLibraryStartsWithAnEmptyAllAndHoldsEveryIconOnce)
{
    const QList<XmlNode> categories = model.xmlIcons.elements(u"category");
    ASSERT_GT(categories.size(), 5);
    EXPECT_EQ(categories.first().attribute(u"name"), "All");
    EXPECT_EQ(categories.first().childCount(), 0);
    QSet<QString> ids;
    int rows = 0;
    for (const XmlNode& category : categories) {
        // The set keeps one entry per id while rows counts each placement: an icon in two
        // categories adds 1 to the set and 2 to rows.
        for (const XmlNode& icon : category.elements(u"icon")) {
            ids.insert(icon.attribute(u"id"));
            ++rows;
        }
    }
    EXPECT_EQ(ids.size(), 224);
    EXPECT_GT(rows, ids.size()); // some icons stand in two categories
    EXPECT_TRUE(ids.contains("HomeIcon"));
}

TEST_F(Tables, ClearShowsTheGestureHelpAgainAndResetsTheDocument)
{
    WFControlModel& document = WFControlModel::instance();
    // Each field gets a value other than the one expected after the clear, so the checks cannot
    // pass on values that stood there before.
    document.isDocOpen = true;
    document.intCurrPageNum = 2;
    model.showGesturesHelp = false;
    model.clear();
    EXPECT_TRUE(model.showGesturesHelp);
    EXPECT_FALSE(document.isDocOpen);
    EXPECT_EQ(document.intCurrPageNum, -1);
}

} // namespace
