/*
 * Exchanges the screen shown on the canvas. A switch first stores the new index in the shared
 * model, then either swaps the pages at once or starts a fade-out, whose end takes the old page
 * down and shows the new one. The page to show is looked up by the index in the model, so that
 * index must be set beforehand. Attaching and detaching mirror each other: the grid, the auto-size
 * connection and the viewport's page state come and go with the page.
 */
#include "editor/Editor.h"

#include "editor/CanvasViewport.h"
#include "editor/EditorCanvas.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformTool.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "toolkit/UIScene.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"

// Screen switch. It takes place when forced, or once the document is rendered for another index than the shown
// one. Switches caused by operations, rendering and the return from preview happen at once; the others fade.
void Editor::changeViewPage(int index, const std::optional<PageDetails>& details, bool force, bool fade)
{
    WFControlModel& model = WFControlModel::instance();
    // Without force both conditions must hold: asking for index 2 while 2 is shown does nothing,
    // and so does any request before the document is rendered.
    if (!force && !(model.isDocumentRendered() && index != model.intCurrPageNum))
        return;
    model.intCurrPageNum = index;
    // A fade-out still running ends at once; a fade-in still running stops where it is.
    if (fadeOut.state() == QAbstractAnimation::Running)
        fadeOut.setCurrentTime(fadeOut.duration());
    fadeIn.stop();
    // With no page up there is nothing to fade out, so the new one goes in directly; fade then
    // only decides whether it fades in.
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
    // Kept until the fade-out ends, because zoom and position can only be applied once the new
    // page is attached.
    pendingDetails = details;
    fadeOut.start();
}

void Editor::fadeOutEnded()
{
    // Only the page that was faded is taken down; if another page has become current in the
    // meantime, it stays attached at this step.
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
    // An index outside the list, such as -1 or the page count itself, gives null, and the method
    // then returns without attaching anything.
    ScreenView* screen = index >= 0 && index < int(model.acPages.size()) ? model.acPages[size_t(index)].get() : nullptr;
    auto* page = dynamic_cast<UIComponent*>(screen);
    if (!page)
        return;
    attachPage(page);
    resetPagePosition();
    if (details) {
        // A pageZoom of -1 means that no zoom was given and the present one stays. The position is
        // optional on its own.
        if (details->pageZoom != -1)
            setZoomPage(details->pageZoom);
        if (details->ptCoord)
            setPageBounds(*details->ptCoord);
    }
    if (fade) {
        // Made transparent before the animation starts, so the page does not flash up at full
        // opacity.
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
    // A Page takes the grid through its own setter; any other view gets it as its first child,
    // beneath the rest.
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
    // The view stays in the model's list and can be shown again, so the transparency left by a
    // fade-out is undone here.
    page->setOpacity(1);
    disconnect(autoSized);
    if (auto* screen = qobject_cast<Page*>(page)) {
        screen->showModalBG(false);
        screen->setGrid(nullptr);
    }
    // One grid serves all pages. It must leave this page before the page leaves the scene, or it
    // would go along with it.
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

void Editor::toggleMarkupComponents()
{
    auto* screen = dynamic_cast<ScreenView*>(uiCurrentPage.data());
    if (!screen)
        return;
    // A single selected markup is deselected first, so the frame does not remain around a control
    // that may be about to vanish.
    const QList<XmlNode> selected = getSelectedAssetsXml();
    if (selected.size() == 1 && selected.first() && selected.first().name() == WFConstants::STR_MARKUP)
        clearSelection();
    screen->showHideMarkupComponents();
}

void Editor::validateMarkups(UIComponent* view)
{
    const XmlNode element = ViewItems::elementOf(view);
    if (!uiCurrentPage || !element || element.name() != WFConstants::STR_MARKUP)
        return;
    WFControlModel::instance().isMarkupVisible = true;
    toggleMarkupComponents();
}
