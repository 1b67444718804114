/*
 * Checks that packages come back as they were saved, and that a save which fails, is killed or
 * finds its work folder gone does not spoil what is on disk. The usual path is open(), which gives
 * a document and fills the work folder, then partsOf() and save(), which write the parts there and
 * pack the folder into a .wfp, and last a look at the package through Zip or a second open().
 * Trouble is made with injected AtomicFile faults, a file or folder in the way, a size limit on a
 * child process, or removal of the private folder. Many checks compare with bytes or file lists
 * taken before the trouble, so those have to be read first.
 */
#include "StorageFixture.h"

#include "base/XmlIO.h"
#include "model/WFControlModel.h"
#include "platform/AtomicFile.h"
#include "platform/Zip.h"
#include "storage/AIRWebConstants.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs a checking tool when the machine has it; nothing to check otherwise.
void expectToolAccepts(const QString& tool, const QStringList& arguments)
{
    // A machine without the tool passes, so these calls only add to the checks the tests make
    // themselves.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return;
    QProcess process;
    process.start(tool, arguments);
    // A tool still running after 30 seconds fails here, and its exit code is not read.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
}

void addButton(const XmlNode& content)
{
    // Nodes are handles to a shared tree: appending to this one changes the caller's document
    // although it came in as const. A later partsOf() of the same result therefore includes the
    // button.
    XmlNode controls = content.firstElement(u"pages").firstElement(u"page").firstElement(u"controls");
    // The text holds an escaped ampersand, so a save and a reopen also test the escaping: it must
    // read "Go & see" in the end.
    XmlNode button = parseXml(QByteArrayLiteral("<control name=\"Button\" id=\"b1\"><transform x=\"10\" y=\"10\" "
                                                "width=\"80\" height=\"30\"/><text>Go &amp; see</text></control>"))
                         .root;
    controls.appendChild(button);
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden files are included because temporary files begin with a dot; without the flag a
    // leftover would go unseen.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared as a whole.
    files.sort();
    return files;
}

} // namespace

using PackageTest = StorageFixture;

TEST_F(PackageTest, NewDocumentSavesAndReopensWithItsControl)
{
    const OpenResult fresh = open();
    ASSERT_TRUE(fresh.ok()) << fresh.errorText.toStdString();
    // A new document has no manifest text yet, but the parsed manifest is already a usable root
    // element.
    EXPECT_FALSE(fresh.xmlData.value(QStringLiteral("/META-INF/manifest.xml")).has_value());
    EXPECT_EQ(fresh.manifest.name(), u"manifest");
    addButton(fresh.content);

    QList<PackagePart> parts = partsOf(fresh);
    // Swaps the third part for a manifest made from an empty node, which the package then stores
    // as "<EMPTY/>".
    parts[2] = PackagePart::ofXml(QStringLiteral("META-INF/manifest.xml"), XmlNode());
    ASSERT_TRUE(save(QStringLiteral("Plan"), parts));
    const QString package = documentPath(QStringLiteral("Plan.wfp"));
    EXPECT_EQ(controller->currentFile(), package);
    EXPECT_EQ(ManageModel::instance().strDocName, u"Plan");
    EXPECT_TRUE(controller->fileExists(QStringLiteral("Plan.wfp")));

    expectToolAccepts(QStringLiteral("unzip"), {QStringLiteral("-tq"), package});
    const ZipReadResult entries = Zip::readFile(package);
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries.data(QStringLiteral("META-INF/manifest.xml")), "<EMPTY/>");
    EXPECT_TRUE(entries.contains(QStringLiteral("meta.xml")));
    EXPECT_FALSE(entries.data(QStringLiteral("content.xml")).startsWith("<?xml"));
    for (const ZipEntry& entry : entries.entries) {
        const QString extracted = path(QStringLiteral("check/") + entry.name);
        // Entry names may contain folders, such as META-INF/manifest.xml, and opening a file for
        // writing does not make them.
        QDir().mkpath(QFileInfo(extracted).path());
        QFile file(extracted);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.data);
        // Closed before the check, so that the other process finds the whole content on disk and
        // not a part still in the buffer.
        file.close();
        expectToolAccepts(QStringLiteral("xmllint"), {QStringLiteral("--noout"), extracted});
    }

    const OpenResult reopened = open(package);
    ASSERT_TRUE(reopened.ok());
    // The raw text is passed on as stored, while the parsed manifest is again a normal root and
    // not the placeholder.
    EXPECT_EQ(reopened.xmlData.value(QStringLiteral("/META-INF/manifest.xml")), QStringLiteral("<EMPTY/>"));
    EXPECT_EQ(reopened.manifest.name(), u"manifest");
    const QList<XmlNode> controls = reopened.content.descendants(u"control");
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls.first().firstElement(u"text").text(), u"Go & see");

    // Saving under the name that opening set must replace the same package. Another extension or
    // spelling would show up as a second document in the list.
    ASSERT_TRUE(save(ManageModel::instance().strDocName, partsOf(reopened)));
    EXPECT_EQ(controller->localDocuments().size(), 1);
}

