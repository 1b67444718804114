/*
 * Offers three picture sources over one shared area of the dialog: setType() shows the controls of
 * the current source and hides the rest. Gallery files and camera stills both pass through
 * acceptFile(), which fills preview and fileBytes; the other two sources fill the grid with
 * thumbnails whose data is a document path or a photo's address. insert() reads the current source
 * and ends, for photos after a further download, in applyPicture(), which stores the picture, runs
 * the operation and emits closed(). updateInsertButton() must run after a change to the preview,
 * the selection or the fetching state, because insert() relies on the button being enabled.
 * stopListening() cuts the connections on the way out.
 */
#include "ui/dialogs/PopupImages.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/ManageModel.h"
#include "cloudhop/CloudSettings.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/ImageOperations.h"
#include "operations/StyleOperations.h"
#include "platform/DeviceCamera.h"
#include "platform/DeviceGallery.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/GalleryChooser.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"
#include "ui/dialogs/PhotoSearch.h"
#include "ui/ShellCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// The value carries no alpha: QColor::fromRgb() makes an opaque colour of it, and the translucency
// is handed to the grid separately as kGridAlpha.
constexpr QRgb kGridColor = 0x27282B;
constexpr qreal kGridAlpha = 0.6;
constexpr int kDocumentThumb = 100;
constexpr int kPhotoThumb = 70;
// The position of "Search by tags" in the list given to ddlSearchKind. searchPhotos() takes any
// other index as a search by id, so the order of that list and this value belong together.
constexpr int kSearchByTags = 0;

/// The picture from the device, fitted into the grid's place with its proportions kept.
class FilePreview final : public QWidget {
public:
    explicit FilePreview(const QImage& picture, QWidget* parent)
        : QWidget(parent)
        , picture(picture)
    {
        setObjectName(QStringLiteral("uiFilePreview"));
        // The preview lies over the grid in the same rectangle and has nothing to click, so mouse
        // events pass through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 400 x 200 picture in a 300 x 300 widget becomes 300 x 150 and is drawn from y = (300 -
        // 150) / 2 = 75, so the free space is split evenly above and below. A picture smaller than
        // the widget is enlarged in the same way.
        const QSizeF shown = QSizeF(picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), picture);
    }

private:
    // A reference to the dialog's preview member, not a copy. acceptFile() therefore just assigns
    // a new picture there and asks for a repaint, and the member has to exist whenever this widget
    // paints.
    const QImage& picture;
};

} // namespace

