#include "view/WFGroupControl.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "controls/core/WFCommentIndicator.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/vocab/WFEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"
#include "view/MasterComponent.h"
#include "view/MasterLinks.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/ScopeEditContainer.h"

#include <QPainter>

namespace {

const QString kTransform = u"transform"_qs;
const QString& kPreview = WFConstants::STR_APP_STATE_PREVIEW;

IWFControl* controlOf(UIComponent* view)
{
    return dynamic_cast<IWFControl*>(view);
}

double number(const XmlNode& transform, QStringView name)
{
    return Numbers::finite(Numbers::parse(transform.attribute(name)));
}

void setNumber(XmlNode transform, const QString& name, double value)
{
    if (transform)
        transform.setAttribute(name, Numbers::format(value));
}

/// Rounds to whole numbers with halves upwards.
double whole(double value)
{
    return double(Numbers::round(value));
}

PageHost* host()
{
    return PageHosting::instance().host();
}

void rebind(UIComponent* view, const XmlNode& element)
{
    if (auto* group = qobject_cast<WFGroupControl*>(view))
        group->updateSourceData(element);
    else if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
}

void removeMasterChildIds(XmlNode element)
{
    element.removeAttribute(u"masterchildid");
    for (const XmlNode& child : element.elements())
        removeMasterChildIds(child);
}

/// The limit of a child in one dimension: its transform's, else its kind's.
double limitOf(const XmlNode& child, const QString& attribute)
{
    const QString text = DataHelper::instance().getDefaultProperty(
        child.attribute(u"name"), attribute, child.firstElement(u"transform"));
    return Numbers::finite(Numbers::parse(text));
}

bool isMasterInstance(const XmlNode& element)
{
    return element.attribute(u"isMasterComponent") == u"true";
}

/// The tint over a selected group: above its children, taking no touches.
class SelectionTint : public UIComponent {
public:
    explicit SelectionTint(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setTouchable(false);
    }

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()), QColor(0x33, 0x74, 0xC8, qRound(0.1 * 255)));
    }
};

} // namespace

WFGroupControl::WFGroupControl(QGraphicsItem* parent)
    : UIComponent(parent)
    , childrenNode(WFControlModel::strGroupControlsNode)
    , strMode(WFConstants::STR_APP_STATE_NORMAL)
{
    setHasContents(true);
    setTouchFill(true);
    setMouseChildren(false);
    addDoubleClickEvent();
}

WFGroupControl::~WFGroupControl() = default;

Page* WFGroupControl::uiPage() const
{
    return page;
}

void WFGroupControl::setUiPage(Page* value)
{
    page = value;
}

QString WFGroupControl::scopeOverlayName()
{
    return QString::fromLatin1(Constants::STR_NESTED_SCOPE_BG);
}

bool WFGroupControl::flag(QStringView attribute) const
{
    return element && element.attribute(attribute) == u"true";
}

XmlNode WFGroupControl::childOf(QStringView name) const
{
    return element ? element.firstElement(name) : XmlNode();
}

// Binding.

void WFGroupControl::setXmlData(const XmlNode& value)
{
    removeAllItems(false);
    updateSourceData(value);
    if (!element)
        return;
    const bool build = element.attribute(QString::fromLatin1(Constants::STR_CREATE_GROUP_CHILDREN)) != u"false";
    element.removeAttribute(QString::fromLatin1(Constants::STR_CREATE_GROUP_CHILDREN));
    if (build)
        buildChildren();
    if (!textEditListener) {
        textEditListener = addEventListener(
            WFControlEventConstants::EVENT_TEXT_EDIT, [this](UIEvent& event) { boolTextEdit = event.data().toBool(); });
    }
    if (strMode != kPreview)
        addDoubleClickEvent();
}

void WFGroupControl::updateSourceData(const XmlNode& value)
{
    element = value;
    if (element)
        setId(element.attribute(u"id"));
    update();
}

QList<XmlNode> WFGroupControl::data() const
{
    return element ? element.elements(u"data") : QList<XmlNode>();
}

