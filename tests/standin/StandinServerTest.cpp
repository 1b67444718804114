#include "launcher/StandinProcess.h"
#include "StandinClient.h"

#include "platform/Crypto.h"
#include "platform/Zip.h"

#include "../../tools/standin/ZipArchive.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace StandinTest;

namespace {

const QString kContent = QStringLiteral(
    R"(<wfcontent><pages><page id="A" name="One"><controls/></page><page id="B" name="Two"><controls/></page></pages>)"
    R"(<masterComponents/></wfcontent>)");
const QString kComments = QStringLiteral(
    R"(<wfcomments><page id="A"><comments refID="T1"><comment refID="R1"/></comments></page></wfcomments>)");
const QString kManifest = QStringLiteral(R"(<manifest><file path="content.xml"/></manifest>)");

QByteArray package()
{
    return Zip::write(
        {{QStringLiteral("content.xml"), kContent.toUtf8()}, {QStringLiteral("comments.xml"), kComments.toUtf8()},
            {QStringLiteral("META-INF/manifest.xml"), kManifest.toUtf8()}})
        .bytes;
}

struct Action {
    QString type;
    QString xpath;
    QString content;
    QString file = QStringLiteral("content.xml");
    bool keepRevision = false;
};

/// A change set as the application writes it: the three resources in their order, each with its actions.
QString changeSet(const QList<Action>& actions, bool commentsOnly = false)
{
    QString set = QStringLiteral("<tessaroot>");
    QList<std::pair<QString, QString>> resources{{QString(), QStringLiteral("content.xml")},
        {QString(), QStringLiteral("comments.xml")}, {QStringLiteral("META-INF"), QStringLiteral("manifest.xml")}};
    if (commentsOnly)
        resources = {{QString(), QStringLiteral("comments.xml")}};
    for (const auto& [folder, name] : resources) {
        set += QStringLiteral(R"(<resource relative-path="%1" file-name="%2">)").arg(folder, name);
        const QString path = folder.isEmpty() ? name : folder + u'/' + name;
        for (const Action& action : actions) {
            if (action.file != path)
                continue;
            set += QStringLiteral(
                R"(<action type="%1" saverevisions="%2" resourceid=""><xpath>%3</xpath><xmlcontent>%4</xmlcontent></action>)")
                       .arg(action.type, action.keepRevision ? u"true" : u"false", action.xpath.toHtmlEscaped(),
                           action.content);
        }
        set += QStringLiteral("</resource>");
    }
    return set + QStringLiteral("</tessaroot>");
}

QString evaluate(const QByteArray& xml, const char* xpath)
{
    pugi::xml_document document;
    document.load_buffer(xml.constData(), size_t(xml.size()));
    return QString::fromUtf8(pugi::xpath_query(xpath).evaluate_string(document).c_str());
}

class Standin : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(server.baseAddress().isEmpty()); }

    QString upload(const QString& session)
    {
        const Response reply = client.upload(session, QStringLiteral("Shop & Co"), package());
        EXPECT_TRUE(reply.succeeded()) << reply.body.toStdString();
        return reply.text("/*/doc/@id");
    }

    Response post(const QString& endpoint, const QString& docId, const QString& field, const QString& value)
    {
        return client.post(endpoint, {{QStringLiteral("timeStamp"), QStringLiteral("1")}},
            {{QStringLiteral("docId"), docId}, {field, value}});
    }

    Response applySet(const QString& docId, const QList<Action>& actions)
    {
        return post(
            QStringLiteral("updateDocXMLResources.do"), docId, QStringLiteral("resourceInfo"), changeSet(actions));
    }

    Response resource(const QString& docId, const QString& fileName, const QString& folder = {})
    {
        Pairs query{{QStringLiteral("docId"), docId}, {QStringLiteral("fileName"), fileName}};
        if (!folder.isEmpty())
            query.append({{QStringLiteral("relativePath"), folder}, {QStringLiteral("v"), QStringLiteral("1")}});
        return client.post(QStringLiteral("getDocResource.do"), query);
    }

    Response details(const QString& docId)
    {
        return client.post(QStringLiteral("getDocumentUnifiedDetailsX.do"),
            {{QStringLiteral("docId"), docId}, {QStringLiteral("v"), QStringLiteral("1")}});
    }

    Response list(const QString& context)
    {
        return client.post(QStringLiteral("getDocumentsX.do"), {},
            {{QStringLiteral("context"), context}, {QStringLiteral("sortBy"), QStringLiteral("doc.name")},
                {QStringLiteral("sortOrder"), QStringLiteral("ASC")},
                {QStringLiteral("filterName[0]"), QStringLiteral("doc.type")},
                {QStringLiteral("filterValue[0]"), QStringLiteral("wfp")},
                {QStringLiteral("timeStamp"), QStringLiteral("1")}});
    }

    StandinProcess server;
    Client client{server.baseAddress()};
};

