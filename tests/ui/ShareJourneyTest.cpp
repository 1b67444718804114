#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/AppStage.h"
#include "components/CustomPanelButton.h"
#include "components/OverlayLayer.h"
#include "platform/Zip.h"
#include "ui/BrowserStandIn.h"
#include "ui/share/DocShareView.h"
#include "ui/share/MailForm.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareContacts.h"
#include "ui/share/ShareDocument.h"
#include "ui/share/ShareOptions.h"
#include "ui/share/ShareServer.h"
#include "ui/ShellStandIn.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#ifdef PLANDRA_TEST_STANDIN
#include "launcher/StandinProcess.h"
#include "StandinClient.h"

using namespace StandinTest;

namespace {

const QString kOwner = QStringLiteral("owner@example.org");
const QString kReader = QStringLiteral("reader@example.org");

// A small document built in memory: one page without controls, an empty comment list and a
// manifest. SetUp stops the test if the server does not accept it.
QByteArray package()
{
    return Zip::write({{QStringLiteral("content.xml"),
                           QByteArrayLiteral("<wfcontent><pages><page id=\"A\" name=\"One\"><controls/></page></pages>"
                                             "<masterComponents/></wfcontent>")},
                          {QStringLiteral("comments.xml"), QByteArrayLiteral("<wfcomments/>")},
                          {QStringLiteral("META-INF/manifest.xml"), QByteArrayLiteral("<manifest/>")}})
        .bytes;
}

/// Sends the panels' requests through a signed-in test client, as the application's request layer would.
void routeThrough(Client& client)
{
    // The function keeps a reference to the client, so the client must live as long as requests
    // can be posted.
    ShareServer::instance().post = [&client](const QString& url, const ShareForm& form, ShareServer::Done done) {
        const QUrl address(url);
        Pairs query;
        // The address is taken apart again because the client wants the endpoint and the query
        // separately: ".../updateDocSharedUsersX.do?a=b" becomes the last path segment and the
        // pair a, b. Values are handed over decoded.
        for (const auto& [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
            query.append({name, value});
        const Response reply = client.post(address.path().section(u'/', -1), query, form);
        // A transport error has no reply to parse, so the panels get the same kind of fault result
        // they would get for a server failure. The return keeps the callback from running twice.
        if (reply.error != QNetworkReply::NoError) {
            done({.result = QStringLiteral("Fault"),
                .type = QStringLiteral("serverFailure"),
                .message = {},
                .xmlResult = {}});
            return;
        }
        done(validateEnvelope(parseXml(reply.body, {.keepWhitespace = false}).root));
    };
}

class ShareOnStandin : public ::testing::Test {
protected:
    // Both accounts join before the upload, which needs the owner's session. The reader joins only
    // to have a signed-in client that can ask for its rights later. The panels' requests go out as
    // the owner, whatever a test then does with the reader.
    void SetUp() override
    {
        ASSERT_FALSE(server.baseAddress().isEmpty());
        const QString session = owner.join(kOwner);
        reader.join(kReader);
        const Response uploaded = owner.upload(session, QStringLiteral("Plan"), package());
        ASSERT_TRUE(uploaded.succeeded()) << uploaded.body.toStdString();
        docId = uploaded.text("/*/doc/@id");
        ManageModel& model = ManageModel::instance();
        model.appBaseURL = server.baseAddress();
        model.strUserName = kOwner;
        model.strDocId = docId;
        model.setServerLink(&link);
        routeThrough(owner);
    }
    // The link is a member of this fixture, so the model has to let go of it before it is
    // destroyed.
    void TearDown() override { ManageModel::instance().setServerLink(nullptr); }

    // Asks as the given account, so the permissions in the reply are those of that account and not
    // of the one the panels use.
    Response detailsAs(Client& who)
    {
        return who.post(QStringLiteral("getDocumentUnifiedDetailsX.do"),
            {{QStringLiteral("docId"), docId}, {QStringLiteral("v"), QStringLiteral("1")}});
    }

    // Must stay above the clients: members are initialised in order of declaration, and both
    // clients take their address from the server.
    StandinProcess server;
    Client owner{server.baseAddress()};
    Client reader{server.baseAddress()};
    QString docId;
    Services services;
    ShellStandIn shell;
    ShareModelLink link;
};

// Gives null when no tile has the address, which a test uses to see that a deleted contact is
// gone. Look a tile up again after the contacts change instead of keeping the pointer.
ShareContactItem* tileOf(ShareDocument& panel, const QString& address)
{
    for (ShareContactItem* tile : panel.tiles()) {
        if (tile->contactMailID() == address)
            return tile;
    }
    return nullptr;
}

} // namespace

TEST_F(ShareOnStandin, SharesADocumentAndTheOtherAccountHasExactlyThoseRights)
{
    DocShareView view;
    view.resize(1024, 700);
    view.show();
    ShareDocument& panel = *view.shareDocument();
    EXPECT_TRUE(view.updateButton()->isEnabled()) << "the empty shared-with list has arrived";
    EXPECT_EQ(panel.tiles().size(), 2) << "no contacts yet: only the pseudo-users";

    // Add the reader to the contacts through the add-contacts panel, with the owner's own address beside it.
    QTest::mouseClick(panel.findChild<CustomPanelButton*>(QStringLiteral("btnAddContact")), Qt::LeftButton);
    ASSERT_NE(panel.addContactsPanel(), nullptr);
    ContactsTable& table = *panel.addContactsPanel()->table();
    table.rows().at(0)->field()->setText(kReader);
    // The icon of the last row adds a row, which makes row 1 below exist.
    QTest::mouseClick(table.rows().at(0)->icon(), Qt::LeftButton);
    table.rows().at(1)->field()->setText(kOwner);
    panel.addContactsPanel()->add();
    EXPECT_EQ(panel.addContactsPanel(), nullptr);
    // Asked of the server directly, not read from the panel: the reader was stored and the owner's
    // own address was left out.
    EXPECT_EQ(owner.post(QStringLiteral("getMyContactsX.do")).text("/*/contact-list/contact"), kReader);
    ShareContactItem* tile = tileOf(panel, kReader);
    ASSERT_NE(tile, nullptr);

    // The reader may write but not clone; registered users may view.
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_TRUE(tile->selected());
    SharedListItem* row = panel.rowOf(kReader);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->cloneToggle(), Qt::LeftButton);
    // The second click takes Clone off again, leaving Write on without Clone, the mix checked on
    // the server below. The row is looked up anew, so the test does not rely on the first click
    // having kept the row widget.
    QTest::mouseClick(panel.rowOf(kReader)->cloneToggle(), Qt::LeftButton);
    EXPECT_TRUE(panel.sharedUsers().row(kReader)->write) << "Clone switched Write on, and off again left it";
    QTest::mouseClick(tileOf(panel, ShareConstants::STR_USER_REGISTERED_ID), Qt::LeftButton);
    // Taking oneself on is refused with a notice.
    panel.shareContact(kOwner, QStringLiteral("add"));
    EXPECT_FALSE(panel.sharedUsers().contains(kOwner));

    QSignalSpy closed(&view, &DocShareView::closeRequested);
    QTest::mouseClick(view.updateButton(), Qt::LeftButton);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(shell.busyMessages.value(0), u"Updating Share...");
    // Two notices with the same title: one for refusing the owner's own address, one for the
    // finished update.
    EXPECT_EQ(shell.alerts, (QStringList{QStringLiteral("Share"), QStringLiteral("Share")}));

    const Response granted = detailsAs(reader);
    EXPECT_EQ(granted.text("/*/permissions/@read"), u"true");
    // What the panel calls write comes back from the server as edit.
    EXPECT_EQ(granted.text("/*/permissions/@edit"), u"true");
    EXPECT_EQ(granted.text("/*/permissions/@clone"), u"false");
    EXPECT_EQ(granted.text("/*/permissions/@owner"), u"false");
    EXPECT_EQ(
        reader.post(QStringLiteral("getDocSharedUsersX.do"), {}, {{QStringLiteral("docId"), docId}}).code(), u"IGN028")
        << "only the owner sees and changes the sharing";

    // A new share panel shows the list as stored.
    ShareDocument again;
    // The list is loaded by the time setDocId returns, because the routed post answers at once.
    again.setDocId(docId);
    ASSERT_TRUE(again.isListLoaded());
    QStringList order;
    for (const SharedUser& user : again.sharedUsers().rows())
        order.append(user.address);
    // The order is not that of the clicks: the reader was added first, yet the entry for
    // registered users leads the stored list.
    EXPECT_EQ(order, (QStringList{QStringLiteral("*@*"), kReader}));
    EXPECT_TRUE(again.sharedUsers().row(kReader)->write);
    EXPECT_FALSE(again.sharedUsers().row(kReader)->clone);

    // Taking the reader off and updating takes every right away.
    again.shareContact(kReader, QStringLiteral("remove"));
    QSignalSpy done(&again, &ShareDocument::updatePermissionsComplete);
    again.applyPermission();
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done.at(0).at(0).value<RequestResult>().ok());
    EXPECT_EQ(detailsAs(reader).text("/*/permissions/@edit"), u"false");
}