void WFGroupControl::setData(const QList<XmlNode>& value)
{
    XmlNode own = childOf(u"data");
    if (own && !value.isEmpty())
        own.replaceWith(value.first());
}

void WFGroupControl::clearChildren()
{
    for (UIComponent* view : getGroupChildren()) {
        if (page)
            page->removeControlEvents(view);
        controlOf(view)->removeAllItems();
        removeChild(view);
        view->deleteLater();
    }
}

void WFGroupControl::buildChildren()
{
    clearChildren();
    const XmlNode members = xmlControls();
    if (!members || !page)
        return;
    const QList<XmlNode> children = members.elements();
    if (children.isEmpty())
        return;
    UIComponent* last = nullptr;
    for (const XmlNode& child : children) {
        if (UIComponent* view = createControl(child, false))
            last = view;
    }
    resetDimensions();
    if (WFControlModel::instance().isDocumentRendered()) {
        const XmlNode transform = xmlTransform();
        updateGroupChildrenPosition(number(transform, u"x"), number(transform, u"y"));
    }
    dispatchEvent(UIEvent(
        WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, true, false, QVariant::fromValue(static_cast<QObject*>(last))));
}

bool WFGroupControl::refusesChild(const XmlNode& childElement) const
{
    return isMasterInstance(childElement) && DataHelper::isParentMasterControl(element);
}

UIComponent* WFGroupControl::createControl(const XmlNode& childElement, bool announceIt, bool add, int index)
{
    if (!childElement || !page)
        return nullptr;
    if (refusesChild(childElement)) {
        if (PageHost* shell = host())
            shell->addNewTip(AlertKeys::MASTER_IN_MASTER);
        if (announceIt)
            page->dispatchChildrenCreatedEvent(nullptr);
        return nullptr;
    }
    XmlNode child = childElement;
    const QString id = child.attribute(u"id");
    if (!id.isEmpty()) {
        // A view that still shows this very element elsewhere (it is being moved in) or shows an element that
        // left the document goes; views of other live elements that share the id stay.
        UIComponent* existing = page->getChildByID(id);
        const XmlNode shown = ViewItems::elementOf(existing);
        if (existing && (shown == child || !shown.root().isAncestorOf(page->xmlControls()))) {
            if (auto* owner = qobject_cast<UIComponent*>(existing->parentObject())) {
                page->removeControlEvents(existing);
                dynamic_cast<IWFControl*>(existing)->removeAllItems();
                owner->removeChild(existing);
                existing->deleteLater();
            }
        }
    } else {
        child.setAttribute(u"id"_qs, GUID::create());
    }
    XmlNode members = xmlControls();
    if (add && members && !child.parent()) {
        const QList<XmlNode> siblings = members.elements();
        if (index >= 0 && index < siblings.size())
            members.insertBefore(child, siblings.at(index));
        else
            members.appendChild(child);
    }
    const XmlNode own = xmlTransform();
    XmlNode transform = child.firstElement(kTransform);
    setNumber(transform, u"xgroup"_qs, number(transform, u"x") - number(own, u"x"));
    setNumber(transform, u"ygroup"_qs, number(transform, u"y") - number(own, u"y"));

    UIComponent* view = page->getControl(child);
    if (!view) {
        // A master instance without its source is dropped; elements of kinds without a view stay.
        const bool missingMaster = isMasterInstance(child) && !child.attribute(u"masterid").isEmpty()
            && !DataHelper::instance().getMasterComponentXML(child.attribute(u"masterid"), false);
        if (missingMaster && members && child.parent() == members)
            child.detach();
        if (announceIt) {
            resetDimensions();
            page->dispatchChildrenCreatedEvent(nullptr);
        }
        return nullptr;
    }
    if (dynamic_cast<IContainerControl*>(view))
        page->listenForInnerComponents(view);
    placeChild(view, ViewItems::elementOf(view));
    if (announceIt) {
        resetDimensions();
        if (WFControlModel::instance().isDocumentRendered())
            updateGroupChildrenPosition(number(xmlTransform(), u"x"), number(xmlTransform(), u"y"));
        page->dispatchChildrenCreatedEvent(view);
    }
    return view;
}

