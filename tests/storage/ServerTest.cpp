#include "StorageFixture.h"

#include "base/XmlIO.h"
#include "launcher/StandinProcess.h"
#include "model/DocumentChangeSet.h"
#include "model/WFControlModel.h"
#include "storage/DataController.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/DocumentListController.h"
#include "storage/ServerStorage.h"
#include "storage/StorageCommands.h"
#include "storage/ValidateLogin.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A storage fixture whose server is the stand-in, with the server client installed.
class ServerTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        ASSERT_FALSE(standin.baseAddress().isEmpty());
        ManageModel& session = ManageModel::instance();
        session.appBaseURL = standin.baseAddress();
        session.isNetStatus = true;
        session.isWebPlanEnabled = true;
        server = std::make_unique<ServerStorage>(*controller);
        // The controller gets a plain pointer while the fixture keeps the ownership, so the server
        // object has to live as long as the controller may use it.
        controller->setOnlineStorage(server.get());
        // Passwords go to memory, which keeps the tests away from the system's credential store
        // and lets them look at what was saved.
        ValidateLogin::instance().setCredentialStore(&store);
    }

    /// Signs up (or in, once the account exists); the failure record, or none.
    std::optional<RequestResult> account(bool signUp, const QString& email, const QString& password)
    {
        ValidateLogin& login = ValidateLogin::instance();
        // Both spies exist before the request starts, so a signal sent during the call is counted
        // too. A timeout is recorded as a test failure by the expectation below and then returns
        // none.
        QSignalSpy ok(&login, &ValidateLogin::loginSuccess);
        QSignalSpy failed(&login, &ValidateLogin::loginFailure);
        if (signUp)
            login.registerUser(email, password);
        else
            login.loginUser(email, password);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok.size() + failed.size() > 0; }, 15000));
        if (!failed.isEmpty())
            return failed.first().first().value<RequestResult>();
        return std::nullopt;
    }

    bool saveOnline(const QString& name, const QList<PackagePart>& parts, const QList<XmlNode>& changeList = {})
    {
        // Clears the outcome of an earlier save; the wait below would otherwise end at once with
        // the old value. A save that never reports counts as not saved.
        saved.reset();
        saveFailure.reset();
        controller->initFileSave({.saveAs = false,
            .saveToWeb = true,
            .name = name,
            .parts = parts,
            .changeList = changeList,
            .callback = {}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 15000));
        return saved.value_or(false);
    }

    /// Saves the open document online under that name through the file commands; whether it was saved.
    bool saveDocumentOnline(StorageCommands& commands, const QString& name)
    {
        saved.reset();
        // Unlike saveOnline this passes no parts, so callers put the document into WFControlModel
        // first and the commands gather what is to be sent.
        commands.initSaveDocument({.proceed = true, .saveAs = false, .saveToWeb = true, .callback = {}, .name = name});
        EXPECT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 15000));
        return saved.value_or(false);
    }

    /// Opens the online document as another device would, from a private folder that holds no copy of it; then
    /// `opened` holds it.
    ::testing::AssertionResult openOnAnotherDevice(const QString& docId)
    {
        // Both the storage directory and the work folder are replaced, so no file of the earlier
        // save can stand in for what the server returns. The session and its login stay as they
        // are.
        ManageModel::instance().setAppStorageDirectory(otherDevice.path());
        controller->setTemporaryFolder({});
        opened.reset();
        controller->initOpenFile(docId, false, {}, {});
        if (!QTest::qWaitFor([&] { return opened.has_value(); }, 15000))
            return ::testing::AssertionFailure() << "the document did not open";
        if (!opened->ok())
            return ::testing::AssertionFailure() << opened->msg.toStdString();
        return ::testing::AssertionSuccess();
    }

    StandinProcess standin;
    MemoryCredentials store;
    QTemporaryDir otherDevice;
    std::unique_ptr<ServerStorage> server;
};

} // namespace

TEST_F(ServerTest, SignsUpAndInWithoutStoringThePassword)
{
    // The plus in the address and the ampersand, space and equals sign in the password would be
    // altered by a request that did not encode them; the sign-in at the end shows they arrive
    // intact.
    EXPECT_FALSE(account(true, QStringLiteral("ann+plans@example.org"), QStringLiteral("p&ss w=rd")).has_value());
    ValidateLogin& login = ValidateLogin::instance();
    EXPECT_TRUE(login.isLoggedIn);
    EXPECT_FALSE(ManageModel::instance().strSessionId.isEmpty());
    const QByteArray stored = bytesOf(ValidateLogin::userInfoPath());
    EXPECT_TRUE(stored.contains("ann+plans@example.org"));
    // In an XML file the ampersand would be written as &amp;, so the escaped form is the one to
    // look for.
    EXPECT_FALSE(stored.contains("p&amp;ss")) << stored.constData();
    EXPECT_EQ(store.passwords.value(QStringLiteral("ann+plans@example.org")), u"p&ss w=rd");

    QSignalSpy out(&login, &ValidateLogin::logoutSuccess);
    login.logoutUser();
    ASSERT_TRUE(out.wait(15000));
    EXPECT_FALSE(login.isLoggedIn);

    const std::optional<RequestResult> refused
        = account(false, QStringLiteral("ann+plans@example.org"), QStringLiteral("wrong"));
    ASSERT_TRUE(refused);
    // A refused password has a type of its own, so it can be told from the serverFailure of a
    // request that went wrong.
    EXPECT_EQ(refused->type, u"Failure");
    EXPECT_FALSE(refused->message.isEmpty());
    EXPECT_FALSE(account(false, QStringLiteral("ann+plans@example.org"), QStringLiteral("p&ss w=rd")).has_value());
}

