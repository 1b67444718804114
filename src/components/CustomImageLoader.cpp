/*
 * Fetches a picture through AvatarFetch, decodes it and paints it in a shaded frame, with an icon
 * picture as the alternative. Setting one of the two clears the other, and painting looks at the
 * loaded picture first. Each load carries a generation number, and its answer counts just while
 * that number is current; a new address, an accepted answer and removeAllItems all raise it.
 */
#include "components/CustomImageLoader.h"

#include "components/AppSkinEffects.h"
#include "components/PropertyIcon.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

constexpr int kFrameInset = 3;
constexpr QRgb kIconTint = 0xB4B4B4;
const QString kDefaultUserPicture = QStringLiteral("contacts_user_default");

} // namespace

CustomImageLoader::CustomImageLoader(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customImageLoader"));
    // A soft black shadow 2 pixels away towards the lower right, drawn outside the avatar on its parent.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    // Equal steps of about 1.41 on both axes make a diagonal distance of 2.
    const qreal offset = 2 / std::sqrt(2.0);
    shadow->setOffset(offset, offset);
    shadow->setBlurRadius(3);
    shadow->setColor(QColor(0, 0, 0, 128));
    setGraphicsEffect(shadow);
}

void CustomImageLoader::setUseDefaultUserIcon(bool use)
{
    defaultUserIcon = use;
    if (use)
        setIcon(CustomIcon::fromRegistry(kDefaultUserPicture));
}

void CustomImageLoader::setIcon(const AppSkin::Icon& icon)
{
    // A pending load is not cancelled here, so its picture still replaces this icon when it
    // arrives.
    loaded = QImage();
    iconPicture = icon;
    update();
}

void CustomImageLoader::setUrl(const QString& url)
{
    if (url == address)
        return;
    address = url;
    const int generation = ++loadGeneration;
    const auto& fetch = AvatarFetch::instance().fetch;
    if (!fetch) {
        loadFailed();
        return;
    }
    QPointer<CustomImageLoader> self(this);
    fetch(url, [self, generation](const QByteArray& data, bool ok) {
        // The answer may come after the avatar is gone or after a newer address was set: if load 2
        // has begun, the answer to load 1 is dropped.
        if (self && self->loadGeneration == generation)
            self->loadFinished(data, ok);
    });
}

void CustomImageLoader::loadFinished(const QByteArray& data, bool ok)
{
    // Raising the number here makes a second answer to the same load count as outdated.
    ++loadGeneration;
    // Profile pictures come with any name; decode by content.
    QImage image = ok ? QImage::fromData(data) : QImage();
    if (image.isNull()) {
        loadFailed();
        return;
    }
    iconPicture = {};
    loaded = std::move(image);
    update();
}

void CustomImageLoader::loadFailed()
{
    // Without the default picture switched on, a failed load leaves what is shown unchanged.
    if (defaultUserIcon)
        setIcon(CustomIcon::fromRegistry(kDefaultUserPicture));
}

void CustomImageLoader::removeAllItems()
{
    ++loadGeneration;
    loaded = QImage();
    iconPicture = {};
    BWDisplayUtils::removeAllItems(this);
}

void CustomImageLoader::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QLinearGradient frame(0, 0, 0, height());
    const std::pair<int, QRgb> stops[]
        = {{0, 0x595959}, {20, 0x959595}, {127, 0x555555}, {140, 0x2E2E2E}, {230, 0x484848}, {250, 0x2B2B2B}};
    for (const auto& [ratio, colour] : stops)
        frame.setColorAt(ratio / 255.0, QColor::fromRgb(colour));
    painter.fillRect(rect(), frame);
    const QRect inner = rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    painter.fillRect(inner, Qt::black);

    if (!loaded.isNull()) {
        // The picture is stretched over the whole avatar and shifted by the inset, so its right and bottom
        // edges fall outside the inner square.
        painter.setClipRect(inner);
        // At a width of 50 the picture spans 3 to 53 while the clip ends at 47, so its last 6
        // columns are cut off.
        painter.drawImage(QRectF(kFrameInset, kFrameInset, width(), height()), loaded);
        return;
    }
    if (iconPicture) {
        const QSizeF size = iconPicture.size * AppSkin::scale();
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        // Icons are drawn to stand on light surfaces; on the avatar's black they are lightened.
        AppSkin::Effects::paintTinted(painter, target, QColor::fromRgb(kIconTint), iconPicture.draw);
    }
}
