#include "ui/workspace/NormalView.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "storage/AIRWebController.h"
#include "ui/workspace/CustomSearch.h"

#include "components/CustomDropDown.h"
#include "components/PopupEffect.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/UndoRedoManager.h"
#include "ui/ShellCommands.h"
#include "ui/workspace/ControlList.h"
#include "ui/workspace/DimensionsViewer.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/PageList.h"
#include "ui/workspace/WorkspaceCanvas.h"
#include "ui/workspace/WorkspaceMenus.h"
#include <QLineEdit>

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// Set by the constructor, so the view built last wins. As a QPointer it turns null by itself when
// that view is destroyed.
QPointer<NormalView> currentView;

/// Stands in for the canvas until the editor hands its own.
WorkspaceCanvas& noCanvas()
{
    // Built on the first call and then shared. The Idle value is sliced to its base here, so calls
    // on it run WorkspaceCanvas's own default bodies; a pure virtual method added to that class
    // would stop this from compiling.
    static WorkspaceCanvas none = [] {
        struct Idle final : WorkspaceCanvas { };
        return Idle{};
    }();
    return none;
}

// Asked afresh on each call and not stored, so a change of rights counts from the next request on.
// Panels already open change only when enforcePermissions runs.
bool editRight()
{
    return ShellCommands::instance().isEditPermission();
}

/// The white cover over everything below the menu bar while no document is shown.
class BlankCover final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgb(Constants::COLOR_CONTAINER_BG));
    }
};

/// The soft shadow that the properties panel casts up and to the left over the canvas. It lies under the panel,
/// takes no input and shows only while the panel does.
class PanelShadow final : public QWidget {
public:
    explicit PanelShadow(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Distance 4 at 225 degrees, 0xB7B7B7 at alpha 0.2, blur 4.
        shadow.offset = QPointF(AppSkin::units(-2.83), AppSkin::units(-2.83));
        shadow.blur = AppSkin::units(4);
        // An alpha of 0.2 on the 0 to 255 scale: 0.2 × 255 = 51.
        shadow.color = QColor(0xB7, 0xB7, 0xB7, 51);
    }

    /// Follows the panel: placed around it, just below it, shown with it.
    void follow(const QWidget* panel)
    {
        // Works in the parent's coordinates, so shadow and panel must be siblings, which
        // stackUnder requires as well. Visibility is copied at this moment and not tracked, so a
        // panel that is shown, hidden or moved needs another call; layoutParts makes it.
        panelRect = panel->geometry();
        setGeometry(shadow.area(panelRect));
        stackUnder(const_cast<QWidget*>(panel));
        setVisible(panel->isVisible());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Converts the panel's place from the parent's coordinates to this widget's own. With the
        // panel at x 700 and the shadow widget at x 690, the panel's edge is drawn at 10.
        shadow.paint(painter, panelRect.translated(-pos()), 1);
    }

private:
    PopupShadow shadow;
    QRect panelRect;
};

/// The column is narrow: the categories' button takes its label a little smaller, down to three quarters of
/// its size, until the longest category name fits whole.
void fitCategoryNames(CustomDropDown* dropDown, const QVariantList& categories)
{
    // INT_COMPONENTLIST_HEIGHT serves as the width of the right-hand column, here and wherever
    // this code uses it.
    const QRectF button(0, 0, Constants::INT_COMPONENTLIST_HEIGHT, Constants::INT_MAINMENU_HEIGHT);
    const int largest = int(std::floor(12 * AppSkin::scale()));
    AppSkin::Styles styles;
    // At scale 1 this tries 12, 11, 10 and 9. If no size fits, styles keeps the last one tried,
    // the smallest, and a long name still overruns its label. An empty list fits at once and keeps
    // the largest.
    for (int size = largest; size >= largest * 3 / 4; --size) {
        styles.fontSize = size;
        const QFontMetricsF metrics(AppSkin::font(size));
        const bool allFit = std::all_of(categories.begin(), categories.end(), [&](const QVariant& row) {
            const QString name = row.value<XmlNode>().attribute(u"name");
            const QRectF label = AppSkin::labelRect(u"DropDownToggleButton", button, {.text = name}, styles);
            return metrics.horizontalAdvance(name) <= label.width();
        });
        if (allFit)
            break;
    }
    dropDown->button()->setStyles(styles);
}

} // namespace

