#include "../storage/StorageFixture.h"

#include "base/Constants.h"
#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/AppStage.h"
#include "components/OverlayLayer.h"
#include "components/UserAlerts.h"
#include "components/UserAlertsController.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/UndoRedoManager.h"
#include "ui/ShellCommands.h"
#include "ui/workspace/ControlList.h"
#include "ui/workspace/CustomSearch.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"
#include "ui/workspace/PageList.h"
#include "ui/workspace/WorkspaceCanvas.h"
#include "ui/workspace/WorkspaceMenus.h"

#include <QAbstractAnimation>
#include <QAbstractScrollArea>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A screen controller whose edit right a test sets.
/// It also gives the application a window with its overlay layer, where notifications come up.
class WorkspaceShell final : public ShellCommands {
public:
    WorkspaceShell()
    {
        install(this);
        window.resize(1280, 800);
        AppStage::instance().setLayer(&layer);
    }
    ~WorkspaceShell() override { install(nullptr); }
    void setPopup(PopupDialog*, double, double, std::optional<QPoint>, bool) override { }
    void closePopup() override { }
    bool isPopupOpen() const override { return false; }
    void resizePopup() override { }
    void showProgressBar(const QString&, std::function<void()> task) override
    {
        if (task)
            task();
    }
    void hideProgressBar() override { }
    bool isEditPermission() const override { return edit; }
    bool isDocNameValid() const override { return true; }
    QRect rectStage() const override { return {0, 0, 1280, 800}; }
    void operationComplete(bool) override { }
    void enforcePermissions() override { }
    void updateDocName() override { }
    void showUserAlert(const QString&, const QString&) override { }
    bool checkValidateResponse(const QString&, const QString&) override { return false; }
    void showShare(const QString&, const QString&) override { }
    void logoutUser() override { }
    void createHelpView() override { }

    bool edit = true;
    QWidget window;
    OverlayLayer layer{&window};
};

/// Remembers what the workspace asked of the canvas.
struct RecordingCanvas final : WorkspaceCanvas {
    void setSelectedControl(const XmlNode& control) override { picked = control; }
    XmlNode selectedControl() const override { return picked; }
    void deletePage(int index) override { calls << QStringLiteral("delete %1").arg(index); }
    void createPage(const XmlNode& page) override { created << page; }
    void changeViewPage(int index, bool) override { calls << QStringLiteral("show %1").arg(index); }
    void reorderPage(int from, int to) override { calls << QStringLiteral("reorder %1 %2").arg(from).arg(to); }
    void renamePage(int index, const QString& name) override
    {
        calls << QStringLiteral("rename %1 %2").arg(index).arg(name);
    }

    XmlNode picked;
    QStringList calls;
    QList<XmlNode> created;
};

QStringList names(const QList<XmlNode>& rows)
{
    QStringList result;
    for (const XmlNode& row : rows)
        result << row.attribute(u"name");
    return result;
}

XmlNode category(const QString& name)
{
    for (const XmlNode& each : WFModel::instance().xmlComponents.elements())
        if (each.attribute(u"name") == name)
            return each;
    return {};
}

void openDocument(const char* pages, const char* masters = "")
{
    const QString content
        = QStringLiteral("<wfcontent><pages>%1</pages><masterComponents>%2</masterComponents></wfcontent>")
              .arg(QLatin1String(pages), QLatin1String(masters));
    WFControlModel::instance().setDocument(parseXml(content.toUtf8()).root, {}, {});
}

QString tipTitle()
{
    UserAlerts* toast = UserAlertsController::instance().toast();
    return toast ? toast->title() : QString();
}

} // namespace