// Creates the widgets of all sources up front, connects them and finishes with setType(), which
// needs every one of them to exist. The photo search client is the exception: photoSearch() makes
// it on first use.
PopupImages::PopupImages(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupImages"));
    setTitle(tr("Search for photos"));
    setResizeable(true);
    setMinResizeWidth(DialogParts::scaled(537));
    setMinResizeHeight(DialogParts::scaled(312));

    ddlSource = new CustomDropDown(this);
    ddlSource->setObjectName(QStringLiteral("ddlSource"));
    ddlSource->setAccessibleName(tr("Picture source"));
    ddlSource->button()->setObjectName(QStringLiteral("btnSource"));
    ddlSource->button()->setAccessibleName(tr("Picture source"));
    // The photo search is offered by the online switch as it stands when the dialog is made.
    boolFlickrOffered = ManageModel::instance().isWebPlanEnabled;
    // The order must match INDEX_IMAGES, INDEX_FILE and INDEX_FLICKR, because the selected row is
    // passed to setType() unchanged. The optional source comes last so that leaving it out does
    // not shift the other two.
    QVariantList sources{tr("Images"), tr("File")};
    if (boolFlickrOffered)
        sources.append(tr("Flickr"));
    ddlSource->setDataProvider(sources);
    ddlSource->setRowCount(int(sources.size()));

    txtSearch = BWDisplayUtils::createTextInput(0, 0);
    txtSearch->setParent(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setAccessibleName(tr("Search text"));
    // A dark field of the dialog's own shape: rounded like its buttons, the text clear of the border.
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: #3A3B3F; border: 1px solid #6A6B70; "
                                            "border-radius: %1px; padding: 0 %2px; }")
                                 .arg(DialogParts::scaled(4))
                                 .arg(DialogParts::scaled(6)));
    ddlSearchKind = new CustomDropDown(this);
    ddlSearchKind->setObjectName(QStringLiteral("ddlSearchKind"));
    ddlSearchKind->setAccessibleName(tr("Search kind"));
    ddlSearchKind->setDataProvider({tr("Search by tags"), tr("Search by id")});
    ddlSearchKind->setRowCount(2);
    ddlSearchKind->setSelectedIndex(kSearchByTags);
    btnSearch = DialogParts::button(this, tr("Search"), "btnSearch");
    lblLoading = BWDisplayUtils::createLabel(tr("Loading..."), QStringLiteral("font20"), 0, 0);
    lblLoading->setParent(this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblLoading->setAlignment(Qt::AlignCenter);
    lblLoading->hide();

    btnGallery = DialogParts::button(this, tr("Camera Gallery"), "btnCameraGallery");
    btnCamera = DialogParts::button(this, tr("Camera"), "btnCamera");
    btnCamera->setEnabled(DeviceCamera::isAvailable());

    uiGrid = new ImageAssetThumbnailHolder(this);
    uiGrid->setObjectName(QStringLiteral("uiImageGrid"));
    uiGrid->setContainerStyles({.backgroundColor = QColor::fromRgb(kGridColor),
        .backgroundAlpha = kGridAlpha,
        .horizontalScrollPolicy = Qt::ScrollBarAlwaysOff,
        .verticalScrollPolicy = Qt::ScrollBarAlwaysOff});
    // The preview and the gallery chooser are created after the grid and given the same rectangle
    // in resizeEvent(). Siblings created later are stacked higher, so they cover the grid while
    // they are visible.
    uiPreview = new FilePreview(preview, this);
    uiPreview->hide();
    uiGallery = new GalleryChooser(this);
    uiGallery->hide();

    lblNote = BWDisplayUtils::createLabel(
        tr("NOTE:  Image size should not exceed a limit of 1MB"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblNote->setParent(this);
    lblSizeError
        = BWDisplayUtils::createLabel(tr("Image size exceeded 1MB limit"), QStringLiteral("titleContent"), 0, 0);
    lblSizeError->setParent(this);
    lblSizeError->setObjectName(QStringLiteral("lblSizeError"));
    lblSizeError->setStyleSheet(QStringLiteral("color: #FF0000; background: transparent;"));
    lblSizeError->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSizeError->hide();
    // Being single-shot, the timer hides the message once. Starting it again for another oversized
    // file restarts the full kSizeErrorMs, so the second message is not cut short by the first.
    errorTimer.setSingleShot(true);
    errorTimer.setInterval(kSizeErrorMs);
    connect(&errorTimer, &QTimer::timeout, lblSizeError, &QWidget::hide);

    btnCancel = DialogParts::button(this, tr("Cancel"), "btnCancel");
    btnInsert = DialogParts::button(this, tr("Insert selected image"), "btnInsertImage", true);
    setDefaultButton(btnInsert);

    camera = new DeviceCamera(this);
    // A still is encoded to bytes first so that it takes the same way as a gallery file, including
    // the size limit, and leaves encoded bytes for the image store.
    connect(camera, &DeviceCamera::captured, this,
        [this](const QImage& picture) { acceptFile(BWDisplayUtils::encodeBitmap(picture)); });
    connect(ddlSource, &CustomDropDown::customDropDownSelected, this, [this] { setType(ddlSource->selectedIndex()); });
    connect(btnGallery, &QAbstractButton::clicked, this, &PopupImages::openGallery);
    connect(btnCamera, &QAbstractButton::clicked, this, &PopupImages::takePicture);
    connect(uiGallery, &GalleryChooser::picked, this, &PopupImages::galleryPicked);
    // The receiver here is the chooser itself, so this connection is untouched by the
    // disconnect(this) calls that detach the dialog.
    connect(uiGallery, &GalleryChooser::dismissed, uiGallery, &QWidget::hide);
    connect(uiGrid, &ImageAssetThumbnailHolder::listItemToggled, this, &PopupImages::updateInsertButton);
    connect(btnInsert, &QAbstractButton::clicked, this, &PopupImages::insert);
    connect(btnSearch, &QAbstractButton::clicked, this, &PopupImages::searchPhotos);
    connect(txtSearch, &QLineEdit::returnPressed, this, &PopupImages::searchPhotos);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        stopListening();
        Q_EMIT closed();
    });
    // Comes after the connections and the creation of all widgets, since it sets the visibility of
    // nearly all of them and the state of the insert button.
    setType(INDEX_FILE);
}

