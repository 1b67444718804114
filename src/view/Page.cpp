#include "view/Page.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "toolkit/LayoutManager.h"
#include "toolkit/UIScene.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

using ViewSupport::controlOf;

Page::Page(QGraphicsItem* parent)
    : UIComponent(parent)
    , strMode(WFConstants::STR_APP_STATE_NORMAL)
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
    // Screens often stack controls many deep: a large paint passes over those that opaque ones cover whole.
    holder->setChildrenCoverEachOther(true);
    autoSizeListener = holder->addEventListener(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED,
        [this](UIEvent& event) { Q_EMIT autoSizeUpdated(qobject_cast<UIComponent*>(event.target.data())); });
}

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
        buildingScreen = true;
        for (const XmlNode& child : controls.elements())
            createControl(child, rendered);
        buildingScreen = false;
        restack();
        validateNow();
    }
    drawBackground();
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
    repaintWhole();
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        removeControlEvents(view);
        controlOf(view)->removeAllItems();
        holder->removeChild(view);
        view->deleteLater();
    }
}

void Page::repaintWhole()
{
    // With the whole scene to repaint, the canvas does not gather a region of the place of every part taken down:
    // each rectangle added to a region costs more than the one before, and a shown screen of many controls would
    // spend most of its taking down there.
    if (QGraphicsScene* shown = scene())
        shown->update();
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
    repaintWhole();
    // Nothing taken down here is laid out again before it is deleted.
    LayoutManager::forgetTree(holder);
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