TEST(ComponentLibrary, AllSortsEveryRowIgnoringCaseAndMasterKeepsTheDocumentsOrder)
{
    Services services;
    WorkspaceShell shell;
    ControlList list;
    list.setDataProvider(category(QStringLiteral("All")));
    QStringList expected;
    for (const XmlNode& each : WFModel::instance().xmlComponents.elements())
        expected << names(each.elements());
    std::stable_sort(expected.begin(), expected.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ASSERT_GT(expected.size(), 10);
    EXPECT_EQ(names(list.rows()), expected);

    openDocument("<page id='p1' name='Home'/>",
        "<control name='Master Component' isMasterComponent='true' id='m2'><notes name='Zed%20bar'/></control>"
        "<control name='Master Component' isMasterComponent='true' id='m3' action='delete'><notes "
        "name='Gone'/></control>"
        "<control name='Master Component' isMasterComponent='true' id='m1'><notes name='Alpha'/></control>");
    list.setDataProvider(category(QStringLiteral("Master")));
    ASSERT_EQ(list.rows().size(), 2);
    EXPECT_EQ(ControlList::rowLabel(list.rows()[0]), u"Zed bar");
    EXPECT_EQ(ControlList::rowLabel(list.rows()[1]), u"Alpha");
}

TEST(ComponentLibrary, CategoriesSwitchOnlyOnAnotherRowAndSearchPicksTheKindInAll)
{
    Services services;
    WorkspaceShell shell;
    NormalView view;
    RecordingCanvas canvas;
    view.setCanvas(nullptr, &canvas);
    const int controls
        = int(WFModel::instance().xmlComponents.elements().indexOf(category(QStringLiteral("Controls"))));
    view.categorySelected(controls);
    EXPECT_EQ(view.controlList()->dataProvider().attribute(u"name"), u"Controls");
    EXPECT_EQ(names(view.controlList()->rows()).size(), category(QStringLiteral("Controls")).elements().size());

    view.selectControlListItem(QStringLiteral("Date Chooser"));
    EXPECT_EQ(view.categoryIndex(), 0);
    ASSERT_TRUE(canvas.picked);
    EXPECT_EQ(canvas.picked.attribute(u"name"), u"Date Chooser");
    EXPECT_FALSE(canvas.picked == view.controlList()->rows().at(view.controlList()->selectedIndex()));

    // An unknown name selects nothing and keeps the pick; the reset disarms the canvas.
    view.selectControlListItem(QStringLiteral("date chooser"));
    EXPECT_EQ(view.controlList()->selectedIndex(), -1);
    EXPECT_TRUE(canvas.picked);
    view.resetControlListIndex();
    EXPECT_FALSE(canvas.picked);
}

TEST(ComponentSearch, FiltersOnEveryChangeNearestMatchFirst)
{
    Services services;
    QList<XmlNode> source;
    for (const char* name : {"Search Box", "Combo Box", "Box", "Button", "Date Chooser", "Text Box"}) {
        XmlNode row = XmlNode::element(QStringLiteral("control"));
        row.setAttribute(QStringLiteral("name"), QLatin1String(name));
        source << row;
    }
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"Box", "Button", "Combo Box", "Date Chooser", "Search Box", "Text Box"}},
        {"box", {"Box", "Text Box", "Combo Box", "Search Box"}},
        {"datechooser", {"Date Chooser"}},
        {"obox", {"Combo Box"}},
        {"zzz", {}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(names(CustomSearch::matching(source, QLatin1String(typed))), expected) << typed;

    CustomSearch box;
    const int all = int(box.shownRows().size());
    EXPECT_FALSE(box.isNoResultsShown());
    QTest::keyClicks(box.field(), QStringLiteral("zz9!q"));
    EXPECT_EQ(box.field()->text(), u"zzq");
    EXPECT_TRUE(box.shownRows().isEmpty());
    EXPECT_TRUE(box.isNoResultsShown());
    // Clearing after the field took the focus again lists every kind again.
    box.field()->clearFocus();
    box.field()->setFocus();
    box.field()->clear();
    EXPECT_EQ(box.shownRows().size(), all);
    EXPECT_FALSE(box.isNoResultsShown());
}

