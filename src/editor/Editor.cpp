#include "editor/Editor.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "components/UserAlertsController.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorClipboard.h"
#include "editor/EditorHelpBubble.h"
#include "editor/EditorOperations.h"
#include "editor/gesture/Gesture.h"
#include "editor/gesture/SketchInkLayer.h"
#include "editor/transform/ControlLimits.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"
#include "view/Page.h"

#include <QGraphicsRectItem>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The drag-to-draw box and the selection band: outline and fill.
constexpr QRgb kBoxLine = 0x6F6F6F;
constexpr QRgb kBoxFill = 0xA3CEFF;
constexpr QRgb kBandLine = 0xA8A8A8;
constexpr QRgb kBandFill = 0x6082C1;
// A screen change that fades takes this long out and in.
constexpr int kFadeOutMs = 200;
constexpr int kFadeInMs = 300;
// A drawn box must be larger than this in page units to add a control.
constexpr double kSmallestBox = 5;
// How far from the canvas's top-left a selection brought into view lands, in holder units.
constexpr double kScrollIntoViewGap = 10;

IWFControl* controlOf(const QGraphicsItem* item)
{
    return dynamic_cast<IWFControl*>(const_cast<QGraphicsItem*>(item));
}

XmlNode elementOf(const QGraphicsItem* item)
{
    IWFControl* control = controlOf(item);
    return control ? control->xmlData() : XmlNode();
}

bool isWhole(const XmlNode& element)
{
    return element && (element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true");
}

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

Editor::Editor()
    : uiScene(std::make_unique<UIScene>())
    , strSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT))
{
    canvasWidget = std::make_unique<EditorCanvas>(*this, uiScene.get());
    canvasViewport = std::make_unique<CanvasViewport>(canvasWidget.get(), ManageModel::instance().appScaleFactor);
    canvasWidget->setTransform(QTransform::fromScale(viewport().scaleFactor(), viewport().scaleFactor()));
    canvasWidget->setZoomRange(viewport().scaleFactor() * 0.1, viewport().scaleFactor() * Constants::INT_ZOOM_MAX);
    canvasWidget->setZoom(viewport().scaleFactor(), QPointF());
    frame = std::make_unique<TransformTool>(canvasViewport.get(), [this] { return host().isEditPermission(); });
    uiScene->addItem(frame.get());
    engine = std::make_unique<TransformOperations>(*this);
    opCanvas = std::make_unique<EditorOperationCanvas>(*this);
    operationEdits = std::make_unique<OperationEdits>();
    controlEdits = operationEdits.get();
    clip = std::make_unique<EditorClipboard>(*this);
    bubble = new EditorHelpBubble(ManageModel::instance().appScaleFactor, canvasWidget.get());
    customGrid = new CustomGrid();
    shGroupSelector = std::make_unique<QGraphicsRectItem>();
    shGroupSelector->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    shGroupSelector->setZValue(1e6 + 1);
    shGroupSelector->hide();
    uiScene->addItem(shGroupSelector.get());
    fadeOut.setDuration(kFadeOutMs);
    fadeOut.setStartValue(1.0);
    fadeOut.setEndValue(0.0);
    connect(&fadeOut, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (fadingOut)
            fadingOut->setOpacity(value.toDouble());
    });
    connect(&fadeOut, &QVariantAnimation::finished, this, &Editor::fadeOutEnded);
    fadeIn.setDuration(kFadeInMs);
    fadeIn.setStartValue(0.0);
    fadeIn.setEndValue(1.0);
    connect(&fadeIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (uiCurrentPage)
            uiCurrentPage->setOpacity(value.toDouble());
    });
    connect(canvasWidget.get(), &SceneHost::zoomChanged, this, [this] {
        if (movingPage && !canvasWidget->isPinching())
            gestureEnded();
    });
    addEvents();
}

Editor::~Editor()
{
    detachPage();
    if (uiScene) {
        uiScene->removeItem(frame.get());
        uiScene->removeItem(shGroupSelector.get());
    }
    delete customGrid.data();
}

QWidget* Editor::widget() const
{
    return canvasWidget.get();
}

void Editor::setHost(EditorHost* host)
{
    activeHost = host ? host : &defaultHost;
}

