/*
 * Checks the parts of the server traffic that need no server: sorting a reply into a result
 * record, encoding query values, building the list form, reading the apps info and cutting
 * resources into upload chunks. Replies are given as literal text and the outcome is read from the
 * returned record or from the ManageModel singleton. Several tests call the same object repeatedly
 * and depend on the order of those calls, since sort flags, the session address and the chunk
 * position carry over.
 */
#include "base/ManageModel.h"
#include "base/Services.h"
#include "storage/AppsInfoController.h"
#include "storage/DataController.h"
#include "storage/DocumentListController.h"
#include "storage/UpdateDocumentXML.h"

#include "base/XmlIO.h"

#include <gtest/gtest.h>

#include <array>

TEST(ReplyCheck, MapsTheEnvelopeToItsRecord)
{
    Services services;
    struct Row {
        const char* body;
        const char* result;
        const char* type;
        const char* message;
        bool root;
    };
    // The status is compared as text, so " 1" and "01" count as success though they read as the
    // number one. Codes are case-sensitive too: ign019 falls back to serverFailure where IGN019
    // means a session timeout. A blank body is a success without a root, so callers must check
    // xmlResult before using it, while text that does not parse to a single root is a fault with a
    // fixed message.
    const Row rows[] = {
        {R"(<r status="1" code="IGN019" msg="Gone"/>)", "Fault", "sessionTimeOut", "Gone", true},
        {R"(<r status="1" code="IGN020" msg="Elsewhere"/>)", "Fault", "duplicateLogin", "Elsewhere", true},
        {R"(<r status="1" code="IGN028" msg="No"/>)", "Fault", "serverFailure", "No", true},
        {R"(<r status="1" code="ign019"/>)", "Fault", "serverFailure", "", true},
        {R"(<r status="2" code="TQD004" msg="Full"/>)", "Fault", "constraintViolation", "Full", true},
        {R"(<r status=" 1"/>)", "Success", "", "", true},
        {R"(<r status="01"/>)", "Success", "", "", true},
        {R"(<r/>)", "Success", "", "", true},
        {"", "Success", "", "", false},
        {"  \n", "Success", "", "", false},
        // A proxy's error page is no reply of the server.
        {"Bad gateway", "Fault", "serverFailure", "Server failure. Please try after some time", false},
        {"<a/><b/>", "Fault", "serverFailure", "Server failure. Please try after some time", false},
        {"<a>", "Fault", "serverFailure", "Server failure. Please try after some time", false},
    };
    for (const Row& row : rows) {
        const RequestResult record = ValidateResponse::isResponseStatusOK(QByteArray(row.body));
        EXPECT_EQ(record.result, QLatin1String(row.result)) << row.body;
        EXPECT_EQ(record.type, QLatin1String(row.type)) << row.body;
        EXPECT_EQ(record.message, QLatin1String(row.message)) << row.body;
        EXPECT_EQ(!record.xmlResult.isNull(), row.root) << row.body;
    }
}

TEST(ReplyCheck, DropsWhitespaceOfTheReplyOnly)
{
    Services services;
    const RequestResult record = ValidateResponse::isResponseStatusOK("<r>\n  <n>\n   abc  \n</n>\n  <pm>1</pm>\n</r>");
    ASSERT_TRUE(record.ok());
    // Were the whitespace kept, the line breaks around n and pm would be children as well; the
    // text of n is also trimmed to "abc".
    EXPECT_EQ(record.xmlResult.elements().size(), 2);
    EXPECT_EQ(record.xmlResult.firstElement(u"n").text(), u"abc");
    // The plain parser keeps whitespace by default: blank, b and blank make three children. The
    // dropping belongs to the reply check, not to parseXml in general.
    EXPECT_EQ(parseXml(QByteArray("<a> <b/> </a>")).root.childCount(), 3);
}

