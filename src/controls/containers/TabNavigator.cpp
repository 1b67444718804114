/*
 * Lays out and paints a container whose pages are chosen by a strip of slanted tabs above or below
 * the body. The control splits its height into strip and body, passes the strip's height on as the
 * top gap of the nested views, and sizes their holder to the body. The skin derives the same split
 * from the control's `stripHeight`, so the painted body and the holder agree. Changes of tab
 * position or items only set a flag; the next layout pass then gives the tabs their skins.
 */
#include "controls/containers/TabNavigator.h"

#include "base/Numbers.h"
#include "controls/containers/TabDrawings.h"
#include "controls/lists/ListRows.h"
#include "skinning/ColorUtil.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIDataGroup.h"

#include <QPainter>

#include <cmath>

namespace {

// Serves as the least height of the strip, the least height of each tab, and the strip height a
// skin assumes without its control.
constexpr double kStripHeight = 25;
// The body never gets lower than this, even if strip and body together then exceed the control's
// height.
constexpr double kMinBody = 50;
/// How much shorter a tab's free edge is than the edge on the body.
constexpr double kSlant = 13;

/// The tab skin of a tab position; none for a position the strip does not know.
QString tabStripSkin(const QString& position)
{
    if (position == u"top")
        return u"WFTabNavigatorButtonTopSkin"_qs;
    if (position == u"bottom")
        return u"WFTabNavigatorButtonBottomSkin"_qs;
    return {};
}

// How far a sketched outline may stray out of its rectangle.
constexpr double kSketchReach = 2;

} // namespace

WFTabNavigatorBase::WFTabNavigatorBase(const QString& position, QGraphicsItem* parent)
    : WFListContainerBase(parent)
    , strTabPosition(position)
{
}

void WFTabNavigatorBase::setTabPosition(const QString& value)
{
    if (value == strTabPosition)
        return;
    // The position and the flag are stored before the skin is updated, so whatever that update
    // runs already sees the new side.
    strTabPosition = value;
    tabSkinPending = true;
    SkinUtil::updateControlSkin(this);
    invalidateProperties();
    invalidateDisplayList();
}

void WFTabNavigatorBase::addItemAt(const XmlNode& item, int index)
{
    // A new item can bring a new row, so the tab skins are handed out again in the next layout
    // pass.
    tabSkinPending = true;
    WFListContainerBase::addItemAt(item, index);
}

bool WFTabNavigatorBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name != u"tabPosition")
        return WFListContainerBase::acceptAdvancedProperty(name, value);
    setTabPosition(propertyText(value));
    return true;
}

void WFTabNavigatorBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListContainerBase::setWFAdvancedProperty(name, value, type);
    // A value that also arrives through `acceptAdvancedProperty` is harmless here, since
    // `setTabPosition` returns early on an equal one.
    if (name == u"tabPosition")
        setTabPosition(valueText(value));
}

void WFTabNavigatorBase::applyTabSkins(const UIDataGroup* strip)
{
    // Without a strip the flag stays set, so a later pass, once the skin has its rows, still
    // applies the skins.
    if (!tabSkinPending || !strip)
        return;
    // Cleared even when the position has no tab skin: the rows then keep what they wear until the
    // position changes or an item is added.
    tabSkinPending = false;
    const QString tabs = tabSkinFor(strTabPosition);
    if (tabs.isEmpty())
        return;
    for (int i = 0; i < rowCount(); ++i) {
        if (WFBase* row = rowAt(i))
            row->setSkinChange(tabs);
    }
}

WFTabNavigator::WFTabNavigator(QGraphicsItem* parent)
    : WFTabNavigatorBase(u"top"_qs, parent)
{
}

QString WFTabNavigator::tabSkinFor(const QString& position) const
{
    return tabStripSkin(position);
}

void WFTabNavigator::setTabHPosition(const QString& value)
{
    if (value == strTabHPosition)
        return;
    strTabHPosition = value;
    invalidateDisplayList();
    // The skin aligns the strip of tabs; its size stays the same, so nothing else lays it out again.
    if (skin())
        skin()->invalidateDisplayList();
}

bool WFTabNavigator::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name != u"tabHPosition")
        return WFTabNavigatorBase::acceptAdvancedProperty(name, value);
    setTabHPosition(propertyText(value));
    return true;
}

void WFTabNavigator::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFTabNavigatorBase::setWFAdvancedProperty(name, value, type);
    if (name == u"tabHPosition")
        setTabHPosition(valueText(value));
}

void WFTabNavigator::styleChanged(const QString& name)
{
    WFListContainerBase::styleChanged(name);
    // The skin's `paint` chooses between a full frame and a single seam by this style.
    if (name == u"borderStyle")
        invalidateDisplayList();
}

