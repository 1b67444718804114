#pragma once

#include "base/Services.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

/// A built-in picture: a painter that draws into any rectangle, and the size it has when nobody asks for another.
struct Picture {
    QSizeF naturalSize;
    std::function<void(QPainter&, const QRectF&)> paint;
    /// The surface the picture is drawn to stand on (a white icon for the blue bar); invalid for any.
    QColor surface = QColor();
    /// Whether its drawing sets back whatever of the painter it changes, so that painting it needs only the hints
    /// set back rather than the painter's whole state saved and restored.
    bool keepsPainter = false;
    /// The hints it is drawn with; a drawing of strokes and fills alone needs no smooth pixmap transforms.
    QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
};

/// The built-in pictures by exact name: application icons, gesture help, dialog and picker pieces, logos.
///
/// Every picture is drawn from vectors, so it is sharp at any size and device pixel ratio. Higher layers add
/// their own catalogues (theme pieces, palette pictures) with `add`. A name that is not held finds nothing:
/// callers that must place something show nothing there.
class PictureRegistry {
public:
    static PictureRegistry& instance() { return Services::current().get<PictureRegistry>(); }

    /// Adds or replaces a picture.
    void add(const QString& name, Picture picture);
    bool contains(const QString& name) const { return pictures.contains(name); }
    /// The picture, or nullptr when no picture has that name.
    const Picture* find(const QString& name) const;
    /// Empty when no picture has that name.
    QSizeF naturalSize(const QString& name) const;
    QStringList names() const;

    /// Paints the picture into the target; false, painting nothing, when no picture has that name.
    bool paint(const QString& name, QPainter& painter, const QRectF& target) const;
    /// The picture rendered at the size (natural size when empty) in device-independent pixels; with a valid
    /// tint, every painted pixel takes the tint's colour and keeps its own coverage. Cached; null when no
    /// picture has that name.
    QPixmap pixmap(const QString& name, const QSizeF& size = {}, qreal devicePixelRatio = 1.0,
        const QColor& tint = QColor()) const;

private:
    friend class ::Services;
    PictureRegistry();

    QHash<QString, Picture> pictures;
    mutable QHash<QString, QPixmap> rendered;
    mutable qint64 renderedBytes = 0;
};
