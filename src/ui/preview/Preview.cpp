/*
 * Runs the preview by lending one screen view at a time from the document's list to a scene of its
 * own. showPage() moves the view in and sets up its markers, and handBack() undoes that before
 * another screen is shown or the preview ends. The bars report through signals, CanvasViewport
 * does the zoom and clamping, and the shared comments toolbar supplies the threads for the
 * markers. While settingView is true, zoom changes made by this code do not trigger the clamp
 * meant for the user's own zooming.
 */
#include "ui/preview/Preview.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "controls/core/WFCommentIndicator.h"
#include "editor/CanvasViewport.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/preview/HighLightTool.h"
#include "ui/preview/PreviewBars.h"
#include "ui/ShellCommands.h"
#include "view/IWFControlHost.h"
#include "view/WFGroupControl.h"

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>
#include <functional>

/// The page area: the scene host of the borrowed screen view, which tells when a pan or pinch starts.
class PreviewPageArea final : public SceneHost {
public:
    using SceneHost::SceneHost;

    // Called before the base class handles the event, so the comments panel and the frame are gone
    // before the view moves. It may be empty.
    std::function<void()> onGesture;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (onGesture)
            onGesture();
        SceneHost::wheelEvent(event);
    }

    bool viewportEvent(QEvent* event) override
    {
        // The second finger often arrives as an update rather than a begin, so both types are
        // checked. isPinching() filters out the updates of a pinch already under way.
        if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate) {
            if (static_cast<QTouchEvent*>(event)->points().size() == 2 && !isPinching() && onGesture)
                onGesture();
        }
        return SceneHost::viewportEvent(event);
    }
};

namespace {

WFControlModel& model()
{
    return WFControlModel::instance();
}

// Asks for the state of the whole application, not the mode of the shown view; setPageBounds() and
// resetPagePosition() do not move the view in any other state.
bool isPreviewMode()
{
    return model().strAppState == WFConstants::STR_APP_STATE_PREVIEW;
}

// Pairs with idle(). showPage() has its early return before this call, so the progress bar does
// not stay up.
void busy(const QString& message)
{
    ShellCommands::instance().showProgressBar(message);
}

void idle()
{
    ShellCommands::instance().hideProgressBar();
}

} // namespace

Preview::Preview(QWidget* parent)
    : QWidget(parent)
    , scene(std::make_unique<UIScene>())
{
    setObjectName(QStringLiteral("Preview"));
    setFocusPolicy(Qt::StrongFocus);
    containerPage = new PreviewPageArea(scene.get(), this);
    containerPage->setObjectName(QStringLiteral("previewPageArea"));
    containerPage->setBackgroundBrush(QColor::fromRgb(0xD4D4D4));
    containerPage->onGesture = [this] { gestureStarted(); };
    viewport = std::make_unique<CanvasViewport>(containerPage, ManageModel::instance().appScaleFactor);
    highlight = new HighLightTool;
    // The scene owns the frame from here on, so it is not deleted by hand.
    scene->addItem(highlight);

    previewTopMenu = new PreviewTopmenu(this);
    const QString name = ManageModel::instance().strDocName;
    previewTopMenu->setDocName(name.isEmpty() ? QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME) : name);
    footerPreview = new FooterPreview(this);

    // The bars go quiet and the view is back in normal mode before exitRequested() goes out, so a
    // listener finds the screen ready for the editor.
    connect(previewTopMenu, &PreviewTopmenu::exitPreview, this, [this] {
        removeEvents();
        handBack();
        Q_EMIT exitRequested();
    });
    connect(previewTopMenu, &PreviewTopmenu::changeDisplayPage, this, &Preview::setPageNumber);
    connect(previewTopMenu, &PreviewTopmenu::showAllMarkups, this, &Preview::showAllMarkups);
    connect(previewTopMenu, &PreviewTopmenu::showAllPreviewEvents, this, &Preview::showAllPreviewEvents);
    connect(previewTopMenu, &PreviewTopmenu::showAllPreviewComments, this, &Preview::showAllPreviewComments);
    connect(footerPreview, &FooterPreview::zoomPreviewEvent, this, &Preview::zoomPreview);
    connect(containerPage, &SceneHost::zoomChanged, this, [this] {
        // A pinch that ended leaves the view where the clamp allows.
        if (!settingView && !containerPage->isPinching())
            setPageBounds(pagePosition());
    });
    layoutParts();
    setFocus();
}

