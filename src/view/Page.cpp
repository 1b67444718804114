#include "view/Page.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "base/StringUtils.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "model/PageAssetsLoader.h"
#include "model/vocab/AlertKeys.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"
#include "view/BackgroundLoads.h"
#include "view/MasterComponent.h"
#include "view/MasterLinks.h"
#include "view/PageHost.h"
#include "view/ScopeEditContainer.h"
#include "view/WFGroupControl.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUrl>

namespace {

const QString kTransform = u"transform"_qs;
const QString kStyle = u"style"_qs;
const QString& kPreview = WFConstants::STR_APP_STATE_PREVIEW;
const QString& kNormal = WFConstants::STR_APP_STATE_NORMAL;

double transformNumber(const XmlNode& element, QStringView name)
{
    return Numbers::finite(Numbers::parse(element.firstElement(u"transform").attribute(name)));
}

IWFControl* controlOf(UIComponent* view)
{
    return dynamic_cast<IWFControl*>(view);
}

PageHost* host()
{
    return PageHosting::instance().host();
}

/// The elements with that id among the children of a node, or at any depth below it.
QList<XmlNode> elementsWithId(const XmlNode& root, const QString& id, bool nested)
{
    QList<XmlNode> found;
    std::function<void(const XmlNode&)> visit = [&](const XmlNode& node) {
        for (const XmlNode& child : node.elements()) {
            if (child.attribute(u"id") == id)
                found.append(child);
            if (nested)
                visit(child);
        }
    };
    if (root && !id.isEmpty())
        visit(root);
    return found;
}

/// Binds a view to an element again: a group keeps its child views.
void rebind(UIComponent* view, const XmlNode& element)
{
    if (auto* group = qobject_cast<WFGroupControl*>(view))
        group->updateSourceData(element);
    else if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
}

} // namespace

Page::Page(QGraphicsItem* parent)
    : UIComponent(parent)
    , strMode(kNormal)
{
    setHasContents(true);
    setTouchFill(true);
}

Page::~Page() = default;

void Page::ensureHolder()
{
    if (holder)
        return;
    holder = new UIComponent(this);
    holder->setId(QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER));
    holder->setEdges(0, 0, 0, 0);
    autoSizeListener = holder->addEventListener(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED,
        [this](UIEvent& event) { Q_EMIT autoSizeUpdated(qobject_cast<UIComponent*>(event.target.data())); });
}

// Setting the screen.

void Page::setDataProvider(const XmlNode& value)
{
    // Showing the same screen again rebuilds its views; its controls stay in the document.
    if (value && value == page) {
        showModalBG(false);
        dropViews();
        page = XmlNode();
    }
    clearDataProvider();
    ensureHolder();
    page = value;
    if (!page) {
        update();
        return;
    }
    if (page.attribute(u"id").isEmpty())
        page.setAttribute(u"id"_qs, GUID::create());
    setId(page.attribute(u"id"));
    controls = page.firstElement(QString::fromLatin1(Constants::STR_WF_CONTROLS));
    if (controls) {
        const bool rendered = WFControlModel::instance().isDocumentRendered();
        for (const XmlNode& child : controls.elements())
            createControl(child, rendered);
    }
    drawBackground();
}

// Building.

UIComponent* Page::createControl(const XmlNode& element, bool isAdd, int index, const QString& groupID)
{
    if (!element)
        return nullptr;
    ensureHolder();
    XmlNode target = element;
    if (isAdd && !target.parent() && groupID.isEmpty() && controls) {
        if (index < 0 || index >= controls.elements().size())
            controls.appendChild(target);
        else
            controls.insertElement(index, target);
    }
    if (target.attribute(u"id").isEmpty())
        target.setAttribute(u"id"_qs, GUID::create());
    if (!groupID.isEmpty()) {
        auto* group = qobject_cast<WFGroupControl*>(getChildByID(groupID));
        if (!group) {
            dispatchChildrenCreatedEvent(nullptr);
            return nullptr;
        }
        return group->createControl(target, true, isAdd, index);
    }
    UIComponent* view = getControl(target);
    if (!view) {
        dispatchChildrenCreatedEvent(nullptr);
        return nullptr;
    }
    listenForInnerComponents(view);
    placeView(view);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
    view->validateNow();
    dispatchChildrenCreatedEvent(view);
    return view;
}

