#pragma once

#include "skinning/PictureRegistry.h"

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include <functional>

/// The drawn pictures of the application's own screens, one family per file, and what they share.
namespace PictureDrawings {

inline const QColor kBlue{0x33, 0x74, 0xC8};
inline const QColor kDarkBlue{0x18, 0x4B, 0x8F};
inline const QColor kInk{0x33, 0x33, 0x33};
inline const QColor kBarSurface{0x33, 0x74, 0xC8};
inline const QColor kSectionSurface{0xF3, 0xF4, 0xF5};

/// A picture drawn in its own coordinates (0, 0 to the natural size), scaled to fill any target.
Picture scaled(const QSizeF& natural, const QColor& surface, std::function<void(QPainter&)> draw);
/// A picture drawn straight into the target, for borders that stretch without their lines growing.
Picture stretched(const QSizeF& natural, const QColor& surface, std::function<void(QPainter&, const QRectF&)> draw);

void registerHandles(PictureRegistry& registry);
void registerPanelDrawings(PictureRegistry& registry);
void registerEditorOptions(PictureRegistry& registry);
void registerGestureHelp(PictureRegistry& registry);
void registerBrand(PictureRegistry& registry);

} // namespace PictureDrawings
