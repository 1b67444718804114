#include "CloudStandinFixture.h"

#include "base/Services.h"
#include "cloudhop/CloudHop.h"
#include "cloudhop/CloudHopConstants.h"
#include "cloudhop/OAuthHelper.h"
#include "cloudhop/SecureRequests.h"
#include "storage/ManageConstants.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

using C = CloudHopConstants;

// Holds what the tests share: making a client, signing in, and turning the signal-based calls into
// plain ones that wait up to ten seconds and return the result.
class CloudHopTest : public ::testing::Test, public CloudStandinFixture {
protected:
    // The browser callback is set before the client is handed out, so no sign-in can open a real
    // page. It captures the fixture, so a client must not outlive its test.
    std::unique_ptr<CloudHop> client(const QString& appType)
    {
        auto made = std::make_unique<CloudHop>(appType, settings);
        made->setBrowser([this](const QUrl& page) {
            opened.append(page);
            return true;
        });
        return made;
    }

    // Carries a sign-in through to success. The service can be told of the authorisation once the
    // page has been opened, and the return to the application then makes the client ask for its
    // token. It expects exactly one opened page, so it suits the first sign-in of a test. Its
    // fatal checks leave this helper but do not stop the calling test.
    void signIn(CloudHop& hop)
    {
        QSignalSpy login(&hop, &CloudHop::loginComplete);
        hop.init(settings.boxNetKey, settings.dropBoxKey, settings.dropBoxSecret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 10000));
        ASSERT_EQ(control(QStringLiteral("authorize")), u"ok");
        hop.applicationActivated();
        ASSERT_TRUE(login.wait(10000));
        ASSERT_EQ(login.last().at(0).toString(), ManageConstants::STR_SUCCESS);
    }

    // Returns an empty node when no listing arrives in time, which is also how a test sees a
    // folder that cannot be listed.
    XmlNode list(CloudHop& hop, const QString& folder)
    {
        QSignalSpy loaded(&hop, &CloudHop::documentListLoaded);
        hop.getBoxFolderDetails(folder);
        if (!loaded.wait(10000))
            return {};
        return loaded.last().at(0).value<XmlNode>();
    }

    QString upload(CloudHop& hop, const QList<ExportedFile>& files, const QString& folder)
    {
        QSignalSpy done(&hop, &CloudHop::uploadComplete);
        hop.initByteArrayUpload(files, folder);
        // An empty upload completes before initByteArrayUpload returns. QSignalSpy::wait notices
        // new emissions alone, so without looking at the spy first this would wait the full ten
        // seconds and report nothing.
        if (done.isEmpty() && !done.wait(10000))
            return {};
        return done.last().at(0).toString();
    }

    // Writes each direct subfolder as name=id, for example "Mockups=1", so that one comparison
    // covers names, ids and order.
    static QStringList names(const XmlNode& listing)
    {
        QStringList found;
        for (const XmlNode& folder : listing.elements(u"folder"))
            found.append(folder.attribute(u"name") + u'=' + folder.attribute(u"id"));
        return found;
    }

    Services services;
    // Pages handed to the browser callback by every client of the test; its size tells whether
    // another sign-in page was opened.
    QList<QUrl> opened;
};

