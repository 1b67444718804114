/*
 * Checks the documents folder as a user meets it: which files are listed, and how opening,
 * renaming, deleting and saving by name behave. Most tests save packages through the fixture, act
 * through AIRWebController and then compare its signals and its list with the files on disk, so
 * that list and folder cannot drift apart unnoticed. The name a rename starts from is
 * ManageModel's strDocName, which is state shared between the tests' steps and the controller. The
 * sorting test works on records made by hand and needs no files.
 */
#include "StorageFixture.h"

#include "base/StringUtils.h"
#include "base/XmlIO.h"

#include <QSignalSpy>

namespace {

QStringList names(const QList<LocalDocument>& documents)
{
    QStringList result;
    for (const LocalDocument& document : documents)
        result << document.name;
    return result;
}

/// The listed file names in alphabetical order, whatever order saves and renames left the list in.
QStringList listed(AIRWebController& controller)
{
    QStringList result = names(controller.localDocuments());
    result.sort();
    return result;
}

} // namespace

using DocumentsTest = StorageFixture;

TEST_F(DocumentsTest, ListsPackagesAndImportsByExactExtension)
{
    QDir().mkpath(documents());
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Tom's & Jerry's"), {}));
    // Only Plan.bmml belongs in the list. Plan.WFP differs in letter case and Plan.wfp.txt ends in
    // another extension, so with the saved package two entries remain.
    for (const char* name : {"Plan.bmml", "Plan.WFP", "Plan.wfp.txt"}) {
        QFile file(documentPath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A second controller that took no part in the save, so its entries have to come from the
    // folder.
    auto fresh = std::make_unique<AIRWebController>();
    fresh->setDocumentFile(QStringLiteral("content.xml"), QString());
    EXPECT_TRUE(fresh->fileExists(QStringLiteral("Tom's & Jerry's.wfp")));

    QSignalSpy listed(fresh.get(), &AIRWebController::docsListLoaded);
    fresh->getRecentDocumentsList();
    ASSERT_EQ(listed.size(), 1);
    const XmlNode list = listed.first().first().value<XmlNode>();
    const QList<XmlNode> entries = list.firstElement(u"documents").elements(u"document");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].attribute(u"name"), u"Plan.bmml");
    // The attributes hold the plain name with its apostrophe and ampersand. Writing and parsing
    // the list again, below, shows that escaping brings the same name back.
    EXPECT_EQ(entries[1].attribute(u"name"), u"Tom's & Jerry's.wfp");
    EXPECT_EQ(entries[1].attribute(u"displayname"), u"Tom's & Jerry's");
    EXPECT_EQ(entries[1].attribute(u"type"), u"wfp");
    const XmlNode reread = parseXml(writeXml(list)).root;
    EXPECT_TRUE(reread.sameContentAs(list));
    EXPECT_FALSE(
        StringUtils::parseDateText(entries[1].firstElement(u"properties").attribute(u"lastmodified")).isNull());

    // The two outcomes arrive by different signals: an opened package by docXMLLoaded, a missing
    // file by localImportLoaded with an empty optional. A listener to the first alone would never
    // hear of the failure.
    QSignalSpy loaded(fresh.get(), &AIRWebController::docXMLLoaded);
    fresh->initOpenLocalFile(QStringLiteral("Tom's & Jerry's.wfp"));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded.first().first().value<OpenResult>().ok());

    QSignalSpy refused(fresh.get(), &AIRWebController::localImportLoaded);
    fresh->initOpenLocalFile(QStringLiteral("Missing.wfp"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_FALSE(refused.first().first().value<std::optional<LocalImport>>().has_value());
}

TEST_F(DocumentsTest, RenamesTheOpenPackageAndRefusesTakenNames)
{
    // Other is saved first and Plan last, so that Plan is the open document when the renames
    // begin.
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Other"), {}));
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    ASSERT_EQ(ManageModel::instance().strDocName, u"Plan");
    const QByteArray other = bytesOf(documentPath(QStringLiteral("Other.wfp")));
    QSignalSpy renamed(controller.get(), &AIRWebController::renameComplete);

    // The rows run in order on the same package. The first moves Plan to Plan2, three names are
    // refused, and the last asks for the name the package has by then: its own file must not count
    // as taken.
    const std::pair<const char*, const char*> cases[] = {
        {"Plan2", "Success"},
        {"Other", "Failure"},
        {"../Escaped", "Failure"},
        {"", "Failure"},
        {"Plan2", "Success"},
    };
    for (const auto& [name, outcome] : cases) {
        renamed.clear();
        controller->renameLocalFile(QLatin1String(name));
        ASSERT_EQ(renamed.size(), 1) << name;
        EXPECT_EQ(renamed.first().first().toString(), QLatin1String(outcome)) << name;
    }
    // A rename leaves the name with its extension, while the save above left it as given, "Plan".
    EXPECT_EQ(ManageModel::instance().strDocName, u"Plan2.wfp");
    EXPECT_EQ(controller->currentFile(), documentPath(QStringLiteral("Plan2.wfp")));
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Other.wfp"))), other);
    EXPECT_EQ(listed(*controller), (QStringList{"Other.wfp", "Plan2.wfp"}));
    // Where "../Escaped" would have landed, one folder above the packages.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("user/Escaped.wfp"))));

    // From the list, another package moves alone; the open document keeps its own.
    const QByteArray plan = bytesOf(documentPath(QStringLiteral("Plan2.wfp")));
    // The rename takes its source from strDocName and not from currentFile. Setting just the name
    // stands for a choice in the list while Plan2 stays open.
    ManageModel::instance().strDocName = QStringLiteral("Other.wfp");
    controller->renameLocalFile(QStringLiteral("Other2"));
    EXPECT_EQ(renamed.last().first().toString(), u"Success");
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Other2.wfp"))), other);
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Plan2.wfp"))), plan);
    EXPECT_EQ(controller->currentFile(), documentPath(QStringLiteral("Plan2.wfp")));
    // Moves the package back, because the lists below expect Other.wfp.
    controller->renameLocalFile(QStringLiteral("Other"));

    // A name that already ends in .wfp must not get the extension twice; the list still has two
    // entries.
    ASSERT_TRUE(save(QStringLiteral("Plan2.wfp"), {}));
    EXPECT_EQ(listed(*controller), (QStringList{"Other.wfp", "Plan2.wfp"}));
    EXPECT_TRUE(controller->deleteLocalFile(QStringLiteral("Other.wfp")));
    EXPECT_FALSE(QFileInfo::exists(documentPath(QStringLiteral("Other.wfp"))));
    EXPECT_EQ(listed(*controller), QStringList{"Plan2.wfp"});
}

TEST_F(DocumentsTest, ADocumentOfTheLongestNameSavesAgain)
{
    // Package names of 255 bytes, the longest a folder takes, in one-, two- and four-byte characters.
    const QString longest[]
        = {QString(251, u'a'), QString(125, u'é') + u'x', QString::fromUtf8("😀").repeated(62) + QStringLiteral("xyz")};
    for (const QString& name : longest) {
        const OpenResult document = open();
        ASSERT_TRUE(document.ok());
        // Counted in bytes, not characters: 251 x 1, 125 x 2 + 1 and 62 x 4 + 3 each give 251, and
        // ".wfp" brings them to 255.
        ASSERT_EQ(QFile::encodeName(name + QStringLiteral(".wfp")).size(), 255);
        // A temporary name built from the whole package name would not fit: ".Plan.wfp.a1B2c3" is
        // 8 characters longer than "Plan.wfp". The second save also has to replace an existing
        // package.
        ASSERT_TRUE(save(name, partsOf(document))) << name.toStdString();
        EXPECT_TRUE(save(name, partsOf(document))) << name.toStdString();
        EXPECT_TRUE(open(documentPath(name + QStringLiteral(".wfp"))).ok());
    }
    EXPECT_EQ(listed(*controller).size(), 3);
}

TEST_F(DocumentsTest, NoNameHidesADocumentFromTheList)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    EXPECT_FALSE(save(QStringLiteral(".Plan"), {}));
    QSignalSpy renamed(controller.get(), &AIRWebController::renameComplete);
    // With the extension added where it lacks, these names still begin with a dot, which hides a
    // file on this platform.
    for (const char* name : {".Plan", ".", "..wfp"}) {
        controller->renameLocalFile(QLatin1String(name));
        ASSERT_EQ(renamed.size(), 1) << name;
        EXPECT_EQ(renamed.takeFirst().first().toString(), u"Failure") << name;
    }
    EXPECT_EQ(listed(*controller), QStringList{"Plan.wfp"});
    // Looks at the folder itself, hidden files included, since the list would not show a package
    // that went missing this way.
    EXPECT_EQ(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList{"Plan.wfp"});
}