void WFGroupControl::placeChild(UIComponent* view, const XmlNode& childElement)
{
    const XmlNode transform = childElement.firstElement(kTransform);
    view->setPos(number(transform, u"xgroup"), number(transform, u"ygroup"));
    if (IWFControl* control = controlOf(view)) {
        control->setMode(strMode);
        control->setIsEditable(boolEditable);
    }
    addChildAt(view, ViewItems::displayIndexFor(this, childElement));
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
    view->validateNow();
}

void WFGroupControl::createPageControl(UIComponent* view)
{
    if (!view)
        return;
    XmlNode childElement = ViewItems::elementOf(view);
    const XmlNode members = xmlControls();
    if (!members || childElement.parent() != members)
        childElement = WFControlModel::instance().getControlXML(view->id());
    if (!childElement)
        return;
    if (refusesChild(childElement)) {
        if (PageHost* shell = host())
            shell->addNewTip(AlertKeys::MASTER_IN_MASTER);
    } else {
        rebind(view, childElement);
        placeChild(view, childElement);
    }
    // Complete once as many views were moved in as the children element holds controls with views; a refused
    // child counts too, so that the operation waiting for the group completes.
    ++movedIn;
    int expected = 0;
    for (const XmlNode& member : members.elements()) {
        if (!DataHelper::instance().getDefaultProperty(member.attribute(u"name"), u"source"_qs).isEmpty())
            ++expected;
    }
    if (movedIn < expected)
        return;
    movedIn = 0;
    resetDimensions(false);
    if (WFControlModel::instance().isDocumentRendered())
        updateGroupChildrenPosition(number(xmlTransform(), u"x"), number(xmlTransform(), u"y"));
    dispatchEvent(UIEvent(
        WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, true, false, QVariant::fromValue(static_cast<QObject*>(view))));
}

// Fitting.

void WFGroupControl::resetDimensions(bool updateParent)
{
    const QList<UIComponent*> children = getGroupChildren();
    XmlNode transform = xmlTransform();
    if (!children.isEmpty() && transform) {
        QRectF box;
        for (UIComponent* view : children) {
            const XmlNode own = ViewItems::elementOf(view).firstElement(kTransform);
            const QRectF r(number(own, u"x"), number(own, u"y"), number(own, u"width"), number(own, u"height"));
            if (r.width() <= 0 || r.height() <= 0)
                continue;
            box = box.isNull() ? r : box.united(r);
        }
        setNumber(transform, u"x"_qs, box.x());
        setNumber(transform, u"y"_qs, box.y());
        setNumber(transform, u"width"_qs, box.width());
        setNumber(transform, u"height"_qs, box.height());
        setPos(box.topLeft());
        setSize(box.width(), box.height());
        double minWidth = 0;
        double minHeight = 0;
        for (UIComponent* view : children) {
            const XmlNode childElement = ViewItems::elementOf(view);
            XmlNode own = childElement.firstElement(kTransform);
            minWidth = std::max(minWidth, limitOf(childElement, u"minwidth"_qs));
            minHeight = std::max(minHeight, limitOf(childElement, u"minheight"_qs));
            setNumber(own, u"xgroup"_qs, number(own, u"x") - box.x());
            setNumber(own, u"ygroup"_qs, number(own, u"y") - box.y());
            view->setPos(number(own, u"xgroup"), number(own, u"ygroup"));
        }
        setNumber(transform, u"minwidth"_qs, minWidth);
        setNumber(transform, u"minheight"_qs, minHeight);
        setNumber(transform, u"maxwidth"_qs, -1);
        setNumber(transform, u"maxheight"_qs, -1);
        update();
    }
    if (updateParent) {
        if (WFGroupControl* parentGroup = uiParentGroup())
            parentGroup->resetDimensions();
    }
}