void Page::placeView(UIComponent* view)
{
    const XmlNode element = ViewItems::elementOf(view);
    holder->addChildAt(view, ViewItems::displayIndexFor(holder, element));
}

UIComponent* Page::createInnerControl(const XmlNode& element, const ContainerInsertData& insertData)
{
    UIComponent* view = getControl(element);
    auto* container = dynamic_cast<IContainerControl*>(getChildByID(insertData.containerID));
    if (!view || !container) {
        if (insertData.isOperation)
            dispatchChildrenCreatedEvent(nullptr);
        delete view;
        return nullptr;
    }
    container->addComponent(view, insertData.index, insertData.isOperation, insertData.position);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
    view->validateNow();
    if (insertData.isOperation)
        dispatchChildrenCreatedEvent(view);
    return view;
}

UIComponent* Page::getControl(const XmlNode& source)
{
    if (!source)
        return nullptr;
    const XmlNode original = source;
    const bool isInstance
        = source.attribute(u"isMasterComponent") == u"true" && !source.attribute(u"masterid").isEmpty();
    const DataHelper::PreparedControl prepared = DataHelper::instance().prepareControlElement(source);
    if (prepared.viewClass.isEmpty() || !prepared.element)
        return nullptr;
    const XmlNode element = prepared.element;
    if (isInstance && element != original)
        MasterLinks::matchMemberIds(element, original);

    const QString className = prepared.viewClass.section(u'.', -1);
    UIComponent* view = nullptr;
    if (className == u"MasterComponent")
        view = new MasterComponent;
    else if (className == u"WFGroupControl")
        view = new WFGroupControl;
    else
        view = ControlFactory::instance().create(className);
    if (!view)
        return nullptr;
    if (auto* group = qobject_cast<WFGroupControl*>(view)) {
        group->setUiPage(this);
    } else {
        view->setStyleName(WFControlModel::instance().currentTheme());
        // A drag, a guide line or a band repaints strips across many controls; each then comes from its picture,
        // and the parts of the controls outside the strip are not even visited.
        view->setCacheAsBitmap(true);
        if (!element.hasAttribute(u"isContainer"))
            view->setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    }
    view->setSize(transformNumber(element, u"width"), transformNumber(element, u"height"));
    view->setPos(transformNumber(element, u"x"), transformNumber(element, u"y"));
    view->setId(element.attribute(u"id"));
    if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
    wireEditEvents(view);
    return view;
}

void Page::wireEditEvents(UIComponent* view)
{
    if (boolPopupPage || !PageHosting::instance().isEditPermission())
        return;
    const XmlNode element = ViewItems::elementOf(view);
    if (dynamic_cast<IImageControl*>(view)) {
        view->addEventListener(WFControlEventConstants::EVENT_DOUBLE_CLICK, this, [view](UIEvent&) {
            if (PageHost* shell = host()) {
                if (!dynamic_cast<IImageControl*>(view)->icon().isEmpty())
                    shell->showIconPopup(view);
                else
                    shell->showImagePopup(view->id());
            }
        });
    }
    if (element.firstElement(u"data")) {
        view->addEventListener(WFControlEventConstants::EVENT_LABEL_UPDATED, this, [view](UIEvent& event) {
            event.stopPropagation();
            if (PageHost* shell = host()) {
                shell->textChanged(WFControlModel::instance().intCurrPageNum, {view->id()},
                    event.field(u"text"_qs).toString(), event.field(u"property"_qs).toString(),
                    event.field(u"strColumnName"_qs).toString(),
                    event.field(u"numRowIndex"_qs).isValid() ? event.field(u"numRowIndex"_qs).toInt() : -1);
            }
        });
    }
}

void Page::listenForInnerComponents(UIComponent* view)
{
    if (!dynamic_cast<IContainerControl*>(view))
        return;
    view->addEventListener(WFControlEventConstants::EVENT_ADD_INNER_COMPONENT, this, [this](UIEvent& event) {
        event.stopPropagation();
        auto* container = qobject_cast<UIComponent*>(event.target.data());
        const XmlNode nested = event.field(u"xmlComponent"_qs).value<XmlNode>();
        createInnerControl(nested,
            {.containerID = container ? container->id() : QString(),
                .index = event.field(u"index"_qs).toInt(),
                .isOperation = event.field(u"isOperation"_qs).toBool()});
    });
}