TEST(ScreensList, FollowsTheDocumentAndActsOnTheScreenItStartedWith)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'/><page id='b' name='Cart'/><page id='c' name='Pay'/>");
    PageList list;
    RecordingCanvas canvas;
    list.setCanvas(&canvas);
    list.updateDataProvider();
    ASSERT_EQ(list.dataProvider().size(), 3);
    EXPECT_EQ(list.dataProvider()[1].label, u"Cart");
    list.setSelectedIndex(1);
    EXPECT_TRUE(list.btnDeletePage->isEnabled());

    // A collaborator removes the first screen while the rename is open: it lands on the moved screen.
    list.renamePage(1);
    ASSERT_TRUE(list.renameField());
    WFControlModel::instance().xmlPages.removeChild(WFControlModel::instance().xmlPages.firstElement());
    list.renameField()->setText(QStringLiteral("Basket"));
    list.finishRename();
    EXPECT_EQ(canvas.calls, QStringList{"rename 0 Basket"});

    // A screen that is gone, an unchanged name and an empty one do nothing.
    const std::pair<const char*, const char*> renames[] = {{"c", "Checkout"}, {"b", "Cart"}, {"b", ""}};
    for (const auto& [id, text] : renames) {
        list.updateDataProvider();
        const int index = PageList::indexOfPage(QLatin1String(id));
        list.renamePage(index < 0 ? 1 : index);
        if (QLatin1String(id) == u"c")
            WFControlModel::instance().xmlPages.removeChild(WFControlModel::instance().xmlPages.elements().last());
        if (list.renameField())
            list.renameField()->setText(QLatin1String(text));
        list.finishRename();
    }
    EXPECT_EQ(canvas.calls.size(), 1);
    EXPECT_EQ(tipTitle(), u"Missing screen name");

    list.updateDataProvider();
    EXPECT_EQ(list.dataProvider().size(), 1);
    EXPECT_FALSE(list.btnDeletePage->isEnabled());
    EXPECT_TRUE(list.btnRenamePage->isEnabled());
}

TEST(ScreensList, ATapOnAnotherRowOrOnTheToolbarKeepsTheNameBeingTyped)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'/><page id='b' name='Cart'/><page id='c' name='Pay'/>");
    PageList list;
    RecordingCanvas canvas;
    list.setCanvas(&canvas);
    list.resize(Constants::INT_PAGES_TAB_WIDTH, 400);
    list.show();
    list.activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QWidget* rows = list.findChild<QWidget*>(QStringLiteral("lstScreens"));
    ASSERT_NE(rows, nullptr);
    QWidget* viewport = static_cast<QAbstractScrollArea*>(rows)->viewport();
    const auto renames = [&] { return canvas.calls.filter(QStringLiteral("rename")); };

    // Rows and toolbar buttons take no focus: the press alone must end the rename, keeping what was typed.
    list.setSelectedIndex(2);
    list.btnRenamePage->click();
    ASSERT_TRUE(list.renameField());
    QTest::keyClicks(list.renameField(), u"Checkout"_qs);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, Constants::INT_CUSTOMLIST_ROW_HEIGHT / 2));
    EXPECT_EQ(renames(), QStringList{"rename 2 Checkout"});
    EXPECT_FALSE(list.renameField());
    EXPECT_EQ(list.selectedIndex(), 0);

    list.btnRenamePage->click();
    QTest::keyClicks(list.renameField(), u"Start"_qs);
    QTest::mouseClick(list.btnRenamePage, Qt::LeftButton);
    EXPECT_EQ(renames(), (QStringList{"rename 2 Checkout", "rename 0 Start"}));
    ASSERT_TRUE(list.renameField()) << "the tap on Rename opens the field again";
    QTest::keyClicks(list.renameField(), u"Welcome"_qs);
    QTest::mouseClick(list.btnDuplicatePage, Qt::LeftButton);
    EXPECT_EQ(renames(), (QStringList{"rename 2 Checkout", "rename 0 Start", "rename 0 Welcome"}));

    // A rename that starts while another is open keeps the first one's text.
    list.renamePage(1);
    list.renameField()->setText(QStringLiteral("Basket"));
    list.renamePage(2);
    EXPECT_EQ(renames().last(), u"rename 1 Basket");
    EXPECT_EQ(list.renameField()->text(), u"Checkout");
}