void WFGroupControl::updateGroupChildrenPosition(double refX, double refY, bool updateGroupCoords, bool updateParent)
{
    const XmlNode transform = xmlTransform();
    if (!element)
        return;
    for (UIComponent* view : getGroupChildren()) {
        XmlNode own = ViewItems::elementOf(view).firstElement(kTransform);
        if (!own)
            continue;
        if (!own.hasAttribute(u"xgroup") || updateGroupCoords) {
            setNumber(own, u"xgroup"_qs, number(own, u"x") - refX);
            setNumber(own, u"ygroup"_qs, number(own, u"y") - refY);
        }
        if (transform) {
            setNumber(own, u"x"_qs, number(transform, u"x") + number(own, u"xgroup"));
            setNumber(own, u"y"_qs, number(transform, u"y") + number(own, u"ygroup"));
        }
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateGroupChildrenPosition(number(own, u"x"), number(own, u"y"), updateGroupCoords, false);
    }
    if (updateParent) {
        if (WFGroupControl* parentGroup = uiParentGroup())
            parentGroup->resetDimensions();
    }
}

bool WFGroupControl::isNestedGroup() const
{
    const XmlNode parent = element ? element.parent() : XmlNode();
    return parent
        && (parent.name() == WFControlModel::strGroupControlsNode
            || parent.name() == WFControlModel::strMasterControlsNode);
}

WFGroupControl* WFGroupControl::uiParentGroup() const
{
    return isNestedGroup() ? qobject_cast<WFGroupControl*>(parentObject()) : nullptr;
}

// The control protocol.

void WFGroupControl::setWFProperty(const QString& name, const QVariant& value)
{
    XmlNode transform = xmlTransform();
    if (!transform)
        return;
    const QString text = WFBase::valueText(value);
    if (name == u"x" || name == u"y") {
        const QString actual = name == u"x" ? u"actualX"_qs : u"actualY"_qs;
        if (transform.hasAttribute(actual))
            setNumber(transform, actual, number(transform, actual) + Numbers::parse(text) - number(transform, name));
    } else if (name == u"width" || name == u"height") {
        resizeChildren(name, Numbers::finite(Numbers::parse(text)));
    }
    transform.setAttribute(name, text);
}

void WFGroupControl::resizeChildren(const QString& side, double value)
{
    const double old = number(xmlTransform(), side);
    // Without a size of its own the group has no proportion to scale by.
    if (old == 0)
        return;
    const bool horizontal = side == u"width";
    const double pct = whole((value - old) / old * 100);
    for (UIComponent* view : getGroupChildren()) {
        const XmlNode childElement = ViewItems::elementOf(view);
        IWFControl* control = controlOf(view);
        XmlNode own = childElement.firstElement(kTransform);
        if (!own || !control)
            continue;
        const double minW = limitOf(childElement, u"minwidth"_qs);
        const double maxW = limitOf(childElement, u"maxwidth"_qs);
        const double minH = limitOf(childElement, u"minheight"_qs);
        const double maxH = limitOf(childElement, u"maxheight"_qs);
        if (own.hasAttribute(u"isAutoSize") && minW != maxW && minH != maxH)
            control->setWFProperty(u"isAutoSize"_qs, false);
        const double minimum = horizontal ? minW : minH;
        const double maximum = horizontal ? maxW : maxH;
        const double size = number(own, side);
        double scaled = whole(size + size / 100 * pct);
        scaled = whole(minimum == maximum ? minimum : std::max(scaled, minimum));
        if (horizontal)
            view->setWidth(scaled);
        else
            view->setHeight(scaled);
        control->setWFProperty(side, scaled);
        const double offset = horizontal ? view->x() : view->y();
        double moved = whole(offset + offset / 100 * pct);
        if (scaled + moved > value)
            moved = value - scaled;
        setNumber(own, horizontal ? u"xgroup"_qs : u"ygroup"_qs, moved);
        if (horizontal)
            view->setX(moved);
        else
            view->setY(moved);
        control->setWFProperty(
            horizontal ? u"x"_qs : u"y"_qs, number(xmlTransform(), horizontal ? u"x" : u"y") + moved);
    }
}