TEST_F(DocumentsTest, SortsIgnoreCaseAndKeepTheOrderOfEqualOnes)
{
    const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0));
    QList<LocalDocument> documents;
    // There is a tie for either key: Alpha and alpha are equal by name when case is ignored, beta
    // and Alpha by date at five minutes past noon.
    for (const auto& [name, minutes] : {std::pair{"beta", 5}, {"Alpha", 5}, {"alpha", 1}, {"Gamma", 3}}) {
        documents.append({.name = QLatin1String(name) + QStringLiteral(".wfp"),
            .displayName = QLatin1String(name),
            .type = QStringLiteral("wfp"),
            .path = {},
            .lastModified = noon.addSecs(minutes * 60ll),
            .created = {},
            .size = 0});
    }
    // Equal entries keep their input order in both directions. Descending by name still has Alpha
    // before alpha, so turning the ascending result round would be wrong.
    const std::tuple<DocumentSort, bool, QStringList> cases[] = {
        {DocumentSort::Name, false, {"Alpha.wfp", "alpha.wfp", "beta.wfp", "Gamma.wfp"}},
        {DocumentSort::Name, true, {"Gamma.wfp", "beta.wfp", "Alpha.wfp", "alpha.wfp"}},
        {DocumentSort::Date, false, {"alpha.wfp", "Gamma.wfp", "beta.wfp", "Alpha.wfp"}},
        {DocumentSort::Date, true, {"beta.wfp", "Alpha.wfp", "Gamma.wfp", "alpha.wfp"}},
    };
    for (const auto& [key, descending, expected] : cases) {
        // A new copy for each row: the order left by one sort would change how ties come out in
        // the next.
        QList<LocalDocument> sorted = documents;
        sortLocalDocuments(sorted, key, descending);
        EXPECT_EQ(names(sorted), expected);
    }
}