TEST_F(ShareOnStandin, KeepsUpdateDisabledWhileTheListHasNotLoaded)
{
    // Has to come before the view is made, as the view asks for the list while it is being built.
    // The single failure is used up by that request.
    ASSERT_EQ(server.control(QStringLiteral("fail?endpoint=getDocSharedUsersX.do&times=1")), "ok");
    DocShareView view;
    EXPECT_FALSE(view.updateButton()->isEnabled());
    EXPECT_TRUE(view.shareDocument()->sharedUsers().rows().isEmpty());
    // Called directly, past the disabled button, so the refusal must sit in updatePermissions too.
    // The server's own count confirms that no request got out.
    view.updatePermissions();
    EXPECT_TRUE(shell.busyMessages.isEmpty()) << "no update may replace the sharing with an empty list";
    EXPECT_EQ(server.control(QStringLiteral("count?endpoint=updateDocSharedUsersX.do")), "0");
}

TEST_F(ShareOnStandin, DeletingAContactKeepsItsRowAndDropsItsTile)
{
    // Stored before the panel exists, so the panel finds the contact when it first loads.
    owner.post(QStringLiteral("addMyContactsX.do"), {{QStringLiteral("contactIds"), kReader}});
    ShareDocument panel;
    panel.resize(900, 600);
    panel.setDocId(docId);
    ShareContactItem* tile = tileOf(panel, kReader);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton);
    // The first click shared the document with the contact. Deleting the contact touches the
    // contact list alone; the sharing row stays until it is removed for itself. The tile pointer
    // is not used after this.
    QTest::mouseClick(tile->findChild<AppSkinButton*>(QStringLiteral("btnDeleteContact")), Qt::LeftButton);
    EXPECT_EQ(tileOf(panel, kReader), nullptr);
    EXPECT_TRUE(panel.sharedUsers().contains(kReader));
}
#endif