Preview::~Preview()
{
    removeEvents();
    // At the end of the run the screen views may have gone before the window; they left the scene then.
    if (Services::exists())
        handBack(false);
    // The comments toolbar is shared and sits inside the footer as a child. It is released here,
    // before QWidget deletes the children.
    if (footerPreview)
        footerPreview->removeAllItems();
}

QWidget* Preview::pageArea() const
{
    return containerPage;
}

// Showing screens.

void Preview::setPageNumber(int index)
{
    // Callers that want the same index shown again must first set intPageNumber to -1, as
    // updatePreviewPage() does.
    if (index == intPageNumber || index < 0 || index >= int(model().acPages.size()))
        return;
    ++intCollabCounter;
    showPage(index);
    previewTopMenu->setPageNumber(index);
    ++intCollabCounter;
}

// Expects an index that setPageNumber() has checked; it does not test the range itself.
void Preview::showPage(int index)
{
    auto* page = dynamic_cast<Page*>(model().acPages[size_t(index)].get());
    if (!page)
        return;
    busy(tr("Loading preview \"%1\"...").arg(page->dataProvider().attribute(u"name")));
    // Runs while uiCurrentPage still names the old screen, because handBack() works on that
    // pointer and then clears it.
    handBack();
    intPageNumber = index;
    uiCurrentPage = page;
    settingView = true;
    // The view may still sit in another scene, such as the editor's; an item belongs to one scene
    // at a time.
    if (page->scene() && page->scene() != scene.get())
        page->scene()->removeItem(page);
    page->setScale(1);
    page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    page->setOpacity(1);
    page->setPos(0, 0);
    page->setZValue(0);
    if (!page->scene())
        scene->addItem(page);
    page->setSize(model().INT_MAX_PAGE_WIDTH, model().INT_MAX_PAGE_HEIGHT);
    viewport->setPage(true, QSizeF(model().INT_MAX_PAGE_WIDTH, model().INT_MAX_PAGE_HEIGHT));

    CommentsToolBar& toolbar = CommentsToolBar::instance();
    toolbar.setUiPreview(this);
    toolbar.setUiPage(page);
    // The marker layer is built anew for each screen and deleted by handBack(). Its Z value of 2
    // keeps it above the page at 0.
    uiCommentsIndicator = new UIComponent;
    uiCommentsIndicator->setZValue(2);
    scene->addItem(uiCommentsIndicator);
    const bool comments = previewTopMenu->isCommentVisible();
    page->showHideCommentsIcon(comments);
    uiCommentsIndicator->setVisible(comments);
    if (comments) {
        for (const XmlNode& thread : toolbar.dataProvider())
            setPreviewComment(thread, true);
    }
    page->showHideTooltips(true);
    page->showHideMarkupComponents();
    page->showHideEventsIcon(previewTopMenu->isEventVisible());
    page->validateNow();
    viewport->applyZoom(1);
    viewport->setPageBounds({0, 0});
    // Cleared after the last zoom and position call, so zoomChanged signals during the setup do
    // not clamp a half-built view.
    settingView = false;
    updateTransformTool();
    Q_EMIT editorHideRequested();
    idle();
}

// Does the reverse of showPage() and may be called with nothing shown. It leaves intPageNumber
// alone, so a caller that will show the same index again has to reset it. With recordLastViewed
// false, the model's last viewed screen stays as it was.
void Preview::handBack(bool recordLastViewed)
{
    closeCommentsPanel();
    if (Page* page = uiCurrentPage) {
        if (recordLastViewed)
            model().strLastPageViewed = page->dataProvider().attribute(u"id");
        page->showHideCommentsIcon(false);
        page->showHideEventsIcon(false);
        page->showHideTooltips(false);
        page->setScale(1);
        page->setMode(WFConstants::STR_APP_STATE_NORMAL);
        page->showHideMarkupComponents();
        if (page->scene() == scene.get())
            scene->removeItem(page);
    }
    uiCurrentPage = nullptr;
    // The markers are children of the layer deleted below, which would take them along. Deleting
    // them first and clearing the hash leaves no pointer to a dead marker.
    for (WFCommentIndicator* marker : std::as_const(arrCommentIndicators)) {
        marker->removeAllItems();
        delete marker;
    }
    arrCommentIndicators.clear();
    delete uiCommentsIndicator;
    uiCommentsIndicator = nullptr;
    // Lets go of controls that belong to the screen just handed back.
    if (highlight)
        highlight->setTargets({});
    viewport->setPage(false, {});
}

