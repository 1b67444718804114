#pragma once

#include "skinning/PictureRegistry.h"

#include <QPainter>

/// A picture drawn straight into its target with antialiasing, so that sketched strokes keep their width
/// whatever size the picture is stretched to.
inline Picture drawnPicture(const QSizeF& natural, void (*draw)(QPainter&, const QRectF&))
{
    return {.naturalSize = natural,
        .paint =
            [draw](QPainter& painter, const QRectF& target) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                draw(painter, target);
                painter.restore();
            },
        .surface = {}};
}
