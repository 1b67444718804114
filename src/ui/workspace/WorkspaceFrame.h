/*
 * Forwards frame painting to WorkspacePopup, so callers draw the popup's own frame.
 */
#pragma once

#include "ui/props/WorkspacePopup.h"

namespace WorkspaceFrame {
inline void paint(QPainter& painter, const QRect& rect)
{
    WorkspacePopup::paintFrame(painter, rect);
}
} // namespace WorkspaceFrame