TEST(ScreensList, ShowsTheOpenDocumentsScreensWhenItComesIntoView)
{
    Services services;
    WorkspaceShell shell;
    // The workspace is made at start-up, before any document; only opening one activates it.
    NormalView view;
    QWidget canvasView;
    RecordingCanvas canvas;
    view.setCanvas(&canvasView, &canvas);
    view.resize(1280, 800);
    openDocument("<page id='a' name='Home'/><page id='b' name='Cart'/>");
    view.activate();
    ASSERT_EQ(view.pageList()->dataProvider().size(), 2);
    EXPECT_EQ(view.pageList()->dataProvider()[1].label, u"Cart");

    // Another document, opened while the list was out of view, is there when the list slides in.
    view.deActivate();
    openDocument("<page id='c' name='Pay'/>");
    WFControlModel::instance().intCurrPageNum = 0;
    view.showPageList(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isSliding(); }, 2000));
    ASSERT_EQ(view.pageList()->dataProvider().size(), 1);
    EXPECT_EQ(view.pageList()->dataProvider()[0].label, u"Pay");
    EXPECT_EQ(view.pageList()->selectedIndex(), 0);
}

TEST(ScreensList, AddsWithTheFirstSharedBackgroundAndReordersByTheHandle)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'><style backgroundColor='0x111111'/></page>"
                 "<page id='b' name='Cart'><style applyBGToAll='true' bgFillStyle='Solid' backgroundColor='0x222222' "
                 "backgroundAlpha='0.5' imagePath='x.png' gridSize='9'/></page>"
                 "<page id='c' name='Pay'><style applyBGToAll='true' backgroundColor='0x333333'/></page>");
    PageList list;
    RecordingCanvas canvas;
    list.setCanvas(&canvas);
    list.resize(120, 400);
    list.show();
    list.updateDataProvider();
    list.activate();
    list.btnAddPage->click();
    ASSERT_EQ(canvas.created.size(), 1);
    const XmlNode page = canvas.created.first();
    EXPECT_FALSE(page.attribute(u"id").isEmpty());
    const XmlNode style = page.firstElement(u"style");
    EXPECT_EQ(style.attribute(u"backgroundColor"), u"0x222222");
    EXPECT_EQ(style.attribute(u"backgroundAlpha"), u"0.5");
    EXPECT_EQ(style.attribute(u"imagePath"), u"x.png");
    EXPECT_FALSE(style.hasAttribute(u"gridSize"));

    // Dragging the first row's handle onto the third reorders; dropping where it started does nothing.
    QWidget* rows = list.findChild<QWidget*>(QStringLiteral("lstScreens"));
    ASSERT_NE(rows, nullptr);
    QWidget* viewport = static_cast<QAbstractScrollArea*>(rows)->viewport();
    const int handleX = viewport->width() - 5;
    const int rowHeight = Constants::INT_CUSTOMLIST_ROW_HEIGHT;
    const std::pair<int, int> drags[] = {{0, 2}, {1, 1}};
    for (const auto& [from, to] : drags) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(handleX, from * rowHeight + 5));
        QTest::mouseMove(viewport, QPoint(handleX, to * rowHeight + 5));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(handleX, to * rowHeight + 5));
    }
    EXPECT_EQ(canvas.calls.filter(QStringLiteral("reorder")), QStringList{"reorder 0 2"});

    // While a row is dragged it keeps its highlight, and a line along the edge of the row that it would land on
    // shows where it goes; the line goes when the row is dropped.
    const QRgb blue = Constants::COLOR_APP_SELECTION_BLUE;
    const auto lineUnderThirdRow = [&] { return viewport->grab().toImage().pixel(1, 3 * rowHeight - 1) & 0xFFFFFF; };
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(handleX, 5));
    QTest::mouseMove(viewport, QPoint(handleX, 2 * rowHeight + 5));
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(viewport->grab().toImage().pixel(1, 5) & 0xFFFFFF, blue) << "the dragged row stays lit";
    EXPECT_NE(viewport->grab().toImage().pixel(1, 2 * rowHeight + 5) & 0xFFFFFF, blue);
    EXPECT_EQ(lineUnderThirdRow(), blue);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(handleX, 5));
    EXPECT_NE(lineUnderThirdRow(), blue);
    EXPECT_EQ(canvas.calls.filter(QStringLiteral("reorder")).size(), 1);

    // Without the edit right there is no add button and no handle.
    shell.edit = false;
    list.enforcePermissions();
    EXPECT_TRUE(list.btnAddPage->isHidden());
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(handleX, 5));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(handleX, 2 * rowHeight + 5));
    EXPECT_EQ(canvas.calls.filter(QStringLiteral("reorder")).size(), 1);
}

