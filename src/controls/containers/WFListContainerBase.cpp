#include "controls/containers/WFListContainerBase.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "base/UIEvent.h"
#include "model/actions/ActionUtil.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"

#include <QVariantMap>

namespace {

const QString kComponents = u"components"_qs;
const QString kTransform = u"transform"_qs;
const QString kPage = u"container"_qs;

double number(const XmlNode& transform, QStringView name)
{
    return transform ? Numbers::parse(transform.attribute(name)) : 0;
}

void setNumber(XmlNode transform, const QString& name, double value)
{
    if (transform)
        transform.setAttribute(name, Numbers::format(value));
}

XmlNode elementOfView(const QGraphicsItem* item)
{
    if (auto* control = dynamic_cast<const IWFControl*>(item))
        return control->xmlData();
    return {};
}

} // namespace

WFListContainerBase::WFListContainerBase(QGraphicsItem* parent)
    : WFListBase(parent)
    , holder(new UIComponent(this))
{
    holder->setObjectName(u"skinNestedContainer"_qs);
    holder->setZValue(1);
}

void WFListContainerBase::setXmlData(const XmlNode& source)
{
    WFListBase::setXmlData(source);
    XmlNode element = xmlData();
    if (!element)
        return;
    XmlNode transform = element.firstElement(kTransform);
    if (!element.hasAttribute(u"isInnerComponent")) {
        setNumber(transform, u"actualX"_qs, number(transform, u"x"));
        setNumber(transform, u"actualY"_qs, number(transform, u"y"));
    }
    if (!element.hasAttribute(u"isContainer"))
        element.setAttribute(u"isContainer"_qs, u"true"_qs);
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
    boolInGroup = false;
    for (XmlNode up = element.parent(); up; up = up.parent()) {
        if (up.name() == u"groupcontrols" || up.name() == u"masterControls") {
            boolInGroup = true;
            break;
        }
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
    for (XmlNode element : pageElement.elements()) {
        if (element.attribute(u"id").isEmpty())
            element.setAttribute(u"id"_qs, GUID::create());
        element.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
        QVariantMap data;
        data.insert(u"xmlComponent"_qs, QVariant::fromValue(element));
        data.insert(u"index"_qs, index);
        data.insert(u"isOperation"_qs, false);
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_ADD_INNER_COMPONENT, true, false, data));
    }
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
        const XmlNode element = elementOfView(item);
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

void WFListContainerBase::placeInHolder(UIComponent* view, const XmlNode& element)
{
    // Views stand in page order, then element order: before the first view whose element comes later.
    QList<XmlNode> order;
    for (int i = 0; i < numPages(); ++i)
        order.append(page(i).elements());
    const int at = int(order.indexOf(element));
    int index = holder->numChildren();
    for (int i = 0; at >= 0 && i < holder->numChildren(); ++i) {
        QGraphicsItem* other = holder->childAt(i);
        if (other != view && order.indexOf(elementOfView(other)) > at) {
            index = i;
            break;
        }
    }
    holder->addChildAt(view, index);
}

void WFListContainerBase::addComponent(UIComponent* view, int index, bool isOperation, int position)
{
    XmlNode element = elementOfView(view);
    if (!view || !element)
        return;
    const int pageIndex = index < 0 ? selectedIndex() : index;
    XmlNode target = page(pageIndex);
    if (isOperation) {
        if (!target)
            return;
        const QList<XmlNode> siblings = target.elements();
        if (position >= 0 && position < siblings.size())
            target.insertBefore(element, siblings[position]);
        else
            target.appendChild(element);
        const XmlNode own = xmlData().firstElement(kTransform);
        XmlNode transform = element.firstElement(kTransform);
        setNumber(transform, u"actualX"_qs, number(own, u"actualX") + intGapLeft + number(transform, u"x"));
        setNumber(transform, u"actualY"_qs, number(own, u"actualY") + intGapTop + number(transform, u"y"));
    }
    // The page the element stands in, whatever index it was announced with.
    const XmlNode standsIn = element.parent();
    const int actualPage = standsIn && standsIn.name() == kPage ? standsIn.elementIndex() : pageIndex;
    element.setAttribute(u"listChildIndex"_qs, QString::number(actualPage));
    element.setAttribute(u"parentID"_qs, id());
    const XmlNode transform = element.firstElement(kTransform);
    view->setPos(number(transform, u"x"), number(transform, u"y"));
    placeInHolder(view, element);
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
    if (index <= 0 && !pages.isEmpty())
        components.insertBefore(pageElement, pages.first());
    else if (index > 0 && index < pages.size())
        components.insertBefore(pageElement, pages[index]);
    else
        components.appendChild(pageElement);
    renumberPages();
    requestPage(pageElement, pageElement.elementIndex());
    applyVisibility();
}