TEST_F(Standin, SignsUpAndInWithTheCipherTextAndRefusesWhatDoesNotMatch)
{
    const Response added = client.signUp(QStringLiteral("ann+test@example.org"), QStringLiteral("pa ss&word"));
    EXPECT_EQ(added.text("/*/message"), u"User added successfully.");
    EXPECT_EQ(client.signUp(QStringLiteral("ann+test@example.org"), QStringLiteral("other")).status(), u"1");

    // A password longer than one RSA block travels in several cipher blocks.
    const QString longPassword(400, u'x');
    EXPECT_TRUE(client.signUp(QStringLiteral("bob@example.org"), longPassword).succeeded());
    EXPECT_TRUE(client.signIn(QStringLiteral("bob@example.org"), longPassword).succeeded());

    EXPECT_EQ(client.signIn(QStringLiteral("ann+test@example.org"), QStringLiteral("wrong")).status(), u"1");
    const Response in = client.signIn(QStringLiteral("ann+test@example.org"), QStringLiteral("pa ss&word"));
    ASSERT_TRUE(in.succeeded()) << in.body.toStdString();
    EXPECT_FALSE(in.text("/*/authKey").isEmpty());
    EXPECT_FALSE(in.text("/*/user/@id").isEmpty());
    EXPECT_FALSE(in.text("/*/timestamp").isEmpty());
    EXPECT_TRUE(list(QStringLiteral("all")).succeeded());

    // A one-time value serves one sign-in only, and only the one it was issued for.
    const Response key = client.post(QStringLiteral("getAuthKeyX.do"));
    const QString nonce = key.text("/*/n");
    const auto signInWith = [&](const QString& sentNonce, const QString& sealedNonce) {
        const QString cipher = cipherText(sealedNonce, QStringLiteral("pa ss&word"),
            QStringLiteral("ann+test@example.org"), key.text("/*/pm"), key.text("/*/pe"));
        return client.post(
            QStringLiteral("loginX.do"), {{QStringLiteral("pass"), cipher}, {QStringLiteral("n"), sentNonce}});
    };
    EXPECT_EQ(signInWith(nonce, QStringLiteral("forged")).status(), u"1");
    EXPECT_EQ(signInWith(nonce, nonce).status(), u"1") << "a refused attempt uses the value up";

    QDirIterator files(server.dataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("pa ss&word"))
            << "a password is stored in " << file.fileName().toStdString();
    }

    // The application's own cipher text opens here as well.
    const Response fresh = client.post(QStringLiteral("getAuthKeyX.do"));
    const QString appCipher = Crypto::encPass(fresh.text("/*/n"), QStringLiteral("pa ss&word"),
        QStringLiteral("ann+test@example.org"), fresh.text("/*/pm"), fresh.text("/*/pe"));
    EXPECT_TRUE(client
                    .post(QStringLiteral("loginX.do"),
                        {{QStringLiteral("pass"), appCipher}, {QStringLiteral("n"), fresh.text("/*/n")}})
                    .succeeded());
}

TEST_F(Standin, RefusesAnExpiredSessionUntilTheUserSignsInAgain)
{
    client.join(QStringLiteral("ann@example.org"));
    EXPECT_TRUE(list(QStringLiteral("sharedByMe")).succeeded());
    EXPECT_EQ(server.control(QStringLiteral("expire?email=ann@example.org")), "ok");
    const Response expired = list(QStringLiteral("sharedByMe"));
    EXPECT_EQ(expired.status(), u"1");
    EXPECT_EQ(expired.code(), u"IGN019");
    ASSERT_TRUE(client.signIn(QStringLiteral("ann@example.org"), QStringLiteral("secret pass")).succeeded());
    EXPECT_TRUE(list(QStringLiteral("sharedByMe")).succeeded());
}

