#pragma once

#include "skinning/BaseSkins.h"

class ThemePiece;

/// A label skin over a filled piece and its outline piece: tool tips, callouts and geometric shapes. Removing
/// every child forgets both.
class WFOutlinedLabelSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;
    void removeAllItems() override;
    ThemePiece* fillPiece() const { return fill; }
    ThemePiece* borderPiece() const { return border; }

protected:
    ThemePiece* fill = nullptr;
    ThemePiece* border = nullptr;
};
