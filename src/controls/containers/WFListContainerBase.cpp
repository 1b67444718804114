/*
 * Keeps pages of nested controls beside the items of a list and shows the page of the selected
 * one. The pages are elements in the control's data, while the views of all pages share one
 * holder, so changing the page means switching visibility. The first layout pass with data
 * requests the views of every page, and addComponent takes a view in and ties it to the page that
 * its element stands in. Adding or removing a page renumbers the nested elements and then applies
 * visibility again.
 */
#include "controls/containers/WFListContainerBase.h"

#include "base/Numbers.h"
#include "controls/containers/NestedViews.h"

namespace {

const QString kComponents = u"components"_qs;
const QString kTransform = u"transform"_qs;
const QString kPage = u"container"_qs;

} // namespace

WFListContainerBase::WFListContainerBase(QGraphicsItem* parent)
    : WFListBase(parent)
    , NestedHolder(this)
{
}

void WFListContainerBase::setXmlData(const XmlNode& source)
{
    WFListBase::setXmlData(source);
    XmlNode element = xmlData();
    if (!element)
        return;
    markContainer(element);
    // Existing pages are kept as they are; without them, items "A" and "B" give two empty pages
    // with those names.
    if (!element.firstElement(kComponents)) {
        XmlNode components = XmlNode::element(kComponents);
        const XmlNode data = element.firstElement(u"data");
        for (const XmlNode& item : data ? data.elements() : QList<XmlNode>()) {
            XmlNode page = XmlNode::element(kPage);
            page.setAttribute(u"name"_qs, item.text());
            components.appendChild(page);
        }
        element.appendChild(components);
    }
}

XmlNode WFListContainerBase::page(int index) const
{
    const XmlNode components = xmlData() ? xmlData().firstElement(kComponents) : XmlNode();
    const QList<XmlNode> pages = components ? components.elements() : QList<XmlNode>();
    return index >= 0 && index < pages.size() ? pages[index] : XmlNode();
}

int WFListContainerBase::numPages() const
{
    const XmlNode components = xmlData() ? xmlData().firstElement(kComponents) : XmlNode();
    return components ? int(components.elements().size()) : 0;
}

void WFListContainerBase::updateDisplayList(double width, double height)
{
    WFListBase::updateDisplayList(width, height);
    holder->setPos(intGapLeft, intGapTop);
    // Views are requested once, on the first pass that has data; later passes only move the holder
    // to the current gaps.
    if (!boolRequested && xmlData()) {
        boolRequested = true;
        for (int i = 0; i < numPages(); ++i)
            requestPage(page(i), i);
        setActualXY(xmlData());
        applyVisibility();
    }
}

void WFListContainerBase::requestPage(const XmlNode& pageElement, int index)
{
    for (const XmlNode& element : pageElement.elements())
        NestedViews::request(this, element, index);
}

void WFListContainerBase::setSelectedIndex(int index)
{
    WFListBase::setSelectedIndex(index);
    applyVisibility();
}

void WFListContainerBase::applyVisibility()
{
    const XmlNode shown = page(selectedIndex());
    for (QGraphicsItem* item : holder->childItems()) {
        const XmlNode element = NestedViews::elementOf(item);
        // With no selected page, shown is null and every view is hidden, as is a view without an
        // element.
        item->setVisible(shown && element && element.parent() == shown);
    }
}

void WFListContainerBase::renumberPages()
{
    for (int i = 0; i < numPages(); ++i) {
        for (XmlNode element : page(i).elements())
            element.setAttribute(u"listChildIndex"_qs, QString::number(i));
    }
}