TEST_F(PackageTest, TextsOpenAgainWithTheBlanksTheyWereSavedWith)
{
    // Blanks at the end, a lone space, a lone tab, blanks doubled inside and an empty text: what a
    // reader that trims or drops white space would lose.
    const QString texts[] = {u"Total: "_qs, u" "_qs, u"\t"_qs, u"  two  words "_qs, u""_qs};
    const OpenResult fresh = open();
    ASSERT_TRUE(fresh.ok()) << fresh.errorText.toStdString();
    XmlNode data = XmlNode::element(u"data"_qs);
    for (const QString& text : texts) {
        XmlNode label = XmlNode::element(u"label"_qs);
        label.setText(text);
        data.appendChild(label);
    }
    XmlNode crumbs = parseXml(QByteArrayLiteral("<control name=\"BreadCrumbs\" id=\"c1\"/>")).root;
    crumbs.appendChild(data);
    fresh.content.firstElement(u"pages").firstElement(u"page").firstElement(u"controls").appendChild(crumbs);
    // Copied deeply because nodes share their tree; a plain copy would follow a change made to the
    // document during the save, and the comparison would prove nothing.
    const XmlNode saved = fresh.content.deepCopy();
    ASSERT_TRUE(save(QStringLiteral("Blanks"), partsOf(fresh)));

    const OpenResult reopened = open(documentPath(QStringLiteral("Blanks.wfp")));
    ASSERT_TRUE(reopened.ok()) << reopened.errorText.toStdString();
    EXPECT_TRUE(reopened.content.sameContentAs(saved)) << writeXml(reopened.content).toStdString();
    const QList<XmlNode> labels = reopened.content.descendants(u"label");
    // The texts are also compared one by one, so the result does not hang on how sameContentAs
    // treats blanks.
    ASSERT_EQ(labels.size(), std::size(texts));
    for (qsizetype i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i].text(), texts[i]);
}

TEST_F(PackageTest, UnknownKindsAttributesAndFilesSurviveASave)
{
    // Called for its effect and not for the path it returns: QFile::copy does not make the folder
    // it copies into.
    ManageModel::instance().docsStorageDirectory();
    QFile::copy(TestSupport::dataPath(QStringLiteral("packages/unknown.wfp")), documentPath(QStringLiteral("Odd.wfp")));
    const OpenResult document = open(documentPath(QStringLiteral("Odd.wfp")));
    ASSERT_TRUE(document.ok()) << document.errorText.toStdString();
    ASSERT_TRUE(save(QStringLiteral("Odd.wfp"), partsOf(document)));

    const ZipReadResult before = Zip::readFile(TestSupport::dataPath(QStringLiteral("packages/unknown.wfp")));
    const ZipReadResult after = Zip::readFile(documentPath(QStringLiteral("Odd.wfp")));
    ASSERT_TRUE(before.ok() && after.ok());
    // The same number of entries, with each old name found below, also means that the save added
    // nothing.
    ASSERT_EQ(after.entries.size(), before.entries.size());
    for (const ZipEntry& entry : before.entries) {
        ASSERT_TRUE(after.contains(entry.name)) << entry.name.toStdString();
        // Other files must keep their exact bytes. XML is parsed and written anew, so there only
        // the content has to match, not the spelling of the markup.
        if (!entry.name.endsWith(u".xml")) {
            EXPECT_EQ(after.data(entry.name), entry.data) << entry.name.toStdString();
            continue;
        }
        const XmlNode was = parseXml(entry.data).root;
        const XmlNode is = parseXml(after.data(entry.name)).root;
        EXPECT_TRUE(was.sameContentAs(is)) << entry.name.toStdString() << "\n" << after.data(entry.name).toStdString();
    }
}