namespace {

struct SentRequest {
    QString url;
    ShareForm form;
};

class ShareForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ManageModel::instance().appBaseURL = QStringLiteral("https://server.example/");
        // Answers each request with success and no content, and does so before returning. A
        // request is therefore in the list, and its sender has already handled the answer, when
        // the next line of a test runs.
        ShareServer::instance().post = [this](const QString& url, const ShareForm& form, ShareServer::Done done) {
            sent.append({url, form});
            done({.result = QStringLiteral("Success"), .type = {}, .message = {}, .xmlResult = {}});
        };
    }

    Services services;
    ShellStandIn shell;
    QList<SentRequest> sent;
};

} // namespace

TEST_F(ShareForms, MailFormChecksAddressesAndLengthBeforeSending)
{
    // Exactly the longest message that is accepted; the cases add one letter to get 501, which is
    // refused.
    const QString fits(500, u'm');
    // Addresses are checked before length: "ann@x" with 501 letters gets the address notice, not
    // the length one. A single letter after the last dot is too short, and blanks alone are no
    // address. The message with reserved characters has to reach the server unchanged.
    const struct {
        QString emails;
        QString message;
        QString alert;
    } cases[] = {
        {QStringLiteral("   "), {}, QStringLiteral("Invalid Email ID")},
        {QStringLiteral("annexample.org"), {}, QStringLiteral("Invalid Email ID")},
        {QStringLiteral("ann@example.o"), {}, QStringLiteral("Invalid Email ID")},
        {QStringLiteral("@example.org"), {}, QStringLiteral("Invalid Email ID")},
        {QStringLiteral("ann@x"), fits + u'm', QStringLiteral("Invalid Email ID")},
        {QStringLiteral("ann@example.org"), fits + u'm', QStringLiteral("Message length is too long !")},
        {QStringLiteral("ann@example.org"), fits, QStringLiteral("Message Delivered")},
        {QStringLiteral("ann@mail.example.org, bo@x.com"), QStringLiteral("a&b=c#d?e f+g"),
            QStringLiteral("Message Delivered")},
        {QStringLiteral("ann@example.org"), {}, QStringLiteral("Message Delivered")},
    };
    for (const auto& row : cases) {
        sent.clear();
        MailForm form;
        form.setDocId(QStringLiteral("D 1"));
        form.addressField()->setText(row.emails);
        form.messageArea()->setPlainText(row.message);
        QSignalSpy alerts(&form, &MailForm::userAlert);
        form.send();
        ASSERT_EQ(alerts.size(), 1) << row.emails.toStdString();
        EXPECT_EQ(alerts.at(0).at(1).toString(), row.alert) << row.emails.toStdString();
        const bool delivered = row.alert == u"Message Delivered";
        // A refused form must send nothing at all, so the list is expected to be empty and not
        // just to lack an invitation.
        ASSERT_EQ(sent.size(), delivered ? 1 : 0) << row.emails.toStdString();
        if (!delivered)
            continue;
        const QUrl url(sent.at(0).url);
        EXPECT_EQ(url.path(), u"/sendInviteToViewDocX.do");
        const QUrlQuery query(url);
        // QUrlQuery does not turn a plus sign into a blank. Blanks, "&", "=" and "#" in the values
        // must therefore have been escaped when the address was built, or the decoded text would
        // differ from what was typed.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("emails"), QUrl::FullyDecoded), row.emails);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("docId"), QUrl::FullyDecoded), u"D 1");
        EXPECT_EQ(query.queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded), row.message);
        // An absent item and an empty one both read as an empty string, so the case without a
        // message needs this check to show that the item was sent.
        EXPECT_TRUE(query.hasQueryItem(QStringLiteral("message")));
    }
}

