/*
 * Builds the look of the list kinds from a Form: a small record of insets, layout, background,
 * border and row function. createChildren() makes the row group and the border component, and the
 * group calls makeRow() through its factory when it needs a row. updateSkin() loads the border
 * art, then a layout pass recolours it and places the scroll bar slot, and paint() draws the
 * background with an optional band on top. Kinds that need more than a Form subclass the skin and
 * override its virtual steps; the others share it through the constants in ListForms.
 */
#include "controls/lists/ListSkins.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/core/IconPart.h"
#include "controls/lists/ListKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIDataGroup.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

/// A rectangle with square top corners and rounded bottom ones.
QPainterPath squareTopPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    // Limited to half the shorter side so that the two bottom curves can't cross: on a 100 x 20
    // rectangle a radius of 15 becomes 10.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), rect.bottom() - r);
    path.quadTo(rect.bottomRight(), QPointF(rect.right() - r, rect.bottom()));
    path.lineTo(rect.left() + r, rect.bottom());
    path.quadTo(rect.bottomLeft(), QPointF(rect.left(), rect.bottom() - r));
    path.closeSubpath();
    return path;
}

void recolour(UIComponent* group, const BGValues& values)
{
    if (!group)
        return;
    const ColorTransform border = ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha);
    // Children that aren't theme pieces keep their colours, so other items may live in the group.
    for (QGraphicsItem* child : group->childItems()) {
        if (auto* piece = dynamic_cast<ThemePiece*>(child))
            piece->setColorTransform(border);
    }
}

/// Places the scroll bar slot beside a control `width` wide; unchanged values leave the layout settled.
void placeSlot(UIComponent* slot, double top, double width, double height)
{
    if (!slot)
        return;
    if (!sameLayoutValue(slot->constraints().top, top))
        slot->setTop(top);
    const double across = builtInBarThickness(width);
    // This runs inside a layout pass, where setting a size again could ask for another pass. A
    // size not yet set is NaN, which differs from any number, so the first pass does set it.
    if (slot->explicitHeight() != height || slot->explicitWidth() != across)
        slot->setSize(across, height);
}

/// The phone menu's border box: filled opaque and stroked 2 pixels wide in the border colour.
class DrawnBorderBox final : public UIComponent {
public:
    explicit DrawnBorderBox(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        // The 2-pixel pen is centred on a rectangle inset by 0.5, so the stroke covers -0.5 to 1.5
        // and needs room outside the item's bounds.
        setPaintMargin(2);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The skin answers with its host's styles; this box has none of its own.
        const UIComponent* skin = parentComponent();
        const BGValues values = SkinUtil::getBGValues(skin ? skin : this);
        const double r = std::floor(Numbers::finite(values.cornerRadius, 0));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(ColorUtil::toQColor(values.backgroundColor));
        painter->setPen(QPen(ColorUtil::toQColor(values.borderColor, values.borderAlpha), 2));
        painter->drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), r / 2, r / 2);
    }
};

/// Spreads a bar's width over its tabs from their preferred widths; every tab is as tall as the bar.
class ButtonBarGroup final : public UIDataGroup {
public:
    using UIDataGroup::UIDataGroup;

protected:
    // Spare or missing width is split evenly on top of the preferred widths. With width 300, gap
    // -1 and tabs preferring 60, 80 and 100, the total is 238 and the share floor(62 / 3) = 20.
    // The tabs get 80 and 100, and the last takes the remaining 122 from x = 178, ending exactly
    // at 300.
    void updateDisplayList(double width, double height) override
    {
        QList<UIComponent*> tabs;
        double total = 0;
        for (UIComponent* tab : renderers()) {
            // Hidden tabs count neither for the width nor for the gaps.
            if (tab && tab->isVisible()) {
                tabs.append(tab);
                total += tab->preferredWidth();
            }
        }
        // Also guards the divisions by the number of tabs below.
        if (tabs.isEmpty())
            return;
        const double gaps = gap() * double(tabs.size() - 1);
        total += gaps;
        // Negative when the tabs prefer more than the bar has; they then shrink by equal amounts
        // until they reach the least width.
        const double share = std::floor((width - total) / double(tabs.size()));
        // A tab is at least 25 wide, unless the bar is too narrow for all of them so: then they share it out.
        const double least = std::clamp((width - gaps) / double(tabs.size()), 0.0, 25.0);
        double x = 0;
        for (int i = 0; i < tabs.size(); ++i) {
            UIComponent* tab = tabs.at(i);
            const bool last = i == tabs.size() - 1;
            // Each tab leaves the ones after it at least their least width.
            const double rest = double(tabs.size() - 1 - i) * (least + gap());
            // The last tab absorbs what rounding the share down left over. For the others, the
            // inner max keeps the upper bound of the clamp at or above the lower one.
            const double w = last ? std::max(least, width - x)
                                  : std::clamp(tab->preferredWidth() + share, least, std::max(least, width - x - rest));
            tab->setActualSize(w, height);
            tab->setPos(x, 0);
            x += w + gap();
        }
    }
};

} // namespace