int Editor::currentPageNumber() const
{
    return WFControlModel::instance().intCurrPageNum;
}

// Screen switch. It takes place when forced, or once the document is rendered for another index than the shown
// one. Switches caused by operations, rendering and the return from preview happen at once; the others fade.
void Editor::changeViewPage(int index, const std::optional<PageDetails>& details, bool force, bool fade)
{
    WFControlModel& model = WFControlModel::instance();
    if (!force && !(model.isDocumentRendered() && index != model.intCurrPageNum))
        return;
    model.intCurrPageNum = index;
    // A fade-out still running ends at once; a fade-in still running stops where it is.
    if (fadeOut.state() == QAbstractAnimation::Running)
        fadeOut.setCurrentTime(fadeOut.duration());
    fadeIn.stop();
    if (!uiCurrentPage) {
        showPage(details, fade);
        return;
    }
    updateScope({});
    host().closeCommentsPanel();
    clearSelection();
    if (!fade) {
        detachPage();
        showPage(details, false);
        return;
    }
    fadingOut = uiCurrentPage;
    pendingDetails = details;
    fadeOut.start();
}

void Editor::fadeOutEnded()
{
    if (fadingOut && fadingOut == uiCurrentPage) {
        fadingOut->setOpacity(1);
        detachPage();
    }
    fadingOut = nullptr;
    showPage(pendingDetails, true);
}

void Editor::showPage(const std::optional<PageDetails>& details, bool fade)
{
    WFControlModel& model = WFControlModel::instance();
    const int index = model.intCurrPageNum;
    ScreenView* screen = index >= 0 && index < int(model.acPages.size()) ? model.acPages[size_t(index)].get() : nullptr;
    auto* page = dynamic_cast<UIComponent*>(screen);
    if (!page)
        return;
    attachPage(page);
    resetPagePosition();
    if (details) {
        if (details->pageZoom != -1)
            setZoomPage(details->pageZoom);
        if (details->ptCoord)
            setPageBounds(*details->ptCoord);
    }
    if (fade) {
        page->setOpacity(0);
        fadeIn.start();
    }
    clearSelection();
    screen->showHideMarkupComponents();
}

