#pragma once

#include "skinning/BaseSkins.h"

class ThemePiece;

/// The base of the skins whose look rests on one theme picture: `updateSkin` replaces it, building the children
/// is that first `updateSkin`, and removing every child forgets it.
class WFPictureSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void removeAllItems() override;
    /// The picture shown, or null before the first rebuild.
    ThemePiece* picture() const { return piece; }

protected:
    void createChildren() override;

    ThemePiece* piece = nullptr;
};
