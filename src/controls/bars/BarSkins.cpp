/*
 * Supplies the look of the bar controls: the arrangement of the rows, the button used for a row,
 * and the extra parts a control needs beside them. The skins size and place little themselves;
 * they declare parts by name, and the controls fetch those and position them in their own layout
 * pass. The star button skin stacks a fill and an outline and recolours the fill as the button's
 * state changes.
 */
#include "controls/bars/BarSkins.h"

#include "controls/buttons/ButtonVariants.h"
#include "controls/lists/ListRows.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UITextLabel.h"

namespace {

constexpr QSizeF kStar(17, 17);

// Makes one of the pagination's text links. Only its vertical place is set here;
// WFPagination::updateDisplayList sets x.
UITextLabel* makeLink(UIComponent* skin, const QString& text)
{
    auto* link = new UITextLabel(skin);
    link->setText(text);
    link->setStyle(u"color"_qs, 0x235683);
    link->setStyle(u"textDecoration"_qs, u"underline"_qs);
    link->setVerticalCenter(0);
    link->setTouchable(false);
    return link;
}

} // namespace

// Link bar and breadcrumbs.

WFLinkBarSkin::WFLinkBarSkin(QGraphicsItem* parent)
    : WFLinkBarSkin({.top = qQNaN(),
                        .bottom = qQNaN(),
                        .left = 0,
                        .right = 0,
                        .layout = UIGroup::Layout::Row,
                        .gap = 14,
                        .background = Background::None,
                        .border = Border::None,
                        .padding = QMarginsF(5, 1, 5, 1),
                        .align = u"middle"_qs},
        4, parent)
{
}

// Shared with the breadcrumbs skin, which passes its own gap and inset and inherits the rest.
WFLinkBarSkin::WFLinkBarSkin(const Form& value, double inset, QGraphicsItem* parent)
    : WFListKindSkin(value, parent)
    , groupInset(inset)
{
}

// Adds the holder for the separators next to the rows. It is made after them and so lies above
// them, which is why touch is switched off: presses have to reach the links below.
void WFLinkBarSkin::createChildren()
{
    WFListKindSkin::createChildren();
    if (UIDataGroup* group = rows())
        group->setVerticalCenter(0);
    auto* holder = new UIComponent(this);
    holder->setEdges(1, 1, groupInset, groupInset);
    holder->setTouchable(false);
    // Declared once its edges are set. WFLinkBar::partAdded waits for exactly this name, and
    // without it the bar gets no separators.
    declarePart(u"group"_qs, holder);
}

// The button is made without a parent, so the caller has to take it in. Auto size lets each link
// be as wide as its own text, which the bar's width is then measured from.
WFBase* WFLinkBarSkin::makeRow() const
{
    auto* row = new WFLinkBarButton;
    row->setSkinChange(u"WFLinkBarButtonSkin"_qs);
    row->setIsAutoSize(true);
    return row;
}

WFBreadCrumbsSkin::WFBreadCrumbsSkin(QGraphicsItem* parent)
    : WFLinkBarSkin({.top = qQNaN(),
                        .bottom = qQNaN(),
                        .left = 0,
                        .right = 0,
                        .layout = UIGroup::Layout::Row,
                        .gap = 20,
                        .background = Background::None,
                        .border = Border::None,
                        .padding = QMarginsF(5, 1, 5, 1),
                        .align = u"middle"_qs},
        0, parent)
{
}

// Pagination.

WFPaginationSkin::WFPaginationSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = qQNaN(),
                         .bottom = qQNaN(),
                         .left = qQNaN(),
                         .right = qQNaN(),
                         .layout = UIGroup::Layout::Row,
                         .gap = 8,
                         .background = Background::None,
                         .border = Border::None,
                         .align = u"middle"_qs},
        parent)
{
}

void WFPaginationSkin::createChildren()
{
    WFListKindSkin::createChildren();
    // Squeezed smaller than its links and pages, the bar shows what of them lies inside it: cut in painting,
    // since hiding them would lay the bar out again.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    if (UIDataGroup* group = rows())
        group->setVerticalCenter(0);
    // The control looks both links up by these names and places nothing if either is absent.
    declarePart(u"prevLink"_qs, makeLink(this, u"<<Previous"_qs));
    declarePart(u"nextLink"_qs, makeLink(this, u"Next>>"_qs));
}

WFBase* WFPaginationSkin::makeRow() const
{
    auto* row = new WFLinkBarButton;
    row->setSkinChange(u"WFLinkBarButtonSkin"_qs);
    row->setIsAutoSize(true);
    row->setHeight(24);
    return row;
}

// Rating.

WFRatingSkin::WFRatingSkin(QGraphicsItem* parent)
    : WFListKindSkin({.layout = UIGroup::Layout::Row,
                         .gap = 2,
                         .background = Background::None,
                         .border = Border::None,
                         .align = u"top"_qs},
        parent)
{
}

// Rating rows are toggle buttons, so that a lit star is simply a selected button. At 19 by 20 a
// row holds the 17 by 17 star with 1 free on the left, right and top.
WFBase* WFRatingSkin::makeRow() const
{
    auto* row = new WFToggleButton;
    row->setSkinChange(u"WFRatingButtonSkin"_qs);
    row->setStyle(u"paddingLeft"_qs, 5);
    row->setSize(19, 20);
    return row;
}

void WFRatingButtonSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    // The items carry the texts 1 to 5, which would otherwise be drawn over the stars.
    if (CustomLabel* label = labelDisplay())
        label->setVisible(false);
    updateSkin();
}

void WFRatingButtonSkin::removeAllItems()
{
    // Both pointers are cleared before the base removes the items, so that colourFill and the next
    // updateSkin do not reach for a piece that is gone.
    fill = outline = nullptr;
    WFToggleButtonBaseSkin::removeAllItems();
}

// Hands the present pieces to applySkin and keeps what it returns, which may be null. Size and
// position are set again each time, and the fill is coloured last because a new piece comes in
// plain black.
void WFRatingButtonSkin::updateSkin()
{
    WFToggleButtonBaseSkin::updateSkin();
    fill = SkinUtil::applySkin(this, fill, u"SkinRatingButtonFill"_qs, 0, qQNaN(), qQNaN(), qQNaN(), qQNaN());
    outline = SkinUtil::applySkin(this, outline, u"SkinRatingButton"_qs, 1, qQNaN(), qQNaN(), qQNaN(), qQNaN());
    for (ThemePiece* piece : {fill, outline}) {
        if (!piece)
            continue;
        piece->setSize(kStar.width(), kStar.height());
        piece->setPos(1, 1);
    }
    colourFill();
    invalidateDisplayList();
}

void WFRatingButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    colourFill();
}

void WFRatingButtonSkin::updateDisplayList(double width, double height)
{
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    // Coloured again on each pass, so a changed rollOverColor shows without a change of state.
    colourFill();
}

void WFRatingButtonSkin::colourFill()
{
    if (!fill)
        return;
    const QString state = currentState();
    double colour = 0xFFFFFF;
    // The selected test comes first, so a state such as "overAndSelected" stays yellow instead of
    // taking the roll-over colour. States that match neither test get white.
    if (state.endsWith(u"AndSelected"))
        colour = 0xFFFF00;
    else if (state == u"down" || state == u"over")
        colour = double(SkinUtil::colorValue(getStyle(u"rollOverColor"_qs)));
    fill->setColorTransform(ColorUtil::colorTransform(colour, 1));
}
