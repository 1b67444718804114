/*
 * Edits an open document as a user or an operation would, then compares the document's XML, the
 * views on the canvas, the selection and the undo stack, which must agree after each step. Later
 * tests load a document of two screens with a picture pending, and follow when rendering is
 * reported complete and which screen is shown. The editor, the model and the undo manager are
 * singletons, so tests set the state they depend on.
 */
#include "DocumentFixture.h"

#include "editor/EditorOperations.h"
#include "operations/ActionOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/TextDataOperations.h"

namespace {

TEST_P(DocumentEditing, AddMoveAndResizeGoThroughOperationsThatUndo)
{
    editor().setXmlSelectedControl(parseControl(u"<control name=\"Button\"><data><label>Go</label></data>"
                                                u"<transform x=\"0\" y=\"0\" width=\"80\" height=\"30\" "
                                                u"isAutoSize=\"false\"/></control>"_qs));
    // The click places the control chosen just before it, with its top left corner at the clicked
    // point, and selects it.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, pixelOf(QPointF(100, 60)));
    ASSERT_TRUE(onlyControl());
    const QString id = onlyControl().attribute(u"id");
    ASSERT_EQ(editor().getSelectedAssetsID(), QStringList{id});
    UIComponent* view = editor().getSelectedAssets().first();
    EXPECT_EQ(view->pos(), QPointF(100, 60));
    // A deep copy is needed because later edits change the live content; without it the comparison
    // after undo would be of the content with itself.
    const XmlNode added = content().deepCopy();

    // The press falls inside the button, which spans 100 to 180 across and 60 to 90 down. From
    // press to release the pointer travels 40,30, so the position goes from 100,60 to 140,90.
    QTest::mousePress(surface(), Qt::LeftButton, {}, pixelOf(QPointF(110, 70)));
    QTest::mouseMove(surface(), pixelOf(QPointF(130, 80)));
    QTest::mouseMove(surface(), pixelOf(QPointF(150, 100)));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, pixelOf(QPointF(150, 100)));
    EXPECT_EQ(attr("x"), u"140");
    EXPECT_EQ(attr("y"), u"90");
    const XmlNode moved = content().deepCopy();

    // The frame is in the holder's coordinates and must be converted to the canvas's before the
    // mouse can hit its corner handle.
    const QRectF frame = editor().transformTool().frame();
    const QPointF handle = editor().viewport().holderToCanvas(frame.bottomRight());
    // Canvas pixels grow with the scale factor, so the step does too: at 2 the pointer moves 80,20
    // pixels for a gain of 40,10 units, taking 80x30 to 120x40.
    const QPointF step = QPointF(40, 10) * GetParam();
    QTest::mousePress(surface(), Qt::LeftButton, {}, handle.toPoint());
    QTest::mouseMove(surface(), (handle + step / 2).toPoint());
    QTest::mouseMove(surface(), (handle + step).toPoint());
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, (handle + step).toPoint());
    EXPECT_EQ(attr("width"), u"120");
    EXPECT_EQ(attr("height"), u"40");
    ASSERT_EQ(editor().getSelectedAssetsID(), QStringList{id});
    EXPECT_EQ(editor().getSelectedAssets().first()->width(), 120);

    // Undo runs backwards through the resize, the move and the addition. Each gesture must have
    // left exactly one entry, however many mouse moves it had, or these comparisons would fall out
    // of step.
    UndoRedoManager::instance().undo();
    EXPECT_TRUE(content().sameContentAs(moved));
    UndoRedoManager::instance().undo();
    EXPECT_TRUE(content().sameContentAs(added));
    auto* page = dynamic_cast<Page*>(editor().pageView());
    ASSERT_NE(page->getChildByID(id), nullptr);
    EXPECT_EQ(page->getChildByID(id)->pos(), QPointF(100, 60));
    UndoRedoManager::instance().undo();
    EXPECT_FALSE(onlyControl());
    EXPECT_EQ(page->getChildByID(id), nullptr);
}

