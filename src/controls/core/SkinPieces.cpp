#include "controls/core/SkinPieces.h"

#include "skinning/ThemePiece.h"
#include "toolkit/UIComponent.h"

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

} // namespace SkinPieces
