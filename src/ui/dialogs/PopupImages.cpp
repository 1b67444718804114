#include "ui/dialogs/PopupImages.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/ImageOperations.h"
#include "operations/StyleOperations.h"
#include "platform/DeviceCamera.h"
#include "platform/DeviceGallery.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/GalleryChooser.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb kGridColor = 0x27282B;
constexpr qreal kGridAlpha = 0.6;
constexpr int kDocumentThumb = 100;

/// The picture from the device, fitted into the grid's place with its proportions kept.
class FilePreview final : public QWidget {
public:
    explicit FilePreview(const QImage& picture, QWidget* parent)
        : QWidget(parent)
        , picture(picture)
    {
        setObjectName(QStringLiteral("uiFilePreview"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF shown = QSizeF(picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), picture);
    }

private:
    const QImage& picture;
};

} // namespace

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
    ddlSource->setDataProvider({tr("Images"), tr("File")});
    ddlSource->setRowCount(2);

    btnGallery = DialogParts::button(this, tr("Camera Gallery"), "btnCameraGallery");
    btnCamera = DialogParts::button(this, tr("Camera"), "btnCamera");
    btnCamera->setEnabled(DeviceCamera::isAvailable());

    uiGrid = new ImageAssetThumbnailHolder(this);
    uiGrid->setObjectName(QStringLiteral("uiImageGrid"));
    uiGrid->setContainerStyles({.backgroundColor = QColor::fromRgb(kGridColor),
        .backgroundAlpha = kGridAlpha,
        .horizontalScrollPolicy = Qt::ScrollBarAlwaysOff,
        .verticalScrollPolicy = Qt::ScrollBarAlwaysOff});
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
    errorTimer.setSingleShot(true);
    errorTimer.setInterval(kSizeErrorMs);
    connect(&errorTimer, &QTimer::timeout, lblSizeError, &QWidget::hide);

    btnCancel = DialogParts::button(this, tr("Cancel"), "btnCancel");
    btnInsert = DialogParts::button(this, tr("Insert selected image"), "btnInsertImage", true);
    setDefaultButton(btnInsert);

    camera = new DeviceCamera(this);
    connect(camera, &DeviceCamera::captured, this,
        [this](const QImage& picture) { acceptFile(BWDisplayUtils::encodeBitmap(picture)); });
    connect(ddlSource, &CustomDropDown::customDropDownSelected, this, [this] { setType(ddlSource->selectedIndex()); });
    connect(btnGallery, &QAbstractButton::clicked, this, &PopupImages::openGallery);
    connect(btnCamera, &QAbstractButton::clicked, this, &PopupImages::takePicture);
    connect(uiGallery, &GalleryChooser::picked, this, &PopupImages::galleryPicked);
    connect(uiGallery, &GalleryChooser::dismissed, uiGallery, &QWidget::hide);
    connect(uiGrid, &ImageAssetThumbnailHolder::listItemToggled, this, &PopupImages::updateInsertButton);
    connect(btnInsert, &QAbstractButton::clicked, this, &PopupImages::insert);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        stopListening();
        Q_EMIT closed();
    });
    setType(INDEX_FILE);
}

PopupImages::~PopupImages() = default;

void PopupImages::setType(int index)
{
    if (index != INDEX_IMAGES && index != INDEX_FILE)
        return;
    intType = index;
    ddlSource->setSelectedIndex(index);
    uiGrid->removeAllItems();
    const bool file = index == INDEX_FILE;
    btnGallery->setVisible(file);
    btnCamera->setVisible(file);
    uiPreview->setVisible(file && !preview.isNull());
    if (!file) {
        uiGallery->close();
        uiGallery->hide();
        camera->cancel();
        fillDocumentPictures();
    }
    updateInsertButton();
}

void PopupImages::fillDocumentPictures()
{
    uiGrid->removeAllItems();
    uiGrid->setThumbSize(kDocumentThumb, kDocumentThumb);
    const QHash<QString, StoredImage>& store = WFControlModel::instance().arrAllImages;
    QStringList paths = store.keys();
    std::sort(paths.begin(), paths.end());
    for (const QString& path : std::as_const(paths))
        uiGrid->addThumbnail(store.value(path).bmpd, path);
    uiGrid->addEvents();
    updateInsertButton();
}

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
    if (const std::optional<QByteArray> bytes = DeviceGallery::readAll(path))
        acceptFile(*bytes);
}

void PopupImages::takePicture()
{
    uiGallery->close();
    uiGallery->hide();
    camera->capture();
}

void PopupImages::acceptFile(const QByteArray& bytes)
{
    fileBytes.reset();
    preview = QImage();
    uiPreview->hide();
    if (double(bytes.size()) / 1024 > kMaxKiloBytes) {
        lblSizeError->show();
        errorTimer.start();
        Q_EMIT userAlert(QStringLiteral("imagesizeexceed"), {});
    } else if (QImage picture = QImage::fromData(bytes); !picture.isNull()) {
        preview = picture;
        fileBytes = bytes;
        uiPreview->setVisible(intType == INDEX_FILE);
        uiPreview->update();
    }
    updateInsertButton();
}

bool PopupImages::isSizeErrorShown() const
{
    return lblSizeError->isVisibleTo(this);
}

void PopupImages::updateInsertButton()
{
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
    if (!btnInsert->isEnabled())
        return;
    if (intType == INDEX_IMAGES) {
        const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
        fileBytes.reset();
        applyPicture(chosen->bmpd(), chosen->data(), false);
        return;
    }
    applyPicture(preview, QStringLiteral("Pictures/") + GUID::create() + QStringLiteral(".png"), true);
}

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
    btnGallery->setGeometry(ddlSource->geometry().right() + 1 + gap(), top, DialogParts::scaled(100), row);
    btnCamera->setGeometry(btnGallery->geometry().right() + 1 + gap(), top, DialogParts::scaled(60), row);

    const int gridTop = top + row + gap();
    const int gridBottom = height() - (gap() + row + paddingBottom());
    const QRect grid(content.left(), gridTop, content.width(), gridBottom - gridTop);
    uiGrid->setGeometry(grid);
    uiPreview->setGeometry(grid);
    uiGallery->setGeometry(grid);

    const int insertWidth = DialogParts::scaled(145);
    const int cancelWidth = DialogParts::scaled(65);
    btnInsert->setGeometry(grid.right() + 1 - insertWidth, gridBottom + gap(), insertWidth, row);
    btnCancel->setGeometry(btnInsert->x() - gap() - cancelWidth, btnInsert->y(), cancelWidth, row);
    lblNote->setGeometry(content.left(), btnInsert->y() + gap(), btnCancel->x() - Constants::INT_PAD_5 - content.left(),
        DialogParts::scaled(20));
    const int errorWidth = DialogParts::scaled(205);
    lblSizeError->setGeometry(
        content.right() + 1 - errorWidth, top + DialogParts::scaled(5), errorWidth, DialogParts::scaled(20));
}
