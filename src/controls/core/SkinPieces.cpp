/*
 * Shared helpers for skins: one removes a placed piece, the others paint a rounded background. The
 * two skin painters differ in box and opacity and both end in fillBackground.
 */
#include "controls/core/SkinPieces.h"

#include "base/Numbers.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIComponent.h"

#include <QPainter>

#include <algorithm>

namespace SkinPieces {

void drop(ThemePiece*& piece)
{
    if (!piece)
        return;
    // The parent component gets to let go of the piece through its own removeChild before the
    // piece is deleted.
    if (auto* parent = dynamic_cast<UIComponent*>(piece->parentItem()))
        parent->removeChild(piece);
    delete piece;
    piece = nullptr;
}

void paintOpaqueBackground(QPainter& painter, const UIComponent* skin)
{
    fillBackground(painter, SkinUtil::getBGValues(skin), QRectF(0, 0, skin->width(), skin->height()), 1);
}

void paintBackground(QPainter& painter, const UIComponent* skin, const QRectF& box)
{
    const BGValues values = SkinUtil::getBGValues(skin);
    fillBackground(painter, values, box, values.backgroundAlpha);
}

void fillBackground(QPainter& painter, const BGValues& values, const QRectF& box, double alpha)
{
    // The style value is halved, so a cornerRadius of 12 draws corners of radius 6; a negative
    // value gives square corners.
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2;
    // Saving and restoring keeps the pen, brush and render hint from leaking into what the skin
    // paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorUtil::toQColor(values.backgroundColor, alpha));
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

} // namespace SkinPieces