TEST(ReplyCheck, TransportFailureFollowsTheNetworkFlag)
{
    Services services;
    // The same call gives a different type depending on this flag alone, so callers need not tell
    // the two cases apart.
    ManageModel::instance().isNetStatus = false;
    EXPECT_EQ(ValidateResponse::transportFailure().type, u"internetConnectionFailure");
    EXPECT_EQ(ValidateResponse::transportFailure().message, u"Please check your internet connection");
    ManageModel::instance().isNetStatus = true;
    EXPECT_EQ(ValidateResponse::transportFailure().type, u"serverFailure");
}

TEST(ServerQuery, EncodesEveryValue)
{
    // The first value holds the characters that would split or alter a query. A plus must become
    // %2B, since form decoding reads a bare plus as a space, and the space itself becomes %20.
    const QString query = ServerQuery()
                              .add(QStringLiteral("docName"), QStringLiteral("a&b=c+d e"))
                              .add(QStringLiteral("docId"), QStringLiteral("_TQBK_12ab"))
                              .add(QStringLiteral("v"), qint64(1767000000000))
                              .text();
    EXPECT_EQ(query, u"?docName=a%26b%3Dc%2Bd%20e&docId=_TQBK_12ab&v=1767000000000");
    EXPECT_TRUE(ServerQuery().text().isEmpty());
}

TEST(DocumentList, EachSortKeyReversesItsOwnDirection)
{
    Services services;
    DocumentListController list;
    // The flag holds the direction of the next request, not of the last one: set to true it gives
    // DESC first and is then flipped.
    list.isDateDesc = true;
    // Calling this changes the list's state, since listForm flips the flag of the key it sorts by;
    // the expectations below therefore depend on their order.
    const auto orderOf = [&](const QString& key) -> QString {
        const FormFields form = list.listForm(QStringLiteral("all"), QStringLiteral("wfp"), key);
        QString sortBy;
        QString order;
        for (const auto& [name, value] : form) {
            if (name == u"sortBy")
                sortBy = value;
            if (name == u"sortOrder")
                order = value;
        }
        return sortBy + u' ' + order;
    };
    EXPECT_EQ(orderOf(QStringLiteral("createdate")), u"doc.createdon DESC");
    EXPECT_EQ(orderOf(QStringLiteral("createdate")), u"doc.createdon ASC");
    EXPECT_EQ(orderOf(QStringLiteral("createdate")), u"doc.createdon DESC");
    // Name starts at ASC although the date key has been used three times, which shows that each
    // key keeps its own flag.
    EXPECT_EQ(orderOf(QStringLiteral("name")), u"doc.name ASC");
    EXPECT_EQ(orderOf(QStringLiteral("name")), u"doc.name DESC");
    EXPECT_EQ(orderOf(QStringLiteral("author")), u"doc.owner ASC");
    const std::array flags{list.isDateDesc, list.isAuthorDesc, list.isNameDesc};
    // An unknown key falls back to creation date, newest first, and touches no flag. After three
    // date requests isDateDesc is false, so DESC here cannot come from the flag.
    EXPECT_EQ(orderOf(QStringLiteral("size")), u"doc.createdon DESC");
    EXPECT_EQ((std::array{list.isDateDesc, list.isAuthorDesc, list.isNameDesc}), flags);

    const FormFields form
        = list.listForm(QStringLiteral("all"), QStringLiteral("wfp"), QStringLiteral("x"), {}, QStringLiteral("true"));
    const FormFields expected{{QStringLiteral("filterName[0]"), QStringLiteral("doc.type")},
        {QStringLiteral("filterValue[0]"), QStringLiteral("wfp")},
        {QStringLiteral("filterName[1]"), QStringLiteral("doc.is_favourite")},
        {QStringLiteral("filterValue[1]"), QStringLiteral("true")}};
    // Skips the first three fields and compares the next four. The filters are numbered from 0,
    // with the type first and the favourite filter after it.
    EXPECT_EQ(form.mid(3, 4), expected);
}