// Looks for the shown view by pointer, since its index may have moved: with screen 2 shown and
// screen 0 deleted, it is found at 1 and just the numbers change.
void Preview::updatePages()
{
    previewTopMenu->updatePages();
    const auto& pages = model().acPages;
    const int shown = intPageNumber;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (uiCurrentPage && pages[i].get() == static_cast<ScreenView*>(uiCurrentPage.data())) {
            intPageNumber = int(i);
            previewTopMenu->setPageNumber(intPageNumber);
            return;
        }
    }
    if (shown == -1)
        return;
    // The shown screen is gone: a neighbour takes its place.
    handBack(false);
    // Without the reset, setPageNumber() would take an unchanged index for the shown screen and
    // return. If the last of five screens is deleted while shown, 4 is clamped to 3. An empty list
    // leaves nothing shown.
    intPageNumber = -1;
    if (!pages.empty())
        setPageNumber(std::clamp(shown, 0, int(pages.size()) - 1));
}

void Preview::updatePreviewPage()
{
    if (!uiCurrentPage)
        return;
    const int index = intPageNumber;
    handBack(false);
    // Makes setPageNumber() accept the index that was shown a moment ago.
    intPageNumber = -1;
    setPageNumber(index);
}

// Zoom and position.

double Preview::zoomPage() const
{
    return uiCurrentPage ? viewport->zoom() : 1;
}

double Preview::zoomMin() const
{
    return viewport->zoomMin();
}

// Both limits are exclusive, so a zoom equal to zoomMin() or to the maximum is not applied. The
// comments panel closes even when the zoom stays the same.
void Preview::setZoomPage(double zoom)
{
    if (uiCurrentPage && zoom != zoomPage() && zoom > zoomMin() && zoom < Constants::INT_ZOOM_MAX) {
        closeCommentsPanel();
        settingView = true;
        viewport->applyZoom(zoom);
        settingView = false;
    }
    closeCommentsPanel();
}

QPointF Preview::pagePosition() const
{
    return viewport->pagePos();
}

void Preview::setPageBounds(const QPointF& position)
{
    if (!uiCurrentPage || !isPreviewMode())
        return;
    settingView = true;
    // The room above the screen that a reset gave it lasts until the next move: the clamp keeps the top-left
    // corner at the area's own.
    viewport->setTopInset(0);
    viewport->setPageBounds(position);
    settingView = false;
}

void Preview::resetPagePosition()
{
    // The sum is divided by the scale factor to get holder units: a bar of 49 at factor 2 gives
    // 25.
    if (uiCurrentPage && isPreviewMode()) {
        // One top-bar height and a pixel below the area's top.
        const double below = (Constants::INT_MAINMENU_HEIGHT + 1) / viewport->scaleFactor();
        settingView = true;
        // The inset comes before the position, because without it the clamp would pull the page
        // back up to the area's top.
        viewport->setTopInset(below);
        viewport->setPageBounds({0, below});
        settingView = false;
    }
    updateTransformTool();
}

// A screen without controls has nothing to fit and goes to zoom 1 at the reset position. Content
// that ends at or before the page's origin leaves the view unchanged.
void Preview::zoomToContent()
{
    Page* page = uiCurrentPage;
    if (!page)
        return;
    if (page->numTotalControls() == 0) {
        setZoomPage(1);
        resetPagePosition();
        return;
    }
    const QRectF content = page->getContentRect();
    if (content.right() <= 0 || content.bottom() <= 0)
        return;
    const CanvasViewport::Fit fit = viewport->fitContent(content);
    setPageBounds(fit.pos);
    setZoomPage(fit.zoom);
}

