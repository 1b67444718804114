/*
 * Drives StorageCommands against a real controller and checks what reaches the user and the disk:
 * alert keys, name prompts, package bytes and the document's change flag. The fixture records
 * alerts and prompts and holds back the task of a busy request, so a test plays the user: take()
 * installs an opened document, a command starts, and answer() gives a name and runs the held task.
 * Part of the state sits in the singletons WFControlModel, ManageModel and DocPermissionEnforcer,
 * so tests set the fields they rely on before the command. Failures come from an injected
 * AtomicFile fault or from a file placed where a folder has to be.
 */
#include "StorageFixture.h"

#include "base/XmlIO.h"
#include "model/WFControlModel.h"
#include "platform/AtomicFile.h"
#include "platform/Zip.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/StorageCommands.h"
#include "support/TestSupport.h"

#include <QImage>

/// The document commands over a fresh document state, with the prompts answered by the test.
class CommandsTest : public StorageFixture {
protected:
    void SetUp() override
    {
        // The base comes first: the next line dereferences the controller, which has to exist by
        // then.
        StorageFixture::SetUp();
        commands = std::make_unique<StorageCommands>(*controller);
        // The lambda reads the member when it is called, so a test may change the title after
        // SetUp.
        commands->setTitleName([this] { return titleName; });
        QObject::connect(
            commands.get(), &StorageCommands::userAlert, [this](const QString& key, const QString& message) {
                // Key "Save" with message "Save failed" is recorded as "Save:Save failed"; an
                // alert without a message is recorded as its key alone, such as "savesuccess".
                alerts << (message.isEmpty() ? key : key + u':' + message);
            });
        QObject::connect(commands.get(), &StorageCommands::nameRequested, [this](const QString&) { ++prompts; });
        // The task is kept, not run, so that answer() decides when the work happens. A second
        // request before then replaces the first.
        QObject::connect(commands.get(), &StorageCommands::busyRequested,
            [this](const QString&, const std::function<void()>& task) { pending = task; });
    }

    /// A save that goes ahead whether or not the document changed, as Save As and the prompt's Yes do.
    static StorageCommands::SaveArgs proceeding()
    {
        StorageCommands::SaveArgs args;
        args.proceed = true;
        return args;
    }

    /// Makes the open document the one the controller just opened.
    void take(const OpenResult& result)
    {
        // A failed open stops here, before the model takes anything over.
        ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
        WFControlModel::instance().setDocument(result.content, result.comments, result.manifest);
        // The document counts as changed from the start; a test that needs an unchanged one clears
        // the flag itself.
        WFControlModel::instance().hasDocChanges = true;
    }

    /// Answers the name prompt and runs the save it starts.
    void answer(const QString& name)
    {
        // Drops a task left from an earlier request, so only one asked for by this name can run.
        // If the name leads to no busy request, nothing runs.
        pending = {};
        commands->saveDocNameEnteredHandler(name);
        // The exchange empties the member before the task runs, so a request made by the task
        // itself is kept and not wiped afterwards.
        if (pending)
            std::exchange(pending, {})();
    }

    std::unique_ptr<StorageCommands> commands;
    QString titleName;
    QStringList alerts;
    // A running total that is not reset within a test, which is why the checks expect 1 and then
    // 2.
    int prompts = 0;
    std::function<void()> pending;
};

