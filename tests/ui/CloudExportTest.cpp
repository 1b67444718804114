#ifdef PLANDRA_TEST_STANDIN

#include "BrowserStandIn.h"
#include "ExportDocument.h"

#include "cloudhop/CloudStandinFixture.h"
#include "ShellStandIn.h"

#include "cloudhop/CloudHop.h"
#include "cloudhop/CloudHopConstants.h"
#include "components/AppSkinList.h"
#include "components/CustomDropDown.h"
#include "storage/ManageConstants.h"
#include "ui/export/BoxExport.h"
#include "ui/export/PopupExport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The stand-in answers at once; a loaded host may still take seconds to export and upload, and a wait ends as soon
// as its condition holds.
constexpr int kWaitMs = 30000;

/// A document of one screen with a button, the export dialog over it, and the cloud stand-in configured.
class CloudExport : public ControlFixture, public CloudStandinFixture {
protected:
    CloudExport()
    {
        // Only the path is set here; the file appears when a test calls writeConfig, so a test can
        // still change the settings first.
        qputenv("PLANDRA_CONFIG", config.filePath(QStringLiteral("config.xml")).toUtf8());
        openShopWithAButton();
        dialog = new PopupExport;
        shell.setPopup(dialog, PopupExport::WIDTH, PopupExport::HEIGHT, std::nullopt, true);
        dialog->resize(int(AppSkin::units(PopupExport::WIDTH)), int(AppSkin::units(PopupExport::HEIGHT)));
        dialog->show();
    }
    // The variable belongs to the whole process, so it is removed before the temporary directory
    // behind it goes away with the members.
    ~CloudExport() override { qunsetenv("PLANDRA_CONFIG"); }

    /// Signs in once through the browser, so that the run holds a saved token of the service.
    void signInBefore(const QString& appType)
    {
        CloudHop hop(appType, settings);
        hop.setBrowser([](const QUrl&) { return true; });
        QSignalSpy login(&hop, &CloudHop::loginComplete);
        hop.init(settings.boxNetKey, settings.dropBoxKey, settings.dropBoxSecret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !requestLog().isEmpty(); }, kWaitMs));
        control(QStringLiteral("authorize"));
        hop.applicationActivated();
        // QSignalSpy::wait counts only signals that arrive while it runs, so the completion has to
        // come from the event loop and not from within applicationActivated.
        ASSERT_TRUE(login.wait(kWaitMs));
        ASSERT_EQ(login.last().at(0).toString(), ManageConstants::STR_SUCCESS);
    }

    void chooseDestination(const QString& destination)
    {
        dialog->destinationList()->setSelectedItem(destination);
        // The signal is emitted by hand to stand for a user's choice, and carries the item the
        // list now holds, not the argument.
        Q_EMIT dialog->destinationList()->customDropDownSelected(dialog->destinationList()->selectedItem());
    }

    BoxExport* pane() const { return dialog->cloudPane(); }
    QString folderShown() const { return pane()->findChild<QLabel*>(QStringLiteral("lblFolder"))->text(); }
    // Ends once the loading label is hidden, and at once if it already is; a caller must therefore
    // have started the listing first. isVisibleTo looks at the label relative to the pane,
    // whatever the state of the window.
    bool waitForListing() const
    {
        return QTest::qWaitFor(
            [this] { return !pane()->findChild<QLabel*>(QStringLiteral("lblLoading"))->isVisibleTo(pane()); }, kWaitMs);
    }
    QWidget* backButton() const { return pane()->findChild<QWidget*>(QStringLiteral("btnBack")); }
    QWidget* authenticateButton() const { return pane()->findChild<QWidget*>(QStringLiteral("btnAuthenticate")); }

    QTemporaryDir config;
    ShellStandIn shell;
    PopupExport* dialog = nullptr;
};

