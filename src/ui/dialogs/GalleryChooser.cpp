/*
 * Shows a folder's pictures as a grid of thumbnails and reports the path of the one tapped. open()
 * fills a queue of paths, and a timer empties it in batches into the grid, with each path as its
 * cell's key. close() stops the timer before dropping queue and cells, and open() starts with it,
 * so two listings never mix.
 */
#include "ui/dialogs/GalleryChooser.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "platform/DeviceGallery.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr QRgb kBackground = 0x27282B;

} // namespace

GalleryChooser::GalleryChooser(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uiGallery"));
    lblTitle = BWDisplayUtils::createLabel(tr("Pictures"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblTitle->setParent(this);
    lblEmpty = BWDisplayUtils::createLabel(
        tr("There are no pictures in the Pictures folder."), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblEmpty->setParent(this);
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->hide();
    btnBack = DialogParts::button(this, tr("Back"), "btnGalleryBack");
    uiGrid = new ImageAssetThumbnailHolder(this);
    uiGrid->setObjectName(QStringLiteral("uiGalleryGrid"));
    uiGrid->setThumbSize(DialogParts::scaled(kThumbSize), DialogParts::scaled(kThumbSize));
    // A zero interval fires on each pass of the event loop, so input and painting get their turn
    // between batches.
    loader.setInterval(0);
    connect(&loader, &QTimer::timeout, this, &GalleryChooser::loadBatch);
    connect(btnBack, &QAbstractButton::clicked, this, [this] {
        close();
        Q_EMIT dismissed();
    });
    // The grid also sends this signal when its choice is cleared; there is no cell then and
    // nothing is picked.
    connect(uiGrid, &ImageAssetThumbnailHolder::listItemToggled, this, [this] {
        if (const WFPropertyIcon* cell = uiGrid->uiPropertyIcon())
            Q_EMIT picked(cell->data());
    });
}

void GalleryChooser::open(const QString& folder)
{
    close();
    pending = DeviceGallery::pictures(folder);
    lblEmpty->setVisible(pending.isEmpty());
    // The grid's removeAllItems(), run by close() above, also calls removeEvents(), so events have
    // to be added again here.
    uiGrid->addEvents();
    if (!pending.isEmpty())
        loader.start();
}

void GalleryChooser::close()
{
    loader.stop();
    pending.clear();
    uiGrid->removeAllItems();
}

void GalleryChooser::loadBatch()
{
    // A file without a thumbnail still uses up a place in the batch: 14 paths take three rounds of
    // 6, 6 and 2, however many cells come of them.
    for (int i = 0; i < kBatch && !pending.isEmpty(); ++i) {
        const QString path = pending.takeFirst();
        const QImage thumb
            = DeviceGallery::thumbnail(path, QSize(DialogParts::scaled(kThumbSize), DialogParts::scaled(kThumbSize)));
        if (!thumb.isNull())
            uiGrid->addThumbnail(thumb, path);
    }
    if (pending.isEmpty()) {
        loader.stop();
        // The notice also appears when files were listed but none of them gave a thumbnail.
        lblEmpty->setVisible(uiGrid->cells().isEmpty());
    }
}

void GalleryChooser::removeAllItems()
{
    close();
    btnBack->disconnect(this);
    uiGrid->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void GalleryChooser::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
}

void GalleryChooser::resizeEvent(QResizeEvent*)
{
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int margin = static_cast<int>(AppSkin::units(6));
    const int backWidth = static_cast<int>(AppSkin::units(65));
    btnBack->setGeometry(width() - margin - backWidth, margin, backWidth, row);
    // Uses the back button's new position, so the button is placed first; the title ends one
    // margin before it.
    lblTitle->setGeometry(margin, margin, btnBack->x() - 2 * margin, row);
    const int top = margin + row + margin;
    uiGrid->setGeometry(0, top, width(), height() - top);
    lblEmpty->setGeometry(0, top, width(), height() - top);
}