void Page::removeControlEvents(UIComponent* view)
{
    if (!view)
        return;
    for (const QString& type : {WFControlEventConstants::EVENT_DOUBLE_CLICK,
             WFControlEventConstants::EVENT_LABEL_UPDATED, WFControlEventConstants::EVENT_ADD_INNER_COMPONENT})
        view->removeEventListeners(type);
}

void Page::dispatchChildrenCreatedEvent(UIComponent* view)
{
    Q_EMIT pageChildrenCreated(view);
}

// Counts and lookups.

int Page::numTotalControls() const
{
    return holder ? holder->numChildren() : 0;
}

int Page::maxLayerIndex() const
{
    if (groupEditor)
        return groupEditor->numTotalControls() - 1;
    return numTotalControls() - 1;
}

UIComponent* Page::getChildByID(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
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

QList<UIComponent*> Page::getChildrenByID(const QStringList& ids) const
{
    QList<UIComponent*> found;
    for (const QString& id : ids) {
        if (UIComponent* view = getChildByID(id))
            found.append(view);
    }
    return found;
}

QList<UIComponent*> Page::getMasterChildrenByID(const QString& masterId) const
{
    QList<UIComponent*> found;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            found.append(view);
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            found.append(group->getMasterChildrenByID(masterId));
    }
    return found;
}

QList<UIComponent*> Page::getAllObjects() const
{
    if (groupEditor)
        return groupEditor->getAllObjects();
    return ViewItems::controlChildren(holder);
}

QList<UIComponent*> Page::getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const
{
    if (groupEditor)
        return groupEditor->getObjectsUnderRectangle(rect, space);
    QList<UIComponent*> found;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        const QRectF bounds = QRectF(0, 0, view->width(), view->height());
        const QRectF mapped = space ? view->mapRectToItem(space, bounds) : view->mapRectToScene(bounds);
        if (rect.contains(mapped))
            found.append(view);
    }
    return found;
}

UIComponent* Page::getContainerAtPoint(
    const QPointF& point, const QList<UIComponent*>* views, const QString& groupID) const
{
    if (!groupID.isEmpty()) {
        auto* group = qobject_cast<WFGroupControl*>(getChildByID(groupID));
        return group ? group->getContainerAtPoint(mapToScene(point), views ? *views : QList<UIComponent*>()) : nullptr;
    }
    UIComponent* found = nullptr;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (ViewItems::elementOf(view).attribute(u"isContainer") != u"true")
            continue;
        if (views && views->contains(view))
            continue;
        if (view->mapRectToItem(this, QRectF(0, 0, view->width(), view->height())).contains(point))
            found = view;
    }
    return found;
}

QRectF Page::getContentRect() const
{
    QRectF area;
    const auto grow = [&area](const QRectF& r) {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        area = area.isNull() ? r : area.united(r);
    };
    const WFControlModel& model = WFControlModel::instance();
    if (getWFStyle(u"bgFillStyle"_qs) == u"Image" && model.isImageStored(getWFStyle(u"imagePath"_qs))) {
        const QImage& picture = model.arrAllImages.value(getWFStyle(u"imagePath"_qs)).bmpd;
        grow(QRectF(0, 0, picture.width(), picture.height()));
    }
    for (UIComponent* view : ViewItems::controlChildren(holder))
        grow(QRectF(view->x(), view->y(), view->width(), view->height()));
    QRectF result(std::max(0.0, area.x() - 10), std::max(0.0, area.y() - 10), area.width() + 10, area.height() + 10);
    if (width() > 0)
        result.setWidth(std::min(result.width(), width()));
    if (height() > 0)
        result.setHeight(std::min(result.height(), height()));
    return result;
}

// Edits.

void Page::deleteControlXML(const QString& id, bool nested)
{
    if (!controls)
        return;
    const QList<XmlNode> found = elementsWithId(controls, id, nested);
    if (found.size() == 1 && found.first().parent())
        found.first().detach();
}

void Page::deleteControl(const QString& id, bool nested)
{
    if (groupEditor && groupEditor->id() == id)
        showModalBG(false);
    UIComponent* top = nullptr;
    if (holder) {
        for (UIComponent* view : ViewItems::controlChildren(holder)) {
            if (view->id() == id)
                top = view;
        }
    }
    // A view's own element goes with it, whatever other elements share its id.
    if (top)
        ViewItems::elementOf(top).detach();
    else
        deleteControlXML(id, nested);
    WFControlModel::instance().deleteControlState(id, {}, true);
    if (top) {
        removeControlEvents(top);
        if (IWFControl* control = controlOf(top))
            control->removeAllItems();
        holder->removeChild(top);
        top->deleteLater();
        return;
    }
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            if (group->deleteControl(id))
                return;
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (container->deleteControl(id))
                return;
        }
    }
}