void Editor::attachPage(UIComponent* page)
{
    WFControlModel& model = WFControlModel::instance();
    uiCurrentPage = page;
    uiScene->addItem(page);
    page->setPos(0, 0);
    page->setSize(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    customGrid->setSize(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    if (auto* screen = qobject_cast<Page*>(page)) {
        screen->setGrid(customGrid.data());
        // A control that sized itself to its text moves the frame's edges with it.
        autoSized = connect(screen, &Page::autoSizeUpdated, this, [this] { updateTransformToolBounds(); });
    } else {
        page->addChildAt(customGrid.data(), 0);
    }
    showGrid();
    viewport().setPage(true, QSizeF(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT));
    page->validateNow();
}

void Editor::detachPage()
{
    if (!uiCurrentPage)
        return;
    UIComponent* page = uiCurrentPage.data();
    page->setOpacity(1);
    disconnect(autoSized);
    if (auto* screen = qobject_cast<Page*>(page)) {
        screen->showModalBG(false);
        screen->setGrid(nullptr);
    }
    if (customGrid && customGrid->parentItem() == page)
        page->removeChild(customGrid.data());
    if (page->scene() == uiScene.get())
        uiScene->removeItem(page);
    uiCurrentPage = nullptr;
    viewport().setPage(false, {});
}

std::optional<Editor::PageDetails> Editor::pageDetails() const
{
    if (!uiCurrentPage)
        return std::nullopt;
    return PageDetails{currentPageNumber(), zoomPage(), ptPagePos()};
}

double Editor::zoomPage() const
{
    return viewport().zoom();
}

void Editor::setZoomPage(double zoom)
{
    clearSelection();
    if (!uiCurrentPage || zoom == zoomPage() || !(zoom > viewport().zoomMin() && zoom < Constants::INT_ZOOM_MAX))
        return;
    host().closeCommentsPanel();
    viewport().applyZoom(zoom);
    canvasWidget->setFocus();
}

void Editor::zoomToContent()
{
    auto* screen = dynamic_cast<ScreenView*>(uiCurrentPage.data());
    if (!screen)
        return;
    if (controlViews().isEmpty()) {
        setZoomPage(1);
        resetPagePosition();
        return;
    }
    const CanvasViewport::Fit fit = viewport().fitContent(screen->getContentRect());
    setPageBounds(fit.pos);
    const QPointF holderPos = ptPagePos();
    setZoomPage(fit.zoom);
    setPageBounds(holderPos);
}

void Editor::resetPagePosition()
{
    if (uiCurrentPage && WFControlModel::instance().strAppState != u"PreviewMode")
        setPageBounds(QPointF(0, 0));
    showTransformTool(getSelectedAssets());
}

void Editor::setPageBounds(const QPointF& holderPos)
{
    if (!uiCurrentPage || WFControlModel::instance().strAppState == u"PreviewMode")
        return;
    const bool wasMoving = movingPage;
    movingPage = false;
    viewport().setPageBounds(holderPos);
    movingPage = wasMoving;
}

QPointF Editor::ptPagePos() const
{
    return viewport().pagePos();
}

QRectF Editor::rectPageContent() const
{
    if (auto* screen = dynamic_cast<ScreenView*>(uiCurrentPage.data()))
        return screen->getContentRect();
    return QRectF(QPointF(0, 0), viewport().canvasSize());
}

void Editor::showGrid()
{
    const bool visible = WFControlModel::instance().isGridVisible;
    customGrid->setVisible(visible);
    customGrid->isSnapToGrid = visible;
}

// Selection.

void Editor::showTransformTool(const QList<UIComponent*>& views, bool scrollIntoView, bool releaseTip)
{
    QList<UIComponent*> keep;
    if (!views.isEmpty() && host().isEditPermission()) {
        keep = views;
        if (views.size() > 1) {
            // From two views on, locked ones and members of groups that are not the open scope drop out.
            keep.erase(std::remove_if(keep.begin(), keep.end(),
                           [this](UIComponent* view) {
                               if (isTargetLocked(view))
                                   return true;
                               auto* parent = dynamic_cast<UIComponent*>(view->parentItem());
                               return parent && isWhole(elementOf(parent)) && parent->id() != strNestedScopeID();
                           }),
                keep.end());
        }
    }
    if (keep.isEmpty()) {
        frame->setTargets({});
        engine->setTargets({});
        updatePropToolBar();
        host().releaseShow();
        return;
    }
    if (releaseTip)
        host().releaseShow();
    frame->setTargets(keep);
    engine->setTargets(frame->targets());
    if (scrollIntoView && uiCurrentPage) {
        const QRectF shown(QPointF(0, 0), viewport().canvasSize());
        const QRectF pixels(viewport().holderToCanvas(frame->frame().topLeft()),
            viewport().holderToCanvas(frame->frame().bottomRight()));
        if (!shown.contains(pixels)) {
            const QPointF page = viewport().holderToPage(frame->frame().topLeft());
            setPageBounds(QPointF(kScrollIntoViewGap, kScrollIntoViewGap) - page * zoomPage());
            frame->updateBounds();
        }
    }
    updatePropToolBar();
}

void Editor::updatePropToolBar()
{
    QList<UIComponent*> targets = frame->targets();
    if (targets.isEmpty() && uiCurrentPage)
        targets.append(uiCurrentPage.data());
    host().updatePropToolBar(targets);
}

void Editor::selectAllControls()
{
    if (uiCurrentPage && host().isEditPermission())
        showTransformTool(controlViews());
}

QList<UIComponent*> Editor::getSelectedAssets() const
{
    return frame->targets();
}

QStringList Editor::getSelectedAssetsID() const
{
    return frame->targetsID();
}

QList<XmlNode> Editor::getSelectedAssetsXml() const
{
    return frame->targetsXml();
}

QList<QRectF> Editor::getControlBounds(const QList<UIComponent*>& views) const
{
    QList<QRectF> bounds;
    for (UIComponent* view : views)
        bounds.append(QRectF(view->pos(), QSizeF(view->width(), view->height())));
    return bounds;
}

bool Editor::isTargetLocked(const UIComponent* view)
{
    const XmlNode element = elementOf(view);
    const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
    return transform && transform.attribute(u"isLocked") == u"true";
}

bool Editor::isTargetContainer(const UIComponent* view)
{
    const XmlNode element = elementOf(view);
    return element && element.attribute(u"isContainer") == u"true";
}

QPointF Editor::nestedPosition(const UIComponent* container, const QPointF& inContainer)
{
    if (const auto* nesting = dynamic_cast<const IContainerControl*>(container))
        return inContainer - QPointF(nesting->gapLeft(), nesting->gapTop());
    return inContainer;
}

bool Editor::isTextEditInProgress() const
{
    return !frame->targetsID().isEmpty() && frame->isTargetTextEdit();
}

void Editor::updateTransformToolBounds()
{
    if (!frame->targetsID().isEmpty())
        frame->updateBounds();
}

void Editor::setSelectionMode(const QString& mode)
{
    strSelectionMode = mode;
    host().enableModeProperty(mode == QLatin1String(Constants::MODE_MULTIPLE_SELECTION));
}

void Editor::setXmlSelectedControl(const XmlNode& control)
{
    selectedControl = control;
    if (!control) {
        showHelpBubble(false);
        return;
    }
    bubble->setTitle(u"Add '"_qs + control.attribute(u"name") + u"'"_qs);
    bubble->setMessage(UserAlertsController::instance().getAlertMessage(u"tapeditoradd"_qs));
    showHelpBubble(true);
}

void Editor::showHelpBubble(bool show)
{
    bubble->setVisible(show && WFModel::instance().showGesturesHelp);
    if (bubble->isVisible()) {
        bubble->place();
        bubble->raise();
    }
}

UIComponent* Editor::controlsLayer() const
{
    if (!uiCurrentPage)
        return nullptr;
    if (!strNestedScopeID().isEmpty()) {
        if (UIComponent* scope = uiCurrentPage->findById(strNestedScopeID()))
            return scope;
    }
    UIComponent* holder = uiCurrentPage->findById(QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER));
    return holder ? holder : uiCurrentPage.data();
}

QList<UIComponent*> Editor::controlViews() const
{
    QList<UIComponent*> views;
    UIComponent* layer = controlsLayer();
    if (!layer)
        return views;
    for (QGraphicsItem* child : layer->childItems()) {
        auto* view = dynamic_cast<UIComponent*>(child);
        if (view && elementOf(view) && view->isVisible())
            views.append(view);
    }
    return views;
}

UIComponent* Editor::containerAtPoint(const QPointF& pagePoint, const QList<UIComponent*>& exclude) const
{
    UIComponent* found = nullptr;
    for (UIComponent* view : controlViews()) {
        if (exclude.contains(view) || !isTargetContainer(view))
            continue;
        const QRectF bounds = uiCurrentPage->mapRectFromItem(view, QRectF(0, 0, view->width(), view->height()));
        if (bounds.contains(pagePoint))
            found = view;
    }
    return found;
}

// Adding.

void Editor::buildControlSource(const XmlNode& source, const QPointF& pagePoint)
{
    host().resetControlListIndex(false);
    setXmlSelectedControl({});
    engine->setTargets({});
    if (!source)
        return;
    XmlNode element = source;
    if (source.attribute(u"isMasterComponent") == u"true")
        element = DataHelper::instance().createControlFromMaster(source);
    if (!element)
        return;
    // A template made of several controls is a control of the document like any other.
    if (element.name() == u"composite")
        element.setName(QStringLiteral("control"));
    // A new control snaps onto the grid lines of the page, whatever the zoom.
    const QPointF snapped = customGrid->snap(pagePoint, 1, QPointF(), false);
    XmlNode transform = element.firstElement(u"transform");
    if (!transform) {
        transform = XmlNode::element(QStringLiteral("transform"));
        element.appendChild(transform);
    }
    transform.setAttribute(QStringLiteral("x"), Numbers::format(Numbers::round(snapped.x())));
    transform.setAttribute(QStringLiteral("y"), Numbers::format(Numbers::round(snapped.y())));
    DataHelper::updateNestedChildrenPosition(element, false);
    if (controlEdits)
        controlEdits->addControls(currentPageNumber(), {element}, std::nullopt, strNestedScopeID());
}

void Editor::doAutosizeOperation(bool autoSize)
{
    // Switching automatic size is an edit like any other, so it needs the edit right.
    if (!host().isEditPermission() || frame->targetsID().isEmpty() || !controlEdits)
        return;
    controlEdits->setAutoSize(currentPageNumber(), frame->targetsID(), autoSize);
}

void Editor::doDelete()
{
    if (!host().isEditPermission() || isTextEditInProgress() || frame->targetsID().isEmpty() || !controlEdits)
        return;
    const XmlNode first = frame->targetsXml().value(0);
    std::optional<ContainerTarget> container;
    if (first && WFControlModel::isParentContainer(first)) {
        const QString parentId = first.attribute(u"parentID");
        container = ContainerTarget{parentId, -1, true};
        const QList<UIComponent*> found = controlViewsById({parentId});
        if (auto* list = found.isEmpty() ? nullptr : dynamic_cast<IListControl*>(found.first()))
            container->index = list->selectedIndex();
    }
    controlEdits->deleteControls(currentPageNumber(), frame->targetsID(), container, strNestedScopeID());
    clearSelection();
}

QList<UIComponent*> Editor::controlViewsById(const QStringList& ids) const
{
    QList<UIComponent*> views;
    if (!uiCurrentPage)
        return views;
    for (const QString& id : ids) {
        if (UIComponent* view = uiCurrentPage->findById(id))
            views.append(view);
    }
    return views;
}

// Rendering.

void Editor::initDocumentRendering()
{
    setSketchMode(false);
    WFControlModel& model = WFControlModel::instance();
    DataHelper& helper = DataHelper::instance();
    host().showProgressBar(QStringLiteral("Rendering document..."));
    model.intCurrPageNum = -1;
    const QList<XmlNode> pages = model.xmlPages ? model.xmlPages.elements(u"page") : QList<XmlNode>();
    intRenderPages = int(pages.size());
    if (host().isEditPermission())
        host().removeModalBG();
    // The views are built strictly in document order; the first is shown as soon as it exists.
    for (int i = 0; i < intRenderPages; ++i) {
        helper.addPage(opCanvas->createScreenView(helper.getPageByOrder(i)));
        if (i == 0)
            changeViewPage(0, std::nullopt, true, false);
    }
    disconnect(assetsLoaded);
    assetsLoaded = connect(&model, &WFControlModel::assetLoadComplete, this, &Editor::renderingComplete);
    model.setIsDocumentRendered(true);
    setXmlSelectedControl({});
    host().hideProgressBar();
}

void Editor::renderingComplete()
{
    disconnect(assetsLoaded);
    host().hideProgressBar();
    host().documentRenderingComplete();
    // The user may have moved to another screen while pictures arrived; the canvas stays there.
    host().removeModalBG();
}

// Input.

void Editor::addEvents()
{
    removeEvents();
    pressArmed = true;
}

void Editor::removeEvents()
{
    pressArmed = false;
    trackingArmed = false;
}

UIComponent* Editor::viewForPress(UIComponent* reported) const
{
    const QString layerName = strNestedScopeID().isEmpty() ? QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER)
                                                           : strNestedScopeID();
    for (UIComponent* item = reported; item; item = item->parentComponent()) {
        const XmlNode element = elementOf(item);
        if (element && WFControlModel::isParentContainer(element))
            return item;
        UIComponent* parent = item->parentComponent();
        if (parent && parent->id() == layerName)
            return item;
    }
    return reported;
}