TEST(AppsInfo, StoresAddressesWaitAndChannels)
{
    Services services;
    ManageModel& session = ManageModel::instance();
    session.appBaseURL = QStringLiteral("http://config.example/");
    // Whitespace is dropped here so that the indented literals below give the same tree as a
    // compact reply.
    const auto populate = [](const char* text) {
        AppsInfoController::populateAppsInfo(parseXml(QByteArray(text), {.keepWhitespace = false}).root);
    };
    populate(R"(<appsinfo><serverinfo><base-server url="http://a.example/x"/></serverinfo>
        <general-info><doc-upload-wait-time-seconds>30</doc-upload-wait-time-seconds></general-info>
        <messaging><channels supported="s|rtmp://one,p"/></messaging></appsinfo>)");
    EXPECT_EQ(session.appBaseURL, u"http://a.example/x/");
    EXPECT_EQ(session.intUploadWaitTime, 30);
    ASSERT_EQ(session.arrChannels.size(), 2);
    EXPECT_EQ(session.arrChannels.at(0).channelURI, u"rtmp://one");
    EXPECT_EQ(session.arrChannels.at(1).channelId, u"p");
    EXPECT_TRUE(session.arrChannels.at(1).channelURI.isEmpty());

    // The two absent values are treated differently: a missing base-server keeps the earlier
    // address, while a missing wait time puts 30 back to 0.
    populate("<appsinfo><general-info/></appsinfo>");
    EXPECT_EQ(session.appBaseURL, u"http://a.example/x/");
    EXPECT_EQ(session.intUploadWaitTime, 0);

    // A reply cannot take a secure address to a plain one.
    session.appBaseURL = QStringLiteral("https://secure.example/");
    populate(R"(<appsinfo><serverinfo><base-server url="http://plain.example"/></serverinfo></appsinfo>)");
    EXPECT_EQ(session.appBaseURL, u"https://secure.example/");
}

TEST(ResourceZips, ChunksCloseAfterTheEntryThatPassesTheLimit)
{
    // Pseudo-random bytes barely compress, so the zipped size stays close to the given size and
    // the limit is reached where the test expects. The generator is seeded and wraps at 32 bits,
    // so each run gets the same bytes.
    const auto noise = [](qsizetype size, char seed) {
        QByteArray bytes(size, Qt::Uninitialized);
        quint32 state = quint32(seed) * 2654435761u + 1;
        for (char& byte : bytes) {
            state = state * 1664525u + 1013904223u;
            byte = char(state >> 24);
        }
        return bytes;
    };
    const QList<PackagePart> list{PackagePart::ofBytes(QStringLiteral("Pictures/a.png"), noise(1'500'000, 1)),
        PackagePart::ofBytes(QStringLiteral("Pictures/b.png"), noise(1'000'000, 2)),
        PackagePart::ofBytes(QStringLiteral("Pictures/c.png"), noise(100'000, 3))};
    // Receives the index of the first part not yet packed. The first part alone stays below the
    // limit; the second takes the total to 2.5 million bytes and passes it, yet still belongs to
    // this chunk, so next is 2 and the third part starts another.
    qsizetype next = 0;
    UpdateDocumentFilesZip::buildChunk(list, 0, next);
    EXPECT_EQ(next, 2);
    UpdateDocumentFilesZip::buildChunk(list, next, next);
    EXPECT_EQ(next, 3);

    // A part larger than the limit is neither split nor refused: it fills a chunk alone, so next
    // is 1 and the small part has to wait.
    const QList<PackagePart> big{PackagePart::ofBytes(QStringLiteral("Pictures/big.png"), noise(3'000'000, 4)),
        PackagePart::ofBytes(QStringLiteral("Pictures/small.png"), noise(10, 5))};
    UpdateDocumentFilesZip::buildChunk(big, 0, next);
    EXPECT_EQ(next, 1);
}

TEST(ResourceZips, Base64BreaksAfterEvery76Characters)
{
    // 114 bytes give 152 Base64 characters, which make two full lines of 76. With a newline after
    // each, the last line included, that is 154 bytes, with newlines at 76 and 153.
    const QByteArray lines = UpdateDocumentFilesZip::base64Lines(QByteArray(114, 'x'));
    ASSERT_EQ(lines.size(), 154);
    EXPECT_EQ(lines.at(76), '\n');
    EXPECT_EQ(lines.at(153), '\n');
    EXPECT_EQ(lines.count('\n'), 2);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(lines).replace('\n', "")), QByteArray(114, 'x'));
}
