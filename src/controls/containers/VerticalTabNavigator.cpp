/*
 * Lays out and paints a column of tabs beside one body where the nested controls show. Layout
 * starts in the control: it gives the tabs the skin of their side, measures the column, places it
 * and sets the gaps, and then the base layout puts the nested holder there. The skin keeps no
 * widths of its own but asks the control for those of tabs and body, while the control measures
 * the rows that the skin holds. Both depend on the strip's preferred width, which counts as 0
 * until a skin with rows is there.
 */
#include "controls/containers/VerticalTabNavigator.h"

#include "base/Numbers.h"
#include "controls/containers/TabDrawings.h"
#include "controls/core/SkinPieces.h"
#include "controls/lists/ListRows.h"
#include "skinning/ColorUtil.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIDataGroup.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kMinBody = 50;
// How far a sketched outline may stray out of its rectangle.
constexpr double kSketchReach = 2;
constexpr double kStripTop = 20;
constexpr int kNestedTop = 3;
constexpr double kTabMinHeight = 30;

// Every value but "right" gives the left skin, so the name is never empty.
QString tabSideSkin(const QString& position)
{
    return position == u"right" ? u"WFTabNavigatorButtonRightSkin"_qs : u"WFTabNavigatorButtonLeftSkin"_qs;
}

} // namespace

WFVerticalTabNavigator::WFVerticalTabNavigator(QGraphicsItem* parent)
    : WFTabNavigatorBase(u"left"_qs, parent)
{
    // The selected tab is not lifted above the others: the tab column lays its rows out in stacking order, so a
    // lifted tab would move to the bottom of the column. The tabs do not overlap, so nothing is hidden.
    setGaps(0, kNestedTop);
}

QString WFVerticalTabNavigator::tabSkinFor(const QString& position) const
{
    return tabSideSkin(position);
}

// New tabs can change the column's width, and the body, the holder and the gaps are worked out
// from it only in the layout pass, so one is requested.
void WFVerticalTabNavigator::updateData()
{
    WFListContainerBase::updateData();
    invalidateDisplayList();
}

void WFVerticalTabNavigator::styleChanged(const QString& name)
{
    WFListContainerBase::styleChanged(name);
    if (name == u"borderStyle" && skin()) {
        SkinUtil::updateControlSkin(this);
        skin()->update();
    }
}

double WFVerticalTabNavigator::tabsWidth() const
{
    auto* tabSkin = qobject_cast<WFVerticalTabNavigatorSkin*>(skin());
    const UIDataGroup* strip = tabSkin ? tabSkin->rows() : nullptr;
    return strip ? Numbers::finite(strip->preferredWidth(), 0) : 0;
}

double WFVerticalTabNavigator::bodyWidth(double width) const
{
    // At width 300 with 80 of tabs the body gets 220; at width 100 it keeps 50, so tabs and body
    // together take 130 and reach past the control.
    return std::max(kMinBody, width - tabsWidth());
}

void WFVerticalTabNavigator::updateDisplayList(double width, double height)
{
    auto* tabSkin = qobject_cast<WFVerticalTabNavigatorSkin*>(skin());
    UIDataGroup* strip = tabSkin ? tabSkin->rows() : nullptr;
    applyTabSkins(strip);
    const double tabs = tabsWidth();
    const double body = bodyWidth(width);
    const bool right = tabPosition() == u"right";
    if (strip) {
        const double left = right ? body : 0;
        if (!sameLayoutValue(strip->constraints().left, left))
            strip->setLeft(left);
    }
    // Moving the body to the other side moves every nested page position with it.
    setGaps(right ? 0 : int(tabs), kNestedTop);
    // The base puts the holder at the gaps and, on its first pass with data, works out page
    // positions from them, so the gaps have to be set before this call.
    WFListContainerBase::updateDisplayList(width, height);
    // The holder starts 3 below the top, so it gives up 3 of height to end level with the body;
    // below a height of 3 it stays at 0.
    holder->setSize(body, std::max(0.0, height - kNestedTop));
    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    const double stripHeight = strip ? Numbers::finite(strip->preferredHeight(), 0) : 0;
    // Tabs 150 high give 180, which is raised to 200; tabs 200.5 high give 230.5, rounded down to
    // 230.
    setNativeSize(tabs + body, stripHeight + 30 < 200 ? 200 : std::floor(stripHeight + 30));
    setAutoSize();
}

// Skin.

