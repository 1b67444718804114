/*
 * Builds the editing canvas and its helpers, and looks after the page shown on it: zoom, position,
 * grid, and the loading and clearing of a document. The constructor wires the scene, canvas,
 * viewport and selection frame together, and zoom and position requests then pass through the
 * viewport. initDocumentRendering turns the model's pages into views, and clear undoes that for
 * the next document. The current page number lives in the shared WFControlModel, where -1 means
 * that no page is current. Two animations fade the outgoing and the current page by setting their
 * opacity.
 */
#include "editor/Editor.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorClipboard.h"
#include "editor/EditorHelpBubble.h"
#include "editor/EditorOperations.h"
#include "editor/gesture/Gesture.h"
#include "editor/gesture/SketchInkLayer.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/DataHelper.h"
#include "model/ScreenView.h"
#include "model/WFControlModel.h"
#include "toolkit/UIScene.h"

#include <QGraphicsRectItem>

namespace {

// A screen change that fades takes this long out and in.
constexpr int kFadeOutMs = 200;
constexpr int kFadeInMs = 300;

} // namespace

Editor::Editor()
    : uiScene(std::make_unique<UIScene>())
    , strSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT))
{
    canvasWidget = std::make_unique<EditorCanvas>(*this, uiScene.get());
    canvasViewport = std::make_unique<CanvasViewport>(canvasWidget.get(), ManageModel::instance().appScaleFactor);
    canvasWidget->setTransform(QTransform::fromScale(viewport().scaleFactor(), viewport().scaleFactor()));
    // The limits scale with the application: at a scale factor of 2 the lower one is 0.2, and the
    // zoom set next starts at 2.
    canvasWidget->setZoomRange(viewport().scaleFactor() * 0.1, viewport().scaleFactor() * Constants::INT_ZOOM_MAX);
    canvasWidget->setZoom(viewport().scaleFactor(), QPointF());
    // The right is asked through the host at the moment of use, so a later setHost or a changed
    // permission takes effect without rebuilding the frame.
    frame = std::make_unique<TransformTool>(canvasViewport.get(), [this] { return host().isEditPermission(); });
    uiScene->addItem(frame.get());
    engine = std::make_unique<TransformOperations>(*this);
    opCanvas = std::make_unique<EditorOperationCanvas>(*this);
    operationEdits = std::make_unique<OperationEdits>();
    // A plain pointer to what `operationEdits` owns; it must not be deleted through this name.
    controlEdits = operationEdits.get();
    clip = std::make_unique<EditorClipboard>(*this);
    bubble = new EditorHelpBubble(ManageModel::instance().appScaleFactor, canvasWidget.get());
    customGrid = new CustomGrid();
    shGroupSelector = std::make_unique<QGraphicsRectItem>();
    // The rectangle keeps its size on screen at any zoom, so its geometry is in view pixels rather
    // than scene units.
    shGroupSelector->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    shGroupSelector->setZValue(1e6 + 1);
    shGroupSelector->hide();
    uiScene->addItem(shGroupSelector.get());
    fadeOut.setDuration(kFadeOutMs);
    fadeOut.setStartValue(1.0);
    fadeOut.setEndValue(0.0);
    connect(&fadeOut, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // clear resets this pointer, so a value that arrives without an outgoing page is ignored.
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
    // A zoom change during a page move ends the gesture, unless a pinch caused it: pinching zooms
    // and moves together.
    connect(canvasWidget.get(), &SceneHost::zoomChanged, this, [this] {
        if (movingPage && !canvasWidget->isPinching())
            gestureEnded();
    });
    addEvents();
}

Editor::~Editor()
{
    // The page is detached while the scene and the helpers still exist. The frame and the
    // selection rectangle are then taken out of the scene, which would otherwise delete them as
    // its own items, and their unique pointers would delete them a second time.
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
    // Null selects the built-in default host, so `activeHost` is not left null here.
    activeHost = host ? host : &defaultHost;
}

int Editor::currentPageNumber() const
{
    return WFControlModel::instance().intCurrPageNum;
}

double Editor::zoomPage() const
{
    return viewport().zoom();
}

void Editor::setZoomPage(double zoom)
{
    clearSelection();
    // Both limits are exclusive. Negating the whole range test also turns away NaN, for which
    // every comparison is false. The selection is already cleared even when the zoom is refused.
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
    // The position is set, read back as the viewport holds it, and set again after the zoom, so
    // that a shift caused by zooming does not remain.
    setPageBounds(fit.pos);
    const QPointF holderPos = ptPagePos();
    setZoomPage(fit.zoom);
    setPageBounds(holderPos);
}

void Editor::resetPagePosition()
{
    if (uiCurrentPage && WFControlModel::instance().strAppState != u"PreviewMode")
        setPageBounds(QPointF(0, 0));
    // Runs in preview mode and without a page too; only the move to the origin depends on those.
    showTransformTool(getSelectedAssets());
}

void Editor::setPageBounds(const QPointF& holderPos)
{
    if (!uiCurrentPage || WFControlModel::instance().strAppState == u"PreviewMode")
        return;
    const bool wasMoving = movingPage;
    // While the flag is down, a zoomChanged sent during this call cannot end a page move in
    // progress through the constructor's handler. The previous value is restored afterwards.
    movingPage = false;
    viewport().setPageBounds(holderPos);
    movingPage = wasMoving;
}

QPointF Editor::ptPagePos() const
{
    return viewport().pagePos();
}

void Editor::showGrid()
{
    const bool visible = WFControlModel::instance().isGridVisible;
    customGrid->setVisible(visible);
    // Snapping follows visibility, so a hidden grid does not pull controls.
    customGrid->isSnapToGrid = visible;
}

void Editor::initDocumentRendering()
{
    setSketchMode(false);
    WFControlModel& model = WFControlModel::instance();
    DataHelper& helper = DataHelper::instance();
    host().showProgressBar(QStringLiteral("Rendering document..."));
    model.intCurrPageNum = -1;
    // A model without pages gives an empty list: no view is built, yet the document is still
    // marked as rendered below.
    const QList<XmlNode> pages = model.xmlPages ? model.xmlPages.elements(u"page") : QList<XmlNode>();
    intRenderPages = int(pages.size());
    if (host().isEditPermission())
        host().removeModalBG();
    // The views are built strictly in document order; the first is shown as soon as it exists.
    for (int i = 0; i < intRenderPages; ++i) {
        helper.addPage(opCanvas->createScreenView(pages[i]));
        if (i == 0)
            changeViewPage(0, std::nullopt, true, false);
    }
    // Dropping the earlier connection first keeps a repeated call from running renderingComplete
    // twice for one signal.
    disconnect(assetsLoaded);
    assetsLoaded = connect(&model, &WFControlModel::assetLoadComplete, this, &Editor::renderingComplete);
    model.setIsDocumentRendered(true);
    setXmlSelectedControl({});
    host().hideProgressBar();
}

void Editor::renderingComplete()
{
    // Makes this a one-time answer: later asset signals are ignored until initDocumentRendering
    // connects again.
    disconnect(assetsLoaded);
    host().hideProgressBar();
    host().documentRenderingComplete();
    // The user may have moved to another screen while pictures arrived; the canvas stays there.
    host().removeModalBG();
}

void Editor::clear()
{
    setSketchMode(false);
    setSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT));
    updateScope({});
    removeEvents();
    engine->boolCheckNestedContainer = false;
    // A late asset signal from the document being cleared must not report completion to the host.
    disconnect(assetsLoaded);
    // Stopping an animation early does not emit `finished`, so fadeOutEnded does not run from here
    // and `fadingOut` is reset by hand.
    fadeOut.stop();
    fadeIn.stop();
    fadingOut = nullptr;
    detachPage();
    intRenderPages = 0;
    clearSelection();
    WFControlModel::instance().intCurrPageNum = -1;
    // Pairs with removeEvents above; without it the editor would stay cut off from those events
    // after a clear.
    addEvents();
}