void Editor::pointerDown(const QPointF& pixels)
{
    if (!pressArmed)
        return;
    trackingArmed = false;
    ptGroupStart.reset();
    ptDragDrawStart.reset();
    isGrouped = isDragDraw = false;
    eraseBox();
    engine->clearMoveData();
    engine->clearScaleData();
    engine->boolCheckNestedContainer = false;
    engine->setPressPoint(pixels);
    if (!host().isEditPermission()) {
        clearSelection();
        return;
    }
    if (selectedControl) {
        clearSelection();
        ptDragDrawStart = pixels;
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
        return;
    }
    const QPointF holder = viewport().canvasToHolder(pixels);
    const QString handle = frame->targetsID().isEmpty() ? QString() : frame->handleAt(holder);
    UIComponent* reported = uiCurrentPage ? uiScene->componentAt(canvasWidget->mapToScene(pixels.toPoint())) : nullptr;
    const bool onOverlay = reported && reported->id() == QLatin1String(Constants::STR_NESTED_SCOPE_BG);
    UIComponent* view = handle.isEmpty() ? viewForPress(reported) : nullptr;
    const bool isControl = view && elementOf(view) && view != uiCurrentPage;

    if (!handle.isEmpty()) {
        engine->setTargets(frame->targets(), handle);
        trackingArmed = true;
        return;
    }
    if (isControl && !onOverlay) {
        QList<UIComponent*> selection = frame->targets();
        const int place = int(selection.indexOf(view));
        if (strSelectionMode == QLatin1String(Constants::MODE_MULTIPLE_SELECTION)) {
            const bool nested = WFControlModel::isParentContainer(elementOf(view));
            const qsizetype before = selection.size();
            selection.erase(std::remove_if(selection.begin(), selection.end(),
                                [nested](UIComponent* member) {
                                    return WFControlModel::isParentContainer(elementOf(member)) != nested;
                                }),
                selection.end());
            if (selection.size() != before)
                host().addNewTip(QStringLiteral("multipleselectioncontainer"));
            const int at = int(selection.indexOf(view));
            if (at < 0)
                selection.append(view);
            else if (at != selection.size() - 1)
                selection.removeAt(at);
            showTransformTool(selection);
        } else if (place < 0) {
            showTransformTool({view});
        }
    } else if (!view || view == uiCurrentPage || onOverlay || reported == nullptr) {
        if (!onOverlay)
            clearSelection();
        ptGroupStart = pixels;
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
        return;
    }
    if (!frame->targetsID().isEmpty() && !frame->isTargetTextEdit()) {
        engine->setTargets(frame->targets());
        engine->boolCheckNestedContainer = true;
        trackingArmed = true;
    }
}