void WFListContainerBase::addComponent(UIComponent* view, int index, bool isOperation, int position)
{
    XmlNode element = NestedViews::elementOf(view);
    if (!view || !element)
        return;
    const int pageIndex = index < 0 ? selectedIndex() : index;
    XmlNode target = page(pageIndex);
    if (isOperation) {
        if (!target)
            return;
        const QList<XmlNode> siblings = target.elements();
        // With three siblings, position 1 goes before the second one; -1 or 3 appends.
        if (position >= 0 && position < siblings.size())
            target.insertBefore(element, siblings[position]);
        else
            target.appendChild(element);
        NestedViews::placeInside(element, xmlData().firstElement(kTransform), intGapLeft, intGapTop);
    }
    // The page the element stands in, whatever index it was announced with.
    const XmlNode standsIn = element.parent();
    // A view announced for page 1 whose page has since become page 2 gets 2, so it shows with the
    // tab it belongs to.
    const int actualPage = standsIn && standsIn.name() == kPage ? standsIn.elementIndex() : pageIndex;
    element.setAttribute(u"listChildIndex"_qs, QString::number(actualPage));
    element.setAttribute(u"parentID"_qs, id());
    const XmlNode transform = element.firstElement(kTransform);
    view->setPos(Numbers::parse(transform.attribute(u"x")), Numbers::parse(transform.attribute(u"y")));
    // Views stand in page order, then element order.
    NestedViews::insert(holder, view, pagedElements());
    view->setVisible(actualPage == selectedIndex());
    if (auto* control = dynamic_cast<IWFControl*>(view))
        control->setMode(mode());
}

void WFListContainerBase::addContainerItemAt(const XmlNode& pageElement, int index)
{
    XmlNode components = xmlData() ? xmlData().firstElement(kComponents) : XmlNode();
    if (!components || !pageElement)
        return;
    const QList<XmlNode> pages = components.elements();
    // With three pages, index 0 or less goes first, 1 goes before the second page and 3 or more
    // goes last.
    if (index <= 0 && !pages.isEmpty())
        components.insertBefore(pageElement, pages.first());
    else if (index > 0 && index < pages.size())
        components.insertBefore(pageElement, pages[index]);
    else
        components.appendChild(pageElement);
    renumberPages();
    // Takes the page's real place, since index may lie outside the range: 9 with three pages gives
    // 3.
    requestPage(pageElement, pageElement.elementIndex());
    applyVisibility();
}

void WFListContainerBase::removeContainerItemAt(int index)
{
    XmlNode target = page(index);
    if (!target)
        return;
    // The views go while their elements are still in the page, which is where the ids are read
    // from.
    for (const XmlNode& element : target.elements())
        deleteControl(element.attribute(u"id"));
    target.detach();
    // Pages after the removed one move down by one, so the elements of old page 2 have to name
    // page 1. The selected index is not set here; the page now at that index is shown.
    renumberPages();
    applyVisibility();
}

XmlNode WFListContainerBase::getContainerItemAt(int index) const
{
    const XmlNode target = page(index);
    return target ? target.deepCopy() : XmlNode();
}

QList<XmlNode> WFListContainerBase::pagedElements() const
{
    QList<XmlNode> elements;
    for (int i = 0; i < numPages(); ++i)
        elements.append(page(i).elements());
    return elements;
}

QList<UIComponent*> WFListContainerBase::getAllObjects() const
{
    return NestedViews::all(holder, pagedElements());
}

void WFListContainerBase::setMode(const QString& value)
{
    WFListBase::setMode(value);
    NestedViews::setMode(holder, value);
    // Comes last so that the page rule decides visibility after the nested views have taken the
    // mode.
    applyVisibility();
}

void WFListContainerBase::setIsEditable(bool value)
{
    WFListBase::setIsEditable(value);
    setNestedEditable(value);
}

void WFListContainerBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFListBase::setWFProperty(name, value);
    followMove(name);
}

void WFListContainerBase::setActualXY(const XmlNode& container)
{
    const XmlNode own = container.firstElement(kTransform);
    const XmlNode components = container.firstElement(kComponents);
    if (!components)
        return;
    // All pages use the same gaps because they share one holder.
    for (const XmlNode& pageElement : components.elements())
        NestedViews::placeAll(holder, pageElement.elements(), own, intGapLeft, intGapTop);
}