QString WFGroupControl::getWFProperty(const QString& name) const
{
    return xmlTransform().attribute(name);
}

void WFGroupControl::setWFStyle(const QString& name, const QVariant& value)
{
    XmlNode style = childOf(u"style");
    if (style) {
        if (name == u"backgroundColor" || name == u"backgroundAlpha") {
            style.setAttribute(u"bgFillStyle"_qs, u"Solid"_qs);
            style.setAttribute(name,
                name == u"backgroundColor" ? Numbers::format(qint64(SkinUtil::colorValue(value)))
                                           : WFBase::valueText(value));
        } else {
            style.setAttribute(name, WFBase::valueText(value));
        }
    }
    update();
}

QString WFGroupControl::getWFStyle(const QString& name) const
{
    return childOf(u"style").attribute(name);
}

void WFGroupControl::setWFTextStyle(const QString& name, const QVariant& value)
{
    const QList<UIComponent*> children = getGroupChildren();
    const QStringList values = value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList();
    XmlNode text = childOf(u"text");
    for (int i = 0; i < children.size(); ++i) {
        const QVariant own = value.typeId() == QMetaType::QStringList ? QVariant(values.value(i)) : value;
        controlOf(children[i])->setWFTextStyle(name, own);
        if (text && !WFBase::valueText(own).isEmpty())
            text.setAttribute(name, WFBase::valueText(own));
    }
}

QString WFGroupControl::getWFTextStyle(const QString& name) const
{
    QStringList values;
    for (UIComponent* view : getGroupChildren())
        values.append(controlOf(view)->getWFTextStyle(name));
    return values.join(u',');
}

void WFGroupControl::setWFNote(const QString& name, const QVariant& value)
{
    if (XmlNode notes = childOf(u"notes"))
        notes.setAttribute(name, WFBase::valueText(value));
}

QString WFGroupControl::getWFNote(const QString& name) const
{
    return childOf(u"notes").attribute(name);
}

void WFGroupControl::setIsEditable(bool value)
{
    boolEditable = value && PageHosting::instance().isEditPermission();
    if (!boolEditable) {
        showModalBG(false);
        takeTouchesAsOne(true);
    } else {
        takeTouchesAsOne(false);
    }
    for (UIComponent* view : getGroupChildren())
        controlOf(view)->setIsEditable(boolEditable);
}

void WFGroupControl::takeTouchesAsOne(bool asOne)
{
    setMouseEnabled(asOne);
    setMouseChildren(!asOne);
    if (asOne && strMode != kPreview)
        addDoubleClickEvent();
}

void WFGroupControl::setIsTransformSelected(bool value)
{
    boolTransformSelected = value;
    if (value && !selectionTint) {
        selectionTint = new SelectionTint(this);
        selectionTint->setSize(width(), height());
        if (overlay)
            addChildAt(selectionTint, childIndex(overlay));
    } else if (!value && selectionTint) {
        removeChild(selectionTint);
        selectionTint->deleteLater();
        selectionTint = nullptr;
    }
}

void WFGroupControl::setIsTextEdit(bool value)
{
    boolTextEdit = value;
}

void WFGroupControl::setXmlComment(const XmlNode& thread)
{
    commentThread = thread;
    if (thread) {
        if (!commentMarker) {
            commentMarker = new WFCommentIndicator(this);
            commentMarker->setPos(
                -WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE, -WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE);
        }
        commentMarker->setStrID(thread.attribute(u"refID"));
        commentMarker->show();
    } else if (commentMarker) {
        commentMarker->removeAllItems();
        delete commentMarker.data();
    }
}

void WFGroupControl::setIsEventIconVisible(bool value)
{
    boolEventIconVisible = value;
    for (UIComponent* view : getGroupChildren()) {
        controlOf(view)->setIsEventIconVisible(value);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            container->setEventsIcon(value);
    }
}

