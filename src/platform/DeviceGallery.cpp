/*
 * Lists the pictures of a folder, decodes them at a reduced size and reads whole files. `pictures`
 * and `readAll` each turn away links and oversized files themselves, so `readAll` does not depend
 * on its path coming from the list.
 */
#include "platform/DeviceGallery.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace DeviceGallery {

QStringList pictures(const QString& folder)
{
    const QString path = folder.isEmpty() ? Folders::gallery() : folder;
    // An empty path would be the working folder.
    if (path.isEmpty())
        return {};
    const QDir dir(path);
    QStringList found;
    // Sorted newest first, so stopping at the limit leaves out the oldest; skipped files do not
    // count towards it.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo& file : files) {
        if (found.size() >= kMaxPictures)
            break;
        if (file.isSymLink() || !file.isFile() || file.size() > kMaxFileBytes)
            continue;
        QImageReader image(file.absoluteFilePath());
        // Pictures are told by what they hold, never by their suffix.
        image.setDecideFormatFromContent(true);
        if (image.canRead())
            found.append(file.absoluteFilePath());
    }
    return found;
}

QImage thumbnail(const QString& path, const QSize& size)
{
    QImageReader image(path);
    image.setDecideFormatFromContent(true);
    image.setAutoTransform(true);
    const QSize full = image.size();
    // Set before `read`, so that the full picture need not be handed out first: 4000x3000 into
    // 200x200 gives 200x150. Smaller pictures are not enlarged.
    if (full.isValid() && (full.width() > size.width() || full.height() > size.height()))
        image.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    return image.read();
}

std::optional<QByteArray> readAll(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // `readAll` returns what it got before a failure, so this check keeps a partial file from
    // passing as whole.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace DeviceGallery