NormalView::NormalView(QWidget* parent)
    : QWidget(parent)
{
    currentView = this;
    setObjectName(QStringLiteral("uiNormalView"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor::fromRgb(0xE6E8EB));
    setPalette(look);

    uiMainMenu = new MainMenu(this);
    ddlCategories = new CustomDropDown(this);
    ddlCategories->setObjectName(QStringLiteral("ddlCategories"));
    ddlCategories->setAccessibleName(tr("Categories"));
    ddlCategories->setPrompt(tr("Categories"));
    ddlCategories->button()->setObjectName(QStringLiteral("btnCategories"));
    ddlCategories->button()->setAccessibleName(tr("Categories"));
    ddlCategories->setLabelField(QStringLiteral("@name"));
    QVariantList categories;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
        categories.append(QVariant::fromValue(category));
    ddlCategories->setDataProvider(categories);
    // Done before the signal is connected, so this first choice cannot reach categorySelected,
    // which needs uiControlList, created further down. The list therefore gets its first category
    // by a separate call.
    ddlCategories->setSelectedIndex(0);
    fitCategoryNames(ddlCategories, categories);
    connect(ddlCategories, &CustomDropDown::customDropDownSelected, this,
        [this] { categorySelected(ddlCategories->selectedIndex()); });

    uiControlList = new ControlList(this);
    uiControlList->setDataProvider(WFModel::instance().xmlComponents.firstElement());
    connect(uiControlList, &ControlList::controlPicked, this,
        [this](const XmlNode& control) { canvas()->setSelectedControl(control); });
    connect(uiControlList, &ControlList::selectionCleared, this, [this] { resetControlListIndex(); });

    uiPageList = new PageList(this);
    uiDimensionsViewer = new DimensionsViewer(this);

    // Starts just off the left edge. Unlike the other three sliding coordinates, layoutParts does
    // not recompute this one, and it needs no correction on a resize because both its end
    // positions are independent of the view's size.
    pageListX = -Constants::INT_PAGES_TAB_WIDTH;

    connect(uiMainMenu, &MainMenu::undoRequested, this, [] { UndoRedoManager::instance().undo(); });
    connect(uiMainMenu, &MainMenu::redoRequested, this, [] { UndoRedoManager::instance().redo(); });
    connect(&UndoRedoManager::instance(), &UndoRedoManager::stacksChanged, uiMainMenu, &MainMenu::enableUndoRedo);
    connect(uiMainMenu, &MainMenu::sketchModeRequested, this, [this](bool on) { canvas()->setSketchMode(on); });
    connect(uiMainMenu, &MainMenu::controlChosen, this, &NormalView::selectControlListItem);
    connect(uiMainMenu, &MainMenu::viewRowToggled, this, &NormalView::viewRowToggled);
    connect(uiMainMenu, &MainMenu::onlineRenameRequested, this, &NormalView::onlineRenameRequested);
    connect(uiMainMenu, &MainMenu::previewRequested, this, [this] {
        // The request goes out from inside the callback handed to the progress bar, so the page
        // number is read when that callback runs and not at the tap.
        ShellCommands::instance().showProgressBar(
            tr("Loading preview..."), [this] { Q_EMIT previewRequested(WFControlModel::instance().intCurrPageNum); });
    });
    connect(uiMainMenu, &MainMenu::fileCommand, this, [this](FileCommand command) {
        // Help is answered here; the other file commands pass on to the host.
        if (command == FileCommand::Help)
            ShellCommands::instance().createHelpView();
        else
            Q_EMIT fileCommand(command);
    });
    connect(uiMainMenu, &MainMenu::viewMenuOpened, this, &NormalView::presetViewMenu);
    // Comes last because it raises the cover over the parts created above and runs the first
    // layout. A new view thus starts in the state without a document.
    showModalBG();
}

NormalView::~NormalView() = default;

NormalView* NormalView::instance()
{
    return currentView;
}

WorkspaceCanvas* NormalView::canvas() const
{
    return uiCanvas ? uiCanvas : &noCanvas();
}

void NormalView::setCanvas(QWidget* view, WorkspaceCanvas* canvas)
{
    uiCanvasView = view;
    uiCanvas = canvas;
    uiPageList->setCanvas(canvas);
    if (view) {
        view->setParent(this);
        view->lower();
        // setParent hides a widget, so it has to be shown again explicitly.
        view->show();
    }
    layoutParts();
}

void NormalView::setGesturesHelp(QWidget* panel)
{
    uiGesturesHelp = panel;
    if (panel) {
        panel->setParent(this);
        // Stacking works only among siblings, so the new parent must be set first. The panel then
        // stays hidden until showGesturesHelpList opens it.
        panel->stackUnder(uiPageList);
        panel->hide();
    }
    layoutParts();
}

void NormalView::setPropToolBar(QWidget* toolbar)
{
    uiPropToolBar = toolbar;
    if (toolbar) {
        toolbar->setParent(this);
        toolbar->raise();
        // Raised after the toolbar so that the size label stays on top of it; setPropertiesPanel
        // keeps the same order.
        uiDimensionsViewer->raise();
        toolbar->setVisible(editRight());
    }
    layoutParts();
}

void NormalView::setPropertiesPanel(QWidget* panel)
{
    uiProperties = panel;
    if (panel) {
        panel->setParent(this);
        panel->raise();
        uiDimensionsViewer->raise();
        panel->hide();
        if (!uiPropertiesShadow)
            uiPropertiesShadow = new PanelShadow(this);
    }
    layoutParts();
}

void NormalView::setStorage(AIRWebController* storage)
{
    uiMainMenu->setStorage(storage);
}

// Side panels.

bool NormalView::isControlListVisible() const
{
    // This is the state being headed for, not the one on screen: it flips when a slide starts, so
    // it is already true while the library is still moving in.
    return uiControlList->open;
}

bool NormalView::isPropertiesVisible() const
{
    return uiProperties && uiProperties->isVisible();
}

bool NormalView::isSliding() const
{
    return effControlList || effGesutureList || effPageList || effPropToolbar;
}

// Both references are captured by the animation's handlers and used long after this call returns,
// so they must refer to members of the view, never to locals. The caller must also have emptied
// the slot, since assigning to it deletes an animation still held there.
void NormalView::slide(
    std::unique_ptr<QVariantAnimation>& running, qreal& position, qreal to, std::function<void()> done)
{
    // A child of the view, so that whoever waits for the window to come to rest also sees the slide.
    running = std::make_unique<QVariantAnimation>(this);
    running->setDuration(SLIDE_MS);
    running->setStartValue(position);
    running->setEndValue(to);
    running->setEasingCurve(QEasingCurve::OutCubic);
    QVariantAnimation* animation = running.get();
    connect(animation, &QVariantAnimation::valueChanged, this, [this, &position](const QVariant& value) {
        position = value.toReal();
        layoutParts();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, &running, &position, to, done = std::move(done)] {
        // The order matters. The exact end is stored first, then the slot is emptied so that
        // isSliding and layoutParts see the part at rest, then done settles visibility, and the
        // last layout uses the result. If the view was resized during the slide, that layout
        // replaces the outdated end of the right-hand and bottom parts.
        position = to;
        // The animation is still emitting this signal and owns the running handler, so it may only
        // be deleted later, from the event loop.
        running.release()->deleteLater();
        if (done)
            done();
        layoutParts();
    });
    animation->start();
}

// Without the edit right a request to show becomes one to hide. A request that arrives during a
// slide is dropped unless atOnce is set, which cancels the slide first.
void NormalView::showControlList(bool show, bool atOnce)
{
    show = show && editRight();
    if (atOnce && effControlList) {
        // Stopping before the end does not emit finished, so the slot has to be emptied by hand.
        // The coordinate jumps to where the cancelled slide was heading, which the open flag
        // already tells.
        effControlList->stop();
        effControlList.release()->deleteLater();
        controlListX = uiControlList->open ? width() - Constants::INT_COMPONENTLIST_HEIGHT : width();
    }
    if (show == uiControlList->open || effControlList)
        return;
    uiControlList->open = show;
    const qreal to = show ? width() - Constants::INT_COMPONENTLIST_HEIGHT : width();
    if (atOnce) {
        controlListX = to;
        uiControlList->setVisible(show);
        ddlCategories->setVisible(show && WFControlModel::instance().isDocOpen);
        layoutParts();
        return;
    }
    uiControlList->show();
    ddlCategories->setVisible(WFControlModel::instance().isDocOpen && editRight());
    // The library stays visible until it has left the view; hiding it at the start would make it
    // vanish instead of sliding out.
    slide(effControlList, controlListX, to, [this] {
        uiControlList->setVisible(uiControlList->open);
        ddlCategories->setVisible(uiControlList->open && WFControlModel::instance().isDocOpen && editRight());
    });
}

void NormalView::showGesturesHelpList(bool show, bool atOnce)
{
    show = show && editRight();
    // Here atOnce does not cancel a slide under way: the call is dropped. Without a panel the flag
    // stays as it was, so the canvas gives up no room for it.
    if (!uiGesturesHelp || show == gesturesOpen || effGesutureList)
        return;
    gesturesOpen = show;
    const qreal to = show ? width() - Constants::INT_COMPONENTLIST_HEIGHT : width();
    if (atOnce) {
        gesturesX = to;
        uiGesturesHelp->setVisible(show);
        layoutParts();
        return;
    }
    uiGesturesHelp->show();
    slide(effGesutureList, gesturesX, to, [this] {
        if (uiGesturesHelp)
            uiGesturesHelp->setVisible(gesturesOpen);
    });
}

void NormalView::showPageList(bool show)
{
    show = show && editRight();
    if (show == isPageListVisible() || effPageList)
        return;
    uiMainMenu->updatePageListSelection(show);
    // The page list is activated or deactivated only after it has come to rest. Requests made
    // meanwhile are dropped.
    slide(effPageList, pageListX, show ? 0 : -Constants::INT_PAGES_TAB_WIDTH, [this] {
        if (isPageListVisible())
            uiPageList->activate();
        else
            uiPageList->deActivate();
    });
}

void NormalView::showPropToolbar(bool show)
{
    show = show && editRight();
    if (show == toolbarOpen)
        return;
    toolbarOpen = show;
    if (effPropToolbar) {
        effPropToolbar->stop();
        effPropToolbar.release()->deleteLater();
        // A reversal is accepted in mid-slide. The toolbar jumps to the end of the cancelled slide
        // and starts back from there: in a view 800 high with a toolbar of 60, reopening during a
        // close starts at 800 and runs to 740.
        toolbarY = show ? height() : height() - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT;
    }
    slide(effPropToolbar, toolbarY, show ? height() - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT : height(), {});
}

// Selection and properties.

void NormalView::updatePropToolBar(bool hasTargets, bool screenTarget)
{
    if (isPropertiesVisible())
        Q_EMIT propertiesTargetsChanged();
    // With nothing selected this sends false, true; with controls selected true, true; with the
    // screen itself selected false, false.
    Q_EMIT editOptionsChanged(hasTargets && !screenTarget, !(hasTargets && screenTarget));
}

void NormalView::showProperties(bool show, bool hasTargets)
{
    const bool shown = show && hasTargets && editRight();
    if (uiProperties)
        uiProperties->setVisible(shown);
    // Sends both the outcome and the wish: asking to show without targets gives false, true, so a
    // listener can tell that from a plain close.
    Q_EMIT propertiesShown(shown, show);
    layoutParts();
}

void NormalView::updateTransformProperties()
{
    if (isPropertiesVisible())
        Q_EMIT transformPropertiesChanged();
}

void NormalView::updateRevisions()
{
    Q_EMIT revisionsChanged();
}

void NormalView::updateDimensionsViewer(const QString& text)
{
    uiDimensionsViewer->setTextDimensions(text);
    uiDimensionsViewer->setVisible(!text.isEmpty());
}

// Component library.

void NormalView::updateControls(const XmlNode& category)
{
    uiControlList->setDataProvider(category);
}

// Clears the choice on both sides, in the list and on the canvas, so that the canvas does not keep
// a component the list no longer marks.
void NormalView::resetControlListIndex(bool resetScroll)
{
    uiControlList->resetIndex(resetScroll);
    canvas()->setSelectedControl({});
}

void NormalView::categorySelected(int index)
{
    // Choosing the current category again does nothing, so the list is not refilled. To force a
    // refill after the data changed, set the provider directly, as updateMasterComponents does.
    if (index == intCategoryIndex || index < 0)
        return;
    const QList<XmlNode> all = WFModel::instance().xmlComponents.elements();
    if (index >= all.size())
        return;
    intCategoryIndex = index;
    uiControlList->setDataProvider(all.at(index));
}

void NormalView::selectControlListItem(const QString& name)
{
    // The first category has to be in the list before the name is selected, because the selection
    // is made in whatever the list then holds.
    ddlCategories->setSelectedIndex(0);
    categorySelected(0);
    uiControlList->setStrSelectedControl(name);
}

void NormalView::updateMasterComponents()
{
    // Acts only while the Master category is on display; the list is then handed the node that the
    // model holds now.
    if (uiControlList->dataProvider().attribute(u"name") != u"Master")
        return;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
        if (category.attribute(u"name") == u"Master")
            uiControlList->setDataProvider(category);
}

// View menu.

void NormalView::presetViewMenu()
{
    MainMenuViewHide* menu = uiMainMenu->viewMenu();
    if (!menu)
        return;
    const WFControlModel& doc = WFControlModel::instance();
    const std::pair<MainMenuViewHide::Row, bool> states[] = {
        {MainMenuViewHide::Row::Grid, doc.isGridVisible},
        {MainMenuViewHide::Row::Markups, doc.isMarkupVisible},
        {MainMenuViewHide::Row::Screens, isPageListVisible()},
        {MainMenuViewHide::Row::Components, isControlListVisible()},
        {MainMenuViewHide::Row::Properties, isPropertiesVisible()},
        {MainMenuViewHide::Row::PropertiesToolbar, isPropToolbarVisible()},
        {MainMenuViewHide::Row::Help, WFModel::instance().showGesturesHelp},
    };
    for (const auto& [row, on] : states) {
        // Without the blocker, presetting a row could be taken for a tap and come back through
        // viewRowToggled, where the Markups row would flip the document's flag.
        const QSignalBlocker blocker(menu->row(row));
        menu->row(row)->setChecked(on);
    }
}

void NormalView::viewRowToggled(int row, bool on)
{
    WFControlModel& doc = WFControlModel::instance();
    switch (MainMenuViewHide::Row(row)) {
    case MainMenuViewHide::Row::Grid:
        doc.isGridVisible = on;
        canvas()->showGrid(on);
        break;
    case MainMenuViewHide::Row::Markups:
        // Flips the stored flag and ignores the row's new state, as the Screens row does, so a row
        // that shows the wrong state would still toggle the real one.
        doc.isMarkupVisible = !doc.isMarkupVisible;
        canvas()->toggleMarkupComponents();
        break;
    case MainMenuViewHide::Row::Screens:
        showPageList(!isPageListVisible());
        break;
    case MainMenuViewHide::Row::Components: {
        // Leaving sketch mode brings the library and the toolbar back; help goes off on purpose.
        const bool wasVisible = isControlListVisible();
        WFModel::instance().showGesturesHelp = false;
        canvas()->setSketchMode(false);
        uiMainMenu->resetSketchMode(false);
        showGesturesHelpList(false);
        showPropToolbar(true);
        if (!wasVisible)
            showControlList(true);
        canvas()->showHelpBubble(false);
        // Has an effect only if the library was visible at the start, and then closes it. If it
        // was hidden, the call above has already set it open and this one returns early. The row
        // therefore works as a toggle.
        showControlList(!wasVisible);
        break;
    }
    case MainMenuViewHide::Row::Properties:
        canvas()->showProperties(on);
        break;
    case MainMenuViewHide::Row::PropertiesToolbar:
        showPropToolbar(on);
        break;
    case MainMenuViewHide::Row::Help:
        WFModel::instance().showGesturesHelp = on;
        canvas()->showHelpBubble(canvas()->sketchMode());
        break;
    }
}

// Document and permissions.

void NormalView::enforcePermissions()
{
    uiMainMenu->enforcePermissions();
    uiPageList->enforcePermissions();
    const bool edit = editRight();
    // Needed although showControlList also sets this: when the library is already in the wanted
    // state, that call returns early and leaves the button untouched.
    ddlCategories->setVisible(WFControlModel::instance().isDocOpen && edit && uiControlList->open);
    if (uiPropToolBar)
        uiPropToolBar->setVisible(edit);
    showControlList(edit, true);
    // Needed even when the library did not change, because hiding the toolbar lets the canvas
    // reach down to the bottom edge.
    layoutParts();
}

void NormalView::updateOnlineStatus()
{
    uiMainMenu->updateOnlineStatus();
}

void NormalView::setDocName(const QString& name)
{
    uiMainMenu->setDocName(name);
}

QString NormalView::getDocName() const
{
    return uiMainMenu->getDocName();
}

void NormalView::showModalBG()
{
    if (!uiModalBG) {
        uiModalBG = new BlankCover(this);
        uiModalBG->setObjectName(QStringLiteral("uiModalBG"));
    }
    uiModalBG->raise();
    // Must follow the raising of the cover, so that the menu bar stays above it and usable.
    uiMainMenu->raise();
    uiModalBG->show();
    uiMainMenu->showDocMenu(false);
    layoutParts();
}

void NormalView::removeModalBG()
{
    // Deleted at once; deleting null is harmless, so a repeated call does no damage. The next
    // showModalBG builds a new cover.
    delete uiModalBG;
    uiModalBG = nullptr;
    uiMainMenu->showDocMenu(true);
}

void NormalView::activate()
{
    canvas()->setActive(true);
    uiPageList->activate();
}

void NormalView::deActivate()
{
    canvas()->setActive(false);
    uiPageList->deActivate();
    // Closes the properties and drops the chosen component, neither of which activate restores.
    showProperties(false);
    resetControlListIndex();
}

void NormalView::stageResized()
{
    ddlCategories->setOpen(false);
    layoutParts();
}

void NormalView::clear()
{
    ddlCategories->setSelectedIndex(0);
    categorySelected(0);
    updateDimensionsViewer({});
    uiMainMenu->clear();
    resetControlListIndex();
    showProperties(false);
    showPageList(false);
}

void NormalView::removeAllItems()
{
    uiPageList->clear();
}

// Layout.

void NormalView::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void NormalView::layoutParts()
{
    const qreal s = AppSkin::scale();
    const int W = width();
    const int H = height();
    const int column = Constants::INT_COMPONENTLIST_HEIGHT;
    const int pages = Constants::INT_PAGES_TAB_WIDTH;
    const int pad2 = int(2 * s);
    // A part at rest takes its place from its flag and the current size, which keeps it at the
    // edge after a resize. During a slide the animation owns the coordinate and must not be
    // overwritten here.
    if (!effControlList)
        controlListX = uiControlList->open ? W - column : W;
    if (!effGesutureList)
        gesturesX = gesturesOpen ? W - column : W;
    if (!effPropToolbar)
        toolbarY = toolbarOpen ? H - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT : H;

    uiMainMenu->setGeometry(0, 0, W, Constants::INT_MAINMENU_HEIGHT);
    const int top = uiMainMenu->height() + pad2;
    ddlCategories->setGeometry(int(controlListX), top, column, Constants::INT_MAINMENU_HEIGHT);
    const int libraryTop = top + Constants::INT_MAINMENU_HEIGHT - int(1 * s);
    uiControlList->setGeometry(
        int(controlListX), libraryTop, column, std::max(0, int(toolbarY) - libraryTop - int(3 * s)));
    if (uiGesturesHelp)
        uiGesturesHelp->setGeometry(int(gesturesX), top, column, std::max(0, H - top - pad2));

    uiPageList->setGeometry(int(pageListX), top, pages, H - top);
    // The canvas makes room for the page list only once it is fully in and at rest. During a slide
    // the list passes over the canvas, which is thus resized once and not on each frame.
    const bool listStands = !effPageList && pageListX >= 0;
    const int canvasX = listStands ? int(pageListX) + pages + int(3 * s) : pad2;
    const int rightEdge = gesturesOpen ? int(gesturesX) : int(controlListX);
    // Without the edit right there is no toolbar, and the screen takes its place rather than leave a blank band.
    const int canvasBottom = uiPropToolBar && uiPropToolBar->isHidden() ? H : int(toolbarY);
    // At scale 1, with the page list closed, a view 1200 wide and a column of 200, the right edge
    // is 1000 and the canvas runs from x 2 with a width of 1000 - 2 - 2 = 996. The lower bound of
    // 0 keeps a very small view from giving a negative size.
    const QRect canvasRect(
        canvasX, top, std::max(0, rightEdge - canvasX - pad2), std::max(0, canvasBottom - top - pad2));
    if (uiCanvasView)
        uiCanvasView->setGeometry(canvasRect);
    if (uiProperties) {
        // QRect::right() is the last pixel inside, hence the + 1. A canvas ending at 998 puts the
        // panel at 998 - 280 - 1 = 717 at scale 1, one pixel short of the canvas edge.
        uiProperties->setGeometry(
            canvasRect.right() + 1 - int(280 * s) - int(1 * s), top, int(280 * s), canvasRect.height());
        if (uiPropertiesShadow)
            static_cast<PanelShadow*>(uiPropertiesShadow)->follow(uiProperties);
    }
    uiDimensionsViewer->setGeometry(canvasRect.x() + (canvasRect.width() - Constants::INT_DIMENSIONSVIEWER_WIDTH) / 2,
        top, Constants::INT_DIMENSIONSVIEWER_WIDTH, Constants::INT_DIMENSIONSVIEWER_HEIGHT);
    if (uiPropToolBar) {
        // Follows the page list on every frame, unlike the canvas. With the list closed, pageListX
        // cancels pages and x is just the margin.
        const int x = int(pageListX) + pages + pad2;
        uiPropToolBar->setGeometry(x, int(toolbarY), W - x - pad2, Constants::INT_PROPERTIES_TOOLBAR_HEIGHT);
    }
    if (uiModalBG)
        uiModalBG->setGeometry(0, Constants::INT_MAINMENU_HEIGHT + int(1 * s), W, H);
}
