#pragma once

#include "toolkit/UIPart.h"

#include <QImage>

#include <optional>

/// The `image` part of picture skins: the host's bitmap on opaque white, cropped, grey or not, stretched over
/// the part or repeated from its top-left corner at the crop's size.
///
/// It paints through the crop rectangle instead of copying it out, so a stored crop of any size costs no more
/// than the part it fills. A crop narrower or lower than one pixel draws nothing.
class ImagePart : public UIPart {
public:
    explicit ImagePart(QGraphicsItem* parent = nullptr);

    struct Drawing {
        QImage bitmap;
        std::optional<QRectF> crop;
        bool grey = false;
        bool tile = false;
    };
    /// Takes the picture to show; a null bitmap clears the part.
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return current; }

    /// Paints a drawing into the rectangle.
    static void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);

protected:
    void paintPart(QPainter* painter) override;

private:
    Drawing current;
};
