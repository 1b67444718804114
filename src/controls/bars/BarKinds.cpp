/*
 * Builds four list controls on the shared list base and hands them to the control factory. Items
 * go into the data provider, the skin makes a row for an item, and updateDisplayList measures the
 * row group and derives the control's own size from it. The link bar and its breadcrumbs subclass
 * also keep separators in step with the items, while the rating, and the pagination once it has a
 * range, generate their items themselves. The overrides run the inherited step first and then put
 * their own items, selection or separators on top, so that order has to stay.
 */
#include "controls/bars/BarKinds.h"

#include "base/Numbers.h"
#include "controls/bars/BarPictures.h"
#include "controls/bars/BarSkins.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/IconPart.h"
#include "controls/lists/ListRows.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/PictureRegistry.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UIDataGroup.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextLabel.h"

#include <QCursor>

#include <cmath>

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// Asks for the width the rows want, not the one the group has at the moment. A null group counts
// as 0.
double groupWidth(const UIComponent* group)
{
    return group ? group->preferredWidth() : 0;
}

double groupHeight(const UIComponent* group)
{
    return group ? group->preferredHeight() : 0;
}

// Records one side of the control's size in its stored transform. The plain, min and max
// attributes get the same number, so "width" with 129 sets width, minwidth and maxwidth to 129 and
// leaves no range to resize in. A control without a transform is left as it is.
void writeTransform(WFBase* view, const QString& side, double value)
{
    if (view->xmlTransform.isEmpty())
        return;
    XmlNode transform = view->xmlTransform.first();
    const QString text = Numbers::format(value);
    transform.setAttribute(side, text);
    transform.setAttribute(u"min"_qs + side, text);
    transform.setAttribute(u"max"_qs + side, text);
}

XmlNode labelItem(const QString& text)
{
    XmlNode item = XmlNode::element(u"label"_qs);
    item.setText(text);
    return item;
}

// The table install passes to the factory: a row ties a control class and its maker to the skin
// class and maker that go with it.
const ControlKind kBarKinds[] = {
    {.className = "WFLinkBar",
        .create = make<WFLinkBar>,
        .skinClass = "WFLinkBarSkin",
        .createSkin = makeSkin<WFLinkBarSkin>},
    {.className = "WFBreadCrumbs",
        .create = make<WFBreadCrumbs>,
        .skinClass = "WFBreadCrumbsSkin",
        .createSkin = makeSkin<WFBreadCrumbsSkin>},
    {.className = "WFPagination",
        .create = make<WFPagination>,
        .skinClass = "WFPaginationSkin",
        .createSkin = makeSkin<WFPaginationSkin>},
    {.className = "WFRating",
        .create = make<WFRating>,
        .skinClass = "WFRatingSkin",
        .createSkin = makeSkin<WFRatingSkin>},
};

} // namespace

// Link bar.

WFLinkBar::WFLinkBar(QGraphicsItem* parent)
    : WFListBase(parent)
{
    setSelectedIndex(0);
}

int WFLinkBar::separatorCount() const
{
    return separators ? separators->numChildren() : 0;
}

// Brings the number of separators to one fewer than the items: 4 items need 3, and 1 or 0 items
// need none. It does nothing until the skin has delivered the holder, so partAdded calls it again
// for data that came earlier.
void WFLinkBar::syncSeparators()
{
    if (!separators)
        return;
    const int wanted = std::max(0, int(dataProvider().size()) - 1);
    // Surplus separators go from the end, so the ones that stay keep their index and still belong
    // to the same link.
    while (separators->numChildren() > wanted) {
        QGraphicsItem* last = separators->childAt(separators->numChildren() - 1);
        separators->removeChild(last);
        delete last;
    }
    // One routine serves both bars, and the object's real class decides which picture and size a
    // separator gets.
    const bool crumbs = qobject_cast<WFBreadCrumbs*>(this) != nullptr;
    while (separators->numChildren() < wanted) {
        auto* icon = new IconPart;
        icon->setTouchable(false);
        // Separators take no part in layout, because updateDisplayList places them by hand from
        // the rows' positions.
        icon->setIncludeInLayout(false);
        icon->setIcon(crumbs ? u"GtIcon"_qs : u"wf_linkbar_separator"_qs);
        if (crumbs)
            icon->setSize(14, 14);
        else
            icon->setSize(2, 16);
        separators->addChild(icon);
    }
    // The new separators have no position yet; the next layout pass gives them one.
    invalidateDisplayList();
}

void WFLinkBar::setData(const QList<XmlNode>& data)
{
    WFListBase::setData(data);
    syncSeparators();
}