void WFGroupControl::setMode(const QString& value)
{
    strMode = value;
    if (value == kPreview) {
        setMouseChildren(true);
        setIsTransformSelected(false);
        removeDoubleClickEvent();
    } else {
        setMouseChildren(false);
        addDoubleClickEvent();
    }
    for (UIComponent* view : getGroupChildren())
        controlOf(view)->setMode(value);
    update();
}

void WFGroupControl::removeAllItems(bool removeChildren)
{
    setIsTransformSelected(false);
    showModalBG(false);
    removeDoubleClickEvent();
    if (textEditListener)
        removeEventListener(textEditListener);
    textEditListener = 0;
    element = XmlNode();
    if (!removeChildren)
        return;
    clearChildren();
    setXmlComment({});
}

// The host protocol.

QList<UIComponent*> WFGroupControl::getGroupChildren() const
{
    return ViewItems::controlChildren(this);
}

UIComponent* WFGroupControl::getChildByID(const QString& id) const
{
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"id") == id)
            return view;
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            if (UIComponent* found = group->getChildByID(id))
                return found;
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (UIComponent* found = container->getChildByID(id))
                return found;
        }
    }
    return nullptr;
}

QList<UIComponent*> WFGroupControl::getMasterChildrenByID(const QString& masterId) const
{
    QList<UIComponent*> found;
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            found.append(view);
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            found.append(group->getMasterChildrenByID(masterId));
    }
    return found;
}

void WFGroupControl::updateMasterChildren(const QString& masterId)
{
    for (UIComponent* view : getGroupChildren()) {
        auto* master = qobject_cast<MasterComponent*>(view);
        if (master && ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            master->updateMasterReference();
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateMasterChildren(masterId);
    }
}

void WFGroupControl::deleteControlXML(const QString& id)
{
    const XmlNode members = xmlControls();
    if (!members)
        return;
    QList<XmlNode> found;
    for (const XmlNode& child : members.elements()) {
        if (child.attribute(u"id") == id)
            found.append(child);
    }
    if (found.size() == 1)
        found.first().detach();
}

bool WFGroupControl::deleteControl(const QString& id)
{
    UIComponent* own = nullptr;
    for (UIComponent* view : getGroupChildren()) {
        if (view->id() == id)
            own = view;
    }
    if (own)
        ViewItems::elementOf(own).detach();
    else
        deleteControlXML(id);
    WFControlModel::instance().deleteControlState(id, {}, true);
    if (own) {
        if (page)
            page->removeControlEvents(own);
        controlOf(own)->removeAllItems();
        removeChild(own);
        own->deleteLater();
        resetDimensions();
        return true;
    }
    for (UIComponent* view : getGroupChildren()) {
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            if (group->deleteControl(id))
                return true;
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (container->deleteControl(id))
                return true;
        }
    }
    return false;
}

void WFGroupControl::showHideMarkupComponents(bool visible)
{
    for (UIComponent* view : getGroupChildren()) {
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->showHideMarkupComponents(visible);
        else if (ViewItems::elementOf(view).name() == WFConstants::STR_MARKUP)
            view->setVisible(visible);
    }
}

void WFGroupControl::showHideCommentsIcon(bool show)
{
    if (!page)
        return;
    for (UIComponent* view : getGroupChildren()) {
        page->setCommentsIcon(view, show);
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            for (UIComponent* nested : container->getAllObjects())
                page->setCommentsIcon(nested, show);
        } else if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            group->showHideCommentsIcon(show);
        }
    }
}

QList<UIComponent*> WFGroupControl::getAllObjects() const
{
    if (editedChild)
        return editedChild->getAllObjects();
    return getGroupChildren();
}

QList<UIComponent*> WFGroupControl::getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const
{
    if (editedChild)
        return editedChild->getObjectsUnderRectangle(rect, space);
    QList<UIComponent*> found;
    for (UIComponent* view : getGroupChildren()) {
        const QRectF bounds(0, 0, view->width(), view->height());
        if (rect.contains(space ? view->mapRectToItem(space, bounds) : view->mapRectToScene(bounds)))
            found.append(view);
    }
    return found;
}