PopupImages::~PopupImages() = default;

// Makes the dialog match one source. An index that is out of range, or the photo search when it
// was not offered, returns before anything changes. A preview taken earlier is kept through a
// switch and shown again on return to "File".
void PopupImages::setType(int index)
{
    if (index != INDEX_IMAGES && index != INDEX_FILE && !(index == INDEX_FLICKR && boolFlickrOffered))
        return;
    // Being offline brings up an alert but does not stop the switch; the search controls still
    // appear.
    if (index == INDEX_FLICKR && !ManageModel::instance().isNetStatus)
        ShellCommands::instance().showUserAlert(AlertKeys::NO_INTERNET_CONNECTION, {});
    intType = index;
    ddlSource->setSelectedIndex(index);
    uiGrid->removeAllItems();
    // Thumbnails of an earlier search must not join the grid of another source.
    if (uiPhotoSearch)
        uiPhotoSearch->newGeneration();
    lblLoading->hide();
    // A photo download may have been under way for the source being left. Without this reset the
    // insert button would stay disabled and keep its "Loading..." text.
    boolFetching = false;
    const bool file = index == INDEX_FILE;
    const bool flickr = index == INDEX_FLICKR;
    btnGallery->setVisible(file);
    btnCamera->setVisible(file);
    txtSearch->setVisible(flickr);
    ddlSearchKind->setVisible(flickr);
    btnSearch->setVisible(flickr);
    uiPreview->setVisible(file && !preview.isNull());
    // Leaving "File" ends both device inputs, so that an open gallery does not cover the grid and
    // a pending camera request does not go on behind another source.
    if (!file) {
        uiGallery->close();
        uiGallery->hide();
        camera->cancel();
    }
    if (index == INDEX_IMAGES)
        fillDocumentPictures();
    updateInsertButton();
}

// Refills the grid from the document's image store. Each thumbnail carries its storage path as
// data, which insert() later hands to applyPicture() to refer to the same stored image.
void PopupImages::fillDocumentPictures()
{
    uiGrid->removeAllItems();
    uiGrid->setThumbSize(kDocumentThumb, kDocumentThumb);
    const QHash<QString, StoredImage>& store = WFControlModel::instance().arrAllImages;
    QStringList paths = store.keys();
    // QHash gives its keys in no defined order; sorting keeps the thumbnails in the same places
    // from one opening to the next.
    std::sort(paths.begin(), paths.end());
    for (const QString& path : std::as_const(paths))
        uiGrid->addThumbnail(store.value(path).bmpd, path);
    uiGrid->addEvents();
    updateInsertButton();
}

// Cancels a pending capture first, as takePicture() closes the gallery first, so that the two
// device inputs do not run side by side.
void PopupImages::openGallery()
{
    camera->cancel();
    uiGallery->show();
    uiGallery->raise();
    uiGallery->open();
}

void PopupImages::galleryPicked(const QString& path)
{
    uiGallery->close();
    uiGallery->hide();
    // An empty optional means that the file could not be read. acceptFile() is then not called,
    // and the picture held before stays in the preview.
    if (const std::optional<QByteArray> bytes = DeviceGallery::readAll(path))
        acceptFile(*bytes);
}

void PopupImages::takePicture()
{
    uiGallery->close();
    uiGallery->hide();
    camera->capture();
}

