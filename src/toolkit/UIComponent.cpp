/*
 * Gives a graphics item its size, styles, place in the tree and events. A change that affects
 * layout raises an invalid flag and queues the component with LayoutManager, whose passes come
 * back through the validate methods to commit, measure and arrange. Measured sizes travel up to
 * the parent, actual sizes come down from it, and a change of the actual size or the paint margin
 * refreshes the cached bounds that the scene reads. What Qt does to the item arrives in
 * itemChange, which keeps the scene's id index, the parent's layout and the held bounds in step.
 */
#include "toolkit/UIComponent.h"

#include "base/Numbers.h"
#include "toolkit/LayoutManager.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UIScene.h"

#include <QMetaObject>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The class names of a component's class chain, most derived first, computed once per class.
const QStringList& classChain(const QMetaObject* meta)
{
    // Keyed by meta object, so a class without its own Q_OBJECT shares its base's entry. The
    // returned reference points into the hash: finish with it before asking for another class,
    // since an insert may move the entries.
    static QHash<const QMetaObject*, QStringList> chains;
    auto found = chains.find(meta);
    if (found == chains.end()) {
        QStringList names;
        // The walk stops short of QGraphicsObject, so a plain UIComponent yields just its own
        // name.
        for (const QMetaObject* m = meta; m && m != &QGraphicsObject::staticMetaObject; m = m->superClass())
            names.append(QString::fromLatin1(m->className()));
        found = chains.insert(meta, names);
    }
    return *found;
}

} // namespace

