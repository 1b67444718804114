/*
 * Gives each kind of list its row data, its selection rules and its size. The list, the check box
 * and radio groups, the menu bar and the tab bar derive a native size from their row group and set
 * it before the base class lays out. The menu, the tree, the phone menu and the index strip lay
 * out first, then pin the measured size into the control and its transform. That second way waits
 * until there are as many rows as items, and writes only a size that differs, so that layout comes
 * to rest.
 */
#include "controls/lists/ListKinds.h"

#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "controls/lists/ListRows.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/BGValues.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIDataGroup.h"

#include <cmath>

namespace {

// Without a row group the size is 0, so a native size built on it consists of the fixed margins
// alone.
double groupWidth(const UIDataGroup* group)
{
    return group ? group->preferredWidth() : 0;
}

double groupHeight(const UIDataGroup* group)
{
    return group ? group->preferredHeight() : 0;
}

/// Pins the height into the transform: `height`, and with `limits` also `minheight` and `maxheight`.
void pinHeight(WFBase* view, double height, bool limits, bool announce = true)
{
    view->setHeight(height);
    // Without a transform only the live height changes, and no event is sent.
    if (view->xmlTransform.isEmpty())
        return;
    XmlNode transform = view->xmlTransform.first();
    const QString text = Numbers::format(height);
    transform.setAttribute(u"height"_qs, text);
    if (limits) {
        transform.setAttribute(u"minheight"_qs, text);
        transform.setAttribute(u"maxheight"_qs, text);
    }
    if (announce)
        view->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
}

/// Pins the width into the transform as `width`, `minwidth` and `maxwidth`.
void pinWidth(WFBase* view, double width)
{
    view->setWidth(width);
    if (view->xmlTransform.isEmpty())
        return;
    XmlNode transform = view->xmlTransform.first();
    const QString text = Numbers::format(width);
    for (const char* name : {"width", "minwidth", "maxwidth"})
        transform.setAttribute(QString::fromLatin1(name), text);
}

/// Hands every row its item again, with the list's styles, then the item flags.
void passItems(WFListBase* list)
{
    // Rows are matched to items by index. An item whose row does not exist is skipped.
    const QList<XmlNode> items = list->dataProvider();
    for (int i = 0; i < items.size(); ++i) {
        WFBase* row = list->rowAt(i);
        if (!row)
            continue;
        row->setData({items.at(i)});
        list->setRendererStyle(row);
    }
}

} // namespace

// List.

WFList::WFList(QGraphicsItem* parent)
    : WFListBase(parent)
{
    hasBorder = true;
}

void WFList::setRowHeight(int value)
{
    if (value == intRowHeight)
        return;
    // The field is set before the rows are refreshed, because refreshRowHeight() reads it.
    intRowHeight = value;
    refreshRowHeight();
    invalidateSize();
    invalidateDisplayList();
}

void WFList::setHasHeader(bool value)
{
    if (value == boolHasHeader)
        return;
    boolHasHeader = value;
    // Row 0 changes its look when the header comes or goes, though the row itself stays the same.
    refreshRowHeight();
    if (skin())
        skin()->invalidateDisplayList();
}

void WFList::setSelectedIndex(int index)
{
    // A request to select the header is dropped and the current selection stays. Other indexes go
    // on to the base class.
    if (index == 0 && boolHasHeader)
        return;
    WFListBase::setSelectedIndex(index);
}

void WFList::updateData()
{
    WFListBase::updateData();
    // The base class goes first, so that the rows it leaves behind are the ones that get height
    // and fill.
    refreshRowHeight();
}