TEST_F(CommandsTest, ASaveNeverReplacesAnotherDocumentsPackage)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Shop"), {}));
    // The bytes of the first Shop. The later comparisons with them show that no command rewrote
    // the package.
    const QByteArray shop = bytesOf(documentPath(QStringLiteral("Shop.wfp")));

    // As an import named after its file: a document called Shop that has no package yet.
    take(open({}, QStringLiteral("Shop")));
    titleName = QStringLiteral("Shop");
    commands->initSaveDocument(proceeding());
    // One command gives both the alert about the clash and the prompt for another name. Typing the
    // taken name again is refused in the same way, so the prompt is no way round the check.
    EXPECT_EQ(alerts, QStringList{"filenameexists"});
    EXPECT_EQ(prompts, 1);
    answer(QStringLiteral("Shop"));
    EXPECT_EQ(alerts.last(), u"filenameexists");
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Shop.wfp"))), shop);

    commands->initSaveDocument(proceeding());
    EXPECT_EQ(prompts, 2);
    answer(QStringLiteral("Shop 2"));
    EXPECT_EQ(alerts.last(), u"savesuccess");
    EXPECT_TRUE(QFileInfo::exists(documentPath(QStringLiteral("Shop 2.wfp"))));
    EXPECT_FALSE(WFControlModel::instance().hasDocChanges);
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Shop.wfp"))), shop);

    // The comments of a document whose name another package has stay in the work folder.
    take(open({}, QStringLiteral("Shop")));
    // Cleared so that the flag found set below can only come from menu_SaveComments: comments that
    // reached the work folder but no package still count as an unsaved change.
    WFControlModel::instance().hasDocChanges = false;
    WFControlModel::instance().xmlComments.appendChild(XmlNode::element(QStringLiteral("page")));
    commands->menu_SaveComments();
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("Shop.wfp"))), shop);
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    EXPECT_TRUE(
        bytesOf(QDir(controller->temporaryFolder()).filePath(QStringLiteral("comments.xml"))).contains("<page"));
}

TEST_F(CommandsTest, ANameLongerThanAFileNameMayBeAsksForAnother)
{
    // As typed into the title field of a document never saved: the package's name would pass 255 bytes.
    take(open());
    // 252 one-byte letters and the four of ".wfp" make 256 bytes, one more than a file name may
    // have.
    ManageModel::instance().strDocName = QString(252, u'a');
    titleName = ManageModel::instance().strDocName;
    commands->initSaveDocument(proceeding());
    EXPECT_EQ(prompts, 1);
    ASSERT_EQ(alerts.size(), 1);
    // The exact words are left open; the alert just must not be the general save failure, because
    // here a shorter name is enough to go on.
    EXPECT_NE(alerts.first(), u"Save:Save failed");
    answer(QStringLiteral("Plan"));
    EXPECT_EQ(alerts.last(), u"savesuccess");
    EXPECT_TRUE(QFileInfo::exists(documentPath(QStringLiteral("Plan.wfp"))));
}

TEST_F(CommandsTest, AFailedSaveAsKeepsTheOnlineIdentity)
{
    take(open());
    ManageModel& session = ManageModel::instance();
    session.strDocId = QStringLiteral("42");
    // Both get the same text, so the title does not look like a new name for the document.
    session.strDocName = titleName = QStringLiteral("Server doc");
    WFControlModel::instance().isWebEnabled = true;
    const XmlNode details
        = parseXml(QByteArrayLiteral("<response><document id=\"42\" name=\"Server doc\"/></response>")).root;
    DocPermissionEnforcer::instance().xmlDocInfo = details;
    DocPermissionEnforcer::instance().isClone = false;

    // With isClone false the command ends at the permission alert and no name is asked for. With
    // it true, the same call below gets as far as the prompt.
    commands->menu_SaveAs();
    EXPECT_EQ(alerts, QStringList{"permissionoperation"});
    EXPECT_EQ(prompts, 0);
    alerts.clear();
    DocPermissionEnforcer::instance().isClone = true;

    commands->menu_SaveAs();
    EXPECT_EQ(prompts, 1);
    {
        // The fault lasts until the closing brace. The Save As further down uses the same name and
        // must meet a working disk.
        AtomicFile::InjectedFault fault(AtomicFile::Step::Rename);
        answer(QStringLiteral("Copy"));
    }
    EXPECT_EQ(alerts, QStringList{"Save:Save failed"});
    // The copy turns into a local document only once its package is written, so after the failed
    // rename the id, the name, the web flag and the server details must all be as before.
    EXPECT_EQ(session.strDocId, u"42");
    EXPECT_EQ(session.strDocName, u"Server doc");
    EXPECT_TRUE(WFControlModel::instance().isWebEnabled);
    EXPECT_EQ(DocPermissionEnforcer::instance().xmlDocInfo, details);
    EXPECT_FALSE(QFileInfo::exists(documentPath(QStringLiteral("Copy.wfp"))));

    commands->menu_SaveAs();
    answer(QStringLiteral("Copy"));
    EXPECT_EQ(alerts.last(), u"savesuccess");
    // After the successful copy the id and the web flag are gone, and the package carries no
    // docInfo.xml that could tie it to the server document.
    EXPECT_TRUE(session.strDocId.isEmpty());
    EXPECT_FALSE(WFControlModel::instance().isWebEnabled);
    EXPECT_FALSE(Zip::readFile(documentPath(QStringLiteral("Copy.wfp"))).contains(QStringLiteral("docInfo.xml")));
}