UIComponent::UIComponent(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // Without ItemSendsGeometryChanges Qt would not report moves and transforms to itemChange, and
    // held bounds would go stale. ItemHasNoContents stays on until a drawing subclass calls
    // setHasContents(true).
    setFlags(flags() | ItemHasNoContents | ItemSendsGeometryChanges);
    setAcceptedMouseButtons(Qt::NoButton);
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

UIComponent::~UIComponent()
{
    StyleManager::stylesChanged();
    // This has to happen here: once the base destructor takes the item out of the scene, virtual
    // calls no longer reach this class's itemChange, and the index would keep a dangling pointer.
    if (auto* owner = qobject_cast<UIScene*>(scene()))
        owner->unindex(this, id());
}

void UIComponent::setId(const QString& id)
{
    if (id == objectName())
        return;
    const QString old = objectName();
    setObjectName(id);
    if (auto* owner = qobject_cast<UIScene*>(scene())) {
        // The index is told the old id explicitly because the object name has already changed;
        // index() gets only the component, so the new name must be set before it.
        owner->unindex(this, old);
        owner->index(this);
    }
}

void UIComponent::setStyleName(const QString& name)
{
    if (name == strStyleName)
        return;
    strStyleName = name;
    // Kept ready for lookups: "title" becomes ".title". An empty name leaves an empty selector,
    // which getStyle skips.
    strStyleSelector = name.isEmpty() ? QString() : QLatin1Char('.') + name;
    notifyStyleChanged(QStringLiteral("styleName"), false);
}

UIComponent* UIComponent::parentComponent() const
{
    // Plain items and widgets in between are stepped over, so this can be a more distant ancestor
    // than parentItem().
    for (QGraphicsItem* item = parentItem(); item; item = item->parentItem()) {
        if (item->isWidget() || !item->toGraphicsObject())
            continue;
        if (auto* component = qobject_cast<UIComponent*>(item->toGraphicsObject()))
            return component;
    }
    return nullptr;
}

int UIComponent::numChildren() const
{
    return int(childItems().size());
}

QGraphicsItem* UIComponent::childAt(int index) const
{
    const QList<QGraphicsItem*> children = childItems();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int UIComponent::childIndex(const QGraphicsItem* child) const
{
    return int(childItems().indexOf(const_cast<QGraphicsItem*>(child)));
}

void UIComponent::addChild(QGraphicsItem* child)
{
    addChildAt(child, -1);
}

void UIComponent::addChildAt(QGraphicsItem* child, int index)
{
    if (!child || child == this)
        return;
    if (child->parentItem() != this) {
        child->setParentItem(this);
        // A new child already stacks on top. Asking for the list of children sorts it again after each child
        // added, which would make building a screen of many controls quadratic.
        if (index < 0) {
            invalidateSize();
            invalidateDisplayList();
            return;
        }
    }
    const QList<QGraphicsItem*> siblings = childItems();
    const int current = int(siblings.indexOf(child));
    const int last = int(siblings.size()) - 1;
    // The list already includes the child, so the last valid index is size - 1, and anything
    // outside the range means the top.
    const int wanted = index < 0 || index > last ? last : index;
    // Qt only stacks an item under a sibling, so a move up stacks the siblings in between under it instead.
    HeldChildren::noteChildrenReordered(this);
    if (wanted < current)
        child->stackBefore(siblings.at(wanted));
    // The list is a snapshot in the old order. Moving A from 0 to 2 in A B C D puts B under A,
    // then C under A, which gives B C A D.
    for (int i = current + 1; i <= wanted; ++i)
        siblings.at(i)->stackBefore(child);
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::removeChild(QGraphicsItem* child)
{
    if (!child || child->parentItem() != this)
        return;
    child->setParentItem(nullptr);
    // Clearing the parent leaves the child in the scene as a top-level item, so it has to be taken
    // out separately before the caller owns it.
    if (child->scene())
        child->scene()->removeItem(child);
    invalidateSize();
    invalidateDisplayList();
}

UIComponent* UIComponent::findById(const QString& id) const
{
    // Direct children are tried before any deeper level, so a match here wins over one inside an
    // earlier sibling. Children of plain items are not searched.
    for (QGraphicsItem* child : childItems()) {
        QGraphicsObject* object = child->toGraphicsObject();
        auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr;
        if (component && component->id() == id)
            return component;
    }
    for (QGraphicsItem* child : childItems()) {
        QGraphicsObject* object = child->toGraphicsObject();
        auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr;
        if (!component)
            continue;
        if (UIComponent* found = component->findById(id))
            return found;
    }
    return nullptr;
}

void UIComponent::setWidth(double value)
{
    setSize(value, explicitHeight());
}

void UIComponent::setHeight(double value)
{
    setSize(explicitWidth(), value);
}

void UIComponent::setSize(double width, double height)
{
    // NaN stands for "not explicit" and is kept as it is, so that setWidth can pass on an unset
    // height without fixing it.
    const double w = std::isnan(width) ? width : layoutSize(width);
    const double h = std::isnan(height) ? height : layoutSize(height);
    if (sameLayoutValue(w, explicitWidth()) && sameLayoutValue(h, explicitHeight()))
        return;
    storeExplicitSize(w, h);
    // A side without an explicit value keeps its present size until layout decides: at 40 by 20,
    // setWidth(100) with no explicit height asks for 100 by 20 at once.
    setActualSize(std::isnan(w) ? actualW : w, std::isnan(h) ? actualH : h);
    invalidateSize();
    invalidateParentSizeAndDisplayList();
}

void UIComponent::clearExplicitSize()
{
    setSize(qQNaN(), qQNaN());
}

void UIComponent::setActualSize(double width, double height)
{
    const double w = layoutSize(width);
    const double h = layoutSize(height);
    if (w == actualW && h == actualH)
        return;
    // Both calls must come before the size changes, while boundingRect() still gives the old area;
    // Qt needs that to keep its index right and to repaint what the item leaves.
    prepareGeometryChange();
    HeldChildren::noteMoved(this);
    actualW = w;
    actualH = h;
    updateDrawnBounds();
    invalidateDisplayList();
    childGeometryChanged(parentItem());
}

void UIComponent::setTouchable(bool value)
{
    boolMouseEnabled = value;
    boolMouseChildren = value;
}

bool UIComponent::hitsAt(const QPointF& local) const
{
    // The right and bottom edges are outside: at a width of 100, x = 99.9 hits and x = 100 misses,
    // so boxes placed side by side do not both claim the shared edge.
    return boolTouchFill && local.x() >= 0 && local.y() >= 0 && local.x() < actualW && local.y() < actualH;
}

QVariant UIComponent::getStyle(const QString& name) const
{
    if (const QVariant* own = ownStyle(name))
        return *own;
    // A host's answer is final, even an invalid one: this component's style name, parents and
    // class are not consulted after it.
    if (styleProxy)
        return styleProxy->getStyle(name);
    const StyleManager& styles = StyleManager::instance();
    if (!strStyleSelector.isEmpty()) {
        QVariant declared = styles.style(strStyleSelector, name);
        if (declared.isValid())
            return declared;
    }
    // The parent's answer is final too. It ends in the parent's own class declarations, so for an
    // inheriting style the class chain below is reached only by a component that has no parent
    // component.
    if (styles.isInheriting(name)) {
        if (UIComponent* parent = parentComponent())
            return parent->getStyle(name);
    }
    return declaredStyle(name);
}

QVariant UIComponent::declaredStyle(const QString& name) const
{
    const StyleManager& styles = StyleManager::instance();
    // The most derived class that declares the style wins; "global" is the last resort and may
    // itself return an invalid value.
    for (const QString& className : classChain(metaObject())) {
        QVariant declared = styles.style(className, name);
        if (declared.isValid())
            return declared;
    }
    return styles.style(QStringLiteral("global"), name);
}

namespace {

/// A component's own style of that name. The lengths first: most names of a control's thirty-odd styles differ in
/// length, and comparing those costs only the lengths.
template <typename Styles> auto findOwnStyle(Styles& styles, QStringView name)
{
    return std::find_if(styles.begin(), styles.end(),
        [name](const auto& entry) { return entry.first.size() == name.size() && QStringView(entry.first) == name; });
}

} // namespace

const QVariant* UIComponent::ownStyle(QStringView name) const
{
    const auto found = findOwnStyle(ownStyles, name);
    return found == ownStyles.end() ? nullptr : &found->second;
}

void UIComponent::setStyle(const QString& name, const QVariant& value)
{
    const auto own = findOwnStyle(ownStyles, name);
    if (!value.isValid()) {
        if (own == ownStyles.end())
            return;
        ownStyles.erase(own);
    } else if (own == ownStyles.end()) {
        ownStyles.emplace_back(name, value);
    } else {
        // The kinds first: a text compared with a number is converted, about 3,600 instructions a style.
        if (own->second.typeId() == value.typeId() && own->second == value)
            return;
        own->second = value;
    }
    notifyStyleChanged(name, false);
}

double UIComponent::styleNumber(const QString& name, double fallback) const
{
    const QVariant value = getStyle(name);
    if (!value.isValid())
        return fallback;
    // Texts are parsed by Numbers because QVariant's own conversion turns down "0x" texts. A text
    // that is no number gives the fallback instead of 0.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return Numbers::isNumeric(text) ? Numbers::parse(text) : fallback;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : fallback;
}

void UIComponent::notifyStyleChanged(const QString& name, bool inheritingOnly)
{
    // Announced before the hook runs, so that a styleChanged override which reads styles does so
    // after the manager has heard of the change.
    StyleManager::stylesChanged();
    styleChanged(name);
    // Light parts in between are passed through: they redraw, and the components below them hear the change. A view
    // being built hears most of its styles before it has any children.
    QList<QGraphicsItem*> pending = childItems();
    if (pending.isEmpty())
        return;
    // A new style name can bring in any declared style, inheriting ones included, so it is passed
    // down as if it were inheriting.
    const bool inherits = StyleManager::instance().isInheriting(name) || name == QLatin1String("styleName");
    while (!pending.isEmpty()) {
        QGraphicsItem* child = pending.takeFirst();
        QGraphicsObject* object = child->toGraphicsObject();
        auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr;
        if (!component) {
            if (inherits) {
                child->update();
                pending.append(child->childItems());
            }
            continue;
        }
        // A component hosted by this one hears every style; others hear only inheriting ones. The
        // flag handed on keeps that apart: below a component reached by inheritance alone, hosted
        // parts no longer count as such. A component with its own value ends the descent, because
        // those below it take their answer from there.
        const bool proxied = component->styleProxy == this && !inheritingOnly;
        if ((proxied || inherits) && !component->hasOwnStyle(name))
            component->notifyStyleChanged(name, !proxied);
    }
}

void UIComponent::styleChanged(const QString&)
{
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::setStyleHost(UIComponent* host)
{
    StyleManager::stylesChanged();
    styleProxy = host;
}

void UIComponent::invalidateProperties()
{
    // The flag doubles as "already queued": further changes before the pass cost nothing. The size
    // and display list versions work the same way.
    if (invalidProperties)
        return;
    invalidProperties = true;
    LayoutManager::invalidate(this, LayoutManager::Phase::Properties);
}

void UIComponent::invalidateSize()
{
    if (invalidSize)
        return;
    invalidSize = true;
    LayoutManager::invalidate(this, LayoutManager::Phase::Size);
}

void UIComponent::invalidateDisplayList()
{
    if (invalidDisplayList)
        return;
    invalidDisplayList = true;
    LayoutManager::invalidate(this, LayoutManager::Phase::DisplayList);
}

void UIComponent::invalidateParentSizeAndDisplayList()
{
    if (UIComponent* parent = parentComponent()) {
        parent->invalidateSize();
        parent->invalidateDisplayList();
    }
}

void UIComponent::validateNow()
{
    // From inside a pass only this component is settled, since starting the whole run again would
    // nest it in itself.
    if (LayoutManager::isRunning())
        LayoutManager::validateClient(this);
    else
        LayoutManager::validateNow();
}

void UIComponent::validateProperties()
{
    if (!invalidProperties)
        return;
    // Cleared before the work, here and in the other two passes, so that a change made during the
    // pass queues the component again instead of being lost.
    invalidProperties = false;
    commitProperties();
}

void UIComponent::validateSize()
{
    if (!invalidSize)
        return;
    invalidSize = false;
    const double oldW = measuredW;
    const double oldH = measuredH;
    // With both sides explicit the measured size would not be used, so measuring is skipped and
    // the old values stay.
    if (std::isnan(explicitWidth()) || std::isnan(explicitHeight()))
        measure();
    // Parents are disturbed only by a real difference, which lets the size pass come to rest.
    if (oldW != measuredW || oldH != measuredH)
        invalidateParentSizeAndDisplayList();
    // No component above will lay this one out, so it takes its preferred size by itself.
    if (!parentComponent())
        setActualSize(preferredWidth(), preferredHeight());
}

void UIComponent::validateDisplayList()
{
    if (!invalidDisplayList)
        return;
    invalidDisplayList = false;
    updateDisplayList(actualW, actualH);
    update();
    // Starts at this component, not at its parent as a resize does: arranging the children may
    // have changed bounds that this component itself holds.
    childGeometryChanged(this);
}

void UIComponent::measure()
{
    const QSizeF size = ConstraintLayout::measure(this);
    setMeasuredSize(size.width(), size.height());
}

void UIComponent::updateDisplayList(double width, double height)
{
    ConstraintLayout::arrange(this, width, height);
}

void UIComponent::setMeasuredSize(double width, double height)
{
    measuredW = layoutSize(width);
    measuredH = layoutSize(height);
}

void UIComponent::setHasContents(bool value)
{
    setFlag(ItemHasNoContents, !value);
}

void UIComponent::setPaintMargin(double margin)
{
    const double m = layoutSize(margin);
    if (m == paintMargin)
        return;
    // As in setActualSize, the old bounds have to be announced before the margin changes them.
    prepareGeometryChange();
    HeldChildren::noteMoved(this);
    paintMargin = m;
    updateDrawnBounds();
    childGeometryChanged(parentItem());
}

HeldChildren& UIComponent::heldChildren()
{
    if (!held)
        held = std::make_unique<HeldChildren>(*this);
    return *held;
}

// Turning a flag off asks nothing of a component that never turned one on.
void UIComponent::setBoundsHoldChildren(bool value)
{
    if (value || held)
        heldChildren().setBoundsHoldChildren(value);
}

void UIComponent::setChildrenFromPictures(bool value)
{
    if (value || held)
        heldChildren().setChildrenFromPictures(value);
}

void UIComponent::setChildrenCoverEachOther(bool value)
{
    if (value || held)
        heldChildren().setChildrenCoverEachOther(value);
}

void UIComponent::refreshHeldBounds()
{
    if (held)
        held->refreshBounds();
}

void UIComponent::updateDrawnBounds()
{
    // The margin counts on both sides: 100 by 50 with a margin of 2 gives a box from -2, -2 that
    // is 104 by 54. Call this after any change of size, margin or held bounds, since
    // boundingRect() only returns the stored result.
    const QRectF own(-paintMargin, -paintMargin, actualW + 2 * paintMargin, actualH + 2 * paintMargin);
    drawnBounds = held && !held->bounds().isEmpty() ? own | held->bounds() : own;
}

QRectF UIComponent::boundingRect() const
{
    return drawnBounds;
}

QPainterPath UIComponent::shape() const
{
    QPainterPath path;
    // The plain box, without paint margin or children, so strokes that reach outside do not
    // enlarge the area Qt tests for hits and collisions.
    path.addRect(QRectF(0, 0, actualW, actualH));
    return path;
}

void UIComponent::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }

QRectF UIComponent::holderBox() const
{
    // Looks at the direct parent only, unlike parentComponent(): a plain item in between gives a
    // null box.
    const auto* holder = qobject_cast<const UIComponent*>(parentObject());
    return holder ? mapRectFromParent(QRectF(0, 0, holder->width(), holder->height())) : QRectF();
}

namespace {

/// The components between being told that their visibility is about to change and that it has. Items that
/// change inside another's change (a parent's children) nest, so this holds a few at most.
std::vector<const UIComponent*>& changingVisibility()
{
    static std::vector<const UIComponent*> changing;
    return changing;
}

bool tookVisibilityChange(const UIComponent* component)
{
    std::vector<const UIComponent*>& changing = changingVisibility();
    // Searched from the back, where the innermost change sits.
    const auto found = std::find(changing.rbegin(), changing.rend(), component);
    if (found == changing.rend())
        return false;
    // A reverse iterator's base() lies one element further on, so it is advanced first: for B in A
    // B C, found.base() is C and next(found).base() is B.
    changing.erase(std::next(found).base());
    return true;
}

} // namespace

QVariant UIComponent::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSceneChange:
        // Qt sends this while scene() is still the old scene, the last chance to leave its index;
        // by ItemSceneHasChanged below, scene() is the new one, or null.
        if (auto* owner = qobject_cast<UIScene*>(scene()))
            owner->unindex(this, id());
        if (held)
            held->leavingScene();
        break;
    case ItemSceneHasChanged:
        if (auto* owner = qobject_cast<UIScene*>(scene()))
            owner->index(this);
        if (held)
            held->enteredScene();
        break;
    case ItemChildAddedChange:
        HeldChildren::childAdded(this, value.value<QGraphicsItem*>());
        [[fallthrough]];
    case ItemChildRemovedChange:
        HeldChildren::noteChildrenReordered(this);
        invalidateSize();
        invalidateDisplayList();
        break;
    case ItemVisibleChange:
        // Recorded only for a real switch, so that the matching ItemVisibleHasChanged can be told
        // from a mere report.
        if (value.toBool() != isVisible())
            changingVisibility().push_back(this);
        break;
    case ItemVisibleHasChanged:
        // The scene also reports each item that it polishes as shown, though it was shown all along; laying the
        // parent out again then would only draw every picture above it a second time.
        if (!tookVisibilityChange(this))
            break;
        HeldChildren::noteRestacked(this);
        invalidateParentSizeAndDisplayList();
        break;
    case ItemParentHasChanged:
        // Inherited styles now come from the new parents.
        StyleManager::stylesChanged();
        invalidateParentSizeAndDisplayList();
        break;
    case ItemPositionHasChanged:
        HeldChildren::noteMoved(this);
        // Begins at the parent because a move leaves this component's own local bounds as they
        // were.
        childGeometryChanged(parentItem());
        break;
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
        HeldChildren::noteRestacked(this);
        childGeometryChanged(parentItem());
        break;
    case ItemZValueHasChanged:
    case ItemFlagsHaveChanged:
        HeldChildren::noteRestacked(this);
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

int UIComponent::addEventListener(const QString& type, Listener listener)
{
    listeners.push_back({nextHandle, type, false, nullptr, std::move(listener)});
    return nextHandle++;
}

int UIComponent::addEventListener(const QString& type, QObject* context, Listener listener)
{
    // hasContext records that a context was given, because a QPointer whose object has died looks
    // the same as one never set. A null context passed here therefore counts as already gone.
    listeners.push_back({nextHandle, type, true, context, std::move(listener)});
    return nextHandle++;
}

void UIComponent::removeEventListener(int handle)
{
    std::erase_if(listeners, [handle](const ListenerEntry& entry) { return entry.handle == handle; });
}

void UIComponent::removeEventListeners(const QString& type)
{
    std::erase_if(listeners, [&type](const ListenerEntry& entry) { return entry.type == type; });
}

bool UIComponent::hasEventListener(const QString& type) const
{
    // Entries whose context has died stay in the list until a delivery meets them, so they are
    // left out here.
    return std::any_of(listeners.begin(), listeners.end(),
        [&type](const ListenerEntry& entry) { return entry.type == type && (!entry.hasContext || entry.context); });
}

bool UIComponent::dispatchEvent(UIEvent& event)
{
    // The path is fixed before delivery: a listener that moves or drops a view does not change who hears it.
    QList<QPointer<UIComponent>> path{this};
    if (event.bubbles) {
        for (UIComponent* parent = parentComponent(); parent; parent = parent->parentComponent())
            path.append(parent);
    }
    event.target = this;
    // A component deleted by an earlier listener reads as null here and is skipped. This one may
    // go as well, so the loop and what follows use only the local path and the event.
    for (const QPointer<UIComponent>& node : path) {
        if (!node)
            continue;
        node->deliver(event);
        if (event.isPropagationStopped())
            break;
    }
    event.currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

void UIComponent::deliver(UIEvent& event)
{
    // Handles are collected first because a listener may add or remove entries, which invalidates
    // iterators. Each is looked up again before its call: listeners added meanwhile miss this
    // event, and removed ones are not called.
    std::vector<int> handles;
    for (const ListenerEntry& entry : listeners) {
        if (entry.type == event.type)
            handles.push_back(entry.handle);
    }
    if (handles.empty())
        return;
    event.currentTarget = this;
    QPointer<UIComponent> self(this);
    for (int handle : handles) {
        auto found = std::find_if(listeners.begin(), listeners.end(),
            [handle](const ListenerEntry& entry) { return entry.handle == handle; });
        if (found == listeners.end())
            continue;
        if (found->hasContext && !found->context) {
            listeners.erase(found);
            continue;
        }
        // A copy, so that a listener may remove itself or drop the view while it runs.
        const Listener call = found->call;
        call(event);
        // The component may be gone after the call, so self has to be tested before the list is
        // touched again.
        if (!self || event.isImmediatePropagationStopped())
            return;
    }
}