void WFLinkBar::addItemAt(const XmlNode& item, int index)
{
    WFListBase::addItemAt(item, index);
    syncSeparators();
}

void WFLinkBar::removeItemAt(int index)
{
    WFListBase::removeItemAt(index);
    syncSeparators();
}

// The holder arrives under the name "group", which is the name WFLinkBarSkin declares. It is held
// by a QPointer, so it reads as null once the skin's holder is destroyed, and the other methods
// test for that.
void WFLinkBar::partAdded(const QString& name, QGraphicsItem* part)
{
    WFListBase::partAdded(name, part);
    if (name != u"group")
        return;
    separators = dynamic_cast<UIComponent*>(part);
    syncSeparators();
}

void WFLinkBar::styleChanged(const QString& name)
{
    WFListBase::styleChanged(name);
    if (name != u"themeName" || !separators)
        return;
    // Each separator takes the new theme's picture.
    for (QGraphicsItem* child : separators->childItems()) {
        if (auto* icon = dynamic_cast<IconPart*>(child))
            icon->setIcon(icon->icon());
    }
}

// Pins the bar to the size of its links, then puts the separators into the gaps. It waits while
// the rows do not match the items in number, since positions would then come from an incomplete
// row set.
void WFLinkBar::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    UIDataGroup* group = dataGroup();
    if (!group || rowCount() != dataProvider().size())
        return;
    // The rows are placed by the group's own pass, which comes after this one: the separators and the size go by
    // where the rows stand once it has run, also after a binding that made them anew at the same size.
    group->validateNow();
    bool changed = false;
    // Widths are rounded up so that no link is cut. A group 120.3 wide gives a bar of 121, stored
    // as 129 by the link bar and as 121 by the breadcrumbs, whose extra is 0.
    const double w = std::ceil(groupWidth(group));
    if (w > 0 && w != this->width()) {
        setWidth(w);
        writeTransform(this, u"width"_qs, w + storedWidthExtra());
        changed = true;
    }
    const double h = std::ceil(groupHeight(group)) + 5;
    // The 5 is already added here, so h > 5 means that the group has some height. A group 22 high
    // gives a bar of 27.
    if (h > 5 && h != this->height()) {
        setHeight(h);
        writeTransform(this, u"height"_qs, h);
        changed = true;
    }
    // The event goes out only when a side really changed, so a bar that has settled does not
    // announce itself on every pass.
    if (changed)
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
    if (!separators)
        return;
    const bool crumbs = qobject_cast<WFBreadCrumbs*>(this) != nullptr;
    for (int i = 0; i < separators->numChildren() && i < rowCount(); ++i) {
        auto* icon = dynamic_cast<IconPart*>(separators->childAt(i));
        WFBase* row = rowAt(i);
        if (!icon || !row)
            continue;
        // Rows and separators have different parents, so the right edge of the row is mapped into
        // the holder's coordinates first.
        const QPointF end = separators->mapFromItem(row, QPointF(row->width(), 0));
        // These numbers belong to the gaps set in the skins. Links stand 14 apart, so a 2 wide
        // separator centred at 7 covers 6 to 8; crumbs stand 20 apart, so a 14 wide arrow at 3
        // leaves 3 on both sides. Change the two together.
        const double gap = crumbs ? 3 : 7;
        const double iconH = crumbs ? 14 : std::max(2.0, this->height() - 2);
        icon->setSize(icon->width(), iconH);
        icon->setPos(end.x() + gap - (crumbs ? 0 : icon->width() / 2), (separators->height() - iconH) / 2);
    }
}

// Breadcrumbs.

WFBreadCrumbs::WFBreadCrumbs(QGraphicsItem* parent)
    : WFLinkBar(parent)
{
    // The current crumb follows from the data through selectLast, not from a press.
    isSelectable = false;
}

// Makes the last item the selected one and marks the existing rows to match. With no items the
// index becomes -1 and no row is marked.
void WFBreadCrumbs::selectLast()
{
    setSelectedIndex(int(dataProvider().size()) - 1);
    for (int i = 0; i < rowCount(); ++i)
        ListRow::setSelected(rowAt(i), i == selectedIndex());
}

void WFBreadCrumbs::setXmlData(const XmlNode& element)
{
    WFListBase::setXmlData(element);
}

void WFBreadCrumbs::setData(const QList<XmlNode>& value)
{
    WFLinkBar::setData(value);
    selectLast();
}

void WFBreadCrumbs::addItemAt(const XmlNode& item, int index)
{
    WFLinkBar::addItemAt(item, index);
    selectLast();
}

void WFBreadCrumbs::removeItemAt(int index)
{
    WFLinkBar::removeItemAt(index);
    selectLast();
}