XmlNode Page::findContainerElement(const QString& id) const
{
    XmlNode found;
    std::function<void(const XmlNode&)> visit = [&](const XmlNode& list) {
        for (const XmlNode& child : list.elements()) {
            if (found)
                return;
            if (child.attribute(u"isContainer") != u"true")
                continue;
            if (child.attribute(u"id") == id) {
                found = child;
                return;
            }
            const XmlNode components = child.firstElement(u"components");
            if (!components)
                continue;
            if (child.hasAttribute(u"isList")) {
                for (const XmlNode& pane : components.elements())
                    visit(pane);
            } else {
                visit(components);
            }
        }
    };
    if (controls)
        visit(controls);
    return found;
}

void Page::moveElement(const XmlNode& moving, const XmlNode& target)
{
    if (!moving || !target || moving == target || moving.parent() != target.parent())
        return;
    XmlNode parent = moving.parent();
    const bool up = moving.elementIndex() < target.elementIndex();
    moving.detach();
    if (up)
        parent.insertAfter(moving, target);
    else
        parent.insertBefore(moving, target);
}

void Page::updateControlLayering(int index, UIComponent* view, const QString& groupID)
{
    if (!view)
        return;
    if (!groupID.isEmpty()) {
        if (auto* group = qobject_cast<WFGroupControl*>(getChildByID(groupID)))
            group->updateControlLayering(index, view);
        return;
    }
    const XmlNode element = ViewItems::elementOf(view);
    if (!element)
        return;
    // The element moves among the elements of its own list (the screen's controls, a container's components or
    // the pane it stands in), and the views follow their elements.
    const XmlNode list = element.parent();
    const QList<XmlNode> siblings = list.elements();
    if (siblings.isEmpty())
        return;
    const XmlNode target = siblings.at(std::clamp(index, 0, int(siblings.size()) - 1));
    moveElement(element, target);
    if (auto* parentView = qobject_cast<UIComponent*>(view->parentObject()))
        ViewItems::restackByElements(parentView, parentView == holder ? groupEditor.data() : nullptr);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

void Page::addUnGroupedChildren(UIComponent* view, int index, int)
{
    if (!view || !holder || !controls)
        return;
    XmlNode element = ViewItems::elementOf(view);
    const QList<XmlNode> siblings = controls.elements();
    if (index < 0 || index >= siblings.size())
        controls.appendChild(element);
    else
        controls.insertBefore(element, siblings.at(index));
    rebind(view, element);
    view->setPos(transformNumber(element, u"x"), transformNumber(element, u"y"));
    placeView(view);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

void Page::updateMasterChildren(const QString& masterId)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        auto* master = qobject_cast<MasterComponent*>(view);
        if (master && ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            master->updateMasterReference();
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateMasterChildren(masterId);
    }
}

void Page::deLinkMasterChildren(const QString& masterId)
{
    for (UIComponent* view : getMasterChildrenByID(masterId)) {
        if (auto* master = qobject_cast<MasterComponent*>(view))
            master->removeMasterReference();
    }
}

void Page::setCommentsIcon(UIComponent* view, bool show)
{
    PageHost* shell = host();
    IWFControl* control = controlOf(view);
    if (!shell || !control)
        return;
    const QList<XmlNode> threads = shell->commentThreads();
    if (threads.isEmpty())
        return;
    XmlNode thread;
    for (const XmlNode& candidate : threads) {
        if (candidate.attribute(u"id") == view->id() && candidate.attribute(u"action") != u"delete") {
            thread = candidate;
            break;
        }
    }
    view->removeEventListeners(WFControlEventConstants::EVENT_DISPLAY_COMMENT);
    if (show && thread && WFControlModel::instance().isCommentIndicator && strMode == kPreview) {
        control->setXmlComment(thread);
        view->addEventListener(WFControlEventConstants::EVENT_DISPLAY_COMMENT, this, [](UIEvent& event) {
            if (PageHost* shell = host())
                shell->selectCommentThread(event.data().toString());
        });
        return;
    }
    control->setXmlComment({});
}

void Page::resetStates()
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            container->resetStates();
        else if (auto* control = qobject_cast<WFBase*>(view))
            control->resetState();
    }
}