TEST_F(Standin, StoresAnUploadedDocumentListsItAndServesItsFiles)
{
    const QString id = upload(client.join(QStringLiteral("ann@example.org")));
    ASSERT_FALSE(id.isEmpty());

    const Response listed = list(QStringLiteral("sharedByMe"));
    EXPECT_EQ(listed.text("/*/documents/document/@id"), id);
    EXPECT_EQ(listed.text("/*/documents/document/@name"), u"Shop & Co");
    EXPECT_EQ(listed.text("/*/documents/document/@author"), u"ann@example.org");
    EXPECT_TRUE(list(QStringLiteral("sharedToMe")).text("/*/documents/document/@id").isEmpty());

    const Response info = details(id);
    EXPECT_EQ(info.text("/*/document/@name"), u"Shop & Co");
    EXPECT_EQ(info.text("/*/permissions/@owner"), u"true");
    const QString savedAt = info.text("/*/docinfo/*[1]/tsRef");
    EXPECT_FALSE(savedAt.isEmpty());

    const Response zip = client.post(QStringLiteral("downloadDocumentResourceZip.do"), {},
        {{QStringLiteral("docId"), id}, {QStringLiteral("v"), savedAt},
            {QStringLiteral("resourcePath[0]"), QStringLiteral("content.xml")},
            {QStringLiteral("filter[0]"), QStringLiteral("include")},
            {QStringLiteral("resourcePath[1]"), QStringLiteral("META-INF/manifest.xml")},
            {QStringLiteral("filter[1]"), QStringLiteral("include")}});
    const std::optional<QList<ZipArchive::Entry>> files = ZipArchive::read(zip.body, 1 << 20);
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2);
    EXPECT_EQ(files->at(0).name, u"/content.xml");
    EXPECT_EQ(files->at(0).data, kContent.toUtf8());

    // Changed files arrive as Base64 chunks of a zip with a line feed every 76 characters.
    const QByteArray picture("\x89PNG picture bytes", 18);
    QByteArray text = Zip::write({{QStringLiteral("Pictures/p1.png"), picture}}).bytes.toBase64();
    for (qsizetype at = 76; at < text.size(); at += 77)
        text.insert(at, '\n');
    EXPECT_TRUE(client
                    .post(QStringLiteral("saveDocResourceZip.do"),
                        {{QStringLiteral("timeStamp"), QStringLiteral("1")}, {QStringLiteral("docId"), id}},
                        {{QStringLiteral("fileContent"), QString::fromLatin1(text)}})
                    .succeeded());
    EXPECT_EQ(resource(id, QStringLiteral("Pictures/p1.png")).body, picture);
    EXPECT_NE(details(id).text("/*/docinfo/*[1]/tsRef"), savedAt);
}