TEST_F(PackageTest, UnreadablePackagesFailAndTouchNothing)
{
    const OpenResult good = open();
    ASSERT_TRUE(good.ok());
    ASSERT_TRUE(save(QStringLiteral("Kept"), partsOf(good)));
    // Both lists are taken after the good save. Whatever a refused package unpacks, even in part,
    // shows up as a difference.
    const QStringList workBefore = filesUnder(AIRWebController::workFolderPath());
    const QStringList everythingBefore = filesUnder(root.path());

    // The malformed package alone has its own word; the other four count as unreadable.
    const std::pair<const char*, QString> cases[] = {
        {"truncated.wfp", AIRWebConstants::STR_PACKAGE_UNREADABLE},
        {"zipbomb.wfp", AIRWebConstants::STR_PACKAGE_UNREADABLE},
        {"malformed.wfp", AIRWebConstants::STR_PACKAGE_MALFORMED},
        {"escaping.wfp", AIRWebConstants::STR_PACKAGE_UNREADABLE},
        {"symlink.wfp", AIRWebConstants::STR_PACKAGE_UNREADABLE},
    };
    for (const auto& [fixture, word] : cases) {
        const OpenResult result = open(TestSupport::dataPath(QStringLiteral("packages/") + QLatin1String(fixture)));
        EXPECT_FALSE(result.ok()) << fixture;
        EXPECT_EQ(result.msg, word) << fixture;
        EXPECT_FALSE(result.errorText.isEmpty()) << fixture;
        EXPECT_EQ(filesUnder(root.path()), everythingBefore) << fixture;
        EXPECT_EQ(filesUnder(AIRWebController::workFolderPath()), workBefore) << fixture;
        // The refused file must not become the current one, or the next save of Kept would go to
        // the wrong place.
        EXPECT_EQ(controller->currentFile(), documentPath(QStringLiteral("Kept.wfp"))) << fixture;
        EXPECT_EQ(ManageModel::instance().strDocName, u"Kept") << fixture;
    }
    // This path lies outside the test's root, where the file lists above cannot see it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/plandra-escaped.txt")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plandra-escaped.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plandra-linked.txt"))));
}

TEST_F(PackageTest, AScreenOfAHundredThousandAttributesIsRefusedAtOnceAndSaysWhere)
{
    QByteArray attributes;
    // The names a0 to a99999 all differ, so the refusal cannot be for a repeated attribute.
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    const ZipWriteResult package = Zip::write({{QStringLiteral("content.xml"),
        "<wfcontent><pages>\n<page id=\"p1\" name=\"Mockup 1\"" + attributes
            + "><controls/></page></pages><masterComponents/></wfcontent>"}});
    ASSERT_TRUE(package.ok());
    const QString file = path(QStringLiteral("Attributes.wfp"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(package.bytes) == package.bytes.size());
    out.close();

    QElapsedTimer clock;
    clock.start();
    const OpenResult result = open(file);
    // The limit has to stop the reading early. Comparing each attribute with those before it would
    // take about 100000 x 100000 / 2, or five thousand million, steps and pass the two seconds.
    EXPECT_LT(clock.elapsed(), 2000 * TestSupport::kSlowBuildFactor);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.msg, AIRWebConstants::STR_PACKAGE_MALFORMED);
    EXPECT_EQ(result.errorText, u"content.xml, line 2: An element has more than 8192 attributes");
}