void Page::clearDataProvider()
{
    showModalBG(false);
    if (holder) {
        for (UIComponent* view : ViewItems::controlChildren(holder))
            deleteControl(view->id());
        // Views whose element no longer stands in the screen go too.
        dropViews();
    }
    page = XmlNode();
    controls = XmlNode();
}

void Page::dropViews()
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        removeControlEvents(view);
        controlOf(view)->removeAllItems();
        holder->removeChild(view);
        view->deleteLater();
    }
}

void Page::removeAllItems()
{
    showModalBG(false);
    if (gridView) {
        removeChild(gridView);
        gridView = nullptr;
    }
    if (!holder)
        return;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        removeControlEvents(view);
        controlOf(view)->removeAllItems();
    }
    removeChild(holder);
    holder->deleteLater();
    holder = nullptr;
}

void Page::dispose()
{
    if (scene())
        scene()->removeItem(this);
    deleteLater();
}

// Scope.

WFGroupControl* Page::uiGroupEditor() const
{
    return groupEditor;
}

void Page::editGroupControl(WFGroupControl* group)
{
    if (!group || !holder || group->parentObject() != holder)
        return;
    if (!PageHosting::instance().isEditPermission())
        return;
    if (groupEditor)
        showModalBG(false);
    groupEditor = group;
    if (PageHost* shell = host())
        shell->updateScope(group->xmlData(), true);
    showModalBG(true);
    group->removeDoubleClickEvent();
    group->setMouseEnabled(false);
    group->setMouseChildren(true);
    // The element's own place, not a pane index, is where the group goes back.
    groupEditorIndex = holder->childIndex(group);
    holder->addChildAt(group, -1);
}

void Page::showModalBG(bool show)
{
    if (show == isModalBGShown())
        return;
    if (show) {
        ensureHolder();
        overlay = new ScopeEditContainer;
        overlay->setSize(width(), height());
        overlay->setScopeTarget(this);
        overlay->setUiScopeEditor(groupEditor);
        holder->addChild(overlay);
        return;
    }
    resetStates();
    overlay->removeAllItems();
    if (holder)
        holder->removeChild(overlay);
    overlay->deleteLater();
    overlay = nullptr;
    if (!groupEditor)
        return;
    QPointer<WFGroupControl> group = groupEditor;
    group->resetDimensions();
    group->setMouseEnabled(true);
    group->setMouseChildren(false);
    group->setIsEditable(false);
    group->addDoubleClickEvent();
    groupEditor = nullptr;
    groupEditorIndex = -1;
    restack();
    MasterLinks::pushMasterChanges(group);
    if (PageHost* shell = host())
        shell->updateScope({}, false);
}

void Page::restack()
{
    ViewItems::restackByElements(holder, groupEditor.data());
}

// Background.

QString Page::getWFStyle(const QString& name) const
{
    return page ? page.firstElement(kStyle).attribute(name) : QString();
}

void Page::setWFStyle(const QString& name, const QString& value)
{
    XmlNode style = page ? page.firstElement(kStyle) : XmlNode();
    if (!style)
        return;
    if (name == u"imagePath") {
        style.setAttribute(u"backgroundColor"_qs, Numbers::format(qint64(Constants::COLOR_DEFAULT_PAGE_BG)));
        style.setAttribute(u"backgroundAlpha"_qs, u"1"_qs);
        style.setAttribute(u"bgFillStyle"_qs, u"Image"_qs);
        style.setAttribute(name, value);
    } else if (name == u"backgroundColor") {
        style.setAttribute(u"bgFillStyle"_qs, u"Solid"_qs);
        style.setAttribute(name, Numbers::format(qint64(SkinUtil::colorValue(value))));
    } else {
        style.setAttribute(name, value);
        if (name != u"backgroundAlpha")
            return;
    }
    drawBackground();
}

void Page::updateBG(const XmlNode& source)
{
    XmlNode style = page ? page.firstElement(kStyle) : XmlNode();
    if (!style || !source)
        return;
    for (const QString& name : {u"bgFillStyle"_qs, u"backgroundColor"_qs, u"backgroundAlpha"_qs, u"imagePath"_qs})
        style.setAttribute(name, source.attribute(name));
    setActionUpdate(WFConstants::ACTION_TYPE_UPDATE);
    drawBackground();
}