// The shared list skin.

WFListKindSkin::WFListKindSkin(const Form& value, QGraphicsItem* parent)
    : WFListBaseSkin(parent)
    , form(value)
{
    setHasContents(true);
}

void WFListKindSkin::createChildren()
{
    WFListBaseSkin::createChildren();
    // This skin's row group makes the rows; the base's plain group stays out of sight.
    if (auto* plain = dynamic_cast<UIComponent*>(part(u"dataGroup"_qs))) {
        plain->setVisible(false);
        plain->setIncludeInLayout(false);
    }
    // makeRowGroup() and makeRow() are virtual, so the group is made here and not in the
    // constructor, where a subclass's override would not yet be called.
    rowGroup = makeRowGroup();
    // A scroll bar switched on shows over the rows, as the base skin made it after its own rows.
    if (scrollbar())
        rowGroup->stackBefore(scrollbar());
    rowGroup->setEdges(form.top, form.bottom, form.left, form.right);
    rowGroup->setLayout(form.layout);
    rowGroup->setGap(form.gap);
    rowGroup->setPadding(form.padding.left(), form.padding.top(), form.padding.right(), form.padding.bottom());
    if (form.layout == UIGroup::Layout::Column)
        rowGroup->setHorizontalAlign(form.align);
    else
        rowGroup->setVerticalAlign(form.align);
    rowGroup->setFlag(QGraphicsItem::ItemClipsChildrenToShape, form.clip);
    // The lambda holds a bare pointer to this skin, so a group returned by makeRowGroup() must not
    // outlive it; the groups made here are its children.
    rowGroup->setItemRendererFactory([this]() -> UIComponent* { return makeRow(); });
    // Takes over the name of the base's plain group, after layout and factory are set, so that a
    // lookup of "dataGroup" finds a group able to make rows.
    declarePart(u"dataGroup"_qs, rowGroup);
    // Made for borderless forms too, but then it isn't declared as a part and stays empty.
    content = form.border == Border::Drawn ? new DrawnBorderBox(this) : new UIComponent(this);
    content->setEdges(0, 0, 0, 0);
    // A border picture covers the rows, so it must let the mouse through to them.
    content->setTouchable(false);
    // A drawn box lies beneath the rows; a border picture over them.
    if (form.border == Border::Drawn)
        content->setZValue(-1);
    if (form.border != Border::None)
        declarePart(u"content"_qs, content);
    updateSkin();
}

void WFListKindSkin::updateSkin()
{
    WFListBaseSkin::updateSkin();
    // The content is still null if this is called before createChildren(), which calls it again at
    // its end.
    if (content && form.border == Border::Picture)
        SkinUtil::changeThemeSkin(content, u"SkinNormalBorder"_qs, true);
    invalidateDisplayList();
}

void WFListKindSkin::updateDisplayList(double width, double height)
{
    WFListBaseSkin::updateDisplayList(width, height);
    // Done in each layout pass, since updateSkin() may just have put in new pieces that lack the
    // border colour.
    recolour(content, SkinUtil::getBGValues(this));
    const double top = slotTop();
    // A control shorter than the slot's start gets a slot of height 0: a height of 20 with a top
    // of 30 would otherwise give -10.
    placeSlot(scrollbar(), top, width, std::max(0.0, height - top));
    update();
}

// The same corner radius is used differently by each background. A value of 9 gives 9 for
// SquareTop, 4.5 for Rounded and 9 for Opaque, which also ignores the background's alpha. None
// draws just the band.
void WFListKindSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    const BGValues values = SkinUtil::getBGValues(this);
    const double radius = Numbers::finite(values.cornerRadius, 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha));
    if (form.background == Background::SquareTop)
        painter->drawPath(squareTopPath(rect, radius));
    else if (form.background == Background::Rounded)
        painter->drawRoundedRect(rect, radius / 2, radius / 2);
    else if (form.background == Background::Opaque) {
        painter->setBrush(ColorUtil::toQColor(values.backgroundColor));
        painter->drawRoundedRect(rect, std::floor(radius), std::floor(radius));
    }
    paintBand(*painter, rect);
}