TEST_F(PackageTest, EveryFailedWriteLeavesTheOldPackageWholeAndSaysSo)
{
    using Step = AtomicFile::Step;
    const OpenResult document = open();
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const QString package = documentPath(QStringLiteral("Plan.wfp"));
    const QByteArray old = bytesOf(package);
    // Added after the first save, so that the old and the new package differ. Otherwise equal
    // bytes would not show that the old one was kept.
    addButton(document.content);

    for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Sync, Step::Close, Step::Rename, Step::SyncFolder}) {
        bool ok = true;
        {
            // The fault ends with this block, so the checks that follow read and write on a
            // working disk.
            AtomicFile::InjectedFault fault(step);
            ok = save(QStringLiteral("Plan"), partsOf(document));
        }
        EXPECT_FALSE(ok) << int(step);
        // Whichever step fails, the file at the package's name must be a complete zip.
        const ZipReadResult now = Zip::readFile(package);
        ASSERT_TRUE(now.ok()) << int(step);
        // A failed sync of the folder comes after the rename: the new package is whole, yet not known to be kept.
        if (step != Step::SyncFolder) {
            EXPECT_EQ(bytesOf(package), old) << int(step);
        }
        // Exactly one file, hidden ones counted: a failed save has to take its temporary file away
        // too.
        EXPECT_EQ(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Plan.wfp")});
    }
    // The same save goes through once the faults are gone, so none of the failures left something
    // that blocks it.
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    EXPECT_EQ(open(package).content.descendants(u"control").size(), 1);
}

TEST_F(PackageTest, ASaveKilledMidwayLeavesTheOldPackageAndIsNotPackedLater)
{
    const OpenResult document = open();
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const QString package = documentPath(QStringLiteral("Plan.wfp"));
    const QByteArray old = bytesOf(package);

    // What a write killed before its rename leaves: a partial temporary file beside the target.
    for (const QString& folder : {documents(), AIRWebController::workFolderPath()}) {
        // The name has the form of a temporary file: a dot, the target's name, another dot and six
        // characters.
        QFile partial(QDir(folder).filePath(QStringLiteral(".Plan.wfp.a1B2c3")));
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write(old.left(old.size() / 2));
    }
    EXPECT_EQ(bytesOf(package), old);
    // The partial file in the documents folder must not appear as a second document.
    EXPECT_EQ(controller->localDocuments().size(), 1);
    ASSERT_TRUE(open(package).ok());
    // Placed after the open and just before the save, so that it is there when the work folder is
    // packed.
    QFile partial(QDir(AIRWebController::workFolderPath()).filePath(QStringLiteral(".content.xml.Zz9Yy8")));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write("<wfcon");
    partial.close();
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const ZipReadResult entries = Zip::readFile(package);
    for (const ZipEntry& entry : entries.entries)
        EXPECT_FALSE(entry.name.startsWith(u'.')) << entry.name.toStdString();
}