double WFTabNavigator::stripHeight() const
{
    auto* tabSkin = qobject_cast<WFTabNavigatorSkin*>(skin());
    // Before the skin or its rows exist the measure counts as 0 and the strip gets 25. A measured
    // 31 is taken as it is.
    const double measured = tabSkin && tabSkin->rows() ? tabSkin->rows()->measuredHeight() : 0;
    return std::max(kStripHeight, Numbers::finite(measured, 0));
}

void WFTabNavigator::updateDisplayList(double width, double height)
{
    auto* tabSkin = qobject_cast<WFTabNavigatorSkin*>(skin());
    // The tab skins go on before the strip's height is read, as everything below is computed from
    // that height.
    applyTabSkins(tabSkin ? tabSkin->rows() : nullptr);
    const double strip = stripHeight();
    // A height of 300 with a strip of 25 leaves a body of 275. A height of 60 would leave 35, so
    // the body becomes 50 and ends 15 below the control.
    const double body = std::max(kMinBody, height - strip);
    // Tabs on top push the nested views down by the strip; tabs at the bottom leave them at the
    // origin. Any other position keeps the gaps as they are.
    if (tabPosition() == u"top")
        setGaps(0, int(strip));
    else if (tabPosition() == u"bottom")
        setGaps(0, 0);
    WFListContainerBase::updateDisplayList(width, height);
    holder->setSize(width, body);
    // Nested views that reach past the body are cut off at the holder's edge instead of being
    // drawn over the tabs.
    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    if (tabSkin && tabSkin->rows()) {
        const double stripWidth = Numbers::finite(tabSkin->rows()->measuredWidth(), 0);
        // The natural width leaves 30 beside the tabs and is at least 250: a strip of 240.4 gives
        // 270, one of 100 gives 250. The height is the sum of both parts, so it includes the
        // body's minimum.
        setNativeSize(std::max(250.0, std::floor(stripWidth + 30)), strip + body);
    }
}

// The built-in background and border are off because `paint` draws them around the body alone,
// without the strip. The padding and alignment match what `updateDisplayList` sets for "left".
WFTabNavigatorSkin::WFTabNavigatorSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = 0,
                         .bottom = qQNaN(),
                         .left = 0,
                         .right = 0,
                         .layout = UIGroup::Layout::Row,
                         .gap = 1,
                         .background = Background::None,
                         .border = Border::None,
                         .padding = QMarginsF(15, 0, 0, 0),
                         .align = u"left"_qs},
        parent)
{
    setHasContents(true);
}

WFBase* WFTabNavigatorSkin::makeRow() const
{
    // A tab is its label's width + 25: the slanted end takes 13 of the right padding.
    auto* row = new WFListRow;
    // Rows made again for new items wear the skin of the side the tabs stand on.
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    const QString side = host ? tabStripSkin(host->tabPosition()) : QString();
    // Without a control, or with a position the strip does not know, a tab falls back to the
    // bottom skin.
    row->setSkinChange(side.isEmpty() ? u"WFTabNavigatorButtonBottomSkin"_qs : side);
    row->setIsAutoSize(true);
    row->setIsNativeCheckReq(false);
    row->paddingLeft = 10;
    row->paddingRight = 15;
    row->minimumHeight = kStripHeight;
    return row;
}

QRectF WFTabNavigatorSkin::bodyRect() const
{
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    const double strip = host ? host->stripHeight() : kStripHeight;
    // The same split as in the control's layout pass; the two have to change together. With a
    // height of 200 and a strip of 25, tabs on top give a body from 25 to 200, tabs at the bottom
    // one from 0 to 175.
    const double body = std::max(kMinBody, height() - strip);
    if (host && host->tabPosition() == u"bottom")
        return {0, 0, width(), body};
    return {0, strip, width(), body};
}

void WFTabNavigatorSkin::updateDisplayList(double width, double height)
{
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    if (UIDataGroup* strip = rows()) {
        const QString align = host ? host->tabHPosition() : u"left"_qs;
        // The 15 indents the tabs from the side they are aligned to, and centred tabs get none.
        // For an unknown value the strip keeps its previous padding and alignment.
        if (align == u"left")
            strip->setPadding(15, 0, 0, 0);
        else if (align == u"center")
            strip->setPadding(0, 0, 0, 0);
        else if (align == u"right")
            strip->setPadding(0, 0, 15, 0);
        if (align == u"left" || align == u"center" || align == u"right")
            strip->setHorizontalAlign(align);
        // Tabs at the bottom start where the body ends, not at the height less the strip: at a
        // height of 60 the body is 50 high and the strip starts at 50.
        const double stripTop = host && host->tabPosition() == u"bottom" ? bodyRect().bottom() : 0;
        strip->setTop(stripTop);
    }
    WFListKindSkin::updateDisplayList(width, height);
    // On a low control the body keeps its least height and reaches out of the skin: the bounds reach with it.
    setPaintMargin(kSketchReach + std::max(0.0, bodyRect().bottom() - height));
}

void WFTabNavigatorSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    const BGValues values = SkinUtil::getBGValues(this);
    const QRectF body = bodyRect().adjusted(1, 0, -1, 0);
    // The style's corner size is twice the radius drawn, so 6 becomes 3; negative or non-finite
    // values give square corners.
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    SketchPen pen(ColorUtil::toQColor(values.borderColor, values.borderAlpha));
    SketchPen::fill(*painter, SketchPen(Qt::black, 0).roundedRect(body, radius),
        ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha));
    const bool bottom = host && host->tabPosition() == u"bottom";
    const QString border = host ? host->styleText(u"borderStyle"_qs) : QString();
    if (border == u"none") {
        const QLineF line = TabDrawings::seam(body, bottom ? Qt::BottomEdge : Qt::TopEdge);
        pen.drawLine(*painter, line.p1(), line.p2());
    } else {
        // The frame is drawn in by 1 on the edge away from the tabs, while the edge that meets
        // them stays exactly on the seam.
        pen.drawRoundedRect(*painter, body.adjusted(0, bottom ? 1 : 0, 0, bottom ? 0 : -1), radius);
    }
    painter->restore();
}

// Tabs.

WFTabButtonSkin::WFTabButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

WFTabNavigatorButtonStripSkin::WFTabNavigatorButtonStripSkin(bool top, QGraphicsItem* parent)
    : WFTabButtonSkin(parent)
    , boolTop(top)
{
}

QPainterPath WFTabNavigatorButtonStripSkin::outline(const QRectF& box, double radius, bool top)
{
    const double w = box.width();
    const double h = box.height();
    // Half the shorter side is the limit, so that two corners cannot overlap: a tab 25 high takes
    // at most 12.5.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    QPainterPath path;
    if (top) {
        // For a tab of 100 by 25 with radius 6 the outline runs (6, 0), (87, 0), (100, 25), (0,
        // 25), (0, 6) and curves back to its start. Only the free left corner is round; the right
        // side slants by 13.
        path.moveTo(r, 0);
        path.lineTo(w - kSlant, 0);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.lineTo(0, r);
        path.quadTo(0, 0, r, 0);
    } else {
        path.moveTo(0, 0);
        path.lineTo(w, 0);
        path.lineTo(w - kSlant, h);
        path.lineTo(r, h);
        path.quadTo(0, h, 0, h - r);
        // The bottom outline ends on the left side below its start, so it has to be closed; the
        // top one already ends where it began.
        path.closeSubpath();
    }
    return path.translated(box.topLeft());
}

void WFTabNavigatorButtonStripSkin::createChildren()
{
    // The base call comes first because the label it leaves in `labelDisplay` is used right after
    // it.
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setTop(2);
    label->setBottom(2);
    label->setVerticalCenter(1);
    updateSkin();
}

void WFTabButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    invalidateDisplayList();
    // The fill is picked by the current state in `paint`, so a state change needs a repaint even
    // when the size stays the same.
    update();
}

void WFTabButtonSkin::updateDisplayList(double width, double height)
{
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    // The outline is computed from the width and height while painting, so every layout pass has
    // to repaint it.
    update();
}

void WFTabNavigatorButtonStripSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, width(), height());
    const BGValues values = SkinUtil::getBGValues(this);
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0));
    const QPainterPath fill = outline(box, radius, boolTop);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The fill goes first, so that it does not cover the inner half of the border line.
    SketchPen::fill(*painter, fill, SkinUtil::stateBrush(values, currentState(), box));
    // The edge along the body stays open, so that the tab runs into the body.
    QPainterPath edge;
    const double w = box.width();
    const double h = box.height();
    // The radius is limited just as in `outline`, and the path below repeats that shape half a
    // unit further in. A change to the slant or the corner there has to be made here too, or the
    // border leaves the fill.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    if (boolTop) {
        edge.moveTo(0.5, h);
        edge.lineTo(0.5, r);
        edge.quadTo(0.5, 0.5, r, 0.5);
        edge.lineTo(w - kSlant, 0.5);
        edge.lineTo(w - 0.5, h);
    } else {
        edge.moveTo(0.5, 0);
        edge.lineTo(0.5, h - r);
        edge.quadTo(0.5, h - 0.5, r, h - 0.5);
        edge.lineTo(w - kSlant, h - 0.5);
        edge.lineTo(w - 0.5, 0);
    }
    SketchPen(ColorUtil::toQColor(values.borderColor, values.borderAlpha)).drawPath(*painter, edge);
    painter->restore();
}