TEST_F(CloudExport, AServiceThatIsNotSetUpSaysSoAndIsNeverCalled)
{
    // Cleared before the config is written, so the file carries no key for this service.
    settings.dropBoxKey.clear();
    ASSERT_TRUE(writeConfig(config.filePath(QStringLiteral("config.xml"))));
    chooseDestination(u"Dropbox"_qs);
    EXPECT_TRUE(pane()->isVisibleTo(dialog));
    // The cloud pane widens the dialog from 250 to 560 units; the local destination at the end
    // brings it back to 250.
    EXPECT_EQ(dialog->width(), int(AppSkin::units(560)));
    EXPECT_EQ(shell.alerts, QStringList{u"Export"_qs});
    dialog->exportDocument();
    // The list of alerts accumulates: one entry from choosing the destination, a second from
    // trying to export.
    EXPECT_EQ(shell.alerts, (QStringList{u"Export"_qs, u"Export"_qs}));
    EXPECT_TRUE(shell.busyMessages.isEmpty()) << "nothing is exported";
    EXPECT_TRUE(requestLog().isEmpty());

    chooseDestination(u"My Documents"_qs);
    EXPECT_FALSE(pane()->isVisibleTo(dialog));
    EXPECT_EQ(dialog->width(), int(AppSkin::units(250)));
}

TEST_F(CloudExport, ExportBeforeTheSignInAsksForItAndSwitchingBackStartsANewSignIn)
{
    ASSERT_TRUE(writeConfig(config.filePath(QStringLiteral("config.xml"))));
    BrowserStandIn browser;
    chooseDestination(u"Box.net"_qs);
    // The page opens only after an exchange with the service, hence the wait. The exact count also
    // makes a page opened twice fail.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.opened.size() == 1; }, kWaitMs));
    EXPECT_TRUE(authenticateButton()->isVisibleTo(pane()));
    dialog->exportDocument();
    EXPECT_EQ(shell.alerts, QStringList{u"boxnetauthenticate"_qs});
    EXPECT_TRUE(shell.isPopupOpen());

    chooseDestination(u"My Documents"_qs);
    chooseDestination(u"Box.net"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.opened.size() == 2; }, kWaitMs));
    EXPECT_NE(browser.opened.at(0), browser.opened.at(1)) << "a new client asks for a new ticket";
}

TEST_F(CloudExport, BrowsesTheFoldersAndUploadsTheExportIntoTheOneShown)
{
    ASSERT_TRUE(writeConfig(config.filePath(QStringLiteral("config.xml"))));
    signInBefore(CloudHopConstants::STR_APP_TYPE_BOXNET);
    chooseDestination(u"Box.net"_qs);
    // No wait is needed: the saved token is enough for the pane to count as signed in as soon as
    // the service is chosen.
    ASSERT_TRUE(pane()->isAuthenticated());
    ASSERT_TRUE(waitForListing());
    EXPECT_EQ(folderShown(), u"root"_qs);
    EXPECT_FALSE(authenticateButton()->isVisibleTo(pane()));
    EXPECT_FALSE(backButton()->isVisibleTo(pane()));

    auto* list = pane()->findChild<AppSkinList*>(QStringLiteral("lstFolders"));
    ASSERT_EQ(list->model()->rowCount(), 2);
    // Clicking the first row enters that folder, which starts a new listing to wait for.
    Q_EMIT list->clicked(list->model()->index(0, 0));
    ASSERT_TRUE(waitForListing());
    EXPECT_EQ(folderShown(), u"Mockups"_qs);
    EXPECT_TRUE(backButton()->isVisibleTo(pane()));
    // The label shows the folder's name while the path keeps identifiers: an empty one for the
    // root, then "1" for Mockups.
    EXPECT_EQ(pane()->folderPath(), (QStringList{QString(), u"1"_qs}));

    // The spy must exist before the export starts, or an early signal would go unrecorded.
    QSignalSpy finished(dialog, &PopupExport::exportFinished);
    dialog->exportDocument();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_TRUE(finished.first().at(0).toBool());
    EXPECT_EQ(
        shell.busyMessages, (QStringList{u"Exporting files for Box.net..."_qs, u"Uploading files to Box.net..."_qs}));
    EXPECT_EQ(shell.alerts, QStringList{u"exportboxsuccess"_qs});
    EXPECT_FALSE(shell.isPopupOpen());
    const QStringList stored = uploads();
    ASSERT_EQ(stored.size(), 1);
    // The record starts with the service, the folder identifier and the file name, so the "1"
    // proves that the upload went into the folder on show and not into the root.
    EXPECT_TRUE(stored.first().startsWith(u"boxNet 1 Shop.zip ")) << stored.first().toStdString();
}

} // namespace

#endif
