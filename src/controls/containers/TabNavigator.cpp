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

constexpr double kStripHeight = 25;
constexpr double kMinBody = 50;

} // namespace

WFTabNavigator::WFTabNavigator(QGraphicsItem* parent)
    : WFListContainerBase(parent)
{
}

void WFTabNavigator::setTabPosition(const QString& value)
{
    if (value == strTabPosition)
        return;
    strTabPosition = value;
    invalidateDisplayList();
}

void WFTabNavigator::setTabHPosition(const QString& value)
{
    if (value == strTabHPosition)
        return;
    strTabHPosition = value;
    invalidateDisplayList();
}

bool WFTabNavigator::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"tabPosition") {
        setTabPosition(propertyText(value));
        return true;
    }
    if (name == u"tabHPosition") {
        setTabHPosition(propertyText(value));
        return true;
    }
    return WFListContainerBase::acceptAdvancedProperty(name, value);
}

void WFTabNavigator::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListContainerBase::setWFAdvancedProperty(name, value, type);
    if (name == u"tabPosition")
        setTabPosition(value.toString());
    else if (name == u"tabHPosition")
        setTabHPosition(value.toString());
}

void WFTabNavigator::styleChanged(const QString& name)
{
    WFListContainerBase::styleChanged(name);
    if (name == u"borderStyle")
        invalidateDisplayList();
}

double WFTabNavigator::stripHeight() const
{
    auto* tabSkin = qobject_cast<WFTabNavigatorSkin*>(skin());
    const double measured = tabSkin && tabSkin->rows() ? tabSkin->rows()->measuredHeight() : 0;
    return std::max(kStripHeight, Numbers::finite(measured, 0));
}

void WFTabNavigator::updateDisplayList(double width, double height)
{
    const double strip = stripHeight();
    const double body = std::max(kMinBody, height - strip);
    if (strTabPosition == u"top")
        setGaps(0, int(strip));
    else if (strTabPosition == u"bottom")
        setGaps(0, 0);
    WFListContainerBase::updateDisplayList(width, height);
    holder->setSize(width, body);
    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    auto* tabSkin = qobject_cast<WFTabNavigatorSkin*>(skin());
    if (tabSkin && tabSkin->rows()) {
        const double stripWidth = Numbers::finite(tabSkin->rows()->measuredWidth(), 0);
        setNativeSize(std::max(250.0, std::floor(stripWidth + 30)), strip + body);
    }
}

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
    auto* row = new WFTabBarButton;
    row->setSkinChange(u"WFTabBarButtonSkin"_qs);
    return row;
}

QRectF WFTabNavigatorSkin::bodyRect() const
{
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    const double strip = host ? host->stripHeight() : kStripHeight;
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
        if (align == u"left")
            strip->setPadding(15, 0, 0, 0);
        else if (align == u"center")
            strip->setPadding(0, 0, 0, 0);
        else if (align == u"right")
            strip->setPadding(0, 0, 15, 0);
        if (align == u"left" || align == u"center" || align == u"right")
            strip->setHorizontalAlign(align);
        const double stripTop = host && host->tabPosition() == u"bottom" ? bodyRect().bottom() : 0;
        strip->setTop(stripTop);
    }
    WFListKindSkin::updateDisplayList(width, height);
}

void WFTabNavigatorSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = qobject_cast<WFTabNavigator*>(hostComponent());
    const BGValues values = SkinUtil::getBGValues(this);
    const QRectF body = bodyRect().adjusted(1, 0, -1, 0);
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    SketchPen pen(ColorUtil::toQColor(values.borderColor, values.borderAlpha));
    painter->fillPath(SketchPen(Qt::black, 0).roundedRect(body, radius),
        ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha));
    const bool bottom = host && host->tabPosition() == u"bottom";
    const QString border = host ? host->styleText(u"borderStyle"_qs) : QString();
    if (border == u"none") {
        const QLineF line = TabDrawings::seam(body, bottom ? Qt::BottomEdge : Qt::TopEdge);
        pen.drawLine(*painter, line.p1(), line.p2());
    } else {
        pen.drawRoundedRect(*painter, body.adjusted(0, bottom ? 1 : 0, 0, bottom ? 0 : -1), radius);
    }
    painter->restore();
}
