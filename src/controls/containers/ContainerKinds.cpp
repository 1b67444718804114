#include "controls/containers/ContainerKinds.h"

#include "controls/containers/Accordion.h"
#include "controls/containers/TabDrawings.h"
#include "controls/containers/TabNavigator.h"
#include "controls/containers/VerticalTabNavigator.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "base/UIEvent.h"
#include "controls/core/ControlFactory.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/ColorUtil.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "toolkit/StyleManager.h"

#include <QPainter>
#include <QVariantMap>

namespace {

const QString kComponents = u"components"_qs;
const QString kTransform = u"transform"_qs;

double number(const XmlNode& transform, QStringView name)
{
    return transform ? Numbers::parse(transform.attribute(name)) : 0;
}

void setNumber(XmlNode transform, const QString& name, double value)
{
    if (transform)
        transform.setAttribute(name, Numbers::format(value));
}

} // namespace

WFNestedContainerBase::WFNestedContainerBase(QGraphicsItem* parent)
    : WFBase(parent)
    , holder(new UIComponent(this))
{
    holder->setObjectName(u"skinNestedContainer"_qs);
    holder->setZValue(1);
}

XmlNode WFNestedContainerBase::elementOfView(const UIComponent* view)
{
    if (auto* control = dynamic_cast<const IWFControl*>(view))
        return control->xmlData();
    return {};
}

XmlNode WFNestedContainerBase::componentsNode() const
{
    return xmlData() ? xmlData().firstElement(kComponents) : XmlNode();
}

void WFNestedContainerBase::setXmlData(const XmlNode& source)
{
    WFBase::setXmlData(source);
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
    if (!element.firstElement(kComponents))
        element.appendChild(XmlNode::element(kComponents));
    boolInGroup = false;
    for (XmlNode up = element.parent(); up; up = up.parent()) {
        if (up.name() == u"groupcontrols" || up.name() == u"masterControls") {
            boolInGroup = true;
            break;
        }
    }
}

void WFNestedContainerBase::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    holder->setPos(intGapLeft, intGapTop);
    holder->setSize(std::max(0.0, width - intGapLeft), std::max(0.0, height - intGapTop));
    if (!boolRequested && xmlData()) {
        boolRequested = true;
        requestNestedControls();
    }
}

void WFNestedContainerBase::requestNestedControls()
{
    if (!buildsNestedControls())
        return;
    const XmlNode components = componentsNode();
    if (!components)
        return;
    const QList<XmlNode> nested = components.elements();
    for (int i = 0; i < nested.size(); ++i) {
        XmlNode element = nested[i];
        if (element.attribute(u"id").isEmpty())
            element.setAttribute(u"id"_qs, GUID::create());
        element.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
        QVariantMap data;
        data.insert(u"xmlComponent"_qs, QVariant::fromValue(element));
        data.insert(u"index"_qs, i);
        data.insert(u"isOperation"_qs, false);
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_ADD_INNER_COMPONENT, true, false, data));
    }
    setActualXY(xmlData());
}

void WFNestedContainerBase::setActualXY(const XmlNode& container)
{
    const XmlNode own = container.firstElement(kTransform);
    const XmlNode components = container.firstElement(kComponents);
    if (!components)
        return;
    for (const XmlNode& element : components.elements()) {
        XmlNode transform = element.firstElement(kTransform);
        setNumber(transform, u"actualX"_qs, number(transform, u"x") + number(own, u"actualX") + intGapLeft);
        setNumber(transform, u"actualY"_qs, number(transform, u"y") + number(own, u"actualY") + intGapTop);
        if (element.attribute(u"isContainer") == u"true") {
            if (auto* nested = dynamic_cast<IContainerControl*>(getControlInstance(element.attribute(u"id"))))
                nested->setActualXY(element);
        }
    }
}

void WFNestedContainerBase::setGaps(int left, int top)
{
    if (left == intGapLeft && top == intGapTop)
        return;
    intGapLeft = left;
    intGapTop = top;
    if (xmlData())
        setActualXY(xmlData());
    invalidateDisplayList();
}

void WFNestedContainerBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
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

UIComponent* WFNestedContainerBase::getControlInstance(const QString& id) const
{
    for (QGraphicsItem* item : holder->childItems()) {
        auto* view = dynamic_cast<UIComponent*>(item);
        if (view && elementOfView(view) && view->id() == id)
            return view;
    }
    return nullptr;
}

