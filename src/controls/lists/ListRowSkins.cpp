/*
 * Draws the rows of the list controls: menu, tree and phone menu rows, tabs and links. For the
 * first three, setItem() reads one XML item into labels, icons and the host row's padding, then
 * invalidates the layout; updateDisplayList() later works out the label width from what setItem()
 * stored, and paint() draws from the current state. Tabs and links take no item here and only
 * style the label they inherit. Each createChildren() runs the base version first, because
 * labelDisplay() is used unchecked right after it, and ends with updateSkin().
 */
#include "controls/lists/ListRowSkins.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/IconPart.h"
#include "controls/lists/ListKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"
#include "skinning/WikiTextHook.h"

#include <QPainter>

#include <cmath>

namespace {

// The same name can give different colours on the two sides: "DotIcon" is blue as a prefix but
// black as a suffix. Names are matched exactly, and an unlisted or empty name gives black.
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

// The match is exact and case-sensitive, so "On" stays an ordinary suffix label while "ON" is
// shown as a switch.
bool isSwitchLabel(const QString& text)
{
    return text == u"ON" || text == u"OFF";
}

// True for "over", "down" and, say, "normalAndSelected"; false for "normal" and "disabled", which
// leaves such a menu row without a background.
bool isFilledState(const QString& state)
{
    return state == u"over" || state == u"down" || state.endsWith(u"AndSelected");
}

} // namespace

// Menu rows.

WFMenuButtonSkin::WFMenuButtonSkin(QGraphicsItem* parent)
    : WFToggleButtonBaseSkin(parent)
{
    setHasContents(true);
}

// The suffix label is built here, once, so setItem() can use it without a check after testing
// labelDisplay(). The icons are left out because a row that is only ever a separator needs none.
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

