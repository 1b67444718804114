#include "controls/core/SkinPieces.h"

#include "base/Numbers.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIComponent.h"

#include <QPainter>

#include <algorithm>

namespace {

void fillRounded(QPainter& painter, const QColor& colour, double cornerRadius, const QRectF& box)
{
    const double radius = std::max(0.0, Numbers::finite(cornerRadius, 0)) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

} // namespace

namespace SkinPieces {

void drop(ThemePiece*& piece)
{
    if (!piece)
        return;
    if (auto* parent = dynamic_cast<UIComponent*>(piece->parentItem()))
        parent->removeChild(piece);
    delete piece;
    piece = nullptr;
}

void paintOpaqueBackground(QPainter& painter, const UIComponent* skin)
{
    const BGValues values = SkinUtil::getBGValues(skin);
    fillRounded(painter, ColorUtil::toQColor(values.backgroundColor), values.cornerRadius,
        QRectF(0, 0, skin->width(), skin->height()));
}

void paintBackground(QPainter& painter, const UIComponent* skin, const QRectF& box)
{
    const BGValues values = SkinUtil::getBGValues(skin);
    fillRounded(painter, ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha), values.cornerRadius, box);
}

} // namespace SkinPieces
