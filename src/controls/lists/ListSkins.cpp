#include "controls/lists/ListSkins.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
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

/// The phone menu's border box: filled opaque and stroked 2 pixels wide in the border colour.
class DrawnBorderBox final : public UIComponent {
public:
    explicit DrawnBorderBox(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setPaintMargin(2);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The skin answers with its host's styles; this box has none of its own.
        const UIComponent* skin = parentComponent();
        const BGValues values = SkinUtil::getBGValues(skin ? skin : this);
        const double r = std::floor(Numbers::finite(values.cornerRadius, 0));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(colorOf(values.backgroundColor));
        painter->setPen(QPen(colorOf(values.borderColor, values.borderAlpha), 2));
        painter->drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), r / 2, r / 2);
    }
};

/// Spreads a bar's width over its tabs from their preferred widths; every tab is as tall as the bar.
class ButtonBarGroup final : public UIDataGroup {
public:
    using UIDataGroup::UIDataGroup;

protected:
    void updateDisplayList(double width, double height) override
    {
        QList<UIComponent*> tabs;
        double total = 0;
        for (UIComponent* tab : renderers()) {
            if (tab && tab->isVisible()) {
                tabs.append(tab);
                total += tab->preferredWidth();
            }
        }
        if (tabs.isEmpty())
            return;
        total += gap() * double(tabs.size() - 1);
        const double share = std::floor((width - total) / double(tabs.size()));
        double x = 0;
        for (int i = 0; i < tabs.size(); ++i) {
            UIComponent* tab = tabs.at(i);
            const bool last = i == tabs.size() - 1;
            const double w = last ? std::max(25.0, width - x) : std::max(25.0, tab->preferredWidth() + share);
            tab->setActualSize(w, height);
            tab->setPos(x, 0);
            x += w + gap();
        }
    }
};

QColor phoneIconColor(const QString& name, bool prefix)
{
    if (prefix) {
        if (name == u"CircledPlusIcon")
            return QColor(0x1C, 0xA7, 0x28);
        if (name == u"CircledMinusIcon")
            return QColor(0xEC, 0x4B, 0x4A);
        if (name == u"DotIcon")
            return QColor(0x1B, 0x1B, 0xFF);
        return Qt::black;
    }
    return name == u"GtCircledIcon" ? QColor(0x25, 0x75, 0xDA) : QColor(Qt::black);
}

bool isSwitchLabel(const QString& text)
{
    return text == u"ON" || text == u"OFF";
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
    rowGroup = makeRowGroup();
    rowGroup->setEdges(form.top, form.bottom, form.left, form.right);
    rowGroup->setLayout(form.layout);
    rowGroup->setGap(form.gap);
    rowGroup->setPadding(form.padding.left(), form.padding.top(), form.padding.right(), form.padding.bottom());
    if (form.layout == UIGroup::Layout::Column)
        rowGroup->setHorizontalAlign(form.align);
    else
        rowGroup->setVerticalAlign(form.align);
    rowGroup->setFlag(QGraphicsItem::ItemClipsChildrenToShape, form.clip);
    rowGroup->setItemRendererFactory([this]() -> UIComponent* { return makeRow(); });
    declarePart(u"dataGroup"_qs, rowGroup);
    content = form.border == Border::Drawn ? new DrawnBorderBox(this) : new UIComponent(this);
    content->setEdges(0, 0, 0, 0);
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
    if (content && form.border == Border::Picture)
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
    else if (form.background == Background::Opaque) {
        painter->setBrush(colorOf(values.backgroundColor));
        painter->drawRoundedRect(rect, std::floor(radius), std::floor(radius));
    }
    paintBand(*painter, rect);
}

WFBase* WFListKindSkin::makeRow() const
{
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
    row->minimumHeight = 25;
    return row;
}

WFBase* menuRow(const UIComponent*)
{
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

const WFListKindSkin::Form checkBoxGroup{.background = Background::None, .border = Border::None, .row = checkBoxRow};
const WFListKindSkin::Form radioButtonGroup{
    .background = Background::None, .border = Border::None, .row = radioButtonRow};
const WFListKindSkin::Form menu{.row = menuRow};
const WFListKindSkin::Form tree{.row = treeRow};
const WFListKindSkin::Form phoneMenu{.background = Background::Opaque, .border = Border::Drawn, .row = phoneMenuRow};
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

// Phone menu rows.

WFIPhoneMenuButtonSkin::WFIPhoneMenuButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

void WFIPhoneMenuButtonSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"left"_qs);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setLineBreak(CustomLabel::LineBreak::Explicit);
    label->setTop(5);
    label->setBottom(5);
    suffixLabel = new CustomLabel(this);
    suffixLabel->setTouchable(false);
    suffixLabel->setStyle(u"color"_qs, double(0x356BAE));
    suffixLabel->setStyle(u"fontSize"_qs, 10);
    suffixLabel->setStyle(u"textAlign"_qs, u"right"_qs);
    suffixLabel->setMaxDisplayedLines(1);
    suffixLabel->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    suffixLabel->setRight(5);
    suffixLabel->setTop(2);
    suffixLabel->setBottom(2);
    updateSkin();
}

