#include "controls/lists/ListSkins.h"

#include "base/Numbers.h"
#include "controls/core/IconPart.h"
#include "controls/lists/ListKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIDataGroup.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QColor colorOf(quint32 rgb, double alpha = 1)
{
    QColor color = QColor::fromRgb(rgb & 0xFFFFFF);
    color.setAlphaF(float(std::clamp(Numbers::finite(alpha, 1), 0.0, 1.0)));
    return color;
}

/// A rectangle with square top corners and rounded bottom ones.
QPainterPath squareTopPath(const QRectF& rect, double radius)
{
    QPainterPath path;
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
    for (QGraphicsItem* child : group->childItems()) {
        if (auto* piece = dynamic_cast<ThemePiece*>(child))
            piece->setColorTransform(border);
    }
}

/// Places the scroll bar slot; unchanged values leave the layout settled.
void placeSlot(UIComponent* slot, double top, double height)
{
    if (!slot)
        return;
    if (!sameLayoutValue(slot->constraints().top, top))
        slot->setTop(top);
    if (slot->explicitHeight() != height)
        slot->setHeight(height);
}

bool isFilledState(const QString& state)
{
    return state == u"over" || state == u"down" || state.endsWith(u"AndSelected");
}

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
    rowGroup = new UIDataGroup(this);
    rowGroup->setEdges(form.top, form.bottom, form.left, form.right);
    rowGroup->setLayout(form.layout);
    rowGroup->setGap(form.gap);
    if (form.layout == UIGroup::Layout::Column)
        rowGroup->setHorizontalAlign(u"justify"_qs);
    else
        rowGroup->setVerticalAlign(u"justify"_qs);
    rowGroup->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    rowGroup->setItemRendererFactory([this]() -> UIComponent* { return makeRow(); });
    declarePart(u"dataGroup"_qs, rowGroup);
    content = new UIComponent(this);
    content->setEdges(0, 0, 0, 0);
    content->setTouchable(false);
    if (form.border)
        declarePart(u"content"_qs, content);
    updateSkin();
}

void WFListKindSkin::updateSkin()
{
    WFListBaseSkin::updateSkin();
    if (content && form.border)
        SkinUtil::changeThemeSkin(content, u"SkinNormalBorder"_qs, true);
    invalidateDisplayList();
}

void WFListKindSkin::updateDisplayList(double width, double height)
{
    WFListBaseSkin::updateDisplayList(width, height);
    recolour(content, SkinUtil::getBGValues(this));
    const double top = slotTop();
    placeSlot(scrollbar(), top, std::max(0.0, height - top));
    update();
}

void WFListKindSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    const BGValues values = SkinUtil::getBGValues(this);
    const double radius = Numbers::finite(values.cornerRadius, 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colorOf(values.backgroundColor, values.backgroundAlpha));
    if (form.background == Background::SquareTop)
        painter->drawPath(squareTopPath(rect, radius));
    else if (form.background == Background::Rounded)
        painter->drawRoundedRect(rect, radius / 2, radius / 2);
    paintBand(*painter, rect);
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
    SkinUtil::drawHeaderBG(painter, this, &values, QRectF(1, 1, rect.width() - 2, list->rowHeight()), r, r, 0, 0);
}

double WFListSkin::slotTop() const
{
    auto* list = qobject_cast<WFList*>(hostComponent());
    return list && list->hasHeader() ? 30 : 0;
}

// Check box and radio button groups.

WFCheckBoxGroupSkin::WFCheckBoxGroupSkin(QGraphicsItem* parent)
    : WFListKindSkin({.background = Background::None, .border = false}, parent)
{
}

WFBase* WFCheckBoxGroupSkin::makeRow() const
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

WFRadioButtonGroupSkin::WFRadioButtonGroupSkin(QGraphicsItem* parent)
    : WFListKindSkin({.background = Background::None, .border = false}, parent)
{
}