TEST_F(Standin, AppliesAChangeSetWholeOrNotAtAll)
{
    struct Case {
        const char* what;
        QList<Action> actions;
        bool applied;
        QList<std::pair<const char*, const char*>> contentAfter;
    };
    const Case cases[] = {
        {"the actions of every resource",
            {{QStringLiteral("replace"), QStringLiteral(R"(wfcontent/pages/page[@id="B"])"),
                 QStringLiteral(R"(<page id="B" name="Two v2"><controls/></page>)")},
                {QStringLiteral("insertafter"), QStringLiteral(R"(wfcontent/pages/page[@id="B"])"),
                    QStringLiteral(R"(<page id="N" name="New"/>)")},
                {QStringLiteral("insertaschild"), QStringLiteral("wfcontent/masterComponents"),
                    QStringLiteral(R"(<control id="M" isMasterComponent="true"/>)")},
                {QStringLiteral("insertaschild"), QStringLiteral(R"(wfcomments/page[@id="A"]/comments[@refID="T2"])"),
                    QStringLiteral(R"(<comments refID="T2"/>)"), QStringLiteral("comments.xml")},
                {QStringLiteral("insertaschild"), QStringLiteral("manifest"),
                    QStringLiteral(R"(<file path="Pictures/p.png"/>)"), QStringLiteral("META-INF/manifest.xml")}},
            true,
            {{"string(wfcontent/pages/page[2]/@name)", "Two v2"}, {"string(wfcontent/pages/page[3]/@id)", "N"},
                {"string(wfcontent/masterComponents/control/@id)", "M"}}},
        {"a delete of a node that is not there",
            {{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="Z"])"), {}}}, true,
            {{"count(wfcontent/pages/page)", "2"}}},
        {"an insert of an id the document has, which replaces it",
            {{QStringLiteral("insertbefore"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"),
                QStringLiteral(R"(<page id="B" name="Again"/>)")}},
            true, {{"count(wfcontent/pages/page)", "2"}, {"string(wfcontent/pages/page[1]/@name)", "Again"}}},
        {"a path that holds a quote as a string literal",
            {{QStringLiteral("replace"), QStringLiteral(R"(wfcontent/pages/page[@id=concat("A",'')])"),
                QStringLiteral(R"(<page id="A" name="Quoted"/>)")}},
            true, {{"string(wfcontent/pages/page[1]/@name)", "Quoted"}}},
        {"one missing target in another resource",
            {{QStringLiteral("replace"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"),
                 QStringLiteral(R"(<page id="A" name="Changed"/>)")},
                {QStringLiteral("replace"), QStringLiteral(R"(wfcomments/page[@id="A"]/comments[@refID="T9"])"),
                    QStringLiteral(R"(<comments refID="T9"/>)"), QStringLiteral("comments.xml")}},
            false, {{"string(wfcontent/pages/page[1]/@name)", "One"}}},
        {"a comment whose screen node is missing",
            {{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="B"])"), {}},
                {QStringLiteral("insertaschild"), QStringLiteral(R"(wfcomments/page[@id="Q"]/comments[@refID="T3"])"),
                    QStringLiteral(R"(<comments refID="T3"/>)"), QStringLiteral("comments.xml")}},
            false, {{"count(wfcontent/pages/page)", "2"}}},
        {"a comment insert that names the parent instead of the node",
            {{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="B"])"), {}},
                {QStringLiteral("insertaschild"), QStringLiteral(R"(wfcomments/page[@id="A"])"),
                    QStringLiteral(R"(<comments refID="T4"/>)"), QStringLiteral("comments.xml")}},
            false, {{"count(wfcontent/pages/page)", "2"}}},
        {"a path that does not compile",
            {{QStringLiteral("replace"), QStringLiteral("wfcontent/pages/page[@id="),
                QStringLiteral(R"(<page id="A"/>)")}},
            false, {{"string(wfcontent/pages/page[1]/@name)", "One"}}},
    };
    const QString session = client.join(QStringLiteral("ann@example.org"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const QString id = upload(session);
        const Response reply = applySet(id, row.actions);
        EXPECT_EQ(reply.succeeded(), row.applied) << reply.body.toStdString();
        const QByteArray content = resource(id, QStringLiteral("content.xml")).body;
        for (const auto& [xpath, expected] : row.contentAfter)
            EXPECT_EQ(evaluate(content, xpath), QString::fromUtf8(expected)) << xpath;
    }

    const QString id = upload(session);
    const Response malformed = post(QStringLiteral("updateDocXMLResources.do"), id, QStringLiteral("resourceInfo"),
        QStringLiteral("<tessaroot><resource"));
    EXPECT_EQ(malformed.status(), u"1");
    const Response commentsOnly = post(QStringLiteral("updateDocComments.do"), id, QStringLiteral("resourceInfo"),
        changeSet({{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"), {}}}, true)
            .replace(QStringLiteral(R"(file-name="comments.xml")"), QStringLiteral(R"(file-name="content.xml")")));
    EXPECT_EQ(commentsOnly.status(), u"1") << "the comments save may touch comments.xml only";
    EXPECT_TRUE(post(QStringLiteral("updateDocComments.do"), id, QStringLiteral("resourceInfo"),
        changeSet({{QStringLiteral("insertaschild"), QStringLiteral(R"(wfcomments/page[@id="B"])"),
                      QStringLiteral(R"(<page id="B"/>)"), QStringLiteral("comments.xml")}},
            true))
                    .succeeded());
    EXPECT_EQ(evaluate(resource(id, QStringLiteral("comments.xml")).body, "count(wfcomments/page)"), u"2");
}

TEST_F(Standin, KeepsTheReplacedVersionsOfAScreenUntilTheyArePurged)
{
    const QString id = upload(client.join(QStringLiteral("ann@example.org")));
    for (const char* name : {"Two v2", "Two v3"}) {
        ASSERT_TRUE(applySet(id,
            {{QStringLiteral("replace"), QStringLiteral(R"(wfcontent/pages/page[@id="B"])"),
                QStringLiteral(R"(<page id="B" name="%1" user="ann"/>)").arg(QString::fromUtf8(name)),
                QStringLiteral("content.xml"),
                true}}).succeeded());
    }
    EXPECT_TRUE(applySet(id,
        {{QStringLiteral("replace"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"),
            QStringLiteral(R"(<page id="A"/>)")}})
                    .succeeded());

    const Response counts = resource(id, QStringLiteral("revisioncount.xml"), QStringLiteral("revisions"));
    EXPECT_EQ(counts.text("/*/B"), u"2");
    EXPECT_TRUE(counts.text("/*/A").isEmpty()) << "a replace that asks for no revision keeps none";

    QByteArray versions = resource(id, QStringLiteral("B.xml"), QStringLiteral("revisions")).body;
    EXPECT_EQ(versions.count(R"(<?xml version="1.0" encoding="UTF-8"?>)"), 2);
    versions.replace(R"(<?xml version="1.0" encoding="UTF-8"?>)", "");
    const QByteArray wrapped = "<wfrevisions>" + versions + "</wfrevisions>";
    EXPECT_EQ(evaluate(wrapped, "string(wfrevisions/page[1]/@name)"), u"Two");
    EXPECT_EQ(evaluate(wrapped, "string(wfrevisions/page[2]/@name)"), u"Two v2");

    EXPECT_TRUE(client
                    .post(QStringLiteral("purgeDocRevisions.do"),
                        {{QStringLiteral("docId"), id}, {QStringLiteral("v"), QStringLiteral("1")}})
                    .succeeded());
    EXPECT_TRUE(resource(id, QStringLiteral("B.xml"), QStringLiteral("revisions")).body.contains("IGN009"));
    EXPECT_TRUE(resource(id, QStringLiteral("revisioncount.xml"), QStringLiteral("revisions")).text("/*/B").isEmpty());
}

TEST_F(Standin, EnforcesTheRightsOfEachUser)
{
    const QString id = upload(client.join(QStringLiteral("owner@example.org")));
    Client reader(server.baseAddress());
    reader.join(QStringLiteral("reader@example.org"));
    Client stranger(server.baseAddress());
    stranger.join(QStringLiteral("stranger@example.org"));
    ASSERT_EQ(server.control(QStringLiteral("grant?docId=%1&email=reader@example.org&read=true").arg(id)), "ok");

    const auto detailsAs = [&](Client& who) {
        return who.post(QStringLiteral("getDocumentUnifiedDetailsX.do"),
            {{QStringLiteral("docId"), id}, {QStringLiteral("v"), QStringLiteral("1")}});
    };
    const Response readerView = detailsAs(reader);
    EXPECT_EQ(readerView.text("/*/permissions/@read"), u"true");
    EXPECT_EQ(readerView.text("/*/permissions/@edit"), u"false");
    EXPECT_EQ(readerView.text("/*/permissions/@owner"), u"false");
    EXPECT_EQ(detailsAs(stranger).code(), u"IGN028");

    const QString set = changeSet({{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"), {}}});
    const Pairs form{{QStringLiteral("docId"), id}, {QStringLiteral("resourceInfo"), set}};
    EXPECT_EQ(reader.post(QStringLiteral("updateDocXMLResources.do"), {}, form).code(), u"IGN028");
    EXPECT_EQ(reader
                  .post(QStringLiteral("renameX.do"),
                      {{QStringLiteral("docId"), id}, {QStringLiteral("newName"), QStringLiteral("Mine")}})
                  .code(),
        u"IGN028");
    EXPECT_EQ(reader.post(QStringLiteral("deleteDocsX.do"), {{QStringLiteral("docIds"), id}}).code(), u"IGN028");
    EXPECT_EQ(evaluate(resource(id, QStringLiteral("content.xml")).body, "count(wfcontent/pages/page)"), u"2");

    const Response shared = reader.post(
        QStringLiteral("getDocumentsX.do"), {}, {{QStringLiteral("context"), QStringLiteral("sharedToMe")}});
    EXPECT_EQ(shared.text("/*/documents/document/@id"), id);

    ASSERT_EQ(
        server.control(QStringLiteral("grant?docId=%1&email=reader@example.org&read=true&edit=true").arg(id)), "ok");
    EXPECT_TRUE(reader.post(QStringLiteral("updateDocXMLResources.do"), {}, form).succeeded());
}

TEST_F(Standin, FailsStallsAndDropsOnRequest)
{
    client.join(QStringLiteral("ann@example.org"));
    struct Case {
        const char* control;
        int clientTimeoutMs;
        QNetworkReply::NetworkError error;
        const char* status;
    };
    const Case cases[] = {
        {"fail?endpoint=getDocumentsX.do&code=IGN020&msg=Elsewhere", 15000, QNetworkReply::NoError, "1"},
        {"fail?endpoint=getDocumentsX.do&status=2&code=TQD005", 15000, QNetworkReply::NoError, "2"},
        {"fail?endpoint=getDocumentsX.do&http=500", 15000, QNetworkReply::InternalServerError, ""},
        {"drop?endpoint=getDocumentsX.do", 15000, QNetworkReply::RemoteHostClosedError, ""},
        {"stall?endpoint=getDocumentsX.do", 400, QNetworkReply::OperationCanceledError, ""},
        {"stall?endpoint=*&ms=300", 15000, QNetworkReply::NoError, "0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.control);
        ASSERT_EQ(server.control(QString::fromUtf8(row.control)), "ok");
        const Response reply = client.post(QStringLiteral("getDocumentsX.do"), {}, {}, row.clientTimeoutMs);
        EXPECT_EQ(reply.error, row.error);
        EXPECT_EQ(reply.status(), QString::fromUtf8(row.status));
        EXPECT_TRUE(client.post(QStringLiteral("getDocumentsX.do")).succeeded()) << "each fault serves its count only";
    }

    // A reply lost after the work was done: the client hears nothing, yet the server holds the change.
    const QString id = upload(client.join(QStringLiteral("bob@example.org")));
    ASSERT_EQ(server.control(QStringLiteral("drop?endpoint=updateDocXMLResources.do&when=after")), "ok");
    const Response lost
        = applySet(id, {{QStringLiteral("delete"), QStringLiteral(R"(wfcontent/pages/page[@id="A"])"), {}}});
    EXPECT_NE(lost.error, QNetworkReply::NoError);
    EXPECT_EQ(evaluate(resource(id, QStringLiteral("content.xml")).body, "count(wfcontent/pages/page)"), u"1");
}

TEST_F(Standin, RefusesMalformedUploadsWithAFailureReply)
{
    const QString session = client.join(QStringLiteral("ann@example.org"));
    const QByteArray noContent = Zip::write({{QStringLiteral("comments.xml"), kComments.toUtf8()}}).bytes;
    const QByteArray escaping
        = Zip::write({{QStringLiteral("content.xml"), kContent.toUtf8()}}).bytes.replace("content.xml", "../ntent.xml");
    for (const QByteArray& bytes : {QByteArray("not a zip"), noContent, escaping}) {
        const Response reply = client.upload(session, QStringLiteral("Broken"), bytes);
        EXPECT_EQ(reply.error, QNetworkReply::NoError);
        EXPECT_EQ(reply.status(), u"1");
    }
    EXPECT_TRUE(list(QStringLiteral("all")).text("/*/documents/document/@id").isEmpty());

    const QString id = upload(session);
    const Response badChunk = client.post(QStringLiteral("saveDocResourceZip.do"), {{QStringLiteral("docId"), id}},
        {{QStringLiteral("fileContent"), QStringLiteral("!!not base64!!")}});
    EXPECT_EQ(badChunk.status(), u"1");
}

} // namespace