WFBase* WFListKindSkin::makeRow() const
{
    // Null when the form names no row function; a skin with such a form has to override makeRow().
    return form.row ? form.row(hostComponent()) : nullptr;
}

// List.

WFListSkin::WFListSkin(QGraphicsItem* parent)
    : WFListKindSkin({.background = Background::SquareTop}, parent)
{
}

WFBase* WFListSkin::makeRow() const
{
    auto* row = new WFListRow;
    row->setSkinChange(u"WFToggleButtonSkin"_qs);
    row->paddingLeft = 10;
    // The height is read once, when the row is made; without a WFList as host the row keeps its
    // measured height.
    if (auto* list = qobject_cast<WFList*>(hostComponent()))
        row->setHeight(list->rowHeight());
    return row;
}

void WFListSkin::paintBand(QPainter& painter, const QRectF& rect)
{
    auto* list = qobject_cast<WFList*>(hostComponent());
    if (!list || !list->hasHeader())
        return;
    const BGValues values = SkinUtil::getBGValues(this);
    const double r = Numbers::finite(values.cornerRadius, 0);
    // Inset by 1 on the left, top and right, like the row group with the form's default edges.
    SkinUtil::drawHeaderBG(painter, this, &values, QRectF(1, 1, rect.width() - 2, list->rowHeight()), r, r, 0, 0);
}

double WFListSkin::slotTop() const
{
    auto* list = qobject_cast<WFList*>(hostComponent());
    // The slot also loses this much height: a list 200 high with a header gets a slot of 170.
    return list && list->hasHeader() ? 30 : 0;
}

// The kinds that need nothing but their form.

namespace {

WFBase* checkBoxRow(const UIComponent*)
{
    auto* row = new WFListRow;
    row->setSkinChange(u"WFCheckBoxSkin"_qs);
    row->setButtonBorderName(u"SkinCheckBox"_qs);
    row->paddingLeft = 18;
    row->paddingRight = 0;
    row->paddingTop = 3;
    row->paddingBottom = 3;
    row->isSingleItem = true;
    return row;
}

WFBase* radioButtonRow(const UIComponent*)
{
    auto* row = new WFListRow;
    row->setSkinChange(u"WFRadioButtonSkin"_qs);
    row->setButtonBorderName(u"SkinRadioButton"_qs);
    row->paddingLeft = 18;
    row->paddingTop = 5;
    row->paddingBottom = 5;
    // A floor applied by WFListRow::measure(): a row measured at 20 becomes 25, and taller ones
    // keep their height.
    row->minimumHeight = 25;
    return row;
}

WFBase* menuRow(const UIComponent*)
{
    // Must be a WFMenuButton, because a plain WFListRow never hands its item to the skin. The tree
    // and phone menu rows depend on this too.
    auto* row = new WFMenuButton;
    row->setSkinChange(u"WFMenuButtonSkin"_qs);
    row->paddingLeft = 5;
    return row;
}

WFBase* treeRow(const UIComponent*)
{
    auto* row = new WFMenuButton;
    row->setSkinChange(u"WFTreeButtonSkin"_qs);
    row->minimumHeight = 24;
    return row;
}

WFBase* phoneMenuRow(const UIComponent*)
{
    auto* row = new WFMenuButton;
    row->setSkinChange(u"WFIPhoneMenuButtonSkin"_qs);
    row->paddingLeft = 5;
    row->paddingRight = 5;
    row->paddingTop = 5;
    row->paddingBottom = 5;
    row->minimumHeight = 30;
    row->setIsNativeCheckReq(false);
    return row;
}

WFBase* indexAcrossRow(const UIComponent*)
{
    auto* row = new WFLinkBarButton;
    row->setSkinChange(u"WFLinkBarButtonSkin"_qs);
    // The strip's group has no top or bottom edge to stretch between, so the row brings its own
    // height.
    row->setHeight(25);
    return row;
}

WFBase* indexDownRow(const UIComponent*)
{
    auto* row = new WFLinkBarButton;
    row->setSkinChange(u"WFLinkBarButtonSkin"_qs);
    row->setIsAutoSize(true);
    return row;
}

using Background = WFListKindSkin::Background;
using Border = WFListKindSkin::Border;

} // namespace