TEST_F(ShareForms, OptionsClearTheFormAfterSendingAndBuildThePostAddresses)
{
    ShareOptions options;
    options.resize(300, 190);
    options.setDocId(QStringLiteral("D7"));
    options.show();
    options.showMailForm();
    EXPECT_TRUE(options.isMailFormShown());
    // Resized while the form slides in, and again once it is in: the form ends in view.
    options.resize(420, 260);
    QWidget* strip = options.mailForm()->parentWidget();
    // The strip carries the form and slides left by one panel width, here the 420 of the resize
    // made during the slide, not the 300 it started with. After the next resize to 360 the form's
    // corner must again lie on the panel's corner, so the strip has to follow the new width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->x() == -420; }, 2000));
    options.resize(360, 260);
    EXPECT_EQ(options.mailForm()->mapTo(&options, QPoint(0, 0)), QPoint(0, 0));
    options.mailForm()->addressField()->setText(QStringLiteral("ann@example.org"));
    options.mailForm()->messageArea()->setPlainText(QStringLiteral("Look"));
    options.mailForm()->send();
    EXPECT_FALSE(options.isMailFormShown());
    EXPECT_TRUE(options.mailForm()->addressField()->text().isEmpty());
    EXPECT_TRUE(options.mailForm()->messageArea()->toPlainText().isEmpty());

    // Comparing the end leaves out the configured service address, which this test does not set.
    // The title follows a plus sign in one address and has a parameter of its own in the other.
    EXPECT_TRUE(ShareOptions::twitterAddress(QStringLiteral("D7")).endsWith(u"openWebDoc.do?docId=D7+Brimwick"));
    EXPECT_TRUE(ShareOptions::facebookAddress(QStringLiteral("D7")).endsWith(u"openWebDoc.do?docId=D7&t=Brimwick"));
}