// Rows can be made after selectLast has run, so a new row picks up its mark here.
void WFBreadCrumbs::rowAdded(WFBase* row, int index)
{
    WFLinkBar::rowAdded(row, index);
    ListRow::setSelected(row, index == selectedIndex());
}

// Pagination.

WFPagination::WFPagination(QGraphicsItem* parent)
    : WFListBase(parent)
{
    setIsAutoSize(true);
}

void WFPagination::setMinimum(int value)
{
    intMinimum = value;
    // From now on the range decides the pages. Until a minimum or maximum is set, items given
    // through setData stay as they are.
    pagesSet = true;
    makePages();
}

void WFPagination::setMaximum(int value)
{
    intMaximum = value;
    pagesSet = true;
    makePages();
}

void WFPagination::setXmlData(const XmlNode& element)
{
    WFListBase::setXmlData(element);
    if (pagesSet)
        makePages();
}

void WFPagination::setData(const QList<XmlNode>& value)
{
    WFListBase::setData(value);
    if (pagesSet)
        makePages();
}

// Replaces the items with one label per page number. A range of 3 to 7 gives five pages, 5 to 3
// counts as -1 and is raised to 0 pages, and 1 to 1000 stops at page 256. Setting the two ends one
// after the other may pass through an empty range, which the second call fills.
void WFPagination::makePages()
{
    // Counted in 64 bits, so that no stored range overflows, and never more than a screen can show.
    const qint64 count = std::clamp<qint64>(qint64(intMaximum) - qint64(intMinimum) + 1, 0, kMostPages);
    QList<XmlNode> pages;
    for (qint64 i = 0; i < count; ++i)
        pages.append(labelItem(QString::number(qint64(intMinimum) + i)));
    setDataProvider(pages);
    invalidateSize();
    invalidateDisplayList();
}

// Takes the two range names itself and reports them as handled; other names go on to the list
// base.
bool WFPagination::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"minimum") {
        setMinimum(propertyInt(value));
        return true;
    }
    if (name == u"maximum") {
        setMaximum(propertyInt(value));
        return true;
    }
    return WFListBase::acceptAdvancedProperty(name, value);
}

void WFPagination::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFListBase::setWFAdvancedProperty(name, value, type);
    if (name == u"minimum")
        setMinimum(propertyInt(value));
    else if (name == u"maximum")
        setMaximum(propertyInt(value));
}

// Shows the hand cursor over the two links in preview only. Without a skin there are no links to
// change yet.
void WFPagination::setMode(const QString& value)
{
    WFListBase::setMode(value);
    if (!skin())
        return;
    for (const QString& name : {u"prevLink"_qs, u"nextLink"_qs}) {
        if (QGraphicsItem* link = skin()->part(name)) {
            if (isPreview(value))
                link->setCursor(Qt::PointingHandCursor);
            else
                link->unsetCursor();
        }
    }
}

// Lays out previous link, pages and next link from left to right and derives the native size from
// them. Nothing is placed unless the group and both links exist.
void WFPagination::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    UIDataGroup* group = dataGroup();
    auto* prev = skin() ? dynamic_cast<UIComponent*>(skin()->part(u"prevLink"_qs)) : nullptr;
    auto* next = skin() ? dynamic_cast<UIComponent*>(skin()->part(u"nextLink"_qs)) : nullptr;
    if (!group || !prev || !next)
        return;
    // Pages made since the last pass (a new minimum or maximum) are measured before the bar takes its size from
    // them; otherwise it keeps the size of the pages before until something else lays it out again.
    group->validateNow();
    const double gw = std::ceil(groupWidth(group));
    const double gh = std::ceil(groupHeight(group));
    group->setActualSize(gw, gh);
    prev->setX(2);
    group->setX(prev->x() + prev->width() + 10);
    next->setX(group->x() + gw + 10);
    // The 24 is the margin of 2 at both ends plus the two gaps of 10. With links 70 and 50 wide
    // and pages 200 wide, the pages start at 82, the next link at 292, and the width is 344.
    setNativeSize(gw + prev->width() + next->width() + 24, std::max(gh, prev->height()));
    setAutoSize();
}

// Rating.

WFRating::WFRating(QGraphicsItem* parent)
    : WFListBase(parent)
{
    makeStars();
}

// The items are always the labels 1 to 5. setXmlData and setData call this after the list base, so
// that items from outside never change the number of stars.
void WFRating::makeStars()
{
    QList<XmlNode> stars;
    for (int i = 1; i <= 5; ++i)
        stars.append(labelItem(QString::number(i)));
    setDataProvider(stars);
}

void WFRating::setXmlData(const XmlNode& element)
{
    WFListBase::setXmlData(element);
    makeStars();
}