TEST_P(DocumentEditing, TheMarkupSwitchAppliesAtOnceAndANewAnnotationShowsThemAll)
{
    // Each call parses a new element, so the two annotations built from it share no node.
    const auto callout = [] {
        return parseControl(u"<markup name=\"Callout\"><data><label>1</label></data>"
                            u"<transform x=\"0\" y=\"0\" width=\"30\" height=\"36\" isAutoSize=\"false\"/>"
                            u"<style/><advancedproperties/></markup>"_qs);
    };
    WFControlModel& model = WFControlModel::instance();
    model.isMarkupVisible = true;
    editor().buildControlSource(callout(), QPointF(50, 50));
    ASSERT_EQ(editor().getSelectedAssets().size(), 1);
    UIComponent* first = editor().getSelectedAssets().first();

    // The flag is set first, and the call then brings the views already on the page into line with
    // it.
    model.isMarkupVisible = false;
    editor().toggleMarkupComponents();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty()) << "a hidden annotation does not stay selected";

    editor().buildControlSource(buttonElement(u"b"_qs, 200, 50, 80, 30), QPointF(200, 50));
    EXPECT_FALSE(first->isVisible()) << "other additions leave the annotations hidden";

    // Adding an annotation while they are hidden turns the flag back on, which must also bring
    // back the first one and not just show the new one.
    editor().buildControlSource(callout(), QPointF(300, 50));
    EXPECT_TRUE(model.isMarkupVisible);
    EXPECT_TRUE(first->isVisible());
    ASSERT_EQ(editor().getSelectedAssets().size(), 1);
    EXPECT_TRUE(editor().getSelectedAssets().first()->isVisible());
}

TEST_P(DocumentEditing, AScreenDeleteWithoutTheEditRightOnlyClearsTheSelection)
{
    editor().buildControlSource(buttonElement(u"b"_qs, 20, 20, 80, 30), QPointF(20, 20));
    ASSERT_EQ(editor().getSelectedAssetsID(), QStringList{u"b"_qs});
    host.mayEdit = false;
    editor().deletePage(0, true, true);
    EXPECT_EQ(DataHelper::instance().intTotalPages(), 1);
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    // The single entry is the button's addition; the refused delete must not add one of its own.
    EXPECT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
}

TEST_P(DocumentEditing, AnEditedControlKeepsTheThemesColours)
{
    // The stored selection colour is not the theme's: the theme's shows, before an edit and after it.
    editor().setXmlSelectedControl(parseControl(u"<control name=\"Accordion\" isList=\"true\"><data>"
                                                u"<label>One</label><label>Two</label></data>"
                                                u"<transform x=\"0\" y=\"0\" width=\"200\" height=\"240\"/>"
                                                u"<style selectionColor=\"0xD4D4D4\"/><advancedproperties "
                                                u"selectedIndex=\"0\"/></control>"_qs));
    QTest::mouseClick(surface(), Qt::LeftButton, {}, pixelOf(QPointF(100, 60)));
    ASSERT_TRUE(onlyControl());
    const QString id = onlyControl().attribute(u"id");
    // The view is looked up by id on each call, since an edit may put another view in its place.
    const auto selectionColour = [&] { return shown()->getChildByID(id)->getStyle(u"selectionColor"_qs); };
    const QVariant themed = selectionColour();
    // Guards the test's premise: if the stored colour were showing already, the later comparisons
    // would not tell the two apart.
    ASSERT_NE(themed.toString(), u"0xD4D4D4");

    // The operation is marked undoable before it runs, so that the undo below has it to take back.
    // The final 0 picks the first label, turning "One" into "First".
    auto rename = std::make_shared<TextChangeOperation>(0, QStringList{id}, u"First"_qs, QString(), QString(), 0);
    rename->isUndoable = true;
    rename->doOperation();
    // Proves that the edit took effect; otherwise an unchanged colour would mean nothing.
    ASSERT_EQ(onlyControl().firstElement(u"data").firstElement().text(), u"First");
    EXPECT_EQ(selectionColour(), themed);
    UndoRedoManager::instance().undo();
    EXPECT_EQ(selectionColour(), themed);
}

TEST_P(DocumentEditing, AnEditThatLeavesTheSelectionAloneKeepsItsFrame)
{
    editor().buildControlSource(buttonElement(u"a"_qs, 20, 20, 80, 30), QPointF(20, 20));
    editor().buildControlSource(buttonElement(u"b"_qs, 200, 20, 80, 30), QPointF(200, 20));
    ASSERT_EQ(editor().getSelectedAssetsID(), QStringList{u"b"_qs});
    const std::function<void()> edits[] = {
        [] {
            // This one edits the selected control itself, though not its place or size.
            ActionChangeOperation(0, u"b"_qs, parseXml(u"<label navigateTo=\"Screen 2\">Go</label>"_qs).root, -1)
                .doOperation();
        },
        // A collaborator's move of another control.
        [] {
            MoveOperation(QStringList{u"a"_qs}, QList<QPointF>{{40, 200}}, 0, false).doOperation();
        },
    };
    for (const auto& edit : edits) {
        edit();
        EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"b"_qs});
        // The ids alone would not reveal a selection that had lost its frame, so the frame is
        // checked as well.
        EXPECT_FALSE(editor().transformTool().frame().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, DocumentEditing, ::testing::Values(1, 2));

} // namespace