void Preview::zoomPreview(const QString& zoom)
{
    if (!uiCurrentPage)
        return;
    // Any value other than "All" means a return to zoom 1.
    if (zoom == QLatin1String("All")) {
        zoomToContent();
        return;
    }
    showTransformTool({});
    const double z = zoomPage();
    const QPointF pos = pagePosition();
    // Scales the position down with the zoom: (-300, -150) at zoom 2 asks for (-150, -75), which
    // setPageBounds() then clamps.
    setPageBounds(QPointF(std::floor(pos.x() / z), std::floor(pos.y() / z)));
    setZoomPage(1);
}

void Preview::gestureStarted()
{
    closeCommentsPanel();
    showTransformTool({});
}

// Toggles.

void Preview::showAllMarkups()
{
    // The page call takes no argument, so the flag has to be flipped before it.
    model().isMarkupVisible = !model().isMarkupVisible;
    if (uiCurrentPage)
        uiCurrentPage->showHideMarkupComponents();
}

void Preview::showAllPreviewEvents(bool shown)
{
    // The flag is flipped rather than set from the argument. The button took its first state from
    // this flag, and a click changes both.
    model().isEventIndicator = !model().isEventIndicator;
    if (uiCurrentPage)
        uiCurrentPage->showHideEventsIcon(shown);
}

void Preview::showAllPreviewComments(bool shown)
{
    // Has to change before the loop below, since setPreviewComment() makes no marker while this
    // flag is off.
    model().isCommentIndicator = !model().isCommentIndicator;
    if (uiCurrentPage)
        uiCurrentPage->showHideCommentsIcon(shown);
    if (uiCommentsIndicator) {
        uiCommentsIndicator->setVisible(shown);
        // Threads that came in while markers were off have none yet, so the whole list is gone
        // through again. Existing markers are reused.
        if (shown) {
            for (const XmlNode& thread : CommentsToolBar::instance().dataProvider())
                setPreviewComment(thread, true);
        }
    }
    updateTransformTool();
}

// Comment markers and the highlight frame.

void Preview::setPreviewComment(const XmlNode& thread, bool show)
{
    if (!thread || !uiCommentsIndicator)
        return;
    const QString refId = thread.attribute(u"refID");
    // A marker is made for a thread that has no "id" attribute and is not marked as deleted, and
    // just while markers are switched on.
    const bool wanted = show && model().isCommentIndicator && !thread.hasAttribute(u"id")
        && thread.attribute(u"action") != WFConstants::ACTION_TYPE_DELETE;
    WFCommentIndicator* marker = arrCommentIndicators.value(refId);
    if (wanted) {
        // There is one marker per refID; later calls for the same thread move it.
        if (!marker) {
            marker = new WFCommentIndicator(uiCommentsIndicator);
            marker->setStrID(refId);
            // The marker's glyph is drawn for the bars; on the screen it sits on a badge of the bar's blue.
            const double side = WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE;
            auto* badge = new QGraphicsPathItem(marker);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(0, 0, side, side), 5, 5);
            badge->setPath(shape);
            badge->setBrush(QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
            badge->setPen(QPen(Qt::white, 1));
            // A child item is painted over its parent by default, so without this flag the badge
            // would cover the glyph.
            badge->setFlag(QGraphicsItem::ItemStacksBehindParent);
            marker->setObjectName(QStringLiteral("commentIndicator"));
            marker->addEventListener(WFControlEventConstants::EVENT_DISPLAY_COMMENT, this,
                [refId](UIEvent&) { CommentsToolBar::instance().setStrSelectedID(refId); });
            arrCommentIndicators.insert(refId, marker);
        }
        const double size = WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE;
        // Uses "x" and "y" when the thread has them, otherwise "popupX" and "popupY". With an icon
        // size of 20 and x at 120, the badge starts at 100, so its bottom right corner lies on the
        // point.
        const auto coordinate = [&thread](QStringView point, QStringView panel) {
            return Numbers::parse(thread.hasAttribute(point) ? thread.attribute(point) : thread.attribute(panel));
        };
        marker->setVisible(true);
        marker->setPos(coordinate(u"x", u"popupX") - size, coordinate(u"y", u"popupY") - size);
        marker->validateNow();
    } else if (marker && !show) {
        // Reached just when the caller asks for removal. The comments toggle hides the whole layer
        // instead and keeps its markers.
        marker->removeAllItems();
        arrCommentIndicators.remove(refId);
        delete marker;
    }
    updateTransformTool();
}