TEST_F(PackageTest, AFailedSaveLeavesTheWorkFolderAsTheLastSaveLeftIt)
{
    OpenResult document = open();
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const QString package = documentPath(QStringLiteral("Plan.wfp"));
    // Read from the package and not from the document, as these are the bytes the work folder must
    // hold again after the failure.
    const QByteArray lastSaved = Zip::readFile(package).data(QStringLiteral("content.xml"));
    addButton(document.content);
    QList<PackagePart> parts = partsOf(document);
    // At index 1 the picture comes after the content and before the comments, so both are written
    // by the time the comments fail.
    parts.insert(1, PackagePart::ofBytes(QStringLiteral("Pictures/new.png"), "new"));

    // The comments cannot be written (a folder has their name), after the content and a picture were.
    const QString blocked = QDir(AIRWebController::workFolderPath()).filePath(QStringLiteral("comments.xml"));
    // A file cannot be put in the place of a folder, so writing the comments fails without an
    // injected fault.
    ASSERT_TRUE(QFile::remove(blocked) && QDir().mkpath(blocked));
    EXPECT_FALSE(save(QStringLiteral("Plan"), parts));
    // The obstacle has to go, because the update below writes comments.xml itself.
    ASSERT_TRUE(QDir(blocked).removeRecursively());

    // A comment then goes into the package at once, with the rest of the work folder as the last save left it.
    ASSERT_TRUE(
        controller->updateLocalFileData({PackagePart::ofXml(QStringLiteral("comments.xml"), document.comments)}).ok());
    // Only comments were handed over, but the package is made from the whole work folder. Had the
    // failed save left its content or its picture there, they would now be in the package.
    const ZipReadResult now = Zip::readFile(package);
    EXPECT_EQ(now.data(QStringLiteral("content.xml")), lastSaved);
    EXPECT_FALSE(now.contains(QStringLiteral("Pictures/new.png")));
    ASSERT_TRUE(save(QStringLiteral("Plan"), parts));
    EXPECT_EQ(open(package).content.descendants(u"control").size(), 1);
}

TEST_F(PackageTest, WhatAKilledSaveLeftBesideThePackageGoesAtTheNextListing)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    const QByteArray package = bytesOf(documentPath(QStringLiteral("Plan.wfp")));
    const auto leave = [this, &package](const QString& name, int minutesAgo) {
        QFile file(documentPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The files get the bytes of a complete package, so a leftover cannot be told by being cut
        // short.
        file.write(package);
        // Written out before the time is set; bytes still in the buffer would reach the file later
        // and make it look new again.
        file.flush();
        ASSERT_TRUE(file.setFileTime(
            QDateTime::currentDateTime().addSecs(-60ll * minutesAgo), QFileDevice::FileModificationTime));
    };
    // A write killed between its rename and the naming of its file, long ago and a moment ago; and a hidden
    // file of the user's own that only looks a little like one, and one that looks much like one.
    leave(QStringLiteral(".Plan.wfp.a1B2c3"), 10);
    // Only just modified, so it might belong to a write that is still going on. It stays, while
    // the one ten minutes old goes.
    leave(QStringLiteral(".Plan.wfp.Zz9Yy8"), 0);
    leave(QStringLiteral(".notes"), 10);
    // "backup" has six characters like the suffix "a1B2c3", and the file is ten minutes old, yet
    // it must stay: form and age together are not enough to remove a file.
    leave(QStringLiteral(".notes.backup"), 10);

    AIRWebController fresh;
    // Listing is what clears the folder; nothing has been saved or opened with this controller.
    fresh.getRecentDocumentsList();
    QStringList left = QDir(documents()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{".Plan.wfp.Zz9Yy8", ".notes", ".notes.backup", "Plan.wfp"}));
    EXPECT_EQ(fresh.localDocuments().size(), 1);
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Plan.wfp"))), package);
}

