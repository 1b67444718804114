/*
 * Shows the selection as a frame with handles and, during a drag, guide lines out to the canvas
 * edges. setTargets sorts the views, updateBounds reads their elements into a rectangle in holder
 * units, and rebuildHandles chooses the handles from the limits. The rectangle is the shared
 * state: place puts the item and its guides where it says, and painting and hit tests derive from
 * it. The item ignores the view's transform, so drawing multiplies holder units by the scale
 * factor.
 */
#include "editor/transform/TransformTool.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "controls/core/IWFControl.h"
#include "editor/CanvasViewport.h"
#include "editor/DragLayer.h"
#include "editor/transform/ControlLimits.h"
#include "model/WFControlModel.h"
#include "toolkit/UIComponent.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace {

struct HandlePlace {
    const char* name;
    double fx; ///< the handle's x as a fraction of the frame's width
    double fy;
};

// In the order they are created: the four corners, then left and right, then top and bottom.
constexpr HandlePlace kHandles[] = {
    {TransformTool::SCALE_TOP_LEFT, 0, 0},
    {TransformTool::SCALE_TOP_RIGHT, 1, 0},
    {TransformTool::SCALE_BOTTOM_LEFT, 0, 1},
    {TransformTool::SCALE_BOTTOM_RIGHT, 1, 1},
    {TransformTool::SCALE_LEFT, 0, 0.5},
    {TransformTool::SCALE_RIGHT, 1, 0.5},
    {TransformTool::SCALE_TOP, 0.5, 0},
    {TransformTool::SCALE_BOTTOM, 0.5, 1},
};

// The drawn handle, and the larger square around it that a finger can hit, in holder units.
constexpr double kHandleSide = 8;
constexpr double kHandleTouch = 22;
constexpr double kHandleInside = 4;
constexpr QRgb kGuideColour = 0x66B6F3;

// Handle lists are filled from this table's names alone, which is why handleAt and paint use the
// result without testing it for null.
const HandlePlace* placeOf(const QString& name)
{
    for (const HandlePlace& place : kHandles) {
        if (name == QLatin1String(place.name))
            return &place;
    }
    return nullptr;
}

IWFControl* controlOf(UIComponent* view)
{
    return dynamic_cast<IWFControl*>(view);
}

XmlNode elementOf(UIComponent* view)
{
    IWFControl* control = controlOf(view);
    return control ? control->xmlData() : XmlNode();
}

double whole(double v)
{
    return double(Numbers::round(v));
}

} // namespace

// The viewport is used without a null test throughout, and the permission has to hold a callable,
// since rebuildHandles calls it for any non-empty selection.
TransformTool::TransformTool(CanvasViewport* viewportIn, std::function<bool()> permission)
    : viewport(viewportIn)
    , editPermission(std::move(permission))
{
    setFlag(ItemIgnoresTransformations);
    setZValue(1e6);
    // The frame takes no mouse presses itself; handles are found through handleAt instead.
    setAcceptedMouseButtons(Qt::NoButton);
}

TransformTool::~TransformTool()
{
    // The guide lines are separate scene items, not children, so they would outlive the frame if
    // they were not removed here.
    removeGuides();
}

QList<UIComponent*> TransformTool::targets() const
{
    QList<UIComponent*> list;
    for (const QPointer<UIComponent>& view : views) {
        if (view)
            list.append(view.data());
    }
    return list;
}

void TransformTool::setTargets(const QList<UIComponent*>& newViews)
{
    // Must come before the list is replaced: it reaches the old views through targets(), and they
    // would otherwise stay marked as selected and editable.
    setTargetsEditable(false);
    views.clear();
    ids.clear();
    elements.clear();
    QList<UIComponent*> sorted = newViews;
    // Z-order is the element's place among its siblings; views without an element compare equal.
    std::stable_sort(sorted.begin(), sorted.end(), [](UIComponent* a, UIComponent* b) {
        const XmlNode ea = elementOf(a);
        const XmlNode eb = elementOf(b);
        if (!ea || !eb)
            return false;
        return ea.elementIndex() < eb.elementIndex();
    });
    for (UIComponent* view : sorted)
        views.append(view);
    updateBounds();
    rebuildHandles();
}

