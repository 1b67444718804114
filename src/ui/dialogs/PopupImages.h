#pragma once

#include "components/CustomPanel.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTimer>

#include <optional>

class CustomDropDown;
class CustomPanelButton;
class DeviceCamera;
class GalleryChooser;
class ImageAssetThumbnailHolder;
class PhotoSearch;
class QLabel;
class QLineEdit;

/// "Search for photos": how a picture enters the document. It comes from the pictures the document holds
/// ("Images") or from the device ("File": a still from the camera, or a picture of the gallery). The chosen
/// picture is stored in the document's image store, listed in the manifest and applied through one undoable
/// operation: to the control named by `strTargetName`, or, without a name, as the background picture of the
/// screens in `arrTargetsID`. Every opening starts on "File". With the online switch on when the dialog is
/// made, a photo search ("Flickr") is a third source; its thumbnails arrive later, and those of an earlier
/// search or source are dropped.
class PopupImages final : public CustomPanel {
    Q_OBJECT

public:
    static constexpr int INDEX_IMAGES = 0;
    static constexpr int INDEX_FILE = 1;
    static constexpr int INDEX_FLICKR = 2;
    /// A device picture above 1023 KiB is refused.
    static constexpr qint64 kMaxKiloBytes = 1023;
    static constexpr int kSizeErrorMs = 2000;

    explicit PopupImages(QWidget* parent = nullptr);
    ~PopupImages() override;

    /// The control that receives the picture; empty for the screen background.
    QString strTargetName;
    /// The screens whose background takes the picture when there is no control.
    QStringList arrTargetsID;

    int type() const { return intType; }
    /// Switches the source, by its index in `INDEX_IMAGES`, `INDEX_FILE` and, when offered, `INDEX_FLICKR`.
    void setType(int index);

    /// A picture from the device arrives: refused over the size limit, otherwise shown and held.
    void acceptFile(const QByteArray& bytes);
    const QImage& previewPicture() const { return preview; }
    bool isSizeErrorShown() const;

    CustomDropDown* sourceDropDown() const { return ddlSource; }
    ImageAssetThumbnailHolder* grid() const { return uiGrid; }
    GalleryChooser* gallery() const { return uiGallery; }
    CustomPanelButton* insertButton() const { return btnInsert; }
    CustomPanelButton* cameraButton() const { return btnCamera; }
    QLineEdit* searchField() const { return txtSearch; }
    CustomDropDown* searchKindDropDown() const { return ddlSearchKind; }
    bool isLoadingShown() const;

    /// Runs the photo search as Enter in the search field and "Search" do.
    void searchPhotos();

    void closePopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillDocumentPictures();
    void openGallery();
    void galleryPicked(const QString& path);
    void takePicture();
    void updateInsertButton();
    void insert();
    void applyPicture(const QImage& pixels, const QString& path, bool external);
    void stopListening();
    PhotoSearch& photoSearch();
    void showPhotos(const QList<QUrl>& thumbnails, const QList<QUrl>& pictures);
    void insertPhoto();

    int intType = INDEX_FILE;
    std::optional<QByteArray> fileBytes;
    QImage preview;

    CustomDropDown* ddlSource = nullptr;
    CustomPanelButton* btnGallery = nullptr;
    CustomPanelButton* btnCamera = nullptr;
    ImageAssetThumbnailHolder* uiGrid = nullptr;
    QWidget* uiPreview = nullptr;
    GalleryChooser* uiGallery = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblSizeError = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    CustomPanelButton* btnInsert = nullptr;
    QLineEdit* txtSearch = nullptr;
    CustomDropDown* ddlSearchKind = nullptr;
    CustomPanelButton* btnSearch = nullptr;
    QLabel* lblLoading = nullptr;
    PhotoSearch* uiPhotoSearch = nullptr;
    bool boolFlickrOffered = false;
    bool boolFetching = false;
    QTimer errorTimer;
    DeviceCamera* camera = nullptr;
};