// Drops the former picture before looking at the new one, so a refused or undecodable file leaves
// nothing to insert. preview and fileBytes are set together: the first is drawn and measured, the
// second is the encoded form that goes into the store.
void PopupImages::acceptFile(const QByteArray& bytes)
{
    fileBytes.reset();
    preview = QImage();
    uiPreview->hide();
    // Dividing as double keeps the fraction. 1,047,552 bytes are exactly 1023 and pass, while
    // 1,047,553 are refused; whole-number division would let up to 1,048,575 through.
    if (double(bytes.size()) / 1024 > kMaxKiloBytes) {
        lblSizeError->show();
        errorTimer.start();
        Q_EMIT userAlert(AlertKeys::IMAGE_SIZE_EXCEED, {});
    } else if (QImage picture = QImage::fromData(bytes); !picture.isNull()) {
        preview = picture;
        fileBytes = bytes;
        // The method is public and may be called while another source is current. The picture is
        // then held but stays hidden until setType() returns to "File".
        uiPreview->setVisible(intType == INDEX_FILE);
        uiPreview->update();
    }
    updateInsertButton();
}

bool PopupImages::isSizeErrorShown() const
{
    // isVisibleTo() tells whether the label would be seen once the dialog is shown, so the answer
    // does not depend on the dialog being on screen.
    return lblSizeError->isVisibleTo(this);
}

// Creates the client on first use as a child of the dialog and connects it once. A search by tags
// is answered by photosArrived; a search by id first yields userArrived, whose handler asks for
// that user's public photos and so leads to photosArrived as well.
PhotoSearch& PopupImages::photoSearch()
{
    if (!uiPhotoSearch) {
        uiPhotoSearch = new PhotoSearch(CloudSettings::fromConfig(), this);
        connect(uiPhotoSearch, &PhotoSearch::photosArrived, this, [this](const QList<PhotoSearch::Photo>& photos) {
            if (photos.isEmpty()) {
                lblLoading->hide();
                ShellCommands::instance().showUserAlert(AlertKeys::IMAGE_FLICKR_NO_MATCH, {});
                updateInsertButton();
                return;
            }
            // A list that arrives after the user has moved to another source must not replace what
            // that source shows in the grid.
            if (intType != INDEX_FLICKR)
                return;
            QList<QUrl> thumbnails;
            QList<QUrl> pictures;
            for (const PhotoSearch::Photo& photo : photos) {
                thumbnails.append(photo.thumbnail());
                pictures.append(photo.picture());
            }
            showPhotos(thumbnails, pictures);
        });
        connect(uiPhotoSearch, &PhotoSearch::userArrived, this, [this](const std::optional<QString>& userId) {
            if (userId) {
                uiPhotoSearch->publicPhotos(*userId);
            } else {
                lblLoading->hide();
                ShellCommands::instance().showUserAlert(AlertKeys::IMAGE_FLICKR_USER_NOT_FOUND, {});
            }
            updateInsertButton();
        });
    }
    return *uiPhotoSearch;
}

bool PopupImages::isLoadingShown() const
{
    return lblLoading->isVisibleTo(this);
}

void PopupImages::searchPhotos()
{
    if (intType != INDEX_FLICKR)
        return;
    // Shown before the checks, so each early return below has to hide it again. After a started
    // search it stays until an answer or the first thumbnail arrives.
    lblLoading->show();
    lblLoading->raise();
    const QString text = txtSearch->text().trimmed();
    if (text.isEmpty()) {
        ShellCommands::instance().showUserAlert(AlertKeys::IMAGE_FLICKR_EMPTY, {});
        lblLoading->hide();
        return;
    }
    const CloudSettings settings = CloudSettings::fromConfig();
    if (!settings.isFlickrSetUp()) {
        // The key and hosts are settings of the installation; without them nothing is asked.
        lblLoading->hide();
        ShellCommands::instance().showUserAlert(
            tr("Notification"), tr("The photo search is not set up in this installation."));
        return;
    }
    PhotoSearch& client = photoSearch();
    // A new search makes the answers of the one before it stale.
    client.newGeneration();
    if (ddlSearchKind->selectedIndex() == kSearchByTags)
        client.search(text);
    else
        client.findUser(text);
}