TEST(MainMenuBar, UndoRedoFollowTheStacksAndEditButtonsTheEditRight)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'/>");
    NormalView view;
    view.resize(1280, 800);
    MainMenu& menu = *view.mainMenu();
    EXPECT_FALSE(menu.btnUndo->isEnabled());
    Q_EMIT UndoRedoManager::instance().stacksChanged(true, false);
    EXPECT_TRUE(menu.btnUndo->isEnabled());
    EXPECT_FALSE(menu.btnRedo->isEnabled());
    Q_EMIT UndoRedoManager::instance().stacksChanged(true, true);
    EXPECT_TRUE(menu.btnRedo->isEnabled());

    for (const bool edit : {false, true}) {
        shell.edit = edit;
        view.enforcePermissions();
        for (AppSkinButton* button : {menu.btnUndo, menu.btnRedo, menu.btnSketchMode, menu.btnSearch, menu.btnView})
            EXPECT_EQ(!button->isHidden(), edit) << button->objectName().toStdString();
        EXPECT_EQ(view.isControlListVisible(), edit);
        view.showPageList(true);
        EXPECT_EQ(view.isSliding(), edit);
    }

    // Sketch mode disables the search.
    menu.resetSketchMode(true);
    EXPECT_FALSE(menu.btnSearch->isEnabled());
    menu.resetSketchMode(false);
    EXPECT_TRUE(menu.btnSearch->isEnabled());
}

TEST(WorkspaceSlides, WithoutTheEditRightTheScreenTakesTheToolbarsPlace)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'/>");
    NormalView view;
    QWidget canvasView;
    QWidget toolbar;
    view.setCanvas(&canvasView, nullptr);
    view.setPropToolBar(&toolbar);
    view.resize(1280, 800);
    view.show();
    for (const bool edit : {false, true, false}) {
        shell.edit = edit;
        view.enforcePermissions();
        const int reach = canvasView.geometry().bottom() + 1;
        if (edit)
            EXPECT_LE(reach, 800 - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT) << "the toolbar lies under the screen";
        else
            EXPECT_GT(reach, 800 - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT) << "a blank band where the toolbar was";
    }
}