// Measures from the stored elements, not from where the views are shown, so a drag in progress
// does not count until its edit has been written. It also refreshes the ids and elements that
// resizable, paint and boundingRect rely on.
void TransformTool::updateBounds()
{
    ids.clear();
    elements.clear();
    QRectF uni;
    for (UIComponent* view : targets()) {
        ids.append(view->id());
        const XmlNode element = elementOf(view);
        elements.append(element);
        const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
        if (!transform)
            continue;
        // The union is converted from page to holder units below, so all rectangles have to share
        // page coordinates; a control in a container is therefore read from its actual position.
        const bool inner = WFControlModel::isParentContainer(element);
        const QRectF r(Numbers::parse(transform.attribute(inner ? u"actualX" : u"x")),
            Numbers::parse(transform.attribute(inner ? u"actualY" : u"y")),
            Numbers::parse(transform.attribute(u"width")), Numbers::parse(transform.attribute(u"height")));
        // A target with no area adds nothing to the frame, yet its id and element are already
        // recorded, so it still counts as selected.
        if (r.width() > 0 && r.height() > 0)
            uni = uni.isNull() ? r : uni.united(r);
    }
    const double zoom = viewport->zoom();
    const QPointF pos = viewport->pageToHolder(uni.topLeft());
    prepareGeometryChange();
    // The corner is rounded but the size is not: at zoom 1.5, a width of 41 gives 61.5. With no
    // targets the frame shrinks to nothing at the page's position.
    rect = ids.isEmpty() ? QRectF(viewport->pagePos(), QSizeF(0, 0))
                         : QRectF(QPointF(whole(pos.x()), whole(pos.y())), uni.size() * zoom);
    place();
}

void TransformTool::move(const QPointF& holderPos)
{
    // No prepareGeometryChange is needed, because the item's bounds start at its own origin and
    // depend on the size only.
    rect.moveTopLeft(holderPos);
    place();
}

void TransformTool::setFrameSize(double width, double height)
{
    // The scene has to be told before the size changes, or its record of the item's old bounds
    // goes stale.
    prepareGeometryChange();
    rect.setSize(QSizeF(width, height));
    place();
}

void TransformTool::place()
{
    // The frame stands at the scene point of its holder position; it draws in pixels.
    setPos(viewport->holderToPage(rect.topLeft()));
    // Guides do not move with the item by themselves, so every change of place or size has to pass
    // through here.
    resizeGuides();
    update();
}

// One target that can change in a direction is enough to allow that direction for the whole
// selection. Defaults count for groups and master instances here, unlike in the resize step.
TransformTool::Resizable TransformTool::resizable() const
{
    Resizable record;
    for (const XmlNode& element : elements) {
        const ControlLimits limits = ControlLimits::of(element, false);
        record.width = record.width || limits.minWidth != limits.maxWidth;
        record.height = record.height || limits.minHeight != limits.maxHeight;
    }
    if (elements.isEmpty())
        return record;
    // After sorting, the last element is the topmost one; its lock and aspect flags speak for the
    // whole selection.
    const XmlNode last = elements.last();
    const XmlNode transform = last ? last.firstElement(u"transform") : XmlNode();
    record.locked = transform && transform.attribute(u"isLocked") == u"true";
    record.keepAspect = transform && transform.attribute(u"aspectratio") == u"true";
    if (elements.size() == 1 && last) {
        record.grouped = last.attribute(u"isGroup") == u"true";
        record.master = last.attribute(u"isMasterComponent") == u"true" && !last.attribute(u"masterid").isEmpty();
    }
    return record;
}

// The order of the tests decides when several apply: a locked group shows the locked colour, and
// master comes before group.
QRgb TransformTool::outlineColour() const
{
    const Resizable record = resizable();
    if (record.locked)
        return Constants::COLOR_TRANSFORMTOOL_LOCKED;
    if (record.master)
        return Constants::COLOR_TRANSFORMTOOL_MASTERCOMP;
    if (record.grouped)
        return Constants::COLOR_TRANSFORMTOOL_GROUP;
    return Constants::COLOR_TRANSFORMTOOL_NORMAL;
}