// Brings the rows in line with the list: each gets the common height, the header a solid fill at
// alpha 0, the others the list's own fill style at alpha 1. Values are compared before they are
// written, so a row that already matches is not touched and repeated calls cost little. It has to
// run again whenever the rows, the header flag, the height or one of the styles watched in
// styleChanged() change.
void WFList::refreshRowHeight()
{
    const BGValues values = SkinUtil::getBGValues(this);
    for (int i = 0; i < rowCount(); ++i) {
        WFBase* row = rowAt(i);
        if (!row)
            continue;
        const bool header = i == 0 && boolHasHeader;
        const QVariant fill = header ? u"solid"_qs : values.bgFillStyle;
        if (row->getStyle(u"bgFillStyle"_qs) != fill)
            row->setStyle(u"bgFillStyle"_qs, fill);
        if (row->getStyle(u"backgroundAlpha"_qs) != QVariant(header ? 0 : 1))
            row->setStyle(u"backgroundAlpha"_qs, header ? 0 : 1);
        if (row->explicitHeight() != intRowHeight)
            row->setHeight(intRowHeight);
    }
}

bool WFList::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"rowHeight") {
        setRowHeight(propertyInt(value));
        return true;
    }
    if (name == u"hasHeader") {
        setHasHeader(propertyBool(value));
        return true;
    }
    return WFListBase::acceptAdvancedProperty(name, value);
}

void WFList::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListBase::setWFAdvancedProperty(name, value, type);
    if (name == u"rowHeight")
        setRowHeight(propertyInt(value));
    else if (name == u"hasHeader")
        setHasHeader(valueText(value) == u"true");
}

// The header is ruled out here as it is in setSelectedIndex(), so it can be neither pressed nor
// selected.
bool WFList::isPressableRow(int index) const
{
    return !(index == 0 && boolHasHeader) && WFListBase::isPressableRow(index);
}

void WFList::styleChanged(const QString& name)
{
    WFListBase::styleChanged(name);
    // These are the list styles that bear on the fill of the rows; other styles leave the rows
    // alone.
    if (name == u"themeName" || name == u"bgFillStyle" || name == u"backgroundAlpha")
        refreshRowHeight();
}

void WFList::updateDisplayList(double width, double height)
{
    // Rows 100 wide and 60 high give a native size of 125 x 62. It is set before the base class
    // lays out, as in the other lists that have a native size.
    setNativeSize(groupWidth(dataGroup()) + 25, groupHeight(dataGroup()) + 2);
    WFListBase::updateDisplayList(width, height);
}

// Check box and radio button groups.

WFCheckBoxGroup::WFCheckBoxGroup(QGraphicsItem* parent)
    : WFListBase(parent)
{
    multipleSelection = true;
}

void WFCheckBoxGroup::updateData()
{
    WFListBase::updateData();
    // The row flags are refreshed last, once the base class has dealt with the data.
    updateRenderers();
}

void WFCheckBoxGroup::updateDisplayList(double width, double height)
{
    setNativeSize(groupWidth(dataGroup()) + 2, groupHeight(dataGroup()) + 2);
    WFListBase::updateDisplayList(width, height);
}

void WFRadioButtonGroup::updateData()
{
    WFListBase::updateData();
    updateRenderers();
}

void WFRadioButtonGroup::updateDisplayList(double width, double height)
{
    setNativeSize(groupWidth(dataGroup()) + 2, groupHeight(dataGroup()));
    WFListBase::updateDisplayList(width, height);
}

// Menu bar.

WFMenuBar::WFMenuBar(QGraphicsItem* parent)
    : WFListBase(parent)
{
    hasBorder = true;
}

void WFMenuBar::setIcon(const QString& name)
{
    strIcon = name;
    SkinUtil::updateControlSkin(this);
    invalidateSize();
    invalidateDisplayList();
}

void WFMenuBar::setIconSize(const QString& name)
{
    strIconSize = name;
    // The number is worked out together with the name, since updateDisplayList() looks it up again
    // only while it is 0.
    intIconSize = SkinUtil::getIconSize(name, 16);
    SkinUtil::updateControlSkin(this);
    invalidateDisplayList();
}

bool WFMenuBar::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"icon") {
        setIcon(propertyText(value));
        return true;
    }
    if (name == u"iconSize") {
        setIconSize(propertyText(value));
        return true;
    }
    return WFListBase::acceptAdvancedProperty(name, value);
}