namespace {

/// A document of two screens, rendered by the canvas, whose picture is still on its way.
class Rendering : public ControlFixture {
protected:
    // The queued picture has not ended, so rendering stays incomplete until a test ends it.
    // Members are initialised before this body runs, so the picture and the host already exist
    // here.
    Rendering()
    {
        allowLargestScreens();
        openDocument(u"<wfcontent><pages><page id=\"p1\" name=\"A\"><controls/></page>"
                     u"<page id=\"p2\" name=\"B\"><controls/></page></pages></wfcontent>"_qs);
        Editor::instance().setHost(&host);
        WFControlModel::instance().queueAssetLoad(u"picture"_qs, picture);
    }
    // The editor outlives the fixture, while the host is a member of it, so the pointer is cleared
    // before the host is destroyed.
    ~Rendering() override { Editor::instance().setHost(nullptr); }

    // Shared with the model's queue, which lets a test end the load from outside.
    std::shared_ptr<AssetLoadState> picture = std::make_shared<AssetLoadState>();
    RecordingHost host;
};

TEST_F(Rendering, TheLastPictureLeavesTheUserOnTheScreenTheyChose)
{
    Editor& editor = Editor::instance();
    WFControlModel& model = WFControlModel::instance();
    editor.initDocumentRendering();
    ASSERT_EQ(model.acPages.size(), 2u);
    EXPECT_EQ(model.intCurrPageNum, 0);
    EXPECT_EQ(editor.pageView(), dynamic_cast<UIComponent*>(model.acPages[0].get()));
    EXPECT_EQ(host.completions, 0);
    // The user switches while the picture is pending; completing the load must not take them back
    // to the first screen.
    editor.changeViewPage(1);
    // The load is marked ended before the model is told to check, since that check is what reports
    // completion to the host.
    picture->ended = true;
    model.setIsAssetsLoaded();
    EXPECT_EQ(host.completions, 1);
    EXPECT_EQ(model.intCurrPageNum, 1);
    EXPECT_EQ(editor.pageView(), dynamic_cast<UIComponent*>(model.acPages[1].get()));
    // A repeated check with nothing left to load must not report completion a second time.
    model.setIsAssetsLoaded();
    EXPECT_EQ(host.completions, 1);

    editor.clear();
    EXPECT_EQ(model.intCurrPageNum, -1);
    EXPECT_EQ(editor.pageView(), nullptr);
}

} // namespace

namespace {

TEST_F(Rendering, AFadingSwitchKeepsTheOldScreenUntilItHasFadedOut)
{
    Editor& editor = Editor::instance();
    WFControlModel& model = WFControlModel::instance();
    editor.initDocumentRendering();
    auto* first = dynamic_cast<UIComponent*>(model.acPages[0].get());
    auto* second = dynamic_cast<UIComponent*>(model.acPages[1].get());
    // The last argument asks for the fade. The call returns with the old screen still current, and
    // the switch finishes only as events are processed.
    editor.changeViewPage(1, std::nullopt, false, true);
    EXPECT_EQ(editor.pageView(), first);
    // Whoever waits for the application to come to rest waits for the whole switch.
    QDeadlineTimer deadline(5000);
    // Pumps events so that the fade can advance, and the deadline turns a switch that never ends
    // into a failure instead of a hang. During the switch the new screen must not be current at
    // full opacity.
    while (editor.isSwitchingPage() && !deadline.hasExpired()) {
        EXPECT_FALSE(editor.pageView() == second && second->opacity() == 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(editor.pageView(), second);
    EXPECT_EQ(second->opacity(), 1);
    // The old screen gets its full opacity back although it has left the scene, so it is not
    // invisible when shown again.
    EXPECT_EQ(first->opacity(), 1);
    EXPECT_EQ(first->scene(), nullptr);
}

} // namespace