// Applies one item to the row and can be called again with another, so both branches set
// visibility and height limits in full. Without a WFMenuButton host or a label it returns without
// keeping the item.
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
    // All four parts must be empty: an item with just a prefix icon is still a normal row, though
    // paint() gives it no background because hasText is false.
    separator = text.isEmpty() && prefixName.isEmpty() && suffixName.isEmpty() && suffixText.isEmpty();
    if (separator) {
        // Emptying the label also resets actualText(), so the comparison further down sees a
        // change when the row later gets a text again.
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
    // Icons are created with the first item that is not a separator, even if it names no icon, and
    // are reused from then on.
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
    // A suffix icon takes precedence: when the item names both, the suffix text is set but stays
    // hidden.
    suffixLabel->setVisible(suffixName.isEmpty());
    // Undoes the limits a separator leaves behind; with a maximum of 5 still in force, a reused
    // row could not grow back to 25.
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

// Sets the label's width before the base class lays the row out, so that pass already works with
// the new value. While the row is being edited the width is left alone.
void WFMenuButtonSkin::updateDisplayList(double width, double height)
{
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    if (row && !row->isEditing() && labelDisplay()) {
        // Up to the subtraction below, labelWidth is the x where the label must end, not a width.
        // With a suffix icon at x 183 that end is 168, so a label starting at x 20 becomes 148
        // wide.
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
    // The pen is 2 wide and centred on y 2, so the line covers y 1 to 3 and fits in the
    // separator's maximum height of 5. It stops 4 short of either side.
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

// Compares the item with the remembered names and texts and redoes only what differs, while
// indent, padding and text styles are applied on every call. Parts are created when first needed
// and kept afterwards.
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
    // A missing or non-numeric attribute converts to 0, and negative values are raised to 0, so
    // the offsets below never move left of the row.
    indent = std::max(0, item.attribute(u"indent").toInt());
    // Icons are resolved again only when their name changes, since every refresh of the tree passes every row
    // its item again.
    const QString name = item.attribute(u"prefixIcon");
    if (name != prefixName) {
        prefixName = name;
        if (!prefix) {
            prefix = new IconPart(this);
            prefix->setSize(20, 20);
        }
        SkinUtil::updateControlIcon(prefix, name);
    }
    // Done outside the name check, because an item can change its indent and keep its icon.
    if (prefix)
        prefix->setX(indent * 25 + 2);
    const QString suffixIconName = item.attribute(u"suffixIcon");
    if (suffixIconName != suffixName) {
        suffixName = suffixIconName;
        if (!suffix && !suffixName.isEmpty()) {
            suffix = new IconPart(this);
            suffix->setSize(15, 15);
        }
        if (suffix)
            SkinUtil::updateControlIcon(suffix, suffixName);
    }
    const QString suffixLabelText = item.attribute(u"suffixLabel");
    // The label is created for the first non-empty suffix text; a later empty text goes through
    // the block below and clears it.
    if (!suffixLabel && !suffixLabelText.isEmpty()) {
        suffixLabel = new CustomLabel(this);
        suffixLabel->setTouchable(false);
        suffixLabel->setStyle(u"textAlign"_qs, u"right"_qs);
        suffixLabel->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
        suffixLabel->setMaxDisplayedLines(1);
        suffixLabel->setRight(5);
        suffixLabel->setTop(0);
        suffixLabel->setBottom(0);
    }
    if (suffixLabel) {
        if (suffixLabelText != suffixText) {
            suffixText = suffixLabelText;
            const WikiTextHook::FormattedText shown = WikiTextHook::format(suffixText);
            suffixLabel->setLabel(suffixText, shown.text, shown.ranges);
        }
        SkinUtil::updateTextStyles(suffixLabel, row);
        suffixLabel->setVisible(suffixName.isEmpty());
    }
    // At indent 3 the icon starts at 3 * 25 + 2 = 77 and, being 20 wide, ends at 97; the padding
    // of 102 leaves 5 between icon and text.
    row->paddingLeft = indent * 25 + 27;
    row->invalidateDisplayList();
    invalidateDisplayList();
}

// Clearing the remembered values makes setItem() treat the icons and suffix text as changed, so
// they are resolved again under the new skin settings. The item comes from the row's own data; if
// that is empty, nothing is reapplied until the next setItem().
void WFTreeButtonSkin::updateSkin()
{
    WFToggleButtonBaseSkin::updateSkin();
    prefixName.clear();
    suffixName.clear();
    suffixText.clear();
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
    auto* row = qobject_cast<WFMenuButton*>(hostComponent());
    // The icons get no top, bottom or centre constraint, so their y is computed here: a 20 high
    // icon in a row 25 high gives floor(2.5) = 2, a whole pixel.
    const auto centred = [height](const UIComponent* part) { return std::floor((height - part->height()) / 2); };
    const double suffixX = suffix ? width - 2 - suffix->width() : width;
    // The label ends 15 before the suffix icon, or else before the suffix label's text, and at the row's right
    // edge without either; while its text is edited in place the editor keeps its own width.
    if (row && !row->isEditing() && labelDisplay()) {
        double labelEnd = width - row->paddingRight;
        if (!suffixName.isEmpty() && suffix)
            labelEnd = suffixX - 15;
        else if (suffixLabel && suffixLabel->isVisible() && !suffixText.isEmpty())
            labelEnd = width - 5 - suffixLabel->measuredWidth() - 15;
        // In a row 300 wide, a 15 wide suffix icon sits at 283 and the label ends at 268; with a
        // left padding of 102 the label is 166 wide. A row too narrow for its parts gives 0 rather
        // than a negative width.
        const double wanted = std::floor(std::max(0.0, labelEnd - row->paddingLeft));
        if (labelDisplay()->explicitWidth() != wanted)
            labelDisplay()->setWidth(wanted);
    }
    WFToggleButtonBaseSkin::updateDisplayList(width, height);
    if (prefix)
        prefix->setPos(indent * 25 + 2, centred(prefix));
    if (suffix)
        suffix->setPos(suffixX, centred(suffix));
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
    // Lines break only where the text itself has a break, and no line limit is set, unlike in the
    // menu and tree rows.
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

// Fills the row from an item whose suffix text has two meanings: "ON" and "OFF" become a switch,
// anything else is shown as text.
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
    // The suffix text is passed on as it stands, without the wiki formatting that the main text
    // goes through.
    suffixLabel->setLabel(text, text);
    // The remembered name starts empty, so no icon is built until an item names one; afterwards
    // the same icon is reused, also when the name becomes empty.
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
    // A suffix icon takes 15 plus its margin of 2, so 22 keeps a gap of 5 between the text and the
    // icon.
    suffixLabel->setRight(suffixName.isEmpty() ? 5 : 22);
    const int indent = std::max(0, item.attribute(u"indent").toInt());
    // An item with indent 2 gets 2 * 20 + 30 = 70 with a prefix icon and 50 without one.
    row->paddingLeft = indent * 20 + (prefixName.isEmpty() ? 10 : 30);
    // The switch is touched only when the suffix text changes. "ON" creates it if needed and sets
    // its state to "on"; a later plain text just hides it, ready for reuse.
    if (text != suffixText) {
        suffixText = text;
        if (isSwitchLabel(text)) {
            if (!toggle) {
                toggle = ControlFactory::instance().create(u"WFSwitch"_qs);
                if (toggle) {
                    // As the parent item, the skin owns the switch and deletes it along with
                    // itself.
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
    // rgb() carries the alpha in its top byte, and the mask removes it: 0xFF1CA728 becomes
    // 0x1CA728, a plain colour number like the one given to the suffix label.
    if (prefix)
        prefix->setStyle(u"iconColor"_qs, double(phoneIconColor(prefixName, true).rgb() & 0xFFFFFF));
    if (suffix) {
        suffix->setStyle(u"iconColor"_qs, double(phoneIconColor(suffixName, false).rgb() & 0xFFFFFF));
        suffix->setVisible(!isSwitchLabel(suffixText));
    }
}

// The remembered names are kept here, so setItem() would see no change; the icons are therefore
// resolved again directly. The switch has a skin of its own and is refreshed separately.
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
    // Before the first item the label keeps its width. After that each visible part takes its
    // share: 300 wide with both icons and a suffix text measuring 40 leaves 300 - 10 - 20 - 20 -
    // 50 = 200. A switch takes 72, its width of 70 plus the right margin of 2, and the suffix
    // label is hidden then.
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
    // The dividing line uses the border colour that the background drawing returns. Half a pixel
    // above the bottom edge, the 1 wide pen covers exactly the last pixel row: 43 to 44 in a row
    // 44 high.
    painter->setPen(QPen(ColorUtil::toQColor(values.borderColor, values.borderAlpha), 1));
    painter->drawLine(QPointF(0, rect.height() - 0.5), QPointF(rect.width(), rect.height() - 0.5));
}

// Tabs.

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
    // paint() reads the current state, so a state change needs a repaint but no new layout.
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
    // There is no over or down state: a link's look depends only on whether it is selected.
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
    // Link rows show their state through label styles set in updateDisplayList(), so a layout pass
    // is requested here instead of a plain repaint.
    invalidateDisplayList();
}

// Selected links are black without a line, the others blue and underlined. Each style is compared
// first, so another pass in the same state writes nothing; the colours are held as doubles on both
// sides of that comparison.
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