TEST_F(ShareForms, OptionsOfferOnlyThePostServicesWhoseAddressIsSetUp)
{
    // No service, the first alone, then both. The choice of the last visible button below relies
    // on the second never being offered without the first.
    const struct {
        QString twitter;
        QString facebook;
    } cases[] = {{{}, {}}, {QStringLiteral("https://twitter.example"), {}},
        {QStringLiteral("https://twitter.example"), QStringLiteral("https://facebook.example")}};
    for (const auto& row : cases) {
        ShareSettings::twitterAddress = row.twitter;
        ShareSettings::facebookAddress = row.facebook;
        ShareOptions options;
        options.resize(300, 190);
        options.show();
        const auto* email = options.findChild<QAbstractButton*>(QStringLiteral("btnEmailFriend"));
        const auto* twitter = options.findChild<QAbstractButton*>(QStringLiteral("btnTwitter"));
        const auto* facebook = options.findChild<QAbstractButton*>(QStringLiteral("btnFacebook"));
        EXPECT_TRUE(email->isVisible());
        EXPECT_EQ(twitter->isVisible(), !row.twitter.isEmpty()) << row.twitter.toStdString();
        EXPECT_EQ(facebook->isVisible(), !row.facebook.isEmpty()) << row.facebook.toStdString();
        // What is offered stands together, in the middle of the panel, without a gap for what is not.
        const QWidget* last = facebook->isVisible() ? facebook : twitter->isVisible() ? twitter : email;
        // The space above the first button must equal that below the last, give or take a pixel
        // for an odd remainder. One 50 pixel button in a height of 190 has its top at 70 and its
        // bottom at 119, and 190 - 119 - 1 is 70 too.
        EXPECT_NEAR(email->geometry().top(), options.height() - last->geometry().bottom() - 1, 1);
        // Nor does a light tile stand where a button is not.
        QImage shown(options.size(), QImage::Format_ARGB32);
        shown.fill(Qt::black);
        // Only the children are drawn, without the panel's own background, onto black. A pixel
        // that is not black outside the visible buttons was therefore painted by some other child
        // and counts as stray.
        options.render(&shown, {}, {}, QWidget::DrawChildren);
        QRegion offered;
        for (const QWidget* button : {email, twitter, facebook}) {
            if (button->isVisible())
                offered += QRect(button->mapTo(&options, QPoint()), button->size());
        }
        int stray = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                stray += !offered.contains(QPoint(x, y)) && shown.pixel(x, y) != qRgb(0, 0, 0);
        }
        EXPECT_EQ(stray, 0) << row.twitter.toStdString() << row.facebook.toStdString();
    }
    // These settings are static and would carry over into the tests that run next.
    ShareSettings::twitterAddress.clear();
    ShareSettings::facebookAddress.clear();
}

TEST_F(ShareForms, ContactsTableHoldsSixRowsAndSkipsEmptyAndOwnRows)
{
    // Needed before add() runs, which compares the rows with this address.
    ManageModel::instance().strUserName = QStringLiteral("me@example.org");
    AddContacts panel;
    ContactsTable& table = *panel.table();
    // The last row's icon adds a row until there are six; further clicks leave six. On a row that
    // is not the last, the icon removes it, as the click on row 1 below shows by leaving five.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(table.rows().last()->icon(), Qt::LeftButton);
    ASSERT_EQ(table.rows().size(), 6);
    QTest::mouseClick(table.rows().at(1)->icon(), Qt::LeftButton);
    ASSERT_EQ(table.rows().size(), 5);
    EXPECT_FALSE(table.rows().at(0)->lastRow());
    EXPECT_TRUE(table.rows().last()->lastRow());
    panel.setFixedWidth(320);
    panel.show();
    for (const ContactsTableRow* row : table.rows())
        EXPECT_EQ(row->width(), table.width()) << "the rows follow the panel's width";

    // Empty rows and the own address are both skipped, so nothing remains to be sent and the user
    // is told so, in a notice with an empty title.
    table.rows().at(0)->field()->setText(QStringLiteral("me@example.org"));
    QSignalSpy alerts(&panel, &AddContacts::userAlert);
    panel.add();
    ASSERT_EQ(alerts.size(), 1) << "only the own address: nothing to add";
    EXPECT_EQ(alerts.at(0).at(0).toString(), QString());
    EXPECT_EQ(alerts.at(0).at(1).toString(), u"Invalid email address present in the list");

    // Blanks are not the same as an empty row: they count as a bad address, and the good one in
    // row 2 is not sent either.
    table.rows().at(1)->field()->setText(QStringLiteral("  "));
    table.rows().at(2)->field()->setText(QStringLiteral("a@x.org"));
    panel.add();
    EXPECT_EQ(alerts.size(), 2) << "a row of blanks fails the whole list";
    EXPECT_TRUE(sent.isEmpty());

    // Row 0 still holds the own address and row 4 is empty, so rows 1 to 3 go out. The name with
    // angle brackets is sent as typed, and the repeated address is sent twice.
    table.rows().at(1)->field()->setText(QStringLiteral("Ann <a@x.org>"));
    table.rows().at(3)->field()->setText(QStringLiteral("a@x.org"));
    QSignalSpy complete(&panel, &AddContacts::addContactsComplete);
    panel.add();
    ASSERT_EQ(sent.size(), 1);
    const QUrlQuery query{QUrl(sent.at(0).url)};
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("contactIds"), QUrl::FullyDecoded),
        (QStringList{QStringLiteral("Ann <a@x.org>"), QStringLiteral("a@x.org"), QStringLiteral("a@x.org")}));
    EXPECT_EQ(complete.size(), 1);
}

