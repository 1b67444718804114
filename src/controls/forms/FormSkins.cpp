/*
 * Builds the banner's centred label over a flat box, and swaps the cursor skin's picture to follow
 * the host's `cursorType`.
 */
#include "controls/forms/FormSkins.h"

#include "controls/forms/FormKinds.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UITextLabel.h"

#include <QPainter>

// Banner.

WFBannerSkin::WFBannerSkin(QGraphicsItem* parent)
    : WFBaseSkin(parent)
{
    setHasContents(true);
}

void WFBannerSkin::createChildren()
{
    label = new UITextLabel(this);
    label->setTouchable(false);
    label->setStyle(u"color"_qs, 0.0);
    label->setMaxDisplayedLines(1);
    label->setHorizontalCenter(0);
    label->setVerticalCenter(0);
    // `WFBanner::partAdded` looks for exactly this name and then fills in the text and its styles.
    declarePart(u"labelDisplay"_qs, label);
    updateSkin();
}

void WFBannerSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(0, 0, width(), height()), QColor(0xCF, 0xDF, 0xFB));
}

// Cursor.

namespace {

// `type` is compared with the host's `cursorType`; `picture` is the name without the
// `_sketchtheme` ending used at registration.
struct CursorPicture {
    const char* type;
    const char* picture;
};

constexpr CursorPicture kCursorPictures[] = {
    {.type = "normal", .picture = "wf_cursor"},
    {.type = "handCursor", .picture = "wf_hand_cursor"},
    {.type = "workingBg", .picture = "wf_cursor_with_sandclock"},
    {.type = "busy", .picture = "wf_sand_clock_cursor"},
};

} // namespace

void WFCursorSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    // Without a `WFCursor` as host there is no type to look up, so the picture stays as it is.
    auto* host = dynamic_cast<WFCursor*>(hostComponent());
    if (!host)
        return;
    for (const CursorPicture& entry : kCursorPictures) {
        if (host->cursorType() != QLatin1String(entry.type))
            continue;
        // The old picture is taken out and deleted even when the type is unchanged, so no pointer
        // to it should be kept across an update.
        if (piece) {
            removeChild(piece);
            delete piece;
        }
        piece = SkinUtil::getIcon(QString::fromLatin1(entry.picture));
        // Zero on all four edges ties the picture to the skin's size.
        piece->setEdges(0, 0, 0, 0);
        addChildAt(piece, 0);
        invalidateDisplayList();
        return;
    }
}