TEST_F(ServerTest, AFailedKeyRequestEndsTheSignInBeforeThePassword)
{
    // Makes the key request fail once. Registration needs that key first, and the count of 0 below
    // shows that the request carrying the password was never sent.
    standin.control(QStringLiteral("fail?endpoint=getAuthKeyX.do&times=1&msg=Down"));
    const std::optional<RequestResult> failed = account(true, QStringLiteral("bo@example.org"), QStringLiteral("pw"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->type, u"serverFailure");
    EXPECT_EQ(standin.control(QStringLiteral("count?endpoint=registerMobileUserX.do")).trimmed(), "0");
    EXPECT_FALSE(ValidateLogin::instance().isLoggedIn);
}

TEST_F(ServerTest, AnExpiredSessionSignsTheAccountOut)
{
    ASSERT_FALSE(account(true, QStringLiteral("cy@example.org"), QStringLiteral("pw")).has_value());
    // Ends the session on the server while the client still believes it is signed in. The next
    // request, here a document list, brings back sessionTimeOut, and handling that reply also
    // signs the account out locally.
    standin.control(QStringLiteral("expire"));
    std::optional<RequestResult> record;
    DocumentListController request;
    server->listDocuments(request, QStringLiteral("all"), QStringLiteral("createdate"),
        [&](const XmlNode&, const RequestResult& result) { record = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.has_value(); }, 15000));
    EXPECT_EQ(record->type, u"sessionTimeOut");
    EXPECT_FALSE(ValidateLogin::instance().isLoggedIn);
}

TEST_F(ServerTest, StalledRequestsTimeOut)
{
    // Far below the 10 seconds the spy waits, so the result comes from the client's own timeout.
    // It is reported as serverFailure and not as a connection failure.
    ServerNetwork::instance().timeoutMs = 300;
    standin.control(QStringLiteral("stall?endpoint=getAppsInfoX.do&times=1"));
    DataController request;
    QSignalSpy spy(&request, &DataController::result);
    request.send(standin.baseAddress() + QStringLiteral("getAppsInfoX.do"));
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(spy.first().first().value<RequestResult>().type, u"serverFailure");
}

TEST_F(ServerTest, UploadsThenSavesChangesThatASecondDeviceOpens)
{
    ASSERT_FALSE(account(true, QStringLiteral("di@example.org"), QStringLiteral("pw")).has_value());
    const OpenResult document = open();
    ASSERT_TRUE(document.ok());
    // Without a change list this is a first upload of all parts; it leaves the new document id in
    // ManageModel, where the next save finds it.
    ASSERT_TRUE(saveOnline(QStringLiteral("Shop & Co plans"), partsOf(document)));
    const QString docId = ManageModel::instance().strDocId;
    ASSERT_FALSE(docId.isEmpty());
    EXPECT_TRUE(DocPermissionEnforcer::instance().isEdit);
    EXPECT_EQ(ManageModel::instance().strDocName, u"Shop & Co plans");
    EXPECT_TRUE(QFile::exists(QDir(controller->temporaryFolder()).filePath(QStringLiteral("docInfo.xml"))));
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty())
        << "an online save never writes the documents folder";

    // A failing change-set step sends nothing else and reports the server's record.
    const DocumentChangeSet changes = DocumentChangeSet::full();
    XmlNode page = parseXml(QByteArray(R"(<page id="_TQBK_second" name="Checkout"><controls/></page>)")).root;
    // Describes the new page as a change, to be added below /wfcontent/pages. The parts still hold
    // the old content.xml, so a second page on the other device can only come from this change
    // set.
    changes.addAction(changes.resource(QStringLiteral("content.xml")), DocumentChangeSet::ActionType::InsertAsChild,
        QStringLiteral("/wfcontent/pages"), page, false, QStringLiteral("_TQBK_second"));
    standin.control(QStringLiteral("fail?endpoint=updateDocXMLResources.do&times=1&msg=Busy"));
    const QList<PackagePart> parts = partsOf(document)
        << PackagePart::ofBytes(QStringLiteral("Pictures/_TQBK_pic.png"), QByteArray("picture bytes"));
    EXPECT_FALSE(saveOnline(QStringLiteral("Shop & Co plans"), parts, {changes.root()}));
    ASSERT_TRUE(saveFailure);
    EXPECT_EQ(saveFailure->message, u"Busy");
    // The change set goes before the resource zip, so when it fails the new picture must not have
    // been sent.
    EXPECT_EQ(standin.control(QStringLiteral("count?endpoint=saveDocResourceZip.do")).trimmed(), "0");

    ASSERT_TRUE(saveOnline(QStringLiteral("Shop & Co plans"), parts, {changes.root()}));

    ASSERT_TRUE(openOnAnotherDevice(docId));
    const QList<XmlNode> pages = opened->content.firstElement(u"pages").elements(u"page");
    // One page comes from the fixture's document and one from the change set, added after it.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(1).attribute(u"name"), u"Checkout");
    EXPECT_TRUE(QFile::exists(QDir(controller->temporaryFolder()).filePath(QStringLiteral("content.xml"))));
}