void WFRating::setData(const QList<XmlNode>& value)
{
    WFListBase::setData(value);
    makeStars();
}

// Turns a star count into the base's row index: 3 stars become index 2, 0 stars become -1, which
// lights nothing, and 7 is cut to 5 and becomes 4.
void WFRating::setSelectedIndex(int stars)
{
    WFListBase::setSelectedIndex(std::clamp(stars, 0, 5) - 1);
}

void WFRating::setRating(int stars)
{
    setSelectedIndex(stars);
    setSelected();
}

// Lights every row up to the selected index, where an ordinary list would mark a single row.
void WFRating::setSelected()
{
    for (int i = 0; i < rowCount(); ++i)
        ListRow::setSelected(rowAt(i), i <= WFListBase::selectedIndex());
}

void WFRating::rowAdded(WFBase* row, int index)
{
    WFListBase::rowAdded(row, index);
    ListRow::setSelected(row, index <= WFListBase::selectedIndex());
}

void WFRating::setMode(const QString& value)
{
    WFListBase::setMode(value);
    // The stars stay in edit mode: they show no pressed or hovered look of their own.
    for (int i = 0; i < rowCount(); ++i) {
        if (WFBase* row = rowAt(i)) {
            row->setMode(WFConstants::STR_APP_STATE_NORMAL);
            row->setMouseEnabled(true);
        }
    }
    // Pointer listeners exist in preview only; any other mode removes them.
    listen(isPreview(value));
}

// Entering preview saves the rating and leaving it brings that value back, so a stored 3 that was
// tapped to 5 in preview is 3 again in edit mode.
void WFRating::modeChanged(const QString& previous, const QString& current)
{
    // The list base would give back a row index; the rating keeps its own value.
    WFBase::modeChanged(previous, current); // NOLINT(bugprone-parent-virtual-call)
    if (isPreview(current)) {
        saved = rating();
    } else if (isPreview(previous)) {
        setRating(saved);
    }
}

// Finds the row under the pointer from the event's scene coordinates. It gives -1 between or
// beside the stars, and the caller then leaves the rating alone.
int WFRating::starAt(const UIEvent& event) const
{
    const QPointF at(event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble());
    for (int i = 0; i < rowCount(); ++i) {
        WFBase* row = rowAt(i);
        if (row && row->contains(row->mapFromScene(at)))
            return i;
    }
    return -1;
}

// Drops the earlier listeners before adding new ones, so repeated calls with the same mode do not
// make one event act twice.
void WFRating::listen(bool on)
{
    for (int handle : std::as_const(listeners))
        removeEventListener(handle);
    listeners.clear();
    if (!on)
        return;
    auto follow = [this](UIEvent& event) {
        if (const int star = starAt(event); star >= 0)
            setRating(star + 1);
    };
    // Hovering is a trial: the value on entry is remembered and put back on leaving. From 2 stars,
    // moving to the fourth shows 4 and leaving shows 2 again; a click on it stores 4 as the
    // remembered value, so leaving keeps 4.
    listeners.append(
        addEventListener(QString::fromLatin1(PointerEvents::MOUSE_OVER), [this](UIEvent&) { remembered = rating(); }));
    listeners.append(
        addEventListener(QString::fromLatin1(PointerEvents::MOUSE_OUT), [this](UIEvent&) { setRating(remembered); }));
    listeners.append(addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), follow));
    listeners.append(addEventListener(QString::fromLatin1(PointerEvents::MOUSE_MOVE), follow));
    listeners.append(addEventListener(QString::fromLatin1(PointerEvents::CLICK), [this, follow](UIEvent& event) {
        follow(event);
        remembered = rating();
    }));
}

void WFRating::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    UIDataGroup* group = dataGroup();
    // Until all five rows exist the group's size would be too small to pin the control to.
    if (!group || rowCount() != 5)
        return;
    // The stars stand 1 in from every side.
    const double w = std::ceil(groupWidth(group)) + 2;
    const double h = std::ceil(groupHeight(group)) + 2;
    if (w != this->width())
        setWidth(w);
    if (h != this->height())
        setHeight(h);
    writeTransform(this, u"width"_qs, this->width());
    writeTransform(this, u"height"_qs, this->height());
}

namespace BarKinds {

// Registers the rating's star skin by name as well, because the rows ask for it through
// setSkinChange and it belongs to no kind in the table.
void install(ControlFactory& factory)
{
    BarPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kBarKinds);
    StyleManager::instance().registerSkin(u"WFRatingButtonSkin"_qs, makeSkin<WFRatingButtonSkin>);
}

} // namespace BarKinds