void TransformTool::rebuildHandles()
{
    // The guides belong to a drag of the previous selection, so they go before new handles are
    // chosen.
    removeGuides();
    handles.clear();
    const QList<UIComponent*> list = targets();
    if (!list.isEmpty()) {
        const Resizable record = resizable();
        if (!record.locked && (record.width || record.height || record.keepAspect)) {
            // Takes a range of the handle table by index, so the table's order matters: 0 to 3 are
            // corners, 4 and 5 left and right, 6 and 7 top and bottom.
            const auto add = [this](int first, int count) {
                for (int i = first; i < first + count; ++i)
                    handles.append(QString::fromLatin1(kHandles[i].name));
            };
            if (record.width && record.height)
                add(0, 4);
            // Side handles would change one dimension alone, so they are withheld when the aspect
            // ratio is kept.
            if (record.width && !record.keepAspect)
                add(4, 2);
            if (record.height && !record.keepAspect)
                add(6, 2);
        }
        // Without permission the frame and handles still appear, but the controls are marked
        // neither editable nor selected.
        setTargetsEditable(editPermission() && !record.locked);
    }
    update();
}

void TransformTool::setTargetsEditable(bool value)
{
    boolEditable = value;
    for (UIComponent* view : targets()) {
        IWFControl* control = controlOf(view);
        if (!control)
            continue;
        const XmlNode element = control->xmlData();
        const bool whole = element
            && (element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true");
        // A group or master instance is never made editable as a whole, though it is still marked
        // as selected.
        control->setIsEditable(whole ? false : value);
        control->setIsTransformSelected(value);
    }
}

bool TransformTool::isTargetTextEdit() const
{
    const QList<UIComponent*> list = targets();
    return std::any_of(list.begin(), list.end(), [](UIComponent* view) {
        IWFControl* control = controlOf(view);
        return control && control->isTextEdit();
    });
}

// Gives the target's index, not a yes or no: the first target returns 0, and -1 means the name is
// not selected.
int TransformTool::isTargetSelected(const QString& name) const
{
    return int(ids.indexOf(name));
}

QStringList TransformTool::handleNames() const
{
    return handles;
}

QString TransformTool::handleAt(const QPointF& holderPos) const
{
    // A handle reaches out for the finger but only a little into the frame, so that a press inside a small
    // control still moves it.
    if (rect.adjusted(kHandleInside, kHandleInside, -kHandleInside, -kHandleInside).contains(holderPos))
        return {};
    // Searched from the last handle to the first, the reverse of painting, so where touch squares
    // overlap the handle drawn on top wins. On a frame 100 by 60 at the origin, a press at (3, 30)
    // hits the left handle, while (5, 30) lies inside and hits none.
    for (auto it = handles.crbegin(); it != handles.crend(); ++it) {
        const HandlePlace* place = placeOf(*it);
        const QPointF centre(rect.x() + whole(rect.width() * place->fx), rect.y() + whole(rect.height() * place->fy));
        const QRectF touch(centre - QPointF(kHandleTouch, kHandleTouch) / 2, QSizeF(kHandleTouch, kHandleTouch));
        if (touch.contains(holderPos))
            return *it;
    }
    return {};
}

QPen TransformTool::guidePen() const
{
    QColor colour = QColor::fromRgb(kGuideColour);
    colour.setAlphaF(0.8);
    return QPen(colour, viewport->scaleFactor());
}

void TransformTool::showGuides()
{
    if (guidesShown)
        return;
    // Set before the call to resizeGuides at the end, which does nothing while this is false.
    guidesShown = true;
    if (DragLayer::isEnabled() && viewport->host()) {
        if (!layer)
            layer = new DragLayer(*viewport->host());
        layer->begin(this);
    } else {
        // Four thin lines rather than one large drawing, so that a drag step repaints only strips of the canvas.
        // They stand beside the frame rather than under it: the scene lists a frame that ignores the view's
        // transform once more for children that ignore it too, and draws it, guides and all, twice over.
        for (int i = 0; i < 4; ++i) {
            auto* line = new QGraphicsLineItem();
            line->setPen(guidePen());
            line->setFlag(ItemIgnoresTransformations);
            line->setAcceptedMouseButtons(Qt::NoButton);
            // Just below the frame, so the outline and handles cover the lines where they meet.
            line->setZValue(zValue() - 0.5);
            line->setVisible(isVisible());
            // Outside a scene the lines are only kept in the list, and removeGuides deletes them
            // from there.
            if (scene())
                scene()->addItem(line);
            guides.append(line);
        }
    }
    resizeGuides();
}

void TransformTool::resizeGuides()
{
    if (!guidesShown)
        return;
    const double s = viewport->scaleFactor();
    const QSizeF canvas = viewport->canvasSize();
    // The holder's origin seen from the frame's corner, in pixels. A frame at (100, 50) with
    // factor 2 gives (-200, -100); on a canvas 800 by 600 the lines then end at -200 and 600
    // across, and at -100 and 500 down.
    const QPointF origin = -rect.topLeft() * s;
    const QList<QLineF> lines = {
        QLineF(0, 0, 0, origin.y()),
        QLineF(0, 0, origin.x(), 0),
        QLineF(0, 0, origin.x() + canvas.width(), 0),
        QLineF(0, 0, 0, origin.y() + canvas.height()),
    };
    if (layer && layer->isActive())
        layer->setGuides(lines, guidePen());
    // The list is either empty, when the drag layer draws the guides, or holds four items that
    // match the four lines by index. Each item takes the frame's position because the lines start
    // at its corner.
    for (int i = 0; i < guides.size(); ++i) {
        guides[i]->setPos(pos());
        guides[i]->setLine(lines[i]);
    }
}

// May be called with no guides shown. Deleting a line also takes it out of its scene, so the list
// is cleared at once to leave no dangling pointers.
void TransformTool::removeGuides()
{
    if (layer)
        layer->end();
    qDeleteAll(guides);
    guides.clear();
    guidesShown = false;
}

QVariant TransformTool::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Being separate items, the guides do not inherit the frame's visibility and have to be
    // switched along with it.
    if (change == ItemVisibleHasChanged) {
        for (QGraphicsLineItem* line : std::as_const(guides))
            line->setVisible(value.toBool());
    }
    return QGraphicsObject::itemChange(change, value);
}