TEST_F(CloudHopTest, BoxNetSignsInOnTheReturnAfterAuthorisingAndKeepsTheToken)
{
    ASSERT_FALSE(host.isEmpty());
    auto hop = client(C::STR_APP_TYPE_BOXNET);
    QSignalSpy login(hop.get(), &CloudHop::loginComplete);
    hop->init(settings.boxNetKey, {}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 10000));
    EXPECT_TRUE(opened.first().path().startsWith(u"/api/1.0/auth/ticket")) << opened.first().toString().toStdString();

    // Back from the browser without authorising: a failure, and the sign-in stays open for the next return.
    hop->applicationActivated();
    ASSERT_TRUE(login.wait(10000));
    EXPECT_EQ(login.last().at(0).toString(), ManageConstants::STR_FAULT);
    // No second init is needed: the page already opened stays valid, and the next activation picks
    // up the authorisation.
    ASSERT_EQ(control(QStringLiteral("authorize")), u"ok");
    hop->applicationActivated();
    ASSERT_TRUE(login.wait(10000));
    EXPECT_EQ(login.last().at(0).toString(), ManageConstants::STR_SUCCESS);

    // A later client of the same run signs in at once, before init returns and without a request.
    hop->clear();
    // Taken after the first client is cleared and before the second exists, so any request by the
    // new client would change the count.
    const qsizetype asked = requestLog().size();
    auto again = client(C::STR_APP_TYPE_BOXNET);
    QSignalSpy atOnce(again.get(), &CloudHop::loginComplete);
    again->init(settings.boxNetKey, {}, {});
    // Looks at the spy without waiting, since the signal has to be emitted inside init.
    ASSERT_EQ(atOnce.size(), 1);
    EXPECT_EQ(atOnce.first().at(0).toString(), ManageConstants::STR_SUCCESS);
    EXPECT_EQ(requestLog().size(), asked);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(CloudHopTest, ASignInSettlesWithoutAReturnToTheApplicationAndQuietlyUntilThen)
{
    for (const QString& appType : {C::STR_APP_TYPE_BOXNET, C::STR_APP_TYPE_DROPBOX}) {
        // The helper outlives clients and tests. A token left in it could settle the sign-in at
        // once, and no polling would be seen.
        OAuthHelper::instance().clear();
        auto hop = client(appType);
        // A short interval lets three polls happen well within the ten-second limit.
        hop->setPollInterval(20);
        QSignalSpy login(hop.get(), &CloudHop::loginComplete);
        hop->init(settings.boxNetKey, settings.dropBoxKey, settings.dropBoxSecret);
        // The service is asked again and again while the user has not decided, and no failure is told.
        const auto asked
            = [&] { return requestLog().filter(QRegularExpression(u"auth_token|access_token"_qs)).size(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked() >= 3; }, 10000)) << appType.toStdString();
        // Several unanswered polls must not be reported as failures, unlike a return to the
        // application without authorisation, which is.
        EXPECT_TRUE(login.isEmpty());
        ASSERT_EQ(control(QStringLiteral("authorize")), u"ok");
        // A poll may already have settled it while the control request was under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !login.isEmpty(); }, 10000)) << appType.toStdString();
        // Polling has to stop at the first success; the signal must not be repeated.
        EXPECT_EQ(login.size(), 1);
        EXPECT_EQ(login.first().at(0).toString(), ManageConstants::STR_SUCCESS);
        // The log is counted from its start in each round, so the service is reset before the next
        // one signs in.
        control(QStringLiteral("reset"));
    }
}

TEST_F(CloudHopTest, ItsRequestsAreItsChildren)
{
    // The pane that owns a client, and whoever waits for the window to come to rest, must see its requests.
    auto hop = client(C::STR_APP_TYPE_BOXNET);
    hop->init(settings.boxNetKey, {}, {});
    // Checked before the event loop runs again, so the first request cannot have finished or been
    // deleted yet.
    EXPECT_EQ(hop->findChildren<QNetworkReply*>().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 10000));
    const QList<QNetworkReply*> asking = hop->findChildren<QNetworkReply*>();
    // One running reply is enough, because finished ones may still be among the children.
    EXPECT_TRUE(std::any_of(asking.begin(), asking.end(), [](const QNetworkReply* reply) {
        return reply->isRunning();
    })) << "the token is asked for while the browser is open";
}

// The root is asked for with an empty id. The service is sent folder 0 in its place, while the
// listing given back keeps the empty id and name.
TEST_F(CloudHopTest, BoxNetListsFoldersAndUploadsEveryFileAsOnePart)
{
    auto hop = client(C::STR_APP_TYPE_BOXNET);
    signIn(*hop);
    const XmlNode root = list(*hop, {});
    ASSERT_TRUE(root);
    EXPECT_EQ(root.attribute(u"id"), u"");
    EXPECT_EQ(root.attribute(u"name"), u"");
    EXPECT_EQ(names(root), (QStringList{QStringLiteral("Mockups=1"), QStringLiteral("Photos=2")}));
    EXPECT_TRUE(requestLog().last().contains(u"folder_id=0")) << requestLog().last().toStdString();
    const XmlNode mockups = list(*hop, QStringLiteral("1"));
    EXPECT_EQ(mockups.attribute(u"name"), u"Mockups");
    EXPECT_EQ(names(mockups), QStringList{QStringLiteral("Drafts=3")});
    EXPECT_EQ(names(list(*hop, QStringLiteral("3"))), QStringList());
    EXPECT_FALSE(list(*hop, QStringLiteral("99"))) << "a folder the service does not know gives no listing";

    // The second name carries quotes, a semicolon and something that looks like a header
    // parameter. It must arrive unchanged and must not break up the header of its part.
    const QList<ExportedFile> files{{QStringLiteral("Shop.pdf"), QByteArray(2000, 'p')},
        {QStringLiteral("Home \"1\"; name=x.png"), QByteArray(10, 'i')}};
    EXPECT_EQ(upload(*hop, files, {}), ManageConstants::STR_SUCCESS);
    // For an upload too, the empty folder becomes 0 at the end of the address.
    EXPECT_TRUE(requestLog().last().endsWith(u"/0")) << requestLog().last().toStdString();
    // Each record gives service, folder, file name and byte count, so lost or merged content would
    // show in the sizes 2000 and 10.
    EXPECT_EQ(uploads(),
        (QStringList{QStringLiteral("boxNet 0 Shop.pdf 2000"), QStringLiteral("boxNet 0 Home \"1\"; name=x.png 10")}));
}