void Editor::pointerMove(const QPointF& pixels)
{
    if (!trackingArmed)
        return;
    if (ptDragDrawStart) {
        drawBox(*ptDragDrawStart, pixels, false);
        isDragDraw = true;
        const QPointF d = pixels - *ptDragDrawStart;
        host().updateDimensionsViewer(
            QStringLiteral("width: %1    |    height: %2").arg(Numbers::format(d.x()), Numbers::format(d.y())));
    } else if (ptGroupStart) {
        drawBox(*ptGroupStart, pixels, true);
        isGrouped = true;
    } else if (!frame->targetsID().isEmpty()) {
        if (engine->strScaleType.isEmpty())
            engine->doMove(pixels);
        else
            engine->doResize(pixels);
    }
}

void Editor::pointerUp(const QPointF& pixels)
{
    const bool wasTracking = trackingArmed;
    host().updateDimensionsViewer({});
    trackingArmed = false;
    if (wasTracking && selectedControl) {
        clearSelection();
        if (isDragDraw)
            addDrawnBox();
        else if (uiCurrentPage)
            addAtTap(uiScene->componentAt(canvasWidget->mapToScene(pixels.toPoint())), pixels);
        ptDragDrawStart.reset();
        isDragDraw = false;
        eraseBox();
    } else if (wasTracking && !frame->targetsID().isEmpty() && !ptGroupStart) {
        if (engine->strScaleType.isEmpty())
            engine->moveComplete(pixels);
        else
            engine->resizeComplete();
    }
    completeBand();
    if (!canvasWidget->isPinching())
        pressArmed = true;
}

