#pragma once

#include "export/WFExport.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class AppSkinList;
class CloudHop;
class CustomPanelButton;
class QLabel;
class XmlNode;

/// The cloud pane of the export dialog: signs in to Box.net or Dropbox through a cloud client, lets the user
/// browse the remote folders and uploads the exported files into the folder being browsed. A change of
/// destination or a new sign-in always starts with a new client; a reset stops listening before the client
/// is dropped, so late replies of a dropped client are never heard.
class BoxExport final : public QWidget {
    Q_OBJECT

public:
    explicit BoxExport(QWidget* parent = nullptr);
    ~BoxExport() override;

    QString exportTo() const { return strExportTo; }
    /// Serves that destination; a cloud destination starts its sign-in at once.
    void setExportTo(const QString& destination);
    bool isAuthenticated() const { return boolAuthenticated; }
    /// Whether the keys and hosts of the served service are set in the configuration.
    bool isSetUp() const;
    QString currentFolder() const { return strCurrentFolder; }
    QStringList folderPath() const { return arrFolderPath; }

    /// Uploads into the folder being browsed behind the busy overlay; ends with `boxExportComplete`.
    void uploadFilesToBox(const QList<ExportedFile>& files);
    /// Not signed in, no client, nothing shown.
    void removeDropBox();
    void removeAllItems();

    /// The service code of a cloud destination ("Box.net", "Dropbox"), or empty for any other.
    static QString serviceCodeOf(const QString& destination);

Q_SIGNALS:
    /// The upload ended and its notification has been asked for.
    void boxExportComplete(bool success);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startSignIn();
    void loginComplete(const QString& result);
    void listFolder(const QString& id, bool enter);
    void listingLoaded(const XmlNode& listing);
    void rowPicked(int row);
    void back();
    void uploadComplete(const QString& result);
    void showAuthenticateNotice();
    void setLoading(bool loading);

    QLabel* lblSaveTo = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblLoading = nullptr;
    CustomPanelButton* btnBack = nullptr;
    CustomPanelButton* btnAuthenticate = nullptr;
    AppSkinList* lstFolders = nullptr;
    std::unique_ptr<CloudHop> client;
    QString strExportTo;
    bool boolAuthenticated = false;
    QStringList arrFolderPath;
    QStringList arrRowIds;
    QString strCurrentFolder;
    QList<ExportedFile> arrPendingFiles;
};