void Page::setGrid(UIComponent* value)
{
    if (gridView == value)
        return;
    if (gridView)
        removeChild(gridView);
    gridView = value;
    if (gridView)
        addChildAt(gridView, 0);
}

bool Page::hasGrid() const
{
    return gridView && childAt(0) == gridView.data();
}

void Page::drawBackground()
{
    const QString path = getWFStyle(u"imagePath"_qs);
    if (getWFStyle(u"bgFillStyle"_qs) == u"Image" && !path.isEmpty() && !WFControlModel::instance().isImageStored(path))
        loadBackground(path);
    update();
}

void Page::loadBackground(const QString& path)
{
    if (waitingForPicture == path)
        return;
    waitingForPicture = path;
    WFControlModel& model = WFControlModel::instance();
    // A picture that is already on its way (for another screen or a picture control) is waited for: the
    // screen listens to the store's completion as well as to its own loader.
    connect(&model, &WFControlModel::assetLoadComplete, this, &Page::drawBackground, Qt::UniqueConnection);
    if (model.arrLoadAssetsQueue.contains(path)) {
        BackgroundLoads::instance().listen(path, this);
        return;
    }
    auto state = std::make_shared<AssetLoadState>();
    model.queueAssetLoad(path, state);
    // The loader outlives the screen that asked: other screens may wait for the same picture.
    auto* loader = new PageAssetsLoader(&model);
    BackgroundLoads::instance().started(path, loader);
    BackgroundLoads::instance().listen(path, this);
    connect(loader, &PageAssetsLoader::assetLoadComplete, loader, [state, loader](const AssetLoadResult&) {
        state->ended = true;
        loader->deleteLater();
        WFControlModel::instance().setIsAssetsLoaded(true);
    });
    loader->loadAsset(path, ManageModel::instance().strDocId, WFConstants::STR_ASSET_TYPE_IMAGE);
}

void Page::backgroundLoaded(const AssetLoadResult& result)
{
    if (result.type != WFConstants::STR_ASSET_TYPE_IMAGE)
        return;
    if (!WFControlModel::instance().isImageStored(result.path))
        WFControlModel::instance().storeImage(result.path, result.bitmap);
    if (result.path == waitingForPicture)
        waitingForPicture.clear();
    update();
}

void Page::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF area(0, 0, width(), height());
    painter->fillRect(area, QColor::fromRgb(Constants::COLOR_DEFAULT_PAGE_BG));
    const QString fill = getWFStyle(u"bgFillStyle"_qs);
    const double alpha = std::clamp(Numbers::finite(Numbers::parse(getWFStyle(u"backgroundAlpha"_qs))), 0.0, 1.0);
    if (fill == u"Solid") {
        QColor colour = QColor::fromRgb(SkinUtil::colorValue(getWFStyle(u"backgroundColor"_qs)) & 0xFFFFFF);
        colour.setAlphaF(float(alpha));
        painter->fillRect(area, colour);
        return;
    }
    if (fill != u"Image")
        return;
    const WFControlModel& model = WFControlModel::instance();
    const QString path = getWFStyle(u"imagePath"_qs);
    if (!model.isImageStored(path))
        return;
    const QImage& picture = model.arrAllImages.value(path).bmpd;
    // Transparent parts of the picture show white, and the white fades with the picture. The flattened copy is
    // kept until the picture changes.
    if (flattenedKey != picture.cacheKey()) {
        flattened = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
        flattened.fill(Qt::white);
        QPainter onCopy(&flattened);
        onCopy.setRenderHint(QPainter::SmoothPixmapTransform);
        onCopy.drawImage(0, 0, picture);
        flattenedKey = picture.cacheKey();
    }
    painter->save();
    painter->setOpacity(alpha);
    painter->drawImage(QPointF(0, 0), flattened);
    painter->restore();
}

void Page::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (holder)
        holder->setActualSize(width, height);
    if (overlay)
        overlay->setSize(width, height);
}

// Preview.

void Page::setMode(const QString& value)
{
    if (value == strMode)
        return;
    strMode = value;
    resetStates();
    if (hasGrid()) {
        if (value == kPreview) {
            removeChild(gridView);
            gridView = nullptr;
        } else {
            gridView->setVisible(WFControlModel::instance().isGridVisible);
        }
    }
    if (boolPopupPage || value == kPreview)
        showModalBG(false);
    for (UIComponent* view : ViewItems::controlChildren(holder))
        controlOf(view)->setMode(value);
    update();
    if (clickListener) {
        removeEventListener(clickListener);
        clickListener = 0;
    }
    if (!boolPopupPage && value == kPreview)
        clickListener
            = addEventListener(WFConstants::EVENT_CONTROL_CLICK, [this](UIEvent& event) { onControlClick(event); });
    boolPopupPage = false;
}