namespace ListForms {

// Members not named keep the defaults of Form, such as insets of 1, a column layout and clipping.
// The extern declarations in the header give these constants external linkage. They hold strings
// built at program start, so static initialisers elsewhere must not read them.
const WFListKindSkin::Form checkBoxGroup{.background = Background::None, .border = Border::None, .row = checkBoxRow};
const WFListKindSkin::Form radioButtonGroup{
    .background = Background::None, .border = Border::None, .row = radioButtonRow};
const WFListKindSkin::Form menu{.row = menuRow};
const WFListKindSkin::Form tree{.row = treeRow};
const WFListKindSkin::Form phoneMenu{.background = Background::Opaque, .border = Border::Drawn, .row = phoneMenuRow};
// NaN for top and bottom leaves the group unpinned vertically, while left and right keep their
// default of 1.
const WFListKindSkin::Form indexAcross{.top = qQNaN(),
    .bottom = qQNaN(),
    .layout = UIGroup::Layout::Row,
    .gap = 14,
    .background = Background::None,
    .border = Border::None,
    .padding = QMarginsF(5, 0, 5, 0),
    .align = u"middle"_qs,
    .row = indexAcrossRow};
const WFListKindSkin::Form indexDown{.top = qQNaN(),
    .bottom = qQNaN(),
    .gap = 14,
    .background = Background::None,
    .border = Border::None,
    .padding = QMarginsF(5, 5, 5, 5),
    .align = u"center"_qs,
    .row = indexDownRow};

} // namespace ListForms

// Menu bar.

WFMenuBarSkin::WFMenuBarSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = 2, .bottom = 3, .left = 0, .right = 1, .layout = UIGroup::Layout::Row, .gap = 1}, parent)
{
}

WFBase* WFMenuBarSkin::makeRow() const
{
    auto* row = new WFListRow;
    row->setSkinChange(u"WFToggleButtonSkin"_qs);
    row->paddingLeft = 8;
    row->paddingRight = 8;
    row->minimumHeight = 25;
    return row;
}

void WFMenuBarSkin::updateSkin()
{
    // The base's createChildren() calls this override once the row group exists, so the icon and
    // the rows' left edge are set from the start.
    WFListKindSkin::updateSkin();
    updateIcon();
}

void WFMenuBarSkin::updateIcon()
{
    auto* host = qobject_cast<WFMenuBar*>(hostComponent());
    if (host && !host->icon().isEmpty()) {
        if (!icon) {
            icon = new IconPart(this);
            icon->setTouchable(false);
        }
        // Lifts the icon above the rows and the border picture, which keep the default z of 0.
        icon->setZValue(10);
        icon->setStyle(u"iconColor"_qs, host->getWFAdvancedProperty(u"iconColor"_qs));
        SkinUtil::updateControlIcon(icon, host->icon());
        icon->setIconSize(host->iconSize());
        icon->setLeft(15);
        icon->setVerticalCenter(-1);
    } else if (icon) {
        // Deleting the icon also nulls the QPointer, so a later icon name makes a new part.
        delete icon.data();
    }
    // An icon room of 20 starts the rows at 50; without an icon they start at 0.
    if (rows())
        rows()->setLeft(host ? (host->icon().isEmpty() ? 0 : host->iconRoomWidth() + 30) : 0);
}

void WFMenuBarSkin::updateDisplayList(double width, double height)
{
    // Worked out again before each layout, so a room width that changed without a call to
    // updateIcon() still moves the rows.
    if (auto* host = qobject_cast<WFMenuBar*>(hostComponent()); host && rows())
        rows()->setLeft(host->icon().isEmpty() ? 0 : host->iconRoomWidth() + 30);
    WFListKindSkin::updateDisplayList(width, height);
}

// Tab bar.

WFTabBarSkin::WFTabBarSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = 0,
                         .bottom = 0,
                         .left = 0,
                         .right = 0,
                         .layout = UIGroup::Layout::Row,
                         .gap = -1,
                         .background = Background::None,
                         .border = Border::None,
                         .clip = false},
        parent)
{
}

UIDataGroup* WFTabBarSkin::makeRowGroup()
{
    // Reads the form's gap of -1 through gap(), which makes neighbouring tabs overlap by a pixel.
    return new ButtonBarGroup(this);
}

WFBase* WFTabBarSkin::makeRow() const
{
    // No size is set here, as ButtonBarGroup gives its tabs both width and height.
    auto* row = new WFTabBarButton;
    row->setSkinChange(u"WFTabBarButtonSkin"_qs);
    return row;
}