TEST(WorkspaceSlides, RefuseASecondSlideButNotTheToolbarsAndMoveTheCanvasWhenTheListStands)
{
    Services services;
    WorkspaceShell shell;
    openDocument("<page id='a' name='Home'/>");
    NormalView view;
    QWidget canvasView;
    view.setCanvas(&canvasView, nullptr);
    view.resize(1280, 800);
    view.show();
    view.enforcePermissions();
    const int left = canvasView.x();
    const int width = canvasView.width();

    view.showControlList(false);
    view.showControlList(true);
    EXPECT_FALSE(view.isControlListVisible());
    view.showControlList(true, true);
    EXPECT_TRUE(view.isControlListVisible());
    EXPECT_EQ(view.controlList()->x(), 1280 - Constants::INT_COMPONENTLIST_HEIGHT);

    view.showPageList(true);
    view.showPropToolbar(false);
    view.showPropToolbar(true);
    EXPECT_TRUE(view.isPropToolbarVisible());
    EXPECT_EQ(canvasView.x(), left);
    // What waits for the window to come to rest finds the slides among the window's animations.
    const auto running = [&] {
        const QList<QAbstractAnimation*> animations = view.findChildren<QAbstractAnimation*>();
        return std::count_if(animations.begin(), animations.end(),
            [](const QAbstractAnimation* each) { return each->state() == QAbstractAnimation::Running; });
    };
    EXPECT_EQ(running(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isSliding(); }, 2000));
    EXPECT_EQ(running(), 0);
    EXPECT_TRUE(view.isPageListVisible());
    EXPECT_GT(canvasView.x(), left + Constants::INT_PAGES_TAB_WIDTH);
    EXPECT_EQ(canvasView.x() + canvasView.width(), left + width);

    // "Components" with the library shown and the toolbar hidden: the library goes, the toolbar and help change.
    view.showPropToolbar(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isSliding(); }, 2000));
    view.mainMenu()->openViewMenu(true);
    ASSERT_TRUE(view.mainMenu()->viewMenu());
    view.mainMenu()->viewMenu()->row(MainMenuViewHide::Row::Components)->click();
    EXPECT_FALSE(view.mainMenu()->viewMenu());
    EXPECT_FALSE(view.isControlListVisible());
    EXPECT_TRUE(view.isPropToolbarVisible());
    EXPECT_FALSE(WFModel::instance().showGesturesHelp);

    // Without the edit right a request to show turns into hiding.
    shell.edit = false;
    view.showPageList(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isSliding(); }, 2000));
    EXPECT_FALSE(view.isPageListVisible());
}

TEST(FileMenuRows, FollowTheDocumentAndTheRights)
{
    Services services;
    WorkspaceShell shell;
    using C = FileCommand;
    {
        FileMenu menu(nullptr);
        EXPECT_EQ(menu.shownCommands(), (QList<C>{C::New, C::Import, C::Export, C::Close, C::Help}));
        EXPECT_EQ(menu.width(), 100);
    }
    openDocument("<page id='a' name='Home'/>");
    FileMenu menu(nullptr);
    EXPECT_EQ(menu.shownCommands(),
        (QList<C>{C::New, C::Save, C::SaveAs, C::SaveOnline, C::Import, C::Export, C::Close, C::Help}));
    EXPECT_EQ(menu.width(), 120);
    shell.edit = false;
    menu.enforcePermissions();
    EXPECT_EQ(menu.shownCommands(), (QList<C>{C::New, C::SaveAs, C::Import, C::Export, C::Close, C::Help}));
}

class TitleFieldTest : public StorageFixture {
protected:
    void rename(MainMenu& menu, const QString& name)
    {
        menu.txtDocName->setText(name);
        Q_EMIT menu.txtDocName->editingFinished();
    }
    /// The main menu of the open document, in a window of the device's size.
    MainMenu* menuIn(QWidget& window)
    {
        WFControlModel::instance().isDocOpen = true;
        window.resize(1280, 800);
        auto* menu = new MainMenu(&window);
        menu->setStorage(controller.get());
        return menu;
    }
    /// A field of another form, below the menu.
    static QLineEdit* fieldBelowTheMenu(QWidget& window)
    {
        auto* field = new QLineEdit(&window);
        field->setGeometry(100, 300, 200, 30);
        return field;
    }
    /// Shows the window and waits until it has the keyboard.
    static bool showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    WorkspaceShell shell;
};