TEST_F(CommandsTest, APictureOfAFailedSaveGoesWithTheNextOne)
{
    take(open({}, QStringLiteral("Pics")));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // JPEG bytes under a name ending in .png: the type is told by the manifest entry, not by the
    // name. The last check compares these exact bytes, so encoding the picture again would fail
    // it.
    const QByteArray jpeg = TestSupport::encodedPicture(image, "JPEG");
    const QString picture = QStringLiteral("Pictures/p1.png");
    WFControlModel& model = WFControlModel::instance();
    model.storeImage(picture, image, jpeg);
    XmlNode entry = XmlNode::element(QStringLiteral("file"));
    entry.setAttribute(QStringLiteral("type"), QStringLiteral("image/jpeg"));
    entry.setAttribute(QStringLiteral("path"), picture);
    entry.setAttribute(QStringLiteral("mediatype"), QStringLiteral("external"));
    model.xmlDocManifest.appendChild(entry);

    int continued = 0;
    StorageCommands::SaveArgs args = proceeding();
    // Counts how often the work that waits for the save goes on: not at all after the failure,
    // once after the success.
    args.callback = [&] { ++continued; };
    {
        AtomicFile::InjectedFault fault(AtomicFile::Step::Write);
        commands->initSaveDocument(args);
    }
    EXPECT_EQ(alerts, QStringList{"Save:Save failed"});
    EXPECT_TRUE(model.hasDocChanges);
    EXPECT_EQ(continued, 0);
    // The picture is not stored a second time. The model must still hold it as unsaved after the
    // failed write, or the package would lack it.
    commands->initSaveDocument(args);
    EXPECT_EQ(alerts.last(), u"savesuccess");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Zip::readFile(documentPath(QStringLiteral("Pics.wfp"))).data(picture), jpeg);
}

TEST_F(CommandsTest, ASaveThatCannotMakeTheRemovedWorkFolderAgainSaysSoAndKeepsTheChanges)
{
    // A server document with no package here, saved as a local copy after its work folder went, where a file now
    // stands in the way of the private folder.
    take(open());
    ManageModel::instance().strDocName = QStringLiteral("Shop");
    ManageModel::instance().strDocId = QStringLiteral("d1");
    // The folder has to go before a file can take its name. While the file stands there, no folder
    // can be made at that path.
    ASSERT_TRUE(QDir(path(QStringLiteral("private"))).removeRecursively());
    QFile blocking(path(QStringLiteral("private")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));

    commands->initSaveDocument(proceeding());
    EXPECT_EQ(alerts, QStringList{"Save:Save failed"});
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    EXPECT_TRUE(WFControlModel::instance().isDocOpen);

    // Cleared again, so that the second command has to set the flag by itself.
    WFControlModel::instance().hasDocChanges = false;
    commands->menu_SaveComments();
    EXPECT_EQ(alerts.last(), u"Save:Save failed");
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    EXPECT_FALSE(QFileInfo::exists(documentPath(QStringLiteral("Shop.wfp"))));
}