UIComponent* WFGroupControl::getContainerAtPoint(const QPointF& point, const QList<UIComponent*>& views) const
{
    UIComponent* found = nullptr;
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"isContainer") != u"true" || views.contains(view))
            continue;
        if (view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).contains(point))
            found = view;
    }
    return found;
}

void WFGroupControl::updateControlLayering(int index, UIComponent* view)
{
    const XmlNode moving = ViewItems::elementOf(view);
    XmlNode list = moving.parent();
    if (!list)
        return;
    const QList<XmlNode> siblings = list.elements();
    const XmlNode target = siblings.at(std::clamp(index, 0, int(siblings.size()) - 1));
    if (target != moving) {
        const bool up = moving.elementIndex() < target.elementIndex();
        moving.detach();
        if (up)
            list.insertAfter(moving, target);
        else
            list.insertBefore(moving, target);
    }
    if (auto* parentView = qobject_cast<UIComponent*>(view->parentObject()))
        ViewItems::restackByElements(parentView, parentView == this ? editedChild.data() : nullptr);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

// Ungrouping.

void WFGroupControl::unGroup()
{
    if (!element || !page)
        return;
    QPointer<WFGroupControl> self(this);
    const QList<UIComponent*> children = getGroupChildren();
    const int index = element.elementIndex();
    const QString groupId = element.attribute(u"id");
    WFGroupControl* parentGroup = uiParentGroup();
    showModalBG(false);
    if (parentGroup)
        parentGroup->showModalBG(false);
    if (page->uiGroupEditor() == this)
        page->showModalBG(false);

    const bool inMaster = element.parent().name() == WFControlModel::strMasterControlsNode;
    const bool inContainer = WFControlModel::isParentContainer(element);
    IContainerControl* container = nullptr;
    int listIndex = -1;
    if (!parentGroup && inContainer) {
        container = dynamic_cast<IContainerControl*>(page->getChildByID(element.attribute(u"parentID")));
        // The group's own pane, which its parent element names when it carries no index.
        const XmlNode pane = element.parent();
        if (element.hasAttribute(u"listChildIndex"))
            listIndex = int(Numbers::parse(element.attribute(u"listChildIndex")));
        else if (pane && pane.name() != u"components")
            listIndex = pane.elementIndex();
        else
            listIndex = 0;
    }
    const XmlNode own = xmlTransform();
    XmlNode list = element.parent();
    for (int i = 0; i < children.size(); ++i) {
        UIComponent* view = children[i];
        XmlNode childElement = ViewItems::elementOf(view);
        XmlNode transform = childElement.firstElement(kTransform);
        setNumber(transform, u"x"_qs, number(own, u"x") + number(transform, u"xgroup"));
        setNumber(transform, u"y"_qs, number(own, u"y") + number(transform, u"ygroup"));
        transform.removeAttribute(u"xgroup");
        transform.removeAttribute(u"ygroup");
        if (!inMaster)
            removeMasterChildIds(childElement);
        if (inContainer) {
            childElement.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
            childElement.setAttribute(u"parentID"_qs, element.attribute(u"parentID"));
        }
        removeChild(view);
        if (parentGroup) {
            parentGroup->addUnGroupedChildren(view, index + i, listIndex);
        } else if (container) {
            list.insertBefore(childElement, element);
            if (auto* control = qobject_cast<WFBase*>(view))
                control->setXmlData(childElement);
            container->addComponent(view, listIndex, false);
        } else {
            page->addUnGroupedChildren(view, index + i, listIndex);
        }
        page->dispatchChildrenCreatedEvent(view);
    }
    if (parentGroup) {
        parentGroup->showModalBG(false);
        parentGroup->resetDimensions();
        const XmlNode outer = parentGroup->xmlTransform();
        parentGroup->updateGroupChildrenPosition(number(outer, u"x"), number(outer, u"y"));
    }
    Q_EMIT controlUngrouped(this);
    if (self && page)
        page->deleteControl(groupId, true);
}

void WFGroupControl::addUnGroupedChildren(UIComponent* view, int index, int)
{
    XmlNode members = xmlControls();
    if (!view || !members)
        return;
    XmlNode childElement = ViewItems::elementOf(view);
    const QList<XmlNode> siblings = members.elements();
    if (index >= 0 && index < siblings.size())
        members.insertBefore(childElement, siblings.at(index));
    else
        members.appendChild(childElement);
    rebind(view, childElement);
    const XmlNode transform = childElement.firstElement(kTransform);
    view->setPos(number(transform, u"x"), number(transform, u"y"));
    addChildAt(view, ViewItems::displayIndexFor(this, childElement));
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

// Scopes.

void WFGroupControl::addDoubleClickEvent()
{
    if (doubleTapListener)
        return;
    doubleTapListener = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent& event) {
        event.stopPropagation();
        onDoubleTap();
    });
}