TEST_F(ShareForms, MoreOptionsDropsDownUnderItselfAndClosesAfterAPostOrASecondTap)
{
    ShareSettings::twitterAddress = QStringLiteral("https://twitter.example");
    QWidget window;
    window.resize(800, 600);
    auto* layer = new OverlayLayer(&window);
    // The layer must be in place before the first tap, which opens the drop-down.
    AppStage::instance().setLayer(layer);
    auto* more = new ShareMoreOptions(&window);
    more->move(600, 0);
    more->setDocId(QStringLiteral("D9"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    BrowserStandIn browser;

    QTest::mouseClick(more, Qt::LeftButton);
    ASSERT_TRUE(more->isOpen());
    const QRect dropDown = more->options()->geometry();
    // Both right edges are last pixels inside, so they differ by the padding alone. The top edge
    // needs 1 more, because bottom() still belongs to the control.
    EXPECT_EQ(dropDown.right(), more->geometry().right() - Constants::INT_PAD_2);
    EXPECT_EQ(dropDown.top(), more->geometry().bottom() + 1 + Constants::INT_PAD_2);
    QTest::mouseClick(more->options()->findChild<QAbstractButton*>(QStringLiteral("btnTwitter")), Qt::LeftButton);
    EXPECT_FALSE(more->isOpen()) << "a post closes the drop-down";
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened.at(0).toString().endsWith(u"docId=D9+Brimwick"));

    QTest::mouseClick(more, Qt::LeftButton);
    ASSERT_TRUE(more->isOpen());
    // The tap must not close the drop-down and open it again in one go; isOpen would then still be
    // true.
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_FALSE(more->isOpen()) << "a second tap on the control closes it";
    ShareSettings::twitterAddress.clear();
}

TEST_F(ShareForms, MoreOptionsIsAsHighAsItsChoicesAndGrowsDownForTheMailForm)
{
    QWidget window;
    window.resize(800, 600);
    auto* layer = new OverlayLayer(&window);
    AppStage::instance().setLayer(layer);
    auto* more = new ShareMoreOptions(&window);
    more->move(600, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::pair<const char*, QStringList> offers[] = {
        {"no post service set up", {u"btnEmailFriend"_qs}},
        {"both set up", {u"btnEmailFriend"_qs, u"btnTwitter"_qs, u"btnFacebook"_qs}},
    };
    for (const auto& [what, names] : offers) {
        // Set while the drop-down is closed. The same control serves both passes, so each opening
        // has to take up the services set up at that moment.
        ShareSettings::twitterAddress = names.contains(u"btnTwitter") ? u"https://twitter.example"_qs : QString();
        ShareSettings::facebookAddress = names.contains(u"btnFacebook") ? u"https://facebook.example"_qs : QString();
        QTest::mouseClick(more, Qt::LeftButton);
        ASSERT_TRUE(more->isOpen()) << what;
        ShareOptions* dropDown = more->options();
        const QRect closed = dropDown->geometry();
        // The shown choices fill the drop-down but for an even margin, narrower than a choice, above and below.
        QRect tiles;
        for (const QString& name : names) {
            const auto* button = dropDown->findChild<QAbstractButton*>(name);
            ASSERT_TRUE(button && button->isVisibleTo(dropDown)) << what << " " << qPrintable(name);
            tiles |= QRect(button->mapTo(dropDown, QPoint(0, 0)), button->size());
        }
        const int above = tiles.top();
        // bottom() is the last row inside, hence the 1: tiles from 5 to 44 in a height of 50 leave
        // 5 above and 50 - 1 - 44 = 5 below.
        const int below = closed.height() - 1 - tiles.bottom();
        EXPECT_EQ(above, below) << what;
        EXPECT_GT(above, 0) << what;
        // Two margins of less than half a button are together lower than one button, so no room is
        // kept for a choice that is not offered.
        EXPECT_LT(above, BWConstants::INT_BUTTON_HEIGHT / 2) << what;

        // The form needs more room: the drop-down grows down from where it hangs, and shrinks back after it.
        QTest::mouseClick(dropDown->findChild<QAbstractButton*>(u"btnEmailFriend"_qs), Qt::LeftButton);
        const auto* send = dropDown->findChild<QWidget*>(u"btnSendInvite"_qs);
        ASSERT_TRUE(send);
        // Polled while the form comes in: true once the send button lies wholly inside the
        // drop-down, so a form cut off at the edge fails the wait.
        const auto sendShown
            = [&] { return dropDown->rect().contains(QRect(send->mapTo(dropDown, QPoint(0, 0)), send->size())); };
        ASSERT_TRUE(QTest::qWaitFor(sendShown)) << what;
        // The top right corner stays where it hung, so the added height goes downwards.
        EXPECT_EQ(dropDown->geometry().topRight(), closed.topRight()) << what;
        EXPECT_GT(dropDown->height(), closed.height()) << what;
        QTest::mouseClick(dropDown->findChild<QAbstractButton*>(u"btnCancelInvite"_qs), Qt::LeftButton);
        // Waits for the exact earlier rectangle, since the way back may take time as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dropDown->geometry() == closed; })) << what;

        // Leaves the control closed for the next pass, where a tap has to open it.
        QTest::mouseClick(more, Qt::LeftButton);
        ASSERT_FALSE(more->isOpen()) << what;
    }
    ShareSettings::twitterAddress.clear();
    ShareSettings::facebookAddress.clear();
}

TEST_F(ShareForms, ShareScreenReportsAFailedUpdateAndClosesAndCancelSendsNothing)
{
    ManageModel::instance().strDocId = QStringLiteral("D2");
    {
        DocShareView view;
        QSignalSpy closed(&view, &DocShareView::closeRequested);
        QTest::mouseClick(view.findChild<CustomPanelButton*>(QStringLiteral("btnCancelShare")), Qt::LeftButton);
        EXPECT_EQ(closed.size(), 1);
    }
    // Building and cancelling the view may send requests for loading, so the list need not be
    // empty. It just must not hold an update.
    const qsizetype before = sent.size();
    for (const SentRequest& request : sent)
        EXPECT_FALSE(request.url.contains(u"updateDocSharedUsersX.do"));

    DocShareView view;
    // The fixture's empty success counts as a loaded list. That is why post is replaced only after
    // the view exists: loading works, and the update is what fails.
    ASSERT_TRUE(view.updateButton()->isEnabled());
    ShareServer::instance().post = [this](const QString& url, const ShareForm& form, ShareServer::Done done) {
        sent.append({url, form});
        done({.result = QStringLiteral("Fault"),
            .type = QStringLiteral("serverFailure"),
            .message = QStringLiteral("Server failure. Please try after some time"),
            .xmlResult = {}});
    };
    QSignalSpy closed(&view, &DocShareView::closeRequested);
    QTest::mouseClick(view.updateButton(), Qt::LeftButton);
    // A failed update closes the screen just as a finished one does; the user learns of it from
    // the single notice.
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(shell.alerts, QStringList{QStringLiteral("Share")});
    ASSERT_GT(sent.size(), before);
    EXPECT_TRUE(sent.last().url.endsWith(u"updateDocSharedUsersX.do"));
}