QRectF TransformTool::boundingRect() const
{
    if (ids.isEmpty())
        return {};
    const double s = viewport->scaleFactor();
    // Half a handle sticks out past the outline, and 3 more units leave room for the pens and the
    // halo: 7 units, or 14 pixels at factor 2. Larger handles or a wider halo must stay within
    // this, or they leave traces when the frame moves.
    const double margin = (kHandleSide / 2 + 3) * s;
    return QRectF(0, 0, rect.width() * s, rect.height() * s).adjusted(-margin, -margin, margin, margin);
}

void TransformTool::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // While the canvas draws the scene into its picture, it paints the frame over the picture itself.
    if (ids.isEmpty() || (layer && layer->isRendering()))
        return;
    const double s = viewport->scaleFactor();
    const double w = rect.width() * s;
    const double h = rect.height() * s;
    // Straight outlines stay sharp without smoothing; it is turned on again for the handles.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    QColor halo(Qt::white);
    halo.setAlphaF(0.5);
    painter->setPen(QPen(halo, s));
    painter->drawRect(QRectF(QPointF(-2 * s, -2 * s), QPointF(w + s, h + s)));
    painter->setPen(QPen(QColor::fromRgb(outlineColour()), s));
    painter->drawRect(QRectF(0, 0, w, h));
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double side = kHandleSide * s;
    for (const QString& name : handles) {
        const HandlePlace* place = placeOf(name);
        // Rounded in holder units before scaling, exactly as in handleAt, so the drawn box stays
        // in the middle of its touch square.
        const QPointF centre(whole(rect.width() * place->fx) * s, whole(rect.height() * place->fy) * s);
        const QRectF box(centre - QPointF(side, side) / 2, QSizeF(side, side));
        painter->setPen(QPen(QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE), s));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
    }
}