void Editor::addAtTap(UIComponent* reported, const QPointF& pixels)
{
    const QPointF pagePoint = viewport().canvasToPage(pixels);
    UIComponent* view = viewForPress(reported);
    if (view && view != uiCurrentPage && isTargetContainer(view)) {
        const XmlNode picked = selectedControl.deepCopy();
        QPointer<UIComponent> container = view;
        const QPointF local = nestedPosition(view, view->mapFromScene(canvasWidget->mapToScene(pixels.toPoint())));
        host().askYesNo(QStringLiteral("insertnestedobject"), [this, picked, container, local, pagePoint](bool yes) {
            if (!yes || !container) {
                buildControlSource(picked, pagePoint);
                return;
            }
            host().resetControlListIndex(true);
            setXmlSelectedControl({});
            engine->setTargets({});
            XmlNode element = picked;
            if (element.attribute(u"id").isEmpty())
                element.setAttribute(QStringLiteral("id"), GUID::create());
            element.setAttribute(QStringLiteral("parentID"), container->id());
            element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
            XmlNode transform = element.firstElement(u"transform");
            if (transform) {
                transform.setAttribute(QStringLiteral("x"), Numbers::format(Numbers::round(local.x())));
                transform.setAttribute(QStringLiteral("y"), Numbers::format(Numbers::round(local.y())));
            }
            if (controlEdits)
                controlEdits->addControls(
                    currentPageNumber(), {element}, ContainerTarget{container->id(), -1, true}, {});
        });
        return;
    }
    if (view || !reported)
        buildControlSource(selectedControl.deepCopy(), pagePoint);
}