TEST_F(PackageTest, AProcessKilledWhileWritingThePackageLeavesTheOldOne)
{
    // A picture that does not compress makes the package far larger than any one part.
    QByteArray noise(256ll * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes in each run, so the package has the same size every time.
    QRandomGenerator generator(7);
    // The range is counted in 32-bit numbers: 262144 bytes are 65536 of them, which fills the
    // array exactly.
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    OpenResult document = open();
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const QString package = documentPath(QStringLiteral("Plan.wfp"));
    const QByteArray old = bytesOf(package);
    // Put into the work folder here, before the limit exists. Written by the child, this file of
    // 256 KiB would itself pass 128 KiB, and the process would die before it began the package.
    ASSERT_TRUE(
        AIRWebUtils::writeFileToDisk(AIRWebController::workFolderPath(), QStringLiteral("Pictures/noise.png"), noise)
            .ok());
    addButton(document.content);

    // The child gets a copy of the controller and the document but works on the same files, so the
    // parent can look at what its death left behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The system stops the process as soon as a write passes this size, in the middle of the package.
        const rlimit limit{rlim_t{128} * 1024, rlim_t{128} * 1024};
        // The limit holds for the child alone and for any single file: 131072 bytes leave room for
        // the small parts but not for a package with the noise in it.
        setrlimit(RLIMIT_FSIZE, &limit);
        controller->initFileSave({.saveAs = false,
            .saveToWeb = false,
            .name = QStringLiteral("Plan"),
            .parts = partsOf(document),
            .changeList = {},
            .callback = {}});
        // Reached only if the limit did not stop the save. It leaves without destructors, so the
        // child cannot clear away the folders the parent still checks, and the parent then sees a
        // normal exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The default action of this signal ends the process. Another signal would mean that the child
    // died of something else.
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(bytesOf(package), old);
    EXPECT_EQ(controller->localDocuments().size(), 1);
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
    const ZipReadResult saved = Zip::readFile(package);
    EXPECT_EQ(saved.data(QStringLiteral("Pictures/noise.png")), noise);
    // The noise and four more entries. A temporary file of the killed child, packed by mistake,
    // would make it six.
    EXPECT_EQ(saved.entries.size(), 5);
}

TEST_F(PackageTest, PartsAndCopiesStayInsideTheWorkFolder)
{
    const OpenResult document = open();
    // Two parts with a target outside, one copy with its source outside, and one copy whose target
    // is outside and whose source is missing.
    const QList<PackagePart> escaping[] = {
        {PackagePart::ofBytes(QStringLiteral("../outside.png"), "x")},
        {PackagePart::ofBytes(QStringLiteral("/tmp/plandra-outside.png"), "x")},
        {PackagePart::ofCopy(QStringLiteral("Pictures/a.png"), QStringLiteral("../../config/config.xml"))},
        {PackagePart::ofCopy(QStringLiteral("../copied.xml"), QStringLiteral("missing.png"))},
    };
    // The bad part follows good ones, and the save as a whole has to report failure.
    for (const QList<PackagePart>& parts : escaping) {
        EXPECT_FALSE(save(QStringLiteral("Plan"), partsOf(document) + parts)) << parts.first().fileName.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("private/outside.png"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/plandra-outside.png")));
    // The target of this copy was allowed and only its source was not, so no file may appear under
    // the target's name either.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(AIRWebController::workFolderPath()).filePath(QStringLiteral("Pictures/a.png"))));
}

TEST_F(PackageTest, ASaveAfterThePrivateFolderWasRemovedKeepsWhatOnlyTheWorkFolderHeld)
{
    ManageModel::instance().docsStorageDirectory();
    QFile::copy(TestSupport::dataPath(QStringLiteral("packages/unknown.wfp")), documentPath(QStringLiteral("Odd.wfp")));
    // Odd has a package from which lost files can be read again; the document never saved has
    // none, so its files must come from elsewhere.
    const struct {
        const char* what;
        QString opened;
        QString savedAs;
    } cases[] = {
        {"saved before", documentPath(QStringLiteral("Odd.wfp")), QStringLiteral("Odd")},
        {"never saved", QString(), QStringLiteral("Plan")},
    };
    for (const auto& row : cases) {
        const OpenResult document = open(row.opened);
        ASSERT_TRUE(document.ok()) << row.what;
        // Listed before the folder goes: these names are what the new package must contain,
        // including files that are not among the parts.
        const QStringList held = filesUnder(AIRWebController::workFolderPath());
        ASSERT_TRUE(QDir(path(QStringLiteral("private"))).removeRecursively());
        addButton(document.content);

        ASSERT_TRUE(save(row.savedAs, partsOf(document))) << row.what;
        const ZipReadResult saved = Zip::readFile(documentPath(row.savedAs + u".wfp"));
        ASSERT_TRUE(saved.ok()) << row.what;
        for (const QString& name : held)
            EXPECT_TRUE(saved.contains(name)) << row.what << ": " << name.toStdString();
        const OpenResult reopened = open(documentPath(row.savedAs + u".wfp"));
        // Compared with the document and not with a fixed number, since the button is added to
        // whatever the opened package already holds.
        EXPECT_EQ(reopened.content.descendants(u"control").size(), document.content.descendants(u"control").size())
            << row.what;
    }
}

TEST_F(PackageTest, ASaveAfterTheWorkFolderWentKeepsThePicturesNoPackageHolds)
{
    QImage red(4, 3, QImage::Format_ARGB32);
    // Half transparent, so a save that loses the alpha channel is noticed.
    red.fill(QColor(200, 0, 0, 128));
    QByteArray ownBytes;
    QBuffer buffer(&ownBytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");

    // Where the pictures were only in the work folder: a server document with no package here, and a package
    // spoilt meanwhile. What the document shows is then all that is left of them.
    for (const bool serverDocument : {true, false}) {
        // The first save makes sure that a package exists, which the two branches then delete or
        // spoil.
        const OpenResult document = open();
        ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document)));
        if (serverDocument) {
            ASSERT_TRUE(QFile::remove(documentPath(QStringLiteral("Plan.wfp"))));
            // The result is not used; the document opened before is the one saved below. The id
            // set next marks the session as a server document.
            open();
            ManageModel::instance().strDocId = QStringLiteral("d1");
        } else {
            // Opening for writing empties the file, so only these few bytes remain and nothing can
            // be recovered from the package.
            QFile spoilt(documentPath(QStringLiteral("Plan.wfp")));
            ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
            spoilt.write("not a zip");
        }
        // Stored without encoded bytes, so the save has to encode the picture itself. The next one
        // comes with its bytes, and they must return unchanged.
        WFControlModel::instance().storeImage(QStringLiteral("Pictures/drawn.png"), red);
        WFControlModel::instance().storeImage(QStringLiteral("Pictures/kept.png"), red, ownBytes);
        ASSERT_TRUE(QDir(path(QStringLiteral("private"))).removeRecursively());

        ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(document))) << serverDocument;
        const ZipReadResult saved = Zip::readFile(documentPath(QStringLiteral("Plan.wfp")));
        EXPECT_EQ(saved.data(QStringLiteral("Pictures/kept.png")), ownBytes) << serverDocument;
        // Compared by pixels, because the encoded bytes are not fixed here. The format is
        // converted first, since a decoded picture may use another one, and PNG itself loses
        // nothing.
        EXPECT_EQ(QImage::fromData(saved.data(QStringLiteral("Pictures/drawn.png"))).convertToFormat(red.format()), red)
            << serverDocument;
        EXPECT_TRUE(saved.contains(QStringLiteral("meta.xml"))) << serverDocument;
        EXPECT_TRUE(open(documentPath(QStringLiteral("Plan.wfp"))).ok()) << serverDocument;
        // The session outlives the round, so the id and the package are removed; otherwise the
        // second round would begin as a server document.
        ManageModel::instance().strDocId.clear();
        ASSERT_TRUE(QFile::remove(documentPath(QStringLiteral("Plan.wfp"))));
    }

    // With a file in the way of the private folder the work folder cannot be made again: the save says so.
    ASSERT_TRUE(save(QStringLiteral("Plan"), partsOf(open())));
    // The order matters: the package is saved while the folder exists, and the file can take the
    // folder's name only after the folder is gone.
    ASSERT_TRUE(QDir(path(QStringLiteral("private"))).removeRecursively());
    QFile blocking(path(QStringLiteral("private")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    const QByteArray before = bytesOf(documentPath(QStringLiteral("Plan.wfp")));
    // Even with no parts to write, a save packs the work folder. Without one it must fail and not
    // put an empty package in the place of the old.
    EXPECT_FALSE(save(QStringLiteral("Plan"), {}));
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Plan.wfp"))), before);
}