// A status that reports failed files must come out as a fault, and the service must hold no upload
// afterwards, neither from the refused file nor from the empty list.
TEST_F(CloudHopTest, BoxNetRefusalOfAnUploadIsAFault)
{
    auto hop = client(C::STR_APP_TYPE_BOXNET);
    signIn(*hop);
    control(QStringLiteral("fail-upload?service=boxNet&status=upload_some_files_failed"));
    EXPECT_EQ(upload(*hop, {{QStringLiteral("a.pdf"), "x"}}, QStringLiteral("1")), ManageConstants::STR_FAULT);
    EXPECT_EQ(upload(*hop, {}, QStringLiteral("1")), ManageConstants::STR_SUCCESS)
        << "nothing to send succeeds at once";
    EXPECT_TRUE(uploads().isEmpty());
}

// Here folder ids are paths, not numbers. They are put into the address with their slashes
// unescaped.
TEST_F(CloudHopTest, DropBoxSignsRequestsAndKeepsThePathsSlashes)
{
    auto hop = client(C::STR_APP_TYPE_DROPBOX);
    signIn(*hop);
    EXPECT_TRUE(opened.first().toString().contains(u"/1/oauth/authorize?oauth_token=request"));

    const XmlNode root = list(*hop, {});
    ASSERT_TRUE(root);
    EXPECT_EQ(root.attribute(u"id"), u"");
    EXPECT_EQ(names(root), (QStringList{QStringLiteral("Mockups=/Mockups"), QStringLiteral("Photos=/Photos")}))
        << "files are skipped";
    const XmlNode photos = list(*hop, QStringLiteral("/Photos"));
    EXPECT_EQ(photos.attribute(u"name"), u"Photos");
    EXPECT_EQ(photos.attribute(u"id"), u"/Photos");
    // The double slash is expected: the address up to "dropbox/" is followed by a path that itself
    // begins with a slash.
    EXPECT_TRUE(requestLog().last().endsWith(u"/1/metadata/dropbox//Photos")) << requestLog().last().toStdString();
    EXPECT_EQ(names(list(*hop, QStringLiteral("/Mockups"))), QStringList{QStringLiteral("Drafts=/Mockups/Drafts")});

    EXPECT_EQ(upload(*hop, {{QStringLiteral("a.bmml"), "1"}, {QStringLiteral("b.bmml"), "22"}}, {}),
        ManageConstants::STR_SUCCESS);
    EXPECT_TRUE(requestLog().last().endsWith(u"/1/files/dropbox/")) << requestLog().last().toStdString();
    EXPECT_EQ(upload(*hop, {{QStringLiteral("c.bmml"), "333"}}, QStringLiteral("/Mockups/Drafts")),
        ManageConstants::STR_SUCCESS);
    // Two files sent in one call become two records in their given order, and the root folder is
    // recorded as "/".
    EXPECT_EQ(uploads(),
        (QStringList{QStringLiteral("dropBox / a.bmml 1"), QStringLiteral("dropBox / b.bmml 2"),
            QStringLiteral("dropBox /Mockups/Drafts c.bmml 3")}));
}

TEST_F(CloudHopTest, AnUntrustedCertificateFailsTheSignIn)
{
    // Emptied before the client is made, because the client receives the settings in its
    // constructor.
    settings.trustedCertificates.clear();
    auto hop = client(C::STR_APP_TYPE_DROPBOX);
    QSignalSpy login(hop.get(), &CloudHop::loginComplete);
    hop->init({}, settings.dropBoxKey, settings.dropBoxSecret);
    ASSERT_TRUE(login.wait(10000));
    EXPECT_EQ(login.last().at(0).toString(), ManageConstants::STR_FAULT);
    // The sign-in fails at its first request, before there is a page to show.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(requestLog().isEmpty()) << "no request reached the service";
}