void Editor::addDrawnBox()
{
    const QRectF b = viewport().canvasToPage(boxPixels);
    if (!(b.width() > kSmallestBox && b.height() > kSmallestBox))
        return;
    XmlNode copy = selectedControl.deepCopy();
    const ControlLimits limits = ControlLimits::of(copy, false);
    const auto fit = [](double size, double minimum, double maximum) {
        if (size < minimum)
            return minimum;
        if (maximum > 0 && size > maximum)
            return maximum;
        return size;
    };
    XmlNode transform = copy.firstElement(u"transform");
    if (!transform) {
        transform = XmlNode::element(QStringLiteral("transform"));
        copy.appendChild(transform);
    }
    if (transform.hasAttribute(u"isAutoSize"))
        transform.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
    transform.setAttribute(
        QStringLiteral("width"), Numbers::format(Numbers::round(fit(b.width(), limits.minWidth, limits.maxWidth))));
    transform.setAttribute(
        QStringLiteral("height"), Numbers::format(Numbers::round(fit(b.height(), limits.minHeight, limits.maxHeight))));
    buildControlSource(copy, b.topLeft());
}

void Editor::completeBand()
{
    if (ptGroupStart && isGrouped && uiCurrentPage) {
        QList<UIComponent*> inside;
        for (UIComponent* view : controlViews()) {
            const QRectF page = uiCurrentPage->mapRectFromItem(view, QRectF(0, 0, view->width(), view->height()));
            if (boxPixels.contains(viewport().pageToCanvas(page)))
                inside.append(view);
        }
        if (!inside.isEmpty())
            showTransformTool(inside);
    }
    ptGroupStart.reset();
    isGrouped = false;
    ptDragDrawStart.reset();
    isDragDraw = false;
    eraseBox();
}

void Editor::drawBox(const QPointF& from, const QPointF& to, bool isBand)
{
    boxPixels = QRectF(from, to).normalized();
    shGroupSelector->setPen(QPen(QColor::fromRgb(isBand ? kBandLine : kBoxLine), 1));
    shGroupSelector->setBrush(isBand ? withAlpha(kBandFill, 0.2) : withAlpha(kBoxFill, 0.5));
    shGroupSelector->setPos(canvasWidget->mapToScene(QPoint(0, 0)));
    shGroupSelector->setRect(QRectF(from, to).normalized());
    shGroupSelector->show();
}

void Editor::eraseBox()
{
    shGroupSelector->hide();
    boxPixels = {};
}

void Editor::gestureStarted()
{
    if (sketch) {
        sketch->removeGestureEvents();
        sketch->clearGraphics();
    }
    movingPage = true;
    pressArmed = false;
    if (trackingArmed)
        pointerUp(QPointF());
    pressArmed = false;
    ptGroupStart.reset();
    ptDragDrawStart.reset();
    eraseBox();
    clearSelection();
}

void Editor::gestureEnded()
{
    if (!movingPage)
        return;
    movingPage = false;
    clearSelection();
    setPageBounds(ptPagePos());
    if (sketch) {
        sketch->addGestureEvents();
        sketch->clearGraphics();
        return;
    }
    pressArmed = true;
}

void Editor::clear()
{
    setSketchMode(false);
    setSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT));
    updateScope({});
    removeEvents();
    engine->boolCheckNestedContainer = false;
    disconnect(assetsLoaded);
    fadeOut.stop();
    fadeIn.stop();
    fadingOut = nullptr;
    detachPage();
    intRenderPages = 0;
    clearSelection();
    WFControlModel::instance().intCurrPageNum = -1;
    addEvents();
}
