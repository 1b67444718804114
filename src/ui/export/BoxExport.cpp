/*
 * Walks a cloud client through sign-in, folder listing and upload, with the client's signals
 * moving the pane from one stage to the next. startSignIn makes the client, loginComplete asks for
 * the top folder, and listingLoaded fills the list; after that rowPicked and back move along
 * arrFolderPath, whose last entry is the folder requested last and the target of an upload. The
 * listing and upload signals are connected just before a request and dropped when its answer
 * arrives. removeDropBox brings the pane back to idle from whichever stage it is in.
 */
#include "ui/export/BoxExport.h"

#include "base/Constants.h"
#include "base/XmlNode.h"
#include "cloudhop/CloudHop.h"
#include "cloudhop/CloudHopConstants.h"
#include "cloudhop/CloudSettings.h"
#include "components/AppSkin.h"
#include "components/AppSkinList.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "storage/ManageConstants.h"
#include "ui/dialogs/DialogList.h"
#include "ui/ShellCommands.h"

#include <QLabel>
#include <QPainter>

BoxExport::BoxExport(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("boxExport"));
    lblSaveTo = BWDisplayUtils::createLabel(tr("Save to:"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblSaveTo->setParent(this);
    lblFolder = BWDisplayUtils::createLabel({}, BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblFolder->setParent(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    // The folder name comes from the remote listing; by default QLabel would render a name that
    // looks like HTML as rich text.
    lblFolder->setTextFormat(Qt::PlainText);
    lblLoading = BWDisplayUtils::createLabel(tr("Loading..."), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblLoading->setParent(this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->hide();

    btnBack = BWDisplayUtils::createCustomPanelButton(tr("Back"), 0, 0);
    btnBack->setParent(this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->hide();
    lstFolders = DialogList::create(this);
    lstFolders->setObjectName(QStringLiteral("lstFolders"));
    lstFolders->setAccessibleName(tr("Folders"));
    btnAuthenticate = BWDisplayUtils::createCustomPanelButton(tr("Authenticate"), 0, 0, true);
    btnAuthenticate->setParent(this);
    btnAuthenticate->setObjectName(QStringLiteral("btnAuthenticate"));
    btnAuthenticate->hide();

    connect(btnBack, &QAbstractButton::clicked, this, &BoxExport::back);
    connect(btnAuthenticate, &QAbstractButton::clicked, this, &BoxExport::startSignIn);
    connect(
        lstFolders, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { rowPicked(index.row()); });
}

BoxExport::~BoxExport()
{
    // This body runs before QWidget deletes the child widgets, so the reset can still touch them.
    removeDropBox();
}

QString BoxExport::serviceCodeOf(const QString& destination)
{
    if (destination == QLatin1String(Constants::EXPORT_TO_BOXNET))
        return CloudHopConstants::STR_APP_TYPE_BOXNET;
    if (destination == QLatin1String(Constants::EXPORT_TO_DROPBOX))
        return CloudHopConstants::STR_APP_TYPE_DROPBOX;
    return {};
}

bool BoxExport::isSetUp() const
{
    return CloudSettings::fromConfig().isSetUp(serviceCodeOf(strExportTo));
}

void BoxExport::setExportTo(const QString& destination)
{
    strExportTo = destination;
    boolAuthenticated = false;
    // Other destinations only have their name stored: a client from an earlier one stays until
    // removeDropBox is called, which PopupExport does first.
    if (!serviceCodeOf(destination).isEmpty())
        startSignIn();
}

void BoxExport::startSignIn()
{
    // The reset hides the Authenticate button, so it has to come before the button is shown. It
    // leaves arrFolderPath as it was, which is why the path is emptied separately.
    removeDropBox();
    arrFolderPath.clear();
    setLoading(false);
    btnAuthenticate->show();
    lblFolder->clear();
    strCurrentFolder.clear();
    const CloudSettings settings = CloudSettings::fromConfig();
    const QString code = serviceCodeOf(strExportTo);
    if (!settings.isSetUp(code)) {
        // Keys and hosts are settings of the installation; without them the service is never called.
        ShellCommands::instance().showUserAlert(
            tr("Export"), tr("%1 is not set up in this installation.").arg(strExportTo));
        return;
    }
    // A child of the pane, so that its requests count as the window's work under way.
    client = std::make_unique<CloudHop>(code, settings, this);
    // Connected before init, so that a client answering during that call is heard. The button is
    // shown earlier for the same reason: loginComplete hides it on success, and showing it
    // afterwards would undo that.
    connect(client.get(), &CloudHop::loginComplete, this, &BoxExport::loginComplete);
    client->init(settings.boxNetKey, settings.dropBoxKey, settings.dropBoxSecret);
}

void BoxExport::loginComplete(const QString& result)
{
    if (result != ManageConstants::STR_SUCCESS) {
        // Keep listening: the user may authorise in the browser and return again.
        boolAuthenticated = false;
        btnAuthenticate->show();
        showAuthenticateNotice();
        return;
    }
    boolAuthenticated = true;
    // A second report of success would append another top entry to arrFolderPath.
    disconnect(client.get(), &CloudHop::loginComplete, this, &BoxExport::loginComplete);
    btnAuthenticate->hide();
    listFolder({}, true);
}

void BoxExport::showAuthenticateNotice()
{
    ShellCommands::instance().showUserAlert(AlertKeys::BOXNET_AUTHENTICATE,
        UserAlertsController::instance().getAlertMessage(AlertKeys::BOXNET_AUTHENTICATE) + strExportTo);
}

void BoxExport::setLoading(bool loading)
{
    lblLoading->setVisible(loading);
    lblFolder->setVisible(!loading);
}

void BoxExport::listFolder(const QString& id, bool enter)
{
    if (!client)
        return;
    setLoading(true);
    // Going back passes false, since the folder to list is already the last entry.
    if (enter)
        arrFolderPath.append(id);
    // UniqueConnection keeps two requests made before an answer from running listingLoaded twice
    // for one reply.
    connect(client.get(), &CloudHop::documentListLoaded, this, &BoxExport::listingLoaded, Qt::UniqueConnection);
    client->getBoxFolderDetails(id);
}

void BoxExport::listingLoaded(const XmlNode& listing)
{
    disconnect(client.get(), &CloudHop::documentListLoaded, this, &BoxExport::listingLoaded);
    QStringList names;
    // Filled in step with `names`, so a row number in the list is also the index of its folder id.
    arrRowIds.clear();
    strCurrentFolder.clear();
    // A null listing leaves no rows and no folder name, yet Back is still offered below the top,
    // so the user can leave that folder.
    if (listing) {
        const QString name = listing.attribute(u"name");
        strCurrentFolder = name.isEmpty() ? QStringLiteral("root") : name;
        for (const XmlNode& folder : listing.elements(u"folder")) {
            names.append(folder.attribute(u"name"));
            arrRowIds.append(folder.attribute(u"id"));
        }
    }
    DialogList::setRows(lstFolders, names);
    DialogList::select(lstFolders, -1);
    lblFolder->setText(strCurrentFolder);
    // The top folder is itself an entry, so a path of one has nowhere to go back to.
    btnBack->setVisible(arrFolderPath.size() > 1);
    btnBack->setEnabled(true);
    setLoading(false);
}

void BoxExport::rowPicked(int row)
{
    if (row < 0 || row >= arrRowIds.size())
        return;
    lblFolder->clear();
    strCurrentFolder.clear();
    listFolder(arrRowIds.at(row), true);
}

void BoxExport::back()
{
    if (arrFolderPath.size() <= 1)
        return;
    lblFolder->clear();
    strCurrentFolder.clear();
    // Stays off until listingLoaded turns it on again, so quick repeated clicks cannot strip
    // several entries for one listing. With a path of top, A, B, one click leaves top, A and lists
    // A.
    btnBack->setEnabled(false);
    arrFolderPath.removeLast();
    listFolder(arrFolderPath.last(), false);
}

void BoxExport::uploadFilesToBox(const QList<ExportedFile>& files)
{
    // Without a signed-in client, a folder or files the upload ends at once:
    // boxExportComplete(false) goes out before this method returns, so a caller has to be
    // connected beforehand.
    if (!client || !boolAuthenticated || arrFolderPath.isEmpty() || files.isEmpty()) {
        removeDropBox();
        ShellCommands::instance().showUserAlert(AlertKeys::EXPORT_FAILURE, {});
        Q_EMIT boxExportComplete(false);
        return;
    }
    // Kept in a member because the upload starts in the callback, which reads the files and the
    // target folder when it runs.
    arrPendingFiles = files;
    ShellCommands::instance().showProgressBar(tr("Uploading files to %1...").arg(strExportTo), [self = QPointer(this)] {
        if (!self || !self->client)
            return;
        connect(self->client.get(), &CloudHop::uploadComplete, self, &BoxExport::uploadComplete, Qt::UniqueConnection);
        self->client->initByteArrayUpload(self->arrPendingFiles, self->arrFolderPath.last());
    });
}

void BoxExport::uploadComplete(const QString& result)
{
    disconnect(client.get(), &CloudHop::uploadComplete, this, &BoxExport::uploadComplete);
    arrPendingFiles.clear();
    ShellCommands::instance().hideProgressBar();
    const bool success = result == ManageConstants::STR_SUCCESS;
    if (success)
        ShellCommands::instance().showUserAlert(AlertKeys::EXPORT_BOX_SUCCESS,
            UserAlertsController::instance().getAlertMessage(AlertKeys::EXPORT_BOX_SUCCESS) + strExportTo);
    else
        ShellCommands::instance().showUserAlert(AlertKeys::EXPORT_FAILURE, {});
    // Emitted last, because PopupExport reacts by tearing the pane down, client included.
    Q_EMIT boxExportComplete(success);
}

void BoxExport::removeDropBox()
{
    boolAuthenticated = false;
    if (client) {
        client->disconnect(this);
        client->clear();
        client.reset();
    }
    lblLoading->hide();
    lblFolder->show();
    btnBack->hide();
    btnAuthenticate->hide();
    DialogList::setRows(lstFolders, {});
    arrRowIds.clear();
    lblFolder->clear();
    strCurrentFolder.clear();
}

void BoxExport::removeAllItems()
{
    // Meant for the end of the pane: the constructor's connections are cut and not made again, so
    // its buttons and list no longer respond.
    removeDropBox();
    btnBack->disconnect(this);
    btnAuthenticate->disconnect(this);
    lstFolders->disconnect(this);
}

void BoxExport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int gap = int(AppSkin::units(10));
    const int saveWidth = lblSaveTo->fontMetrics().horizontalAdvance(lblSaveTo->text()) + int(AppSkin::units(6));
    const int backWidth = int(AppSkin::units(70));
    lblSaveTo->setGeometry(0, 0, saveWidth, row);
    // Held at zero for narrow panes. With a width of 300, a caption of 50, a button of 70 and a
    // gap of 10, the folder name gets 170.
    const QRect folderRect(saveWidth, 0, std::max(0, width() - saveWidth - backWidth - gap), row);
    lblFolder->setGeometry(folderRect);
    lblLoading->setGeometry(folderRect);
    btnBack->setGeometry(width() - backWidth, 0, backWidth, row);
    const QRect listRect(0, row + gap, width(), std::max(0, height() - row - gap));
    lstFolders->setGeometry(listRect);
    const int authWidth = int(AppSkin::units(130));
    // Lies over the middle of the list; having become a child of the pane after the list, it is
    // stacked above it.
    btnAuthenticate->setGeometry(
        listRect.center().x() - authWidth / 2, listRect.center().y() - row / 2, authWidth, row);
}