TEST_F(CloudHopTest, AClearedClientAnswersNothing)
{
    auto hop = client(C::STR_APP_TYPE_BOXNET);
    signIn(*hop);
    QSignalSpy loaded(hop.get(), &CloudHop::documentListLoaded);
    hop->getBoxFolderDetails({});
    // Follows the request with no event loop run in between, so the reply is certainly still
    // outstanding when the client is cleared.
    hop->clear();
    // By the time the service has answered a later request, a reply to the dropped one would have been heard.
    control(QStringLiteral("log"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(loaded.isEmpty());
    // Clearing also drops the token from the shared helper, not just the pending request.
    EXPECT_TRUE(OAuthHelper::instance().boxAouthToken.isEmpty());
}

TEST_F(CloudHopTest, RedirectsAreFollowedOnlyToTheSameHttpsHost)
{
    SecureRequests requests;
    requests.trustCertificatesOf(settings.trustedCertificates);
    // Asks the service to redirect to the given target and returns the error with the body. The
    // target is itself an address inside a query, so it is encoded first. The test owns the reply,
    // and the spy, declared after it, goes first.
    const auto fetch = [&](const QString& to) {
        std::unique_ptr<QNetworkReply> reply(requests.get(SecureRequests::address(
            host, QStringLiteral("/_control/cloud/redirect?to=") + SecureRequests::encode(to))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply may have finished before the spy was attached, in which case no further signal
        // would come.
        EXPECT_TRUE(reply->isFinished() || finished.wait(10000));
        return std::pair{
            reply->error(), reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()) : QString()};
    };
    const auto [sameError, sameBody] = fetch(QStringLiteral("https://%1/api/1.0/auth/page").arg(host));
    EXPECT_EQ(sameError, QNetworkReply::NoError);
    EXPECT_TRUE(sameBody.contains(u"Allow")) << sameBody.toStdString();
    // The second target is the same port under the name localhost: for a host of the form
    // name:port, section(':', 1) yields the port. It could be reached, so it has to be refused
    // because the name differs.
    const QString away[] = {QStringLiteral("http://%1/api/1.0/auth/page").arg(host),
        QStringLiteral("https://localhost:%1/api/1.0/auth/page").arg(host.section(u':', 1))};
    for (const QString& target : away)
        EXPECT_NE(fetch(target).first, QNetworkReply::NoError) << target.toStdString();
    // One entry after three fetches: the redirect requests under /_control are not logged, and
    // neither foreign target was called.
    EXPECT_EQ(requestLog(), QStringList{u"GET /api/1.0/auth/page"_qs}) << "only the same host was reached";
    // A plain http address gives a null reply instead of a failed one, so callers with arbitrary
    // addresses must check before using it.
    EXPECT_EQ(requests.get(QUrl(QStringLiteral("http://%1/").arg(host))), nullptr) << "plain http is never spoken";
}

// Request parameters such as file and overwrite are passed in, but must stay out of the header.
TEST(OAuthHelper, HeaderHoldsOnlyTheOauthPairsEncoded)
{
    Services services;
    const QByteArray header = OAuthHelper::instance().buildURLRequestHeader({},
        {{QStringLiteral("file"), QString()}, {QStringLiteral("overwrite"), QStringLiteral("true")}},
        QStringLiteral("key"), QStringLiteral("se cret"), QStringLiteral("tok/en"), QStringLiteral("ts!*"));
    ASSERT_TRUE(header.startsWith("OAuth "));
    QStringList names;
    // Skips the six characters of "OAuth " and cuts at commas, which is sound because a comma
    // inside a value would be percent-encoded.
    for (const QByteArray& pair : header.mid(6).split(',')) {
        names.append(QString::fromLatin1(pair.left(pair.indexOf('='))));
        EXPECT_FALSE(pair.contains(' ')) << pair.toStdString();
    }
    // Sorted, so the test does not depend on the order of the pairs.
    names.sort();
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("oauth_consumer_key"), QStringLiteral("oauth_nonce"),
            QStringLiteral("oauth_signature"), QStringLiteral("oauth_signature_method"),
            QStringLiteral("oauth_timestamp"), QStringLiteral("oauth_token")}));
    // The PLAINTEXT signature is both secrets joined by &, here "se cret" and "ts!*". The space
    // shows up as %20 and not %2520, so the secret is escaped once in all.
    EXPECT_TRUE(header.contains("oauth_signature=\"se%20cret%26ts!*\""));
    EXPECT_TRUE(header.contains("oauth_token=\"tok%2Fen\""));
    EXPECT_TRUE(header.contains("oauth_signature_method=\"PLAINTEXT\""));
    // Without a token, as at the start of a sign-in, the pair is left out altogether rather than
    // sent empty.
    EXPECT_FALSE(OAuthHelper::instance()
                     .buildURLRequestHeader({}, {}, QStringLiteral("k"), QStringLiteral("s"))
                     .contains("oauth_token"));
}

} // namespace