TEST_F(TitleFieldTest, NeverSavedRefusesTakenNamesAndHoldsTheAcceptedOne)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Taken"), {}));
    ASSERT_TRUE(open().ok());
    ManageModel::instance().strDocName.clear();
    WFControlModel::instance().isDocOpen = true;
    MainMenu menu;
    menu.setStorage(controller.get());
    menu.setDocName(QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME));

    rename(menu, QStringLiteral("Taken"));
    EXPECT_EQ(tipTitle(), u"File name in use");
    EXPECT_TRUE(ManageModel::instance().strDocName.isEmpty());

    const std::pair<QString, const char*> refused[] = {{"a/b", "File rename"}, {"x\ty", "File rename"}};
    for (const auto& [name, title] : refused) {
        UserAlertsController::instance().forceClose();
        rename(menu, name);
        EXPECT_EQ(tipTitle(), QLatin1String(title)) << name.toStdString();
    }
    EXPECT_TRUE(ManageModel::instance().strDocName.isEmpty());

    rename(menu, QStringLiteral("Fresh"));
    EXPECT_EQ(ManageModel::instance().strDocName, u"Fresh");
    EXPECT_EQ(menu.getDocName(), u"Fresh");
    EXPECT_FALSE(QFileInfo::exists(documentPath(QStringLiteral("Fresh.wfp"))));
}

TEST_F(TitleFieldTest, RenamesOnlyTheOpenDocumentsOwnPackage)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    WFControlModel::instance().isDocOpen = true;
    MainMenu menu;
    menu.setStorage(controller.get());
    menu.setDocName(ManageModel::instance().strDocName);

    rename(menu, QStringLiteral("Plan2"));
    EXPECT_EQ(tipTitle(), u"File rename");
    EXPECT_TRUE(QFileInfo::exists(documentPath(QStringLiteral("Plan2.wfp"))));
    EXPECT_FALSE(QFileInfo::exists(documentPath(QStringLiteral("Plan.wfp"))));
    EXPECT_EQ(menu.getDocName(), ManageModel::instance().strDocName);
    EXPECT_EQ(menu.txtDocName->text(), u"Plan2");
}

TEST_F(TitleFieldTest, TakesTheKeyboardFromATapOnly)
{
    ASSERT_TRUE(open().ok());
    QWidget window;
    MainMenu* menu = menuIn(window);
    menu->setGeometry(0, 0, 1280, Constants::INT_MAINMENU_HEIGHT);
    menu->setDocName(QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME));
    menu->showDocMenu(true);
    fieldBelowTheMenu(window);
    ASSERT_TRUE(showActive(window));

    // Showing the window and moving the focus along never lands on the name, nor selects it.
    for (int step = 0; step < 12; ++step) {
        EXPECT_FALSE(menu->txtDocName->hasFocus()) << step;
        EXPECT_TRUE(menu->txtDocName->selectedText().isEmpty()) << step;
        QTest::keyClick(&window, Qt::Key_Tab);
    }
    ASSERT_TRUE(menu->txtDocName->graphicsEffect()->isEnabled());
    QTest::mouseClick(menu->txtDocName, Qt::LeftButton);
    EXPECT_TRUE(menu->txtDocName->hasFocus());
    // While typed in, the name is drawn without its shadow, so that the text cursor shows.
    EXPECT_FALSE(menu->txtDocName->graphicsEffect()->isEnabled());
    menu->txtDocName->clearFocus();
    EXPECT_TRUE(menu->txtDocName->graphicsEffect()->isEnabled());
}

TEST_F(TitleFieldTest, LeavingTheTitleForAnotherFieldLeavesThatFieldTheKeyboard)
{
    ASSERT_TRUE(open().ok());
    QWidget window;
    MainMenu* menu = menuIn(window);
    menu->setDocName(QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME));
    QLineEdit* field = fieldBelowTheMenu(window);
    ASSERT_TRUE(showActive(window));

    for (const QString& typed : {QString::fromLatin1(Constants::STR_DEFAULT_DOC_NAME), QStringLiteral("Fresh")}) {
        menu->txtDocName->setFocus(Qt::MouseFocusReason);
        menu->txtDocName->setText(typed);
        QTest::mouseClick(field, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), field) << typed.toStdString();
        EXPECT_EQ(window.focusWidget(), field) << typed.toStdString();
    }
    // Return commits and gives the keyboard up.
    menu->txtDocName->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(menu->txtDocName, Qt::Key_Return);
    EXPECT_FALSE(menu->txtDocName->hasFocus());
}
