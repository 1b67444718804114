#include "base/ManageModel.h"

#include "base/XmlIO.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Answers each post with a canned reply, or with a failure when the reply is empty.
class CannedLink : public ModelServerLink {
public:
    void post(const QString& url, std::function<void(const XmlNode&)> done) override
    {
        urls << url;
        pending.push_back(std::move(done));
    }
    void answer(int index, const QByteArray& reply)
    {
        pending[index](reply.isEmpty() ? XmlNode() : parseXml(reply).root);
    }

    QStringList urls;
    std::vector<std::function<void(const XmlNode&)>> pending;
};

} // namespace

TEST(ManageModel, ValidateDocNameDropsOneExactExtension)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    EXPECT_EQ(model.validateDocName(QStringLiteral("Shop.wfp")), QStringLiteral("Shop.wfp"));

    model.arrDocFileExtensions = {QStringLiteral("wfp"), QStringLiteral("bmml")};
    const std::pair<QString, QString> cases[] = {
        {"Shop.wfp", "Shop"},
        {"my.shop.bmml", "my.shop"},
        {"Shop.WFP", "Shop.WFP"},
        {"Shop.zip", "Shop.zip"},
        {"a.wfp.wfp", "a.wfp"},
        {"wfp", ""},
        {"", ""},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(model.validateDocName(name), shown) << name.toStdString();
}

TEST(ManageModel, KeepsTheUserIdAndAccountAcrossClear)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    model.setStrUserId(QStringLiteral("42"));
    model.setStrUserId(QString());
    EXPECT_EQ(model.strUserId(), QStringLiteral("42"));

    model.strUserName = QStringLiteral("ann@example.com");
    model.strDocId = QStringLiteral("7");
    model.strDocName = QStringLiteral("Shop");
    model.clear();
    EXPECT_TRUE(model.strDocId.isEmpty());
    EXPECT_TRUE(model.strDocName.isEmpty());
    EXPECT_EQ(model.strUserName, QStringLiteral("ann@example.com"));
}

TEST(ManageModel, UpdateUserDropsAPendingInvitation)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    for (bool online : {false, true}) {
        model.arrOnlineUsers[QStringLiteral("bob")] = OnlineUser{.online = !online, .invitationPending = true};
        model.updateUser(QStringLiteral("bob"), online);
        EXPECT_EQ(model.arrOnlineUsers.value(QStringLiteral("bob")).online, online);
        EXPECT_FALSE(model.arrOnlineUsers.value(QStringLiteral("bob")).invitationPending);
    }
}

TEST(ManageModel, StorageFolderFallsBackToThePlatformFolder)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    model.platformStorageDirectory = QStringLiteral("/data/app");
    model.setAppStorageDirectory(QStringLiteral("/elsewhere"));
    EXPECT_EQ(model.appStorageDirectory(), QStringLiteral("/elsewhere"));
    model.setAppStorageDirectory(QString());
    EXPECT_EQ(model.appStorageDirectory(), QStringLiteral("/data/app"));
}

TEST(ManageModel, DocumentsFolderIsCreatedOnceOrReportsWhyNot)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    QTemporaryDir home;
    model.strUserDocumentsDirectory = home.path();
    model.strAndroidDocsDirectoryName = QStringLiteral("Plandra wireframes");
    QSignalSpy alerts(&model, &ManageModel::userAlert);
    const QString folder = model.docsStorageDirectory();
    EXPECT_EQ(folder, home.filePath(QStringLiteral("Plandra wireframes")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(model.docsStorageDirectory(), folder);
    EXPECT_EQ(alerts.count(), 0);

    // A file where the folder should be cannot become a folder.
    QFile blocker(home.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    model.strUserDocumentsDirectory = blocker.fileName();
    EXPECT_EQ(model.docsStorageDirectory(), blocker.fileName() + QStringLiteral("/Plandra wireframes"));
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts.at(0).at(0).toString(), QStringLiteral("Warning"));
}

TEST(ManageModel, ContactsAndAccountDetailsEndWithTheirSignalEitherWay)
{
    Services app;
    ManageModel& model = ManageModel::instance();
    CannedLink link;
    model.setServerLink(&link);
    model.appBaseURL = QStringLiteral("https://server/");
    QSignalSpy contacts(&model, &ManageModel::contactsLoaded);
    QSignalSpy subscription(&model, &ManageModel::subscription);

    model.getAllContacts();
    model.getAllContacts();
    ASSERT_EQ(link.urls.size(), 2);
    EXPECT_TRUE(link.urls[0].startsWith(QStringLiteral("https://server/getMyContactsX.do?v=")));
    link.answer(0, "<r><contact-list id='1'/><other/><contact-list id='2'/></r>");
    ASSERT_TRUE(model.xmlContacts.has_value());
    EXPECT_EQ(model.xmlContacts->size(), 2);
    link.answer(1, {});
    EXPECT_FALSE(model.xmlContacts.has_value());
    EXPECT_EQ(contacts.count(), 2);

    const std::pair<QByteArray, int> replies[] = {
        {"<r><accountdetails><documentscount>12.7</documentscount></accountdetails></r>", 12},
        {"<r><accountdetails><documentscount>many</documentscount></accountdetails></r>", 0},
        {"<r/>", 0},
        {{}, 0},
    };
    for (const auto& [reply, count] : replies) {
        model.intCreatedDocuments = -1;
        model.getSubscriptionDetails();
        EXPECT_EQ(link.urls.last(), QStringLiteral("https://server/getAccountDetailsX.do"));
        link.answer(int(link.pending.size()) - 1, reply);
        EXPECT_EQ(model.intCreatedDocuments, count) << reply.toStdString();
    }
    EXPECT_EQ(subscription.count(), 4);
}