// An empty list takes the frame off whatever it marked.
void Preview::showTransformTool(const QList<UIComponent*>& views)
{
    if (!highlight)
        return;
    highlight->setPtOffset({0, 0});
    highlight->setScreenScale(1);
    highlight->setTargets(views);
}

void Preview::updateTransformTool()
{
    if (!highlight)
        return;
    highlight->setPtOffset({0, 0});
    highlight->updateBounds();
}

// Goes from page to holder units, then to the page area, then to this widget, whose origin lies
// above the area. previewToPage() runs the same way back.
QPointF Preview::pageToPreview(const QPointF& point) const
{
    const QPointF canvas = viewport->holderToCanvas(viewport->pageToHolder(point));
    return containerPage->mapTo(this, canvas);
}

QPointF Preview::previewToPage(const QPointF& pixels) const
{
    return viewport->canvasToPage(containerPage->mapFrom(this, pixels));
}

UIComponent* Preview::viewAt(const QPointF& pixels) const
{
    Page* page = uiCurrentPage;
    if (!page)
        return nullptr;
    const QPointF canvas = containerPage->mapFrom(this, pixels);
    // Points over the bars belong to no view, even where the scene continues beneath them.
    if (!QRectF(containerPage->rect()).contains(canvas))
        return nullptr;
    const QPointF scenePos = containerPage->mapToScene(canvas.toPoint());
    // A thread goes to the control as the screen shows it: a control inside a group belongs to the outermost
    // group or master instance around it, while a control nested in a container stays itself.
    UIComponent* found = nullptr;
    // Climbs from the innermost item. The first control found is kept, and just an enclosing group
    // replaces it: a button in group A inside group B ends as B.
    for (QGraphicsItem* item = scene->componentAt(scenePos); item; item = item->parentItem()) {
        if (item == page)
            return found ? found : page;
        UIComponent* view = ViewItems::controlView(item);
        if (view && (!found || qobject_cast<WFGroupControl*>(view)))
            found = view;
    }
    if (found)
        return found;
    // Empty space on the screen counts as the page itself. The page lies at the scene's origin, so
    // its plain size is enough for the test.
    return QRectF(QPointF(0, 0), QSizeF(page->width(), page->height())).contains(scenePos) ? page : nullptr;
}

// Following a leader.

void Preview::collabratePreview(int page, int count)
{
    // Drops messages older than the last one followed: after count 5, a message with 4 is ignored,
    // while another 5 still passes.
    if (intCounterInvitee > count || page == intPageNumber)
        return;
    intCounterInvitee = count;
    setPageNumber(page);
}

// Life.

void Preview::closeCommentsPanel()
{
    // Does nothing when the services are gone, no hosting is registered or the hosting has no
    // shell.
    const CommentsHosting* hosting = Services::exists() ? Services::current().find<CommentsHosting>() : nullptr;
    if (CommentsShell* shell = hosting ? hosting->shell() : nullptr)
        shell->closeCommentsPanel();
}

// Silences the bars in both directions: their buttons stop emitting, and this widget stops
// listening. Nothing here connects them again, so it is for the end of the preview.
void Preview::removeEvents()
{
    previewTopMenu->removeEvents();
    footerPreview->removeEvents();
    disconnect(previewTopMenu, nullptr, this, nullptr);
    disconnect(footerPreview, nullptr, this, nullptr);
}

void Preview::removeAllItems()
{
    removeEvents();
    previewTopMenu->removeAllItems();
    handBack();
    footerPreview->removeAllItems();
}

void Preview::stageResized()
{
    layoutParts();
}

void Preview::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void Preview::layoutParts()
{
    const int bar = Constants::INT_MAINMENU_HEIGHT;
    previewTopMenu->setGeometry(0, 0, width(), bar);
    footerPreview->setGeometry(0, height() - bar, width(), bar);
    // With a height of 600, a bar of 50 and a pad of 2, the page area runs from 52 to 550. The
    // maximum with 0 guards a window too low for both bars.
    const int top = bar + Constants::INT_PAD_2;
    containerPage->setGeometry(0, top, width(), std::max(0, footerPreview->y() - top));
    // The old position may lie outside the clamp for the new size, so it is applied again. This
    // also drops the room left by resetPagePosition().
    if (uiCurrentPage)
        setPageBounds(pagePosition());
}