void WFMenuBar::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListBase::setWFAdvancedProperty(name, value, type);
    if (name == u"icon")
        setIcon(valueText(value));
    else if (name == u"iconSize")
        setIconSize(valueText(value));
    else if (name == u"iconColor")
        SkinUtil::updateSkinIcon(skin());
}

void WFMenuBar::updateDisplayList(double width, double height)
{
    // Zero means that the size has not been worked out yet, so the first layout does it from the
    // stored name.
    if (intIconSize == 0)
        intIconSize = SkinUtil::getIconSize(strIconSize, 16);
    // The extra width applies only with an icon: an icon room 16 wide adds 46.
    const double extraWidth = strIcon.isEmpty() ? 0 : iconRoomWidth() + 30;
    const double extraHeight = iconRoomHeight();
    // The taller side wins. With rows 20 high, an icon room of 16 gives max(20, 25) = 25, and one
    // of 32 gives max(36, 25) = 36.
    setNativeSize(groupWidth(dataGroup()) + extraWidth, std::max(extraHeight + 4, groupHeight(dataGroup()) + 5));
    WFListBase::updateDisplayList(width, height);
}

// Menu.

void WFMenu::updateData()
{
    // With no data or no row group there are no rows to hand items to, so only the base step runs.
    if (data().isEmpty() || !dataGroup()) {
        WFListBase::updateData();
        return;
    }
    // The order matters: rows get their items first, then the flags are refreshed on top of them,
    // and the base class follows.
    passItems(this);
    updateRenderers();
    WFListBase::updateData();
}

bool WFMenu::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    // A stored selection of the menu shows again when its element is read.
    if (name == u"menuSelectedIndex") {
        setSelectedIndex(propertyInt(value));
        return true;
    }
    return WFListBase::acceptAdvancedProperty(name, value);
}

void WFMenu::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListBase::setWFAdvancedProperty(name, value, type);
    if (name == u"menuSelectedIndex")
        setSelectedIndex(propertyInt(value));
}

// An item with empty text cannot be pressed. An index outside the items is left for the base class
// to judge.
bool WFMenu::isPressableRow(int index) const
{
    const QList<XmlNode> items = dataProvider();
    if (index >= 0 && index < items.size() && items.at(index).text().isEmpty())
        return false;
    return WFListBase::isPressableRow(index);
}

void WFMenu::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    // While rows and items differ in number, the group's height does not yet stand for the whole
    // menu, so nothing is pinned in this pass.
    if (!dataGroup() || rowCount() != dataProvider().size())
        return;
    // A group 83.6 high gives floor(88.6) = 88. On the next pass the control is already 88 high
    // and nothing is written; without the comparison each pass would pin and announce again.
    // `this->` is needed because the parameter hides the method height().
    const double pinned = std::floor(groupHeight(dataGroup()) + 5);
    if (pinned != this->height())
        pinHeight(this, pinned, true);
}

// Tree.

WFTree::WFTree(QGraphicsItem* parent)
    : WFListBase(parent)
{
    hasBorder = true;
}

void WFTree::updateData()
{
    if (data().isEmpty() || !dataGroup()) {
        WFListBase::updateData();
        return;
    }
    passItems(this);
    updateRenderers();
    WFListBase::updateData();
}

void WFTree::addItemAt(const XmlNode& item, int index)
{
    WFListBase::addItemAt(item, index);
    // The tree is pinned only after an item came or went, so a height set by other means survives
    // ordinary layout passes.
    itemCountChanged = true;
    invalidateDisplayList();
}

void WFTree::removeItemAt(int index)
{
    WFListBase::removeItemAt(index);
    itemCountChanged = true;
    invalidateDisplayList();
}