WFVerticalTabNavigatorSkin::WFVerticalTabNavigatorSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = kStripTop,
                         .bottom = qQNaN(),
                         .left = 0,
                         .right = qQNaN(),
                         .layout = UIGroup::Layout::Column,
                         .gap = 2,
                         .background = Background::None,
                         .border = Border::None,
                         .align = u"justify"_qs},
        parent)
{
    setHasContents(true);
}

WFBase* WFVerticalTabNavigatorSkin::makeRow() const
{
    auto* host = qobject_cast<WFVerticalTabNavigator*>(hostComponent());
    auto* row = new WFListRow;
    // A new row wears the skin of the current side at once; a later change of side reaches it
    // through applyTabSkins.
    row->setSkinChange(tabSideSkin(host ? host->tabPosition() : u"left"_qs));
    row->minimumHeight = kTabMinHeight;
    row->paddingLeft = 5;
    row->paddingRight = 5;
    return row;
}

QRectF WFVerticalTabNavigatorSkin::bodyRect() const
{
    auto* host = qobject_cast<WFVerticalTabNavigator*>(hostComponent());
    if (!host)
        return {0, 0, width(), height()};
    // With 300 of width and 80 of tabs the body spans 80 to 300 beside left tabs and 0 to 220
    // beside right ones.
    const double body = host->bodyWidth(width());
    const bool right = host->tabPosition() == u"right";
    return {right ? 0 : host->tabsWidth(), 0, body, height()};
}

void WFVerticalTabNavigatorSkin::updateDisplayList(double width, double height)
{
    WFListKindSkin::updateDisplayList(width, height);
    auto* host = qobject_cast<WFVerticalTabNavigator*>(hostComponent());
    if (UIComponent* slot = scrollbar(); slot && host) {
        // The right inset that brings the scroll bar to the body's right edge: with right tabs,
        // 300 - 220 = 80 keeps it off the tab column.
        const double right = host->tabPosition() == u"right" ? width - host->bodyWidth(width) : 0;
        if (!sameLayoutValue(slot->constraints().right, right))
            slot->setRight(right);
        if (!sameLayoutValue(slot->constraints().top, 0))
            slot->setTop(0);
        if (slot->explicitHeight() != height)
            slot->setHeight(height);
    }
    // On a narrow control the body keeps its least width and reaches out of the skin: the bounds reach with it.
    setPaintMargin(kSketchReach + std::max(0.0, bodyRect().right() - width));
    // The body can change with the tab widths or the side while the skin keeps its size, so each
    // pass repaints.
    update();
}

void WFVerticalTabNavigatorSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = qobject_cast<WFVerticalTabNavigator*>(hostComponent());
    const BGValues values = SkinUtil::getBGValues(this);
    const QRectF body = bodyRect().adjusted(0, 1, 0, -1);
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2;
    const bool right = host && host->tabPosition() == u"right";
    SkinPieces::paintBackground(*painter, this, body);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    SketchPen pen(ColorUtil::toQColor(values.borderColor, values.borderAlpha));
    if (host && host->styleText(u"borderStyle"_qs) == u"none") {
        const QLineF line = TabDrawings::seam(body, right ? Qt::RightEdge : Qt::LeftEdge);
        pen.drawLine(*painter, line.p1(), line.p2());
    } else {
        pen.drawRoundedRect(*painter, body.adjusted(1, 0, -1, 0), radius);
    }
    painter->restore();
}

// Tabs.

WFTabNavigatorButtonSideSkin::WFTabNavigatorButtonSideSkin(bool left, QGraphicsItem* parent)
    : WFTabButtonSkin(parent)
    , boolLeft(left)
{
}

void WFTabNavigatorButtonSideSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setEdges(2, 2, 2, qQNaN());
    label->setVerticalCenter(1);
    updateSkin();
}

void WFTabNavigatorButtonSideSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, width(), height());
    const BGValues values = SkinUtil::drawComponentBG(*painter, this, currentState(), box);
    // A corner radius of 40 on a tab 30 high is halved to 20 and then held to 15, half the height,
    // so that two corners on one side cannot overlap.
    const double radius = std::min(std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2, height() / 2);
    // The tab's outline stays opaque whatever the border alpha: only the body fades.
    const SketchPen pen(ColorUtil::toQColor(values.borderColor, 1));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    pen.drawPath(*painter, TabDrawings::sideTab(box, radius, boolLeft));
    painter->restore();
}
