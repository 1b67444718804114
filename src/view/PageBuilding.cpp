#include "view/Page.h"

#include "base/GUID.h"
#include "base/InterfaceCast.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/LayoutManager.h"
#include "view/MasterComponent.h"
#include "view/MasterLinks.h"
#include "view/PageHost.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

using ViewSupport::controlOf;
using ViewSupport::host;
using ViewSupport::transformNumber;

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
    if (!buildingScreen)
        view->validateNow();
    else
        // Settled on its own while it is the only new view: a pass over the whole screen at the end would have
        // each list, table and tree settle its rows among the pending work of every control built before it.
        LayoutManager::validateClient(view);
    dispatchChildrenCreatedEvent(view);
    return view;
}

void Page::placeView(UIComponent* view)
{
    const XmlNode element = ViewItems::elementOf(view);
    // A control added while the screen is shown in the preview (a collaborator's edit) is previewed too.
    if (strMode == WFConstants::STR_APP_STATE_PREVIEW) {
        if (IWFControl* control = controlOf(view))
            control->setMode(strMode);
    }
    // A screen being built goes through its elements in order, so each view goes on top; the order is checked
    // once at the end.
    holder->addChildAt(view, buildingScreen ? -1 : ViewItems::displayIndexFor(holder, element));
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
    auto* group = qobject_cast<WFGroupControl*>(view);
    if (group) {
        group->setUiPage(this);
    } else {
        view->setStyleName(WFControlModel::instance().currentTheme());
        // A view that draws something itself draws it from a picture; most draw only through their parts.
        view->setCacheAsBitmap(!(view->flags() & QGraphicsItem::ItemHasNoContents));
    }
    view->setSize(transformNumber(element, u"width"), transformNumber(element, u"height"));
    view->setPos(transformNumber(element, u"x"), transformNumber(element, u"y"));
    view->setId(element.attribute(u"id"));
    if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
    // A drag, a guide line or a band repaints strips across many controls: the controls outside them are passed
    // over, parts and all. A container's nested views keep pictures of their own (its holder of them stacks
    // views, which no picture of the container takes in).
    if (!group) {
        view->setBoundsHoldChildren(true);
        view->setChildrenFromPictures(true);
    }
    wireEditEvents(view);
    return view;
}

void Page::wireEditEvents(UIComponent* view)
{
    if (boolPopupPage || !PageHosting::instance().isEditPermission())
        return;
    const XmlNode element = ViewItems::elementOf(view);
    if (interfaceCast<IImageControl>(view)) {
        view->addEventListener(WFControlEventConstants::EVENT_DOUBLE_CLICK, this, [view](UIEvent&) {
            if (PageHost* shell = host()) {
                if (dynamic_cast<IImageControl*>(view)->showsIcon())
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
    if (!interfaceCast<IContainerControl>(view))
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