void WFNestedContainerBase::addComponent(UIComponent* view, int, bool isOperation, int position)
{
    XmlNode element = elementOfView(view);
    if (!view || !element)
        return;
    XmlNode components = componentsNode();
    if (isOperation && components) {
        const QList<XmlNode> siblings = components.elements();
        if (position >= 0 && position < siblings.size())
            components.insertBefore(element, siblings[position]);
        else
            components.appendChild(element);
        const XmlNode own = xmlData().firstElement(kTransform);
        XmlNode transform = element.firstElement(kTransform);
        setNumber(transform, u"actualX"_qs, number(own, u"actualX") + intGapLeft + number(transform, u"x"));
        setNumber(transform, u"actualY"_qs, number(own, u"actualY") + intGapTop + number(transform, u"y"));
    }
    element.setAttribute(u"parentID"_qs, id());
    const XmlNode transform = element.firstElement(kTransform);
    view->setPos(number(transform, u"x"), number(transform, u"y"));
    // Views stand in element order: before the first view whose element comes later.
    const int at = components ? components.elements().indexOf(element) : -1;
    int index = holder->numChildren();
    for (int i = 0; at >= 0 && i < holder->numChildren(); ++i) {
        auto* other = dynamic_cast<UIComponent*>(holder->childAt(i));
        if (other && other != view && components.elements().indexOf(elementOfView(other)) > at) {
            index = i;
            break;
        }
    }
    holder->addChildAt(view, index);
    if (IWFControl* control = dynamic_cast<IWFControl*>(view))
        control->setMode(mode());
}

bool WFNestedContainerBase::deleteControl(const QString& id)
{
    if (UIComponent* view = getControlInstance(id)) {
        XmlNode element = elementOfView(view);
        element.removeAttribute(u"listChildIndex");
        if (IWFControl* control = dynamic_cast<IWFControl*>(view))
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

UIComponent* WFNestedContainerBase::getChildByID(const QString& id) const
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

QList<UIComponent*> WFNestedContainerBase::getAllObjects() const
{
    QList<UIComponent*> views;
    const XmlNode components = componentsNode();
    if (!components)
        return views;
    for (const XmlNode& element : components.elements()) {
        UIComponent* view = getControlInstance(element.attribute(u"id"));
        if (!view)
            continue;
        views.append(view);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            views.append(container->getAllObjects());
    }
    return views;
}

void WFNestedContainerBase::setEventsIcon(bool visible)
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

void WFNestedContainerBase::resetStates()
{
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* container = dynamic_cast<IContainerControl*>(item))
            container->resetStates();
        else if (auto* control = dynamic_cast<WFBase*>(item))
            control->resetState();
    }
}

void WFNestedContainerBase::setMode(const QString& value)
{
    WFBase::setMode(value);
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setMode(value);
    }
}

void WFNestedContainerBase::setIsEditable(bool value)
{
    WFBase::setIsEditable(value);
    if (!boolInGroup)
        return;
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setIsEditable(value);
    }
}

void WFContainerBase::setXmlData(const XmlNode& source)
{
    WFNestedContainerBase::setXmlData(source);
    const XmlNode data = xmlData() ? xmlData().firstElement(u"data") : XmlNode();
    const XmlNode label = data ? data.firstElement(u"label") : XmlNode();
    strLabel = label ? label.text() : QString();
}

QString WFContainerBase::getWFProperty(const QString& name) const
{
    return name == u"label" ? strLabel : WFNestedContainerBase::getWFProperty(name);
}

void WFContainerBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFNestedContainerBase::setWFProperty(name, value);
    if (name == u"label")
        strLabel = value.toString();
}

void WFContainer::setXmlData(const XmlNode& source)
{
    WFContainerBase::setXmlData(source);
    XmlNode element = xmlData();
    if (!element)
        return;
    // Nested elements that a file brings are kept as they are; only an empty list goes.
    const XmlNode components = element.firstElement(kComponents);
    if (components && components.elements().isEmpty())
        element.removeChild(components);
    element.removeAttribute(u"isContainer");
}

WFContainer::~WFContainer() = default;

bool WFContainer::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (!bar.take(name, propertyBool(value), propertyInt(value)))
        return WFContainerBase::acceptAdvancedProperty(name, value);
    invalidateProperties();
    return true;
}

void WFContainer::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFContainerBase::setWFAdvancedProperty(name, value, type);
    if (bar.take(name, valueText(value) == u"true", propertyInt(value)))
        invalidateProperties();
}

void WFContainer::partAdded(const QString& name, QGraphicsItem* part)
{
    WFContainerBase::partAdded(name, part);
    if (name == u"scrollbar") {
        bar.setHolder(dynamic_cast<UIComponent*>(part));
        invalidateProperties();
    }
}

void WFContainer::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"scrollbar")
        bar.setHolder(nullptr);
    WFContainerBase::partRemoved(name, part);
}

void WFContainer::commitProperties()
{
    WFContainerBase::commitProperties();
    if (bar.commit(styleName()) && skin())
        skin()->invalidateDisplayList();
}

void WFContainer::removeAllItems()
{
    bar.drop();
    WFContainerBase::removeAllItems();
}