WFBase* WFRadioButtonGroupSkin::makeRow() const
{
    auto* row = new WFListRow;
    row->setSkinChange(u"WFRadioButtonSkin"_qs);
    row->setButtonBorderName(u"SkinRadioButton"_qs);
    row->paddingLeft = 18;
    row->paddingTop = 5;
    row->paddingBottom = 5;
    row->minimumHeight = 25;
    return row;
}

// Menu and tree.

WFMenuSkin::WFMenuSkin(QGraphicsItem* parent)
    : WFListKindSkin({}, parent)
{
}

WFBase* WFMenuSkin::makeRow() const
{
    auto* row = new WFMenuButton;
    row->setSkinChange(u"WFMenuButtonSkin"_qs);
    row->paddingLeft = 5;
    return row;
}

WFTreeSkin::WFTreeSkin(QGraphicsItem* parent)
    : WFListKindSkin({}, parent)
{
}

WFBase* WFTreeSkin::makeRow() const
{
    auto* row = new WFMenuButton;
    row->setSkinChange(u"WFTreeButtonSkin"_qs);
    row->minimumHeight = 24;
    return row;
}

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
        icon->setZValue(10);
        icon->setStyle(u"iconColor"_qs, host->getWFAdvancedProperty(u"iconColor"_qs));
        SkinUtil::updateControlIcon(icon, host->icon());
        icon->setIconSize(host->iconSize());
        icon->setLeft(15);
        icon->setVerticalCenter(-1);
    } else if (icon) {
        delete icon.data();
    }
    if (rows())
        rows()->setLeft(host ? (host->icon().isEmpty() ? 0 : host->iconRoomWidth() + 30) : 0);
}

void WFMenuBarSkin::updateDisplayList(double width, double height)
{
    if (auto* host = qobject_cast<WFMenuBar*>(hostComponent()); host && rows())
        rows()->setLeft(host->icon().isEmpty() ? 0 : host->iconRoomWidth() + 30);
    WFListKindSkin::updateDisplayList(width, height);
}

// Menu rows.

WFMenuButtonSkin::WFMenuButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

void WFMenuButtonSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"left"_qs);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setMaxDisplayedLines(1);
    label->setLeft(20);
    label->setTop(0);
    label->setBottom(0);
    suffixLabel = new CustomLabel(this);
    suffixLabel->setTouchable(false);
    suffixLabel->setStyle(u"textAlign"_qs, u"right"_qs);
    suffixLabel->setMaxDisplayedLines(1);
    suffixLabel->setRight(5);
    suffixLabel->setVerticalCenter(-1);
    updateSkin();
}

void WFMenuButtonSkin::setItem(const XmlNode& item)
{
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    if (!row || !labelDisplay())
        return;
    const QString text = item.text();
    const QString prefixName = item.attribute(u"prefixIcon");
    const QString suffixName = item.attribute(u"suffixIcon");
    const QString suffixText = item.attribute(u"suffixLabel");
    labelDisplay()->setStyle(u"fontWeight"_qs, getStyle(u"fontWeight"_qs));
    hasText = !text.isEmpty();
    separator = text.isEmpty() && prefixName.isEmpty() && suffixName.isEmpty() && suffixText.isEmpty();
    if (separator) {
        labelDisplay()->setLabel({}, {});
        labelDisplay()->setVisible(false);
        if (prefix)
            prefix->setVisible(false);
        if (suffix)
            suffix->setVisible(false);
        suffixLabel->setVisible(false);
        row->minimumHeight = 0;
        row->maximumHeight = 5;
        row->invalidateSize();
        invalidateDisplayList();
        return;
    }
    labelDisplay()->setVisible(true);
    if (!prefix) {
        prefix = new IconPart(this);
        prefix->setSize(10, 10);
        prefix->setTop(5);
        prefix->setLeft(2);
    }
    if (!suffix) {
        suffix = new IconPart(this);
        suffix->setSize(15, 15);
        suffix->setTop(2);
        suffix->setRight(2);
    }
    SkinUtil::updateControlIcon(prefix, prefixName);
    SkinUtil::updateControlIcon(suffix, suffixName);
    prefix->setVisible(true);
    suffix->setVisible(true);
    if (labelDisplay()->actualText() != text) {
        const WikiTextHook::FormattedText shown = WikiTextHook::format(text);
        labelDisplay()->setLabel(text, shown.text, shown.ranges);
    }
    const WikiTextHook::FormattedText suffixShown = WikiTextHook::format(suffixText);
    suffixLabel->setLabel(suffixText, suffixShown.text, suffixShown.ranges);
    SkinUtil::updateTextStyles(suffixLabel, row);
    suffixLabel->setVisible(suffixName.isEmpty());
    row->minimumHeight = 25;
    row->maximumHeight = qInf();
    row->paddingLeft = 17;
    row->invalidateSize();
    row->invalidateDisplayList();
    invalidateDisplayList();
}

void WFMenuButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    update();
}

void WFMenuButtonSkin::updateDisplayList(double width, double height)
{
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    if (row && !row->isEditing() && labelDisplay()) {
        double labelWidth = width - 10;
        if (suffix && suffix->isVisible() && suffix->hasPicture())
            labelWidth = suffix->x() - 15;
        else if (suffixLabel && suffixLabel->isVisible() && !suffixLabel->text().isEmpty())
            labelWidth = width - 5 - suffixLabel->measuredWidth() - 15;
        const double wanted = std::floor(std::max(0.0, labelWidth - labelDisplay()->x()));
        if (labelDisplay()->explicitWidth() != wanted)
            labelDisplay()->setWidth(wanted);
    }
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    update();
}

void WFMenuButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    if (separator) {
        painter->setPen(QPen(Qt::black, 2));
        painter->drawLine(QPointF(4, 2), QPointF(rect.width() - 4, 2));
        return;
    }
    if (hasText && isFilledState(currentState()))
        SkinUtil::drawComponentBG(*painter, this, currentState(), rect);
}

// Tree rows.

WFTreeButtonSkin::WFTreeButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

void WFTreeButtonSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"left"_qs);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setMaxDisplayedLines(1);
    label->setLeft(25);
    label->setRight(5);
    label->setTop(0);
    label->setBottom(0);
    updateSkin();
}

void WFTreeButtonSkin::setItem(const XmlNode& item)
{
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    if (!row || !labelDisplay())
        return;
    const QString text = item.text();
    if (labelDisplay()->actualText() != text) {
        const WikiTextHook::FormattedText shown = WikiTextHook::format(text);
        labelDisplay()->setLabel(text, shown.text, shown.ranges);
    }
    indent = std::max(0, item.attribute(u"indent").toInt());
    const QString name = item.attribute(u"prefixIcon");
    if (name != prefixName) {
        prefixName = name;
        if (!prefix) {
            prefix = new IconPart(this);
            prefix->setSize(20, 20);
        }
        SkinUtil::updateControlIcon(prefix, name);
    }
    if (prefix)
        prefix->setX(indent * 25 + 2);
    row->paddingLeft = indent * 25 + 27;
    row->invalidateDisplayList();
    invalidateDisplayList();
}

void WFTreeButtonSkin::updateSkin()
{
    WFToggleButtonBaseSkin::updateSkin();
    prefixName.clear();
    if (auto* row = qobject_cast<WFMenuButton*>(hostComponent()); row && !row->data().isEmpty())
        setItem(row->data().first());
    update();
}

void WFTreeButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    update();
}

void WFTreeButtonSkin::updateDisplayList(double width, double height)
{
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    if (prefix) {
        prefix->setPos(indent * 25 + 2, std::floor((height - prefix->height()) / 2));
    }
    update();
}

void WFTreeButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinUtil::drawComponentBG(*painter, this, currentState(), QRectF(0, 0, width(), height()));
}