void Page::onControlClick(UIEvent& event)
{
    if (!event.data().canConvert<ActionClickData>())
        return;
    runAction(event.data().value<ActionClickData>());
}

bool Page::checkTarget(const QString& screenId, int& index) const
{
    PageHost* shell = host();
    const QList<XmlNode> targets = screenId.isEmpty() ? QList<XmlNode>() : DataHelper::instance().getPageByID(screenId);
    if (targets.isEmpty()) {
        if (shell)
            shell->addNewTip(AlertKeys::NO_LINK_SCREEN);
        return false;
    }
    if (page && screenId == page.attribute(u"id")) {
        if (shell)
            shell->addNewTip(AlertKeys::EVENT_CURRENT_SCREEN);
        return false;
    }
    index = DataHelper::instance().getPageNumber(targets.first());
    return true;
}

void Page::runAction(const ActionClickData& action)
{
    PageHost* shell = host();
    int index = -1;
    if (action.actionType == u"navigateTo") {
        if (checkTarget(action.value, index) && shell)
            shell->showPreview(index);
    } else if (action.actionType == u"pagePopup") {
        if (checkTarget(action.value, index) && shell)
            shell->showPageAsPopup(index);
    } else if (action.actionType == u"lastViewedScreen") {
        if (checkTarget(WFControlModel::instance().strLastPageViewed, index) && shell)
            shell->showPreview(index);
    } else if (action.actionType == u"messageAlert") {
        if (shell)
            shell->showAlert(action.value, action.messageAlertTitle);
    } else if (action.actionType == u"openUrl") {
        QString address = action.value;
        // Only web addresses are opened as they stand; anything else is taken for a host name, which also
        // keeps "file:" and other schemes from reaching the browser.
        if (!address.startsWith(u"http://", Qt::CaseInsensitive)
            && !address.startsWith(u"https://", Qt::CaseInsensitive))
            address.prepend(u"http://"_qs);
        if (shell)
            shell->openUrl(address);
    }
}

void Page::showHideCommentsIcon(bool show)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        setCommentsIcon(view, show);
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            for (UIComponent* nested : container->getAllObjects())
                setCommentsIcon(nested, show);
        } else if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            group->showHideCommentsIcon(show);
        }
    }
}

void Page::showHideEventsIcon(bool show)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        controlOf(view)->setIsEventIconVisible(show && WFControlModel::instance().isEventIndicator);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            container->setEventsIcon(show);
    }
}

void Page::showHideTooltips(bool show)
{
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        const XmlNode notes = ViewItems::elementOf(view).firstElement(u"notes");
        if (!notes)
            continue;
        QString tip;
        if (show) {
            tip = StringUtils::unescapeText(notes.attribute(u"tooltip"));
            const QString desc = StringUtils::unescapeText(notes.attribute(u"desc"));
            if (!desc.isEmpty())
                tip += (tip.isEmpty() ? QString() : u"\n"_qs) + desc;
        }
        view->setToolTip(tip);
    }
}

void Page::showHideMarkupComponents(bool forced, bool value)
{
    const bool visible = forced ? value : WFControlModel::instance().isMarkupVisible;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->showHideMarkupComponents(visible);
        else if (ViewItems::elementOf(view).name() == WFConstants::STR_MARKUP)
            view->setVisible(visible);
    }
}

namespace {

/// Paints one item and the items below it in stacking order, as the scene would, without other items of the scene.
void paintTree(QPainter& painter, QGraphicsItem* item, bool isRoot)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    painter.save();
    if (!isRoot) {
        painter.translate(item->pos());
        painter.setTransform(item->transform(), true);
    }
    painter.setOpacity(painter.opacity() * item->opacity());
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipPath(item->shape(), Qt::IntersectClip);
    QList<QGraphicsItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    for (QGraphicsItem* child : children)
        paintTree(painter, child, false);
    painter.restore();
}

} // namespace

void Page::render(QPainter& painter)
{
    validateNow();
    painter.save();
    painter.setClipRect(QRectF(0, 0, width(), height()), Qt::IntersectClip);
    paintTree(painter, this, true);
    painter.restore();
}