void WFTree::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    // The flag stays set while the rows lag behind the items, so the pinning is put off to a later
    // pass and not lost.
    if (!itemCountChanged || !dataGroup() || rowCount() != dataProvider().size())
        return;
    itemCountChanged = false;
    const double pinned = std::floor(groupHeight(dataGroup()) + 5);
    // Unlike the menu, the tree pins `height` alone and leaves `minheight` and `maxheight` as they
    // are.
    if (pinned != this->height())
        pinHeight(this, pinned, false);
}

// Phone menu.

WFIPhoneMenu::WFIPhoneMenu(QGraphicsItem* parent)
    : WFListBase(parent)
{
    hasBorder = true;
}

void WFIPhoneMenu::updateData()
{
    // Without data or a row group the call ends here, and the base step is skipped as well.
    if (data().isEmpty() || !dataGroup())
        return;
    passItems(this);
    WFListBase::updateData();
}

void WFIPhoneMenu::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    if (!dataGroup() || rowCount() != dataProvider().size())
        return;
    // The rows fill the phone menu exactly, with no margin added: 132.5 becomes 132.
    const double pinned = std::floor(groupHeight(dataGroup()));
    if (pinned != this->height())
        pinHeight(this, pinned, true);
}

// Tab bar.

void WFTabBar::setIsAutoSize(bool value)
{
    // The base class has to take the value first, because passAutoSize() reads it back through
    // isAutoSize().
    WFListBase::setIsAutoSize(value);
    passAutoSize();
}

void WFTabBar::setXmlData(const XmlNode& element)
{
    WFListBase::setXmlData(element);
    passAutoSize();
}

void WFTabBar::setWFProperty(const QString& name, const QVariant& value)
{
    WFListBase::setWFProperty(name, value);
    if (name == u"isAutoSize")
        passAutoSize();
}

// Copies the bar's auto-size flag to the tabs that exist now; rowAdded() does the same for a tab
// that comes later. Rows that are not tab buttons are skipped.
void WFTabBar::passAutoSize()
{
    for (int i = 0; i < rowCount(); ++i) {
        if (auto* tab = qobject_cast<WFTabBarButton*>(rowAt(i)))
            tab->setIsAutoSizeRequired(isAutoSize());
    }
}

void WFTabBar::rowAdded(WFBase* row, int index)
{
    WFListBase::rowAdded(row, index);
    if (auto* tab = qobject_cast<WFTabBarButton*>(row))
        tab->setIsAutoSizeRequired(isAutoSize());
}

void WFTabBar::updateDisplayList(double width, double height)
{
    setNativeSize(groupWidth(dataGroup()), groupHeight(dataGroup()) + 5);
    WFListBase::updateDisplayList(width, height);
}

// Index strips.

void WFAlphaNumeric::setXmlData(const XmlNode& element)
{
    WFListBase::setXmlData(element);
    // Reading the element or setting data can bring in other items, so the strip's own are put
    // back after either.
    useIndexItems();
}

void WFAlphaNumeric::setData(const QList<XmlNode>& value)
{
    WFListBase::setData(value);
    useIndexItems();
}

void WFAlphaNumeric::useIndexItems()
{
    // The strip's own items stand outside the document, so a stored `data` never shows.
    static const QString kLabels = u"0-9 A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"_qs;
    QList<XmlNode> generated;
    // The split gives 27 items, "0-9" and the 26 letters, built anew on each call.
    for (const QString& text : kLabels.split(u' ')) {
        XmlNode item = XmlNode::element(u"label"_qs);
        item.setText(text);
        generated.append(item);
    }
    setDataProvider(generated);
}

void WFAlphaNumeric::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    if (!dataGroup() || rowCount() != dataProvider().size())
        return;
    const double wantedHeight = std::floor(groupHeight(dataGroup()));
    // A group that measures 0 leaves the size alone, so the strip does not collapse. Height and
    // width are both pinned with their limits and without an event.
    if (wantedHeight > 0 && wantedHeight != this->height())
        pinHeight(this, wantedHeight, true, false);
    const double wantedWidth = std::floor(groupWidth(dataGroup()));
    if (wantedWidth > 0 && wantedWidth != this->width())
        pinWidth(this, wantedWidth);
}