TEST_F(ServerTest, AFirstUploadCarriesNoMarksOfAnEarlierLife)
{
    ASSERT_FALSE(account(true, QStringLiteral("eve@example.org"), QStringLiteral("pw")).has_value());
    const OpenResult document = open();
    ASSERT_TRUE(document.ok());
    WFControlModel& model = WFControlModel::instance();
    // The commands save what the model holds, so the document has to be placed there before the
    // marks are set.
    model.setDocument(document.content, document.comments, document.manifest);
    model.hasDocChanges = true;
    // A copy saved from an online document keeps the marks it had there.
    XmlNode pages = model.xmlContent.firstElement(u"pages");
    pages.firstElement(u"page").setAttribute(QStringLiteral("action"), QStringLiteral("insert"));
    // A page marked as deleted is still present in the tree; on a first upload the server has no
    // such page to delete, so it must be left out altogether.
    XmlNode gone = parseXml(QByteArray(R"(<page id="_TQBK_gone" name="Gone" action="delete"/>)")).root;
    pages.appendChild(gone);

    StorageCommands commands(*controller);
    ASSERT_TRUE(saveDocumentOnline(commands, QStringLiteral("Copy")));
    // The node taken before the save shows the result, so the clean-up reaches the open document
    // and not just the uploaded bytes: the deleted page is gone and the other has lost its insert
    // mark.
    EXPECT_EQ(pages.elements(u"page").size(), 1);
    EXPECT_FALSE(pages.firstElement(u"page").hasAttribute(u"action"));
    const QByteArray uploaded = bytesOf(QDir(controller->temporaryFolder()).filePath(QStringLiteral("content.xml")));
    EXPECT_FALSE(uploaded.contains("action=")) << uploaded.constData();
    EXPECT_FALSE(uploaded.contains("Gone"));
}

TEST_F(ServerTest, ACommentPostThatFailsKeepsItsMarksForTheNext)
{
    ASSERT_FALSE(account(true, QStringLiteral("flo@example.org"), QStringLiteral("pw")).has_value());
    const OpenResult document = open();
    ASSERT_TRUE(document.ok());
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(document.content, document.comments, document.manifest);
    model.hasDocChanges = true;
    StorageCommands commands(*controller);
    // Comments are posted to an existing online document, so this save has to come first to give
    // it an id.
    ASSERT_TRUE(saveDocumentOnline(commands, QStringLiteral("Reviewed")));
    model.isWebEnabled = true;
    const QString docId = ManageModel::instance().strDocId;

    XmlNode page = parseXml(QByteArray(R"(<page id="WirefolioDefaultID" action="insert">)"
                                       R"(<thread refID="t1"><comment>Bigger, please</comment></thread></page>)"))
                       .root;
    // The page is inserted with its mark still set; the test keeps its own handle to the node and
    // watches the mark through it.
    model.xmlComments.appendChild(page);
    standin.control(QStringLiteral("fail?endpoint=updateDocComments.do&times=1"));
    QSignalSpy refused(&commands, &StorageCommands::saveRefused);
    commands.menu_SaveComments();
    ASSERT_TRUE(refused.wait(15000));
    // The mark is the record that this comment is still unsent. Removing it before the server
    // accepts the post would lose the comment from the next one.
    EXPECT_EQ(page.attribute(u"action"), u"insert");

    commands.menu_SaveComments();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.hasAttribute(u"action"); }, 15000));
    // The count includes the failed post, so 2 means one refusal and one success, with no further
    // retry in between.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return standin.control(QStringLiteral("count?endpoint=updateDocComments.do")).trimmed() == "2"; },
        15000));
    // Still the one refusal from the first post; the second added none.
    EXPECT_EQ(refused.size(), 1);

    // Opening from an empty folder proves that the thread reached the server and was not just
    // unmarked locally.
    ASSERT_TRUE(openOnAnotherDevice(docId));
    EXPECT_EQ(opened->comments.firstElement(u"page").firstElement(u"thread").attribute(u"refID"), u"t1");
}