void WFGroupControl::removeDoubleClickEvent()
{
    if (doubleTapListener)
        removeEventListener(doubleTapListener);
    doubleTapListener = 0;
}

void WFGroupControl::onDoubleTap()
{
    if (strMode == kPreview || !element || !page || !PageHosting::instance().isEditPermission())
        return;
    if (WFControlModel::isParentContainer(element) || xmlTransform().attribute(u"isLocked") == u"true")
        return;
    if (WFGroupControl* parentGroup = uiParentGroup())
        parentGroup->editGroupControl(this);
    else if (parentObject() == page->uiControlsContainer())
        page->editGroupControl(this);
}

void WFGroupControl::editGroupControl(WFGroupControl* child)
{
    if (!child || child->parentObject() != this || !PageHosting::instance().isEditPermission())
        return;
    if (PageHost* shell = host())
        shell->clearSelection();
    editedChild = child;
    editedChildIndex = childIndex(child);
    if (PageHost* shell = host())
        shell->updateScope(child->xmlData(), true);
    showModalBG(true);
    child->removeDoubleClickEvent();
    child->setMouseEnabled(false);
    child->setMouseChildren(true);
    addChildAt(child, -1);
}

void WFGroupControl::showModalBG(bool show)
{
    if (show == isModalBGShown())
        return;
    if (show) {
        overlay = new ScopeEditContainer;
        overlay->setSize(width(), height());
        overlay->setScopeTarget(this);
        overlay->setUiScopeEditor(editedChild);
        addChild(overlay);
        return;
    }
    overlay->removeAllItems();
    removeChild(overlay);
    overlay->deleteLater();
    overlay = nullptr;
    QPointer<WFGroupControl> child = editedChild;
    if (!child)
        return;
    child->resetDimensions();
    editedChild = nullptr;
    editedChildIndex = -1;
    ViewItems::restackByElements(this);
    child->setMouseEnabled(true);
    child->setMouseChildren(false);
    child->setIsEditable(false);
    child->addDoubleClickEvent();
    if (PageHost* shell = host())
        shell->updateScope(child->xmlData(), false);
    MasterLinks::pushMasterChanges(child);
}

// Drawing.

void WFGroupControl::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (overlay)
        overlay->setSize(width, height);
    if (selectionTint)
        selectionTint->setSize(width, height);
}

void WFGroupControl::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF area(0, 0, width(), height());
    const XmlNode style = childOf(u"style");
    if (style && style.attribute(u"bgFillStyle") == u"Solid") {
        QColor fill = QColor::fromRgb(SkinUtil::colorValue(style.attribute(u"backgroundColor")) & 0xFFFFFF);
        fill.setAlphaF(float(std::clamp(Numbers::parse(style.attribute(u"backgroundAlpha")), 0.0, 1.0)));
        painter->fillRect(area, fill);
    }
    QColor line = QColor::fromRgb(style ? SkinUtil::colorValue(style.attribute(u"borderColor")) & 0xFFFFFF : 0);
    line.setAlphaF(style ? float(std::clamp(Numbers::parse(style.attribute(u"borderAlpha")), 0.0, 1.0)) : 0.0F);
    if (line.alpha() > 0) {
        painter->setPen(QPen(line, 1));
        painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
