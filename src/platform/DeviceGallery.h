#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

/// The device's photo gallery on a desktop: the pictures in the user's Pictures folder.
namespace DeviceGallery {

/// At most this many pictures are offered, the newest first.
inline constexpr int kMaxPictures = 300;
/// A file larger than this is not read at all.
inline constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

/// The picture files directly in the folder (by default the Pictures folder), newest first: regular files
/// whose content is a picture the application can decode.
QStringList pictures(const QString& folder = {});
/// A small picture of the file, decoded by content and fitted into the size; null when it cannot be read.
QImage thumbnail(const QString& path, const QSize& size);
/// All bytes of the file, or none when it is not a regular file, is too large or cannot be read.
std::optional<QByteArray> readAll(const QString& path);

} // namespace DeviceGallery