// Both lists run in parallel: entry i of thumbnails is the small form of entry i of pictures.
// uiPhotoSearch is used directly because the call comes from a handler of that object, which
// therefore exists.
void PopupImages::showPhotos(const QList<QUrl>& thumbnails, const QList<QUrl>& pictures)
{
    uiGrid->setThumbSize(kPhotoThumb, kPhotoThumb);
    uiGrid->removeAllItems();
    lblLoading->show();
    lblLoading->raise();
    for (qsizetype i = 0; i < thumbnails.size(); ++i) {
        // The thumbnail carries the address of the full picture, not its own. insertPhoto() turns
        // this text back into a QUrl; the fully encoded form keeps special characters intact on
        // the way.
        const QString key = pictures.at(i).toString(QUrl::FullyEncoded);
        uiPhotoSearch->loadPicture(thumbnails.at(i), [this, key](const QImage& thumbnail) {
            // Thumbnails join the grid in the order they arrive, and the first answer already
            // removes the loading text, even if that one failed. A null image adds nothing, so its
            // photo cannot be chosen.
            lblLoading->hide();
            if (!thumbnail.isNull()) {
                uiGrid->addThumbnail(thumbnail, key);
                uiGrid->addEvents();
            }
            updateInsertButton();
        });
    }
    updateInsertButton();
}

// Fetches the full picture for the chosen thumbnail and applies it when it arrives. Until then
// boolFetching keeps the button disabled, which prevents a second download; on failure the dialog
// stays open and the button follows the selection again.
void PopupImages::insertPhoto()
{
    const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
    // A device file may have been accepted before the source was changed. Its bytes must not be
    // stored together with the pixels of this photo.
    fileBytes.reset();
    boolFetching = true;
    updateInsertButton();
    photoSearch().loadPicture(QUrl(chosen->data()), [this](const QImage& picture) {
        boolFetching = false;
        if (picture.isNull()) {
            updateInsertButton();
            return;
        }
        applyPicture(picture, QStringLiteral("Pictures/") + GUID::create() + QStringLiteral(".png"), true);
    });
}

void PopupImages::updateInsertButton()
{
    btnInsert->setText(boolFetching ? tr("Loading...") : tr("Insert selected image"));
    // Fetching outranks the other conditions, because the chosen thumbnail is still selected
    // during the download and would enable the button.
    if (boolFetching) {
        btnInsert->setEnabled(false);
        return;
    }
    bool ready = false;
    if (intType == INDEX_FILE) {
        ready = !preview.isNull();
    } else {
        const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
        ready = chosen && !chosen->data().isEmpty();
    }
    btnInsert->setEnabled(ready);
}

void PopupImages::insert()
{
    // The enabled state stands for the test that a preview is held or a thumbnail is chosen. The
    // branches below use the result of uiPropertyIcon() without a null check of their own.
    if (!btnInsert->isEnabled())
        return;
    if (intType == INDEX_IMAGES) {
        const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
        fileBytes.reset();
        applyPicture(chosen->bmpd(), chosen->data(), false);
        return;
    }
    if (intType == INDEX_FLICKR) {
        insertPhoto();
        return;
    }
    // The new GUID gives each insertion its own path, so inserting the same file twice makes two
    // stored images.
    applyPicture(preview, QStringLiteral("Pictures/") + GUID::create() + QStringLiteral(".png"), true);
}

