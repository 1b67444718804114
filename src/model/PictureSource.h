#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QPainter;

/// A picture built into the application: a painter that draws into any rectangle, and its natural size.
/// The icon store holds these.
struct EmbeddedPicture {
    QSizeF naturalSize;
    std::function<void(QPainter&, const QRectF&)> paint;
};

using EmbeddedPictureRef = std::shared_ptr<const EmbeddedPicture>;

/// How the document model reaches pictures that live above it: the application's own pictures and
/// downloads. The shell installs one with `WFControlModel::setPictureSource`.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    /// The built-in picture of that name, or null when the application has none.
    virtual EmbeddedPictureRef findEmbeddedPicture(const QString& name) const = 0;

    /// Downloads and decodes the picture at an address (a URL or a local file path). `done` runs once,
    /// later, with a null image when the load failed; it never runs after `context` is destroyed.
    virtual void fetchPicture(const QString& address, QObject* context, std::function<void(const QImage&)> done) = 0;
};