void WFListContainerBase::removeContainerItemAt(int index)
{
    XmlNode target = page(index);
    if (!target)
        return;
    for (const XmlNode& element : target.elements())
        deleteControl(element.attribute(u"id"));
    target.detach();
    renumberPages();
    applyVisibility();
}

XmlNode WFListContainerBase::getContainerItemAt(int index) const
{
    const XmlNode target = page(index);
    return target ? target.deepCopy() : XmlNode();
}

UIComponent* WFListContainerBase::getControlInstance(const QString& id) const
{
    for (QGraphicsItem* item : holder->childItems()) {
        auto* view = dynamic_cast<UIComponent*>(item);
        if (view && elementOfView(view) && view->id() == id)
            return view;
    }
    return nullptr;
}

bool WFListContainerBase::deleteControl(const QString& id)
{
    if (UIComponent* view = getControlInstance(id)) {
        XmlNode element = elementOfView(view);
        element.removeAttribute(u"listChildIndex");
        if (auto* control = dynamic_cast<IWFControl*>(view))
            control->removeAllItems();
        holder->removeChild(view);
        view->deleteLater();
        return true;
    }
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* container = dynamic_cast<IContainerControl*>(item); container && container->deleteControl(id))
            return true;
    }
    return false;
}

UIComponent* WFListContainerBase::getChildByID(const QString& id) const
{
    for (QGraphicsItem* item : holder->childItems()) {
        auto* view = dynamic_cast<UIComponent*>(item);
        if (!view)
            continue;
        if (elementOfView(view).attribute(u"id") == id)
            return view;
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (UIComponent* found = container->getChildByID(id))
                return found;
        }
    }
    return nullptr;
}

QList<UIComponent*> WFListContainerBase::getAllObjects() const
{
    QList<UIComponent*> views;
    for (int i = 0; i < numPages(); ++i) {
        for (const XmlNode& element : page(i).elements()) {
            UIComponent* view = getControlInstance(element.attribute(u"id"));
            if (!view)
                continue;
            views.append(view);
            if (auto* container = dynamic_cast<IContainerControl*>(view))
                views.append(container->getAllObjects());
        }
    }
    return views;
}

void WFListContainerBase::setEventsIcon(bool visible)
{
    const bool show = visible && WFControlModel::instance().isEventIndicator;
    for (UIComponent* view : getAllObjects()) {
        auto* control = dynamic_cast<IWFControl*>(view);
        const XmlNode data = control ? control->xmlData().firstElement(u"data") : XmlNode();
        if (!data)
            continue;
        for (const XmlNode& item : data.elements()) {
            if (ActionUtil::hasValidAction(QList<XmlNode>{item})) {
                control->setIsEventIconVisible(show);
                break;
            }
        }
    }
}

void WFListContainerBase::resetStates()
{
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* container = dynamic_cast<IContainerControl*>(item))
            container->resetStates();
        else if (auto* control = dynamic_cast<WFBase*>(item))
            control->resetState();
    }
}

void WFListContainerBase::setMode(const QString& value)
{
    WFListBase::setMode(value);
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setMode(value);
    }
    applyVisibility();
}

void WFListContainerBase::setIsEditable(bool value)
{
    WFListBase::setIsEditable(value);
    if (!boolInGroup)
        return;
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setIsEditable(value);
    }
}

void WFListContainerBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFListBase::setWFProperty(name, value);
    if (name != u"x" && name != u"y")
        return;
    XmlNode element = xmlData();
    if (!element)
        return;
    if (!element.hasAttribute(u"isInnerComponent")) {
        XmlNode transform = element.firstElement(kTransform);
        setNumber(transform, u"actualX"_qs, number(transform, u"x"));
        setNumber(transform, u"actualY"_qs, number(transform, u"y"));
    }
    setActualXY(element);
}

void WFListContainerBase::setGaps(int left, int top)
{
    if (left == intGapLeft && top == intGapTop)
        return;
    intGapLeft = left;
    intGapTop = top;
    if (xmlData())
        setActualXY(xmlData());
    invalidateDisplayList();
}

void WFListContainerBase::setActualXY(const XmlNode& container)
{
    const XmlNode own = container.firstElement(kTransform);
    const XmlNode components = container.firstElement(kComponents);
    if (!components)
        return;
    for (const XmlNode& pageElement : components.elements()) {
        for (const XmlNode& element : pageElement.elements()) {
            XmlNode transform = element.firstElement(kTransform);
            setNumber(transform, u"actualX"_qs, number(transform, u"x") + number(own, u"actualX") + intGapLeft);
            setNumber(transform, u"actualY"_qs, number(transform, u"y") + number(own, u"actualY") + intGapTop);
            if (element.attribute(u"isContainer") != u"true")
                continue;
            UIComponent* nested = getControlInstance(element.attribute(u"id"));
            if (auto* inner = dynamic_cast<IContainerControl*>(nested))
                inner->setActualXY(element);
        }
    }
}