void WFContainer::styleChanged(const QString& name)
{
    WFContainerBase::styleChanged(name);
    if (name == u"borderStyle")
        invalidateDisplayList();
}

WFContainerSkin::WFContainerSkin(QGraphicsItem* parent)
    : WFContainerBaseSkin(parent)
{
    setHasContents(true);
}

void WFContainerSkin::createChildren()
{
    WFContainerBaseSkin::createChildren();
    if (UIComponent* slot = scrollbar()) {
        slot->setEdges(0, 0, SkinUtil::kFree, 0);
        slot->setTouchable(false);
    }
}

void WFContainerSkin::updateDisplayList(double width, double height)
{
    WFContainerBaseSkin::updateDisplayList(width, height);
    if (UIComponent* slot = scrollbar()) {
        slot->setHeight(height);
        if (auto* canvas = dynamic_cast<WFContainer*>(hostComponent()); canvas && canvas->scrollBar())
            canvas->scrollBar()->setHeight(height);
    }
    update();
}

void WFContainerSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    const QString border = hostComponent() ? hostComponent()->styleText(u"borderStyle"_qs) : QString();
    const bool rounded = border == u"roundedSolid" || border == u"roundedDotted";
    const BGValues values = SkinUtil::getBGValues(this);
    const double cornerRadius = std::max(0.0, Numbers::finite(values.cornerRadius, 0));
    const double radius = rounded ? std::max(6.0, cornerRadius / 2) : 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha);
    painter->fillPath(radius > 0 ? SketchPen(Qt::black, 0).roundedRect(rect.adjusted(1, 1, -1, -1), radius)
                                 : SketchPen(Qt::black, 0).rect(rect.adjusted(1, 1, -1, -1)),
        fill);
    const QColor line = ColorUtil::toQColor(values.borderColor, values.borderAlpha);
    if (border == u"roundedDotted") {
        // Dashes 5 long with gaps of 8 around a box whose corners lie 4 inside the fill's, 2 thick, so
        // inset by half the line to show all of it.
        constexpr double kThickness = 2;
        SketchPen pen(line, kThickness);
        const QPainterPath traced
            = pen.roundedRect(rect.adjusted(kThickness / 2, kThickness / 2, -kThickness / 2, -kThickness / 2),
                std::max(0.0, cornerRadius - 4));
        QPen dashed = pen.pen();
        dashed.setCapStyle(Qt::FlatCap);
        dashed.setDashPattern({5 / kThickness, 8 / kThickness});
        painter->strokePath(traced, dashed);
    } else if (border == u"square" || rounded) {
        SketchPen pen(line);
        pen.stroke(*painter,
            rounded ? pen.roundedRect(rect.adjusted(1, 1, -1, -1), radius) : pen.rect(rect.adjusted(1, 1, -1, -1)));
    }
    painter->restore();
}

namespace {

const ControlKind kContainerKinds[] = {
    {.className = "WFContainer",
        .create = []() -> WFBase* { return new WFContainer; },
        .skinClass = "WFContainerSkin",
        .createSkin = []() -> UISkin* { return new WFContainerSkin; }},
    {.className = "WFTabNavigator",
        .create = []() -> WFBase* { return new WFTabNavigator; },
        .skinClass = "WFTabNavigatorSkin",
        .createSkin = []() -> UISkin* { return new WFTabNavigatorSkin; }},
    {.className = "WFAccordion",
        .create = []() -> WFBase* { return new WFAccordion; },
        .skinClass = "WFAccordionSkin",
        .createSkin = []() -> UISkin* { return new WFAccordionSkin; }},
    {.className = "WFVerticalTabNavigator",
        .create = []() -> WFBase* { return new WFVerticalTabNavigator; },
        .skinClass = "WFVerticalTabNavigatorSkin",
        .createSkin = []() -> UISkin* { return new WFVerticalTabNavigatorSkin; }},
};

/// The skins that the tabbed containers give their header and tab rows.
struct RowSkin {
    const char* skinClass;
    UISkin* (*create)();
};

const RowSkin kRowSkins[] = {
    {"WFAccordionButtonSkin", []() -> UISkin* { return new WFAccordionButtonSkin; }},
    {"WFTabNavigatorButtonLeftSkin", []() -> UISkin* { return new WFTabNavigatorButtonSideSkin(true); }},
    {"WFTabNavigatorButtonRightSkin", []() -> UISkin* { return new WFTabNavigatorButtonSideSkin(false); }},
};

} // namespace

namespace ContainerKinds {

void install(ControlFactory& factory)
{
    factory.registerKinds(kContainerKinds);
    for (const RowSkin& row : kRowSkins)
        StyleManager::instance().registerSkin(QString::fromLatin1(row.skinClass), row.create);
    TabDrawings::registerAll(PictureRegistry::instance());
}

} // namespace ContainerKinds
