/*
 * Implements the containers that keep their nested controls in a "components" list in their XML,
 * and registers the container kinds, their row skins and the tab pictures. The XML holds the order
 * and positions of the children, while the holder item carries their views. The first layout pass
 * that finds XML data requests the nested controls, whose views then go into the holder through
 * addComponent(). WFContainerBase adds a label and a scroll bar that lives in a slot supplied by
 * the skin. WFContainer is the plain box, and it takes the container marks back out of its XML.
 */
#include "controls/containers/ContainerKinds.h"
#include "controls/core/SlotScrollBar.h"

#include "controls/containers/Accordion.h"
#include "controls/containers/NestedViews.h"
#include "controls/containers/TabDrawings.h"
#include "controls/containers/TabNavigator.h"
#include "controls/containers/VerticalTabNavigator.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "skinning/ColorUtil.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "toolkit/StyleManager.h"

#include <QPainter>

namespace {

const QString kComponents = u"components"_qs;
const QString kTransform = u"transform"_qs;

} // namespace

WFNestedContainerBase::WFNestedContainerBase(QGraphicsItem* parent)
    : WFBase(parent)
    , NestedHolder(this)
{
}

XmlNode WFNestedContainerBase::elementOfView(const UIComponent* view)
{
    return NestedViews::elementOf(view);
}

// Gives a null node before any XML is set or when the list is missing, so callers test the result.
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
    markContainer(element);
    // Makes sure the list exists, since addComponent() files a new child in the XML only if it
    // finds one.
    element.firstOrAppendElement(kComponents);
}

void WFNestedContainerBase::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    holder->setPos(intGapLeft, intGapTop);
    // A gap larger than the control gives a holder of size 0, not a negative one.
    holder->setSize(std::max(0.0, width - intGapLeft), std::max(0.0, height - intGapTop));
    // Nested controls are requested once. A pass without XML leaves the flag clear, so a later
    // pass tries again. The flag is set before the call, so a layout pass started by the request
    // cannot repeat it.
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
    for (int i = 0; i < nested.size(); ++i)
        NestedViews::request(this, nested[i], i);
    // Runs after the requests and writes the children's page positions from this container's
    // transform and gaps.
    setActualXY(xmlData());
}

void WFNestedContainerBase::setActualXY(const XmlNode& container)
{
    const XmlNode components = container.firstElement(kComponents);
    if (components)
        NestedViews::placeAll(holder, components.elements(), container.firstElement(kTransform), intGapLeft, intGapTop);
}

void WFNestedContainerBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
    followMove(name);
}

// With isOperation the element is also filed in the XML list: among three siblings, position 1
// puts it before the second, while -1 or 3 appends it. Without isOperation the list is left as it
// is and only the view is added.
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
        NestedViews::placeInside(element, xmlData().firstElement(kTransform), intGapLeft, intGapTop);
    }
    element.setAttribute(u"parentID"_qs, id());
    const XmlNode transform = element.firstElement(kTransform);
    // Read after placeInside(), so that a position adjusted there is the one the view gets.
    view->setPos(Numbers::parse(transform.attribute(u"x")), Numbers::parse(transform.attribute(u"y")));
    // The list is read again here because the siblings fetched above do not include the new
    // element.
    NestedViews::insert(holder, view, components ? components.elements() : QList<XmlNode>());
    // setMode() reaches the views that are in the holder at that moment, so a view added later has
    // to be given the current mode here.
    if (IWFControl* control = dynamic_cast<IWFControl*>(view))
        control->setMode(mode());
}

QList<UIComponent*> WFNestedContainerBase::getAllObjects() const
{
    const XmlNode components = componentsNode();
    return components ? NestedViews::all(holder, components.elements()) : QList<UIComponent*>();
}

void WFNestedContainerBase::setMode(const QString& value)
{
    WFBase::setMode(value);
    NestedViews::setMode(holder, value);
}

void WFNestedContainerBase::setIsEditable(bool value)
{
    WFBase::setIsEditable(value);
    setNestedEditable(value);
}

void WFContainerBase::setXmlData(const XmlNode& source)
{
    WFNestedContainerBase::setXmlData(source);
    const XmlNode data = xmlData() ? xmlData().firstElement(u"data") : XmlNode();
    const XmlNode label = data ? data.firstElement(u"label") : XmlNode();
    // A missing data or label element clears the text, so no label from earlier XML remains.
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

bool WFContainerBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    // The scroll bar is offered the property first, and what it does not take goes to the base
    // class. What it takes is applied later, in commitProperties().
    if (!bar.take(name, propertyBool(value), propertyInt(value)))
        return WFNestedContainerBase::acceptAdvancedProperty(name, value);
    invalidateProperties();
    return true;
}

void WFContainerBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFNestedContainerBase::setWFAdvancedProperty(name, value, type);
    if (bar.take(name, valueText(value) == u"true", propertyInt(value)))
        invalidateProperties();
}

void WFContainerBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFNestedContainerBase::partAdded(name, part);
    if (name == u"scrollbar") {
        // The slot belongs to the skin and can appear after the scroll bar's properties were set,
        // so they are committed again for the new slot.
        bar.setHolder(dynamic_cast<UIComponent*>(part));
        invalidateProperties();
    }
}

void WFContainerBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"scrollbar")
        bar.setHolder(nullptr);
    WFNestedContainerBase::partRemoved(name, part);
}

void WFContainerBase::commitProperties()
{
    WFNestedContainerBase::commitProperties();
    // A change to the bar needs a layout pass of the skin, because that pass is where
    // WFContainerSkin gives the bar its size.
    if (bar.commit(styleName()) && skin())
        skin()->invalidateDisplayList();
}

void WFContainerBase::removeAllItems()
{
    bar.drop();
    WFNestedContainerBase::removeAllItems();
}

void WFContainer::setXmlData(const XmlNode& source)
{
    WFContainerBase::setXmlData(source);
    XmlNode element = xmlData();
    if (!element)
        return;
    // Nested elements that a file brings are kept as they are; only an empty list goes.
    const XmlNode components = element.firstElement(kComponents);
    // The base class has just added an empty list and marked the element as a container. Both are
    // undone here, so a plain container's XML does not gain them merely by being loaded.
    if (components && components.elements().isEmpty())
        element.removeChild(components);
    element.removeAttribute(u"isContainer");
}

WFContainer::~WFContainer() = default;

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
    // The sketched border wobbles a little past the box.
    setPaintMargin(2);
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
            canvas->scrollBar()->setSize(builtInBarThickness(width), height);
    }
    update();
}

void WFContainerSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect(0, 0, width(), height());
    // Without a host the style is empty, and the box is then filled but gets no border line.
    const QString border = hostComponent() ? hostComponent()->styleText(u"borderStyle"_qs) : QString();
    const bool rounded = border == u"roundedSolid" || border == u"roundedDotted";
    const BGValues values = SkinUtil::getBGValues(this);
    const double cornerRadius = std::max(0.0, Numbers::finite(values.cornerRadius, 0));
    // The two rounded styles use half the corner radius but at least 6: a cornerRadius of 20 gives
    // 10, and 0 gives 6.
    const double radius = rounded ? std::max(6.0, cornerRadius / 2) : 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha);
    SketchPen::fill(*painter,
        radius > 0 ? SketchPen(Qt::black, 0).roundedRect(rect.adjusted(1, 1, -1, -1), radius)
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
        // Qt's square caps would add half the line width to both ends of each dash, turning 5 into
        // 7 and the gap of 8 into 6.
        dashed.setCapStyle(Qt::FlatCap);
        // Qt counts dash patterns in pen widths, hence the division: at width 2 the pattern is 2.5
        // on and 4 off.
        dashed.setDashPattern({5 / kThickness, 8 / kThickness});
        painter->strokePath(traced, dashed);
    } else if (border == u"square" || rounded) {
        // Reached for "square" and "roundedSolid". A style other than these and "roundedDotted"
        // draws no line.
        SketchPen pen(line);
        pen.stroke(*painter,
            rounded ? pen.roundedRect(rect.adjusted(1, 1, -1, -1), radius) : pen.rect(rect.adjusted(1, 1, -1, -1)));
    }
    painter->restore();
}

namespace {

// Each entry pairs a control with its skin by name and gives a function that makes a new one of
// each. The lambdas capture nothing, which lets them serve as plain function pointers.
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

// Rows pick these skins by name, as WFAccordionSkin::makeRow() does through setSkinChange(), so a
// name changed here has to change there too. The left and right skins share one class, as do top
// and bottom, and the flag selects the side.
const RowSkin kRowSkins[] = {
    {"WFAccordionButtonSkin", []() -> UISkin* { return new WFAccordionButtonSkin; }},
    {"WFTabNavigatorButtonLeftSkin", []() -> UISkin* { return new WFTabNavigatorButtonSideSkin(true); }},
    {"WFTabNavigatorButtonRightSkin", []() -> UISkin* { return new WFTabNavigatorButtonSideSkin(false); }},
    {"WFTabNavigatorButtonTopSkin", []() -> UISkin* { return new WFTabNavigatorButtonStripSkin(true); }},
    {"WFTabNavigatorButtonBottomSkin", []() -> UISkin* { return new WFTabNavigatorButtonStripSkin(false); }},
};

} // namespace

namespace ContainerKinds {

void install(ControlFactory& factory)
{
    factory.registerKinds(kContainerKinds);
    // Row skins go straight to the style manager, since they have no control kind of their own
    // through which the factory could register them.
    for (const RowSkin& row : kRowSkins)
        StyleManager::instance().registerSkin(QString::fromLatin1(row.skinClass), row.create);
    TabDrawings::registerAll(PictureRegistry::instance());
}

} // namespace ContainerKinds