// The common end of all sources. The picture is in the store and in the manifest before an
// operation refers to its path. A control name takes precedence over the list of screens; with
// neither, the picture is stored and the dialog closes without an operation.
void PopupImages::applyPicture(const QImage& pixels, const QString& path, bool external)
{
    WFControlModel& document = WFControlModel::instance();
    // A picture that the document already holds keeps its record, and with it its own bytes.
    if (external || !document.isImageStored(path))
        document.storeImage(path, pixels, fileBytes.value_or(QByteArray()));
    DataHelper::instance().addManifestEntry(
        QStringLiteral("image/jpeg"), path, external ? QStringLiteral("external") : QString());
    fileBytes.reset();
    stopListening();
    const int page = document.intCurrPageNum;
    if (!strTargetName.isEmpty()) {
        auto operation = std::make_shared<ImageChangeOperation>(page, QStringList{strTargetName},
            ImageChangeOperation::Change{.path = path, .rect = QRectF(0, 0, pixels.width(), pixels.height())});
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    } else if (!arrTargetsID.isEmpty()) {
        auto operation = std::make_shared<StyleChangeOperation>(page, arrTargetsID,
            QList<PropertyChangeRecord>{{.prop = QStringLiteral("imagePath"), .value = path, .type = QString()}},
            QStringLiteral("style"));
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
    Q_EMIT closed();
}

// Detaches the dialog from its inputs. Cancel, applyPicture() and closePopup() each call it, so it
// may run twice in one closing; repeating a disconnect has no effect. Nothing connects these
// signals again, so afterwards the dialog no longer responds to them.
void PopupImages::stopListening()
{
    btnInsert->disconnect(this);
    btnCancel->disconnect(this);
    btnGallery->disconnect(this);
    btnCamera->disconnect(this);
    ddlSource->disconnect(this);
    uiGrid->disconnect(this);
    uiGrid->removeEvents();
    camera->disconnect(this);
    camera->cancel();
    btnSearch->disconnect(this);
    txtSearch->disconnect(this);
    if (uiPhotoSearch) {
        uiPhotoSearch->disconnect(this);
        // Downloads answer through a callback and not through a signal, so disconnecting does not
        // reach them; the new generation makes them stale.
        uiPhotoSearch->newGeneration();
    }
}

void PopupImages::closePopup()
{
    stopListening();
    errorTimer.stop();
    lblSizeError->hide();
    uiGallery->disconnect(this);
    uiGallery->removeAllItems();
    uiGrid->removeAllItems();
    CustomPanel::closePopup();
}

void PopupImages::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int top = content.top();
    ddlSource->setGeometry(content.left(), top, DialogParts::scaled(80), row);
    // QRect::right() is the last column inside the rectangle: at left 0 and width 80 it is 79. The
    // + 1 gives the true edge before the gap is added.
    btnGallery->setGeometry(ddlSource->geometry().right() + 1 + gap(), top, DialogParts::scaled(100), row);
    btnCamera->setGeometry(btnGallery->geometry().right() + 1 + gap(), top, DialogParts::scaled(60), row);
    // Starts at the same place as btnGallery. setType() shows the device buttons or the search
    // controls, so the two groups share the row.
    txtSearch->setGeometry(ddlSource->geometry().right() + 1 + gap(), top, DialogParts::scaled(180), row);
    // Wide enough for "Search by tags" beside its arrow.
    const int kindWidth = std::max(DialogParts::scaled(120), ddlSearchKind->sizeHint().width());
    ddlSearchKind->setGeometry(txtSearch->geometry().right() + 1 + gap(), top, kindWidth, row);
    btnSearch->setGeometry(ddlSearchKind->geometry().right() + 1 + gap(), top, DialogParts::scaled(60), row);

    const int gridTop = top + row + gap();
    // Reserves the button row, the gap above it and the bottom padding. The buttons start at
    // gridBottom + gap() and so end exactly paddingBottom() above the lower edge.
    const int gridBottom = height() - (gap() + row + paddingBottom());
    const QRect grid(content.left(), gridTop, content.width(), gridBottom - gridTop);
    uiGrid->setGeometry(grid);
    uiPreview->setGeometry(grid);
    uiGallery->setGeometry(grid);
    lblLoading->setGeometry(
        grid.left(), grid.center().y() - DialogParts::scaled(25) / 2, grid.width(), DialogParts::scaled(25));

    const int insertWidth = DialogParts::scaled(145);
    const int cancelWidth = DialogParts::scaled(65);
    btnInsert->setGeometry(grid.right() + 1 - insertWidth, gridBottom + gap(), insertWidth, row);
    btnCancel->setGeometry(btnInsert->x() - gap() - cancelWidth, btnInsert->y(), cancelWidth, row);
    lblNote->setGeometry(content.left(), btnInsert->y() + gap(), btnCancel->x() - Constants::INT_PAD_5 - content.left(),
        DialogParts::scaled(20));
    const int errorWidth = DialogParts::scaled(205);
    lblSizeError->setGeometry(
        content.right() + 1 - errorWidth, top + DialogParts::scaled(5), errorWidth, DialogParts::scaled(20));
    DialogParts::fitText(lblSizeError, AppSkin::textStyleFont(QStringLiteral("titleContent")).pixelSize());
}