void WFIPhoneMenuButtonSkin::setItem(const XmlNode& item)
{
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    if (!row || !labelDisplay())
        return;
    hasItem = true;
    const QString text = item.attribute(u"suffixLabel");
    if (labelDisplay()->actualText() != item.text()) {
        const WikiTextHook::FormattedText shown = WikiTextHook::format(item.text());
        labelDisplay()->setLabel(item.text(), shown.text, shown.ranges);
    }
    suffixLabel->setLabel(text, text);
    if (const QString name = item.attribute(u"prefixIcon"); name != prefixName) {
        prefixName = name;
        if (!prefix) {
            prefix = new IconPart(this);
            prefix->setSize(15, 15);
            prefix->setLeft(7);
            prefix->setVerticalCenter(-1);
        }
        SkinUtil::updateControlIcon(prefix, name);
    }
    if (const QString name = item.attribute(u"suffixIcon"); name != suffixName) {
        suffixName = name;
        if (!suffix) {
            suffix = new IconPart(this);
            suffix->setSize(15, 15);
            suffix->setRight(2);
            suffix->setVerticalCenter(-1);
        }
        SkinUtil::updateControlIcon(suffix, name);
    }
    colourIcons();
    suffixLabel->setRight(suffixName.isEmpty() ? 5 : 22);
    const int indent = std::max(0, item.attribute(u"indent").toInt());
    row->paddingLeft = indent * 20 + (prefixName.isEmpty() ? 10 : 30);
    if (text != suffixText) {
        suffixText = text;
        if (isSwitchLabel(text)) {
            if (!toggle) {
                toggle = ControlFactory::instance().create(u"WFSwitch"_qs);
                if (toggle) {
                    toggle->setParentItem(this);
                    toggle->setStyleName(row->styleName());
                    toggle->setSize(70, 25);
                    toggle->setRight(2);
                    toggle->setVerticalCenter(-1);
                    toggle->setTouchable(false);
                }
            }
            if (toggle) {
                toggle->setWFAdvancedProperty(u"state"_qs, text.toLower());
                toggle->setVisible(true);
            }
        } else if (toggle) {
            toggle->setVisible(false);
        }
    }
    suffixLabel->setVisible(!isSwitchLabel(text));
    row->invalidateSize();
    row->invalidateDisplayList();
    invalidateDisplayList();
}

void WFIPhoneMenuButtonSkin::colourIcons()
{
    if (prefix)
        prefix->setStyle(u"iconColor"_qs, double(phoneIconColor(prefixName, true).rgb() & 0xFFFFFF));
    if (suffix) {
        suffix->setStyle(u"iconColor"_qs, double(phoneIconColor(suffixName, false).rgb() & 0xFFFFFF));
        suffix->setVisible(!isSwitchLabel(suffixText));
    }
}

void WFIPhoneMenuButtonSkin::updateSkin()
{
    WFToggleButtonBaseSkin::updateSkin();
    if (prefix)
        SkinUtil::updateControlIcon(prefix, prefixName);
    if (suffix)
        SkinUtil::updateControlIcon(suffix, suffixName);
    colourIcons();
    if (toggle)
        SkinUtil::updateControlSkin(toggle);
    update();
}

void WFIPhoneMenuButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    update();
}

void WFIPhoneMenuButtonSkin::updateDisplayList(double width, double height)
{
    if (labelDisplay())
        labelDisplay()->setStyle(u"fontWeight"_qs, getStyle(u"fontWeight"_qs));
    if (hasItem && labelDisplay()) {
        double labelWidth = width - 10;
        if (!prefixName.isEmpty())
            labelWidth -= 20;
        if (!suffixName.isEmpty())
            labelWidth -= 20;
        if (suffixLabel && suffixLabel->isVisible() && !suffixLabel->text().isEmpty())
            labelWidth -= suffixLabel->measuredWidth() + 10;
        if (toggle && toggle->isVisible())
            labelWidth -= 72;
        labelWidth = std::floor(std::max(0.0, labelWidth));
        if (labelDisplay()->explicitWidth() != labelWidth)
            labelDisplay()->setWidth(labelWidth);
    }
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    update();
}

void WFIPhoneMenuButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    const BGValues values = SkinUtil::drawComponentBG(*painter, this, currentState(), rect);
    painter->setPen(QPen(colorOf(values.borderColor, values.borderAlpha), 1));
    painter->drawLine(QPointF(0, rect.height() - 0.5), QPointF(rect.width(), rect.height() - 0.5));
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
    return new ButtonBarGroup(this);
}

WFBase* WFTabBarSkin::makeRow() const
{
    auto* row = new WFTabBarButton;
    row->setSkinChange(u"WFTabBarButtonSkin"_qs);
    return row;
}

WFTabBarButtonSkin::WFTabBarButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

void WFTabBarButtonSkin::createChildren()
{
    WFToggleButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setVerticalCenter(-1);
    updateSkin();
}

void WFTabBarButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFToggleButtonBaseSkin::stateChanged(previous, current);
    update();
}

void WFTabBarButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinUtil::drawComponentBG(*painter, this, currentState(), QRectF(0, 0, width(), height()));
}

// Link rows.

QStringList WFLinkBarButtonSkin::skinStates() const
{
    return {u"normal"_qs, u"disabled"_qs, u"normalAndSelected"_qs, u"disabledAndSelected"_qs};
}

void WFLinkBarButtonSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setVerticalCenter(0);
    label->setLeft(0);
    label->setRight(0);
    updateSkin();
}

void WFLinkBarButtonSkin::stateChanged(const QString& previous, const QString& current)
{
    WFLabelBaseSkin::stateChanged(previous, current);
    invalidateDisplayList();
}

void WFLinkBarButtonSkin::updateDisplayList(double width, double height)
{
    if (CustomLabel* label = labelDisplay()) {
        const bool selected = currentState().endsWith(u"AndSelected");
        const QVariant color = selected ? 0.0 : double(0x235683);
        const QVariant decoration = selected ? u"none"_qs : u"underline"_qs;
        if (label->getStyle(u"color"_qs) != color)
            label->setStyle(u"color"_qs, color);
        if (label->getStyle(u"textDecoration"_qs) != decoration)
            label->setStyle(u"textDecoration"_qs, decoration);
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
}
