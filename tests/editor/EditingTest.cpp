/*
 * Drives the canvas with mouse events, as a user would, and checks which edits come out of the
 * gestures. Places are given in page units and turned into canvas pixels by pixelOf, so the same
 * numbers hold at both scale factors. What a gesture asks of the document is read from the
 * recorded edits, what the user sees from the views and the transform tool, and tips from the
 * host. Most tests therefore compare the two sides: the view may follow a gesture before any edit
 * is recorded.
 */
#include "EditorFixture.h"

#include "editor/EditorHelpBubble.h"
#include "editor/transform/CustomGrid.h"
#include "model/WFModel.h"

namespace {

using Editing = EditorFixture;

// A control as picked from the library: without an id, at the origin and autosized, so that a test
// can tell which of these values the gesture replaced.
XmlNode libraryButton()
{
    return parseControl(u"<control name=\"Button\"><data><label>Button</label></data>"
                        u"<transform x=\"0\" y=\"0\" width=\"55\" height=\"24\" isAutoSize=\"true\"/></control>"_qs);
}

// Attributes are compared as text, so a place must be written as "130", without decimals.
QString attr(const XmlNode& element, const char* name)
{
    return element.firstElement(u"transform").attribute(QString::fromLatin1(name));
}

TEST_P(Editing, ATapAddsThePickedControlAtThePointOnce)
{
    editor().setXmlSelectedControl(libraryButton());
    tap(pixelOf(QPointF(130, 70)));
    ASSERT_EQ(edits.added.size(), 1);
    EXPECT_EQ(attr(edits.added[0], "x"), u"130");
    EXPECT_EQ(attr(edits.added[0], "y"), u"70");
    // Placing the control uses up the pick, which is why the second tap adds nothing.
    EXPECT_FALSE(editor().xmlSelectedControl());
    tap(pixelOf(QPointF(300, 300)));
    EXPECT_EQ(edits.added.size(), 1);
}

TEST_P(Editing, TheHintBubbleNamesThePickedControlWhileTheGestureHelpIsOn)
{
    EditorHelpBubble& bubble = editor().helpBubble();
    editor().setXmlSelectedControl(libraryButton());
    // Asks isHidden rather than isVisible, since a widget also counts as not visible while a
    // parent is not shown.
    EXPECT_FALSE(bubble.isHidden());
    EXPECT_EQ(bubble.title(), u"Add 'Button'");
    tap(pixelOf(QPointF(130, 70)));
    EXPECT_TRUE(bubble.isHidden());
    // With the help switched off, picking a control must leave the bubble hidden.
    WFModel::instance().showGesturesHelp = false;
    editor().setXmlSelectedControl(libraryButton());
    EXPECT_TRUE(bubble.isHidden());
}

TEST_P(Editing, ATapSnapsTheNewControlOntoThePageGrid)
{
    WFControlModel::instance().isGridVisible = true;
    editor().showGrid();
    editor().setZoomPage(2);
    editor().setXmlSelectedControl(libraryButton());
    tap(pixelOf(QPointF(37, 60)));
    ASSERT_EQ(edits.added.size(), 1);
    // The place goes to the next multiples of 24 page units, 37 to 48 and 60 to 72. The zoom of 2
    // must not show in the result.
    EXPECT_EQ(attr(edits.added[0], "x"), u"48");
    EXPECT_EQ(attr(edits.added[0], "y"), u"72");
}

TEST_P(Editing, ADrawnBoxSizesTheControlWithinItsLimits)
{
    struct Case {
        QSizeF box; ///< page units
        const char* width; ///< nullptr: nothing added
        const char* height;
    };
    // A box of 7 by 6 is raised to the least size of 40 by 20, while a side of 5 in either
    // direction makes the box too small to count as drawn at all.
    const Case cases[] = {
        {{200, 80}, "200", "80"},
        {{7, 6}, "40", "20"},
        {{5, 80}, nullptr, nullptr},
        {{80, 5}, nullptr, nullptr},
    };
    editor().setZoomPage(2);
    for (const Case& c : cases) {
        // Each round starts with no recorded edits and a fresh pick, so that the count below is
        // that of this case alone.
        edits.added.clear();
        editor().setXmlSelectedControl(libraryButton());
        const QPointF from(60, 40);
        // The box is drawn backwards, from its bottom-right corner.
        drag({pixelOf(from + QPointF(c.box.width(), c.box.height())), pixelOf(from + QPointF(20, 20)), pixelOf(from)});
        if (!c.width) {
            EXPECT_TRUE(edits.added.isEmpty()) << c.box.width() << "x" << c.box.height();
            // A box that is too small leaves the control picked, so the user can try again.
            EXPECT_TRUE(editor().xmlSelectedControl());
            continue;
        }
        ASSERT_EQ(edits.added.size(), 1);
        const XmlNode added = edits.added.first();
        EXPECT_EQ(attr(added, "width"), QLatin1String(c.width));
        EXPECT_EQ(attr(added, "height"), QLatin1String(c.height));
        // The library's control was autosized; a drawn size would be lost if it stayed so.
        EXPECT_EQ(attr(added, "isAutoSize"), u"false");
        // The left edge is where the drag ended, also when the size was raised to the minimum.
        EXPECT_EQ(attr(added, "x"), u"60");
    }
}

TEST_P(Editing, ADragMovesTheSelectionOnScreenAndMakesOneMoveAtRelease)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 100, 80, 30));
    page->add(buttonElement(u"b"_qs, 300, 100, 80, 30));
    // The node refers to the live document, so reading it during the drag shows whether the
    // document has changed.
    const XmlNode element = page->dataProvider().firstElement(u"controls").firstElement();
    QTest::mousePress(surface(), Qt::LeftButton, {}, pixelOf(QPointF(120, 110)));
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"a"_qs});
    QTest::mouseMove(surface(), pixelOf(QPointF(140, 120)));
    QTest::mouseMove(surface(), pixelOf(QPointF(170, 150)));
    // While the finger moves only the view follows; the document waits for the release.
    EXPECT_EQ(a->pos(), QPointF(150, 140));
    EXPECT_EQ(attr(element, "x"), u"100");
    EXPECT_TRUE(edits.moves.isEmpty());
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, pixelOf(QPointF(170, 150)));
    // The whole drag is one edit with the final place: the pointer went by (50, 40), from (120,
    // 110) to (170, 150), which takes the control from (100, 100) to (150, 140).
    ASSERT_EQ(edits.moves.size(), 1);
    EXPECT_EQ(edits.moves[0].ids, QStringList{u"a"_qs});
    EXPECT_EQ(edits.moves[0].positions, QList<QPointF>{QPointF(150, 140)});
    // A tap on a selected control moves nothing.
    tap(pixelOf(QPointF(160, 150)));
    EXPECT_EQ(edits.moves.size(), 1);
}

// The drag is one that would move an unlocked control, and the press still selects this one.
TEST_P(Editing, ALockedControlIsSelectedButNeitherMovedNorGivenHandles)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 100, 80, 30, u"isLocked=\"true\""_qs));
    drag({pixelOf(QPointF(120, 110)), pixelOf(QPointF(150, 140)), pixelOf(QPointF(190, 160))});
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"a"_qs});
    EXPECT_EQ(a->pos(), QPointF(100, 100));
    EXPECT_TRUE(edits.moves.isEmpty());
    EXPECT_TRUE(editor().transformTool().handleNames().isEmpty());
    EXPECT_EQ(editor().transformTool().outlineColour(), Constants::COLOR_TRANSFORMTOOL_LOCKED);
}

TEST_P(Editing, MovesSnapToTheGridLinesOfTheScreenAsPlaced)
{
    // Spacing 24 at zoom 1 with the screen at holder x -30: the lines lie at holder -6 + 24k.
    CustomGrid& grid = editor().grid();
    grid.isSnapToGrid = true;
    // The line at or before the point is taken, not the nearest: 11 lies between -6 and 18 and
    // goes to -6, although 18 is closer. The negative case shows that this also holds left of
    // zero, where -20 goes to -30.
    const std::pair<double, double> cases[] = {{50, 42}, {11, -6}, {-20, -30}};
    for (const auto& [x, snapped] : cases)
        EXPECT_EQ(grid.snap(QPointF(x, 0), 1, QPointF(-30, 0), true).x(), snapped) << x;
    grid.isSnapToGrid = false;
    EXPECT_EQ(grid.snap(QPointF(50, 7), 1, QPointF(-30, 0), true), QPointF(50, 7));
}

TEST_P(Editing, TheRightHandleWidensTheTargetsByTheFrameChangeInPageUnits)
{
    editor().setZoomPage(2);
    page->add(buttonElement(u"a"_qs, 10, 20, 100, 40));
    tap(pixelOf(QPointF(50, 30)));
    const QRectF frame = editor().transformTool().frame();
    // The frame is in holder units, twice the page units at zoom 2.
    EXPECT_EQ(frame, QRectF(20, 40, 200, 80));
    const QPointF handle = viewport().holderToCanvas(QPointF(frame.right(), frame.center().y()));
    // The step is 30 holder units, given in canvas pixels by the scale. At zoom 2 that is 15 page
    // units, so the width goes from 100 to 115.
    const QPointF step(30 * scale(), 0);
    drag({handle.toPoint(), (handle + step / 2).toPoint(), (handle + step).toPoint()});
    ASSERT_EQ(edits.scales.size(), 1);
    EXPECT_EQ(edits.scales[0].second, QList<QRectF>{QRectF(10, 20, 115, 40)});
}

TEST_P(Editing, TheLeftHandleKeepsTheRightEdgeAndPlacesTheTargetAtTheFrameShown)
{
    page->add(buttonElement(u"a"_qs, 100, 50, 100, 40));
    tap(pixelOf(QPointF(150, 60)));
    const QRectF frame = editor().transformTool().frame();
    const QPointF handle = viewport().holderToCanvas(QPointF(frame.left(), frame.center().y()));
    const double s = scale();
    // Two steps of different length, 10 and then 30, so that a result taken from the earlier step
    // would show as a left edge of 90 instead of 70. The right edge stays at 70 + 130 = 200.
    drag({handle.toPoint(), (handle - QPointF(10 * s, 0)).toPoint(), (handle - QPointF(30 * s, 0)).toPoint()});
    EXPECT_EQ(editor().transformTool().frame().right(), frame.right());
    ASSERT_EQ(edits.scales.size(), 1);
    // The target's left edge is the frame's left edge after the last step, not the one before it.
    EXPECT_EQ(edits.scales[0].second, QList<QRectF>{QRectF(70, 50, 130, 40)});
}

TEST_P(Editing, ABandSelectsTheUnlockedControlsWhollyInsideIt)
{
    page->add(buttonElement(u"a"_qs, 100, 100, 50, 30));
    page->add(buttonElement(u"b"_qs, 200, 100, 50, 30));
    page->add(buttonElement(u"c"_qs, 300, 100, 50, 30, u"isLocked=\"true\""_qs));
    page->add(buttonElement(u"d"_qs, 380, 100, 50, 30));
    // The band ends at x 400, inside d, which reaches from 380 to 430 and so is not wholly
    // covered. It covers c, but c is locked and left out next to unlocked controls.
    drag({pixelOf(QPointF(90, 90)), pixelOf(QPointF(200, 120)), pixelOf(QPointF(400, 140))});
    EXPECT_EQ(editor().getSelectedAssetsID(), (QStringList{u"a"_qs, u"b"_qs}));
    // A band over one locked control selects it.
    drag({pixelOf(QPointF(290, 90)), pixelOf(QPointF(360, 140))});
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"c"_qs});
}

TEST_P(Editing, MultipleSelectionTapsAddAndRemoveButKeepTheTopmost)
{
    page->add(buttonElement(u"a"_qs, 100, 100, 50, 30));
    page->add(buttonElement(u"b"_qs, 200, 100, 50, 30));
    editor().setSelectionMode(QString::fromLatin1(Constants::MODE_MULTIPLE_SELECTION));
    // The middles, clear of the frame's handles.
    const QPoint atA = pixelOf(QPointF(125, 115));
    const QPoint atB = pixelOf(QPointF(225, 115));
    tap(atA);
    tap(atB);
    // Removes a, because b was added to the page later and lies above it.
    tap(atA);
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"b"_qs});
    tap(atA);
    // Here b is the topmost of the selected controls, so tapping it again does not remove it.
    tap(atB);
    EXPECT_EQ(editor().getSelectedAssetsID(), (QStringList{u"a"_qs, u"b"_qs}));
}

TEST_P(Editing, ResizingOneAutosizedControlOffersToSwitchAutosizeOffInsteadOfResizing)
{
    page->add(buttonElement(u"a"_qs, 100, 50, 100, 40));
    // Set in the document before the tap, so that the control is already autosized when it is
    // selected and its handle dragged.
    page->dataProvider()
        .firstElement(u"controls")
        .firstElement()
        .firstElement(u"transform")
        .setAttribute(u"isAutoSize"_qs, u"true"_qs);
    tap(pixelOf(QPointF(150, 70)));
    const QRectF frame = editor().transformTool().frame();
    const QPointF handle = viewport().holderToCanvas(frame.bottomRight());
    drag({handle.toPoint(), (handle + QPointF(20, 20)).toPoint()});
    EXPECT_TRUE(edits.scales.isEmpty());
    ASSERT_EQ(host.tips, QStringList{u"autoresizesingle"_qs});
    ASSERT_EQ(host.lastOptions.size(), 2);
    // Switching autosize off is an edit of its own, and needs the edit right.
    host.mayEdit = false;
    // The right is asked for when the option is called, not only when the tip is shown, since it
    // can be lost in between.
    host.lastOptions.first().call();
    EXPECT_TRUE(edits.autoSized.isEmpty());
    host.mayEdit = true;
    host.lastOptions.first().call();
    ASSERT_EQ(edits.autoSized.size(), 1);
    EXPECT_EQ(edits.autoSized[0], std::make_pair(QStringList{u"a"_qs}, false));
}

TEST_P(Editing, WithoutTheEditRightAPressOnlyClearsTheSelection)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 100, 80, 30));
    // Selects without the pointer, so that there is a selection for the press to clear.
    editor().showTransformTool({a});
    host.mayEdit = false;
    drag({pixelOf(QPointF(120, 110)), pixelOf(QPointF(150, 140)), pixelOf(QPointF(190, 160))});
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    EXPECT_EQ(a->pos(), QPointF(100, 100));
    EXPECT_TRUE(edits.moves.isEmpty());
}

TEST_P(Editing, ScopesOpenOnlyWithTheEditRightAndCloseWithEveryScopeInsideThem)
{
    UIComponent* a = page->add(buttonElement(u"a"_qs, 100, 100, 80, 30));
    CanvasPageHost scopes(editor());
    const XmlNode outer = parseControl(u"<control name=\"Group\" id=\"g1\" isGroup=\"true\"/>"_qs);
    const XmlNode inner = parseControl(u"<control name=\"Group\" id=\"g2\" isGroup=\"true\"/>"_qs);
    editor().showTransformTool({a});
    // Opening a scope drops the selection, which was made outside it.
    scopes.updateScope(outer, true);
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    scopes.updateScope(inner, true);
    // The list runs from the outermost scope to the innermost, and the nested scope's id is that
    // of the last one.
    EXPECT_EQ(editor().openScopes(), (QStringList{u"g1"_qs, u"g2"_qs}));
    EXPECT_EQ(editor().strNestedScopeID(), u"g2");
    // Closing g1 closes g2 with it, though g2 was never closed itself.
    scopes.updateScope(outer, false);
    EXPECT_TRUE(editor().openScopes().isEmpty());
    host.mayEdit = false;
    scopes.updateScope(outer, true);
    EXPECT_TRUE(editor().openScopes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, Editing, ::testing::Values(1, 2));

} // namespace

namespace {

using DoubleTaps = EditorFixture;

TEST_P(DoubleTaps, ADoubleTapOnASelectedLabelOpensItsTextEditor)
{
    // The platform delivers the second press of a double tap as a double click alone; the control must still
    // hear a double tap.
    UIComponent* label
        = page->add(parseControl(u"<control name=\"Label\" id=\"l\"><data><label>Some text</label></data>"
                                 u"<transform x=\"100\" y=\"50\" width=\"80\" height=\"20\"/></control>"_qs));
    const QPoint inside = pixelOf(QPointF(120, 60));
    // The first tap selects the label, which must be selected before the double tap arrives.
    tap(inside);
    ASSERT_EQ(editor().getSelectedAssets(), QList<UIComponent*>{label});
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, inside);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, inside);
    IWFControl* control = dynamic_cast<IWFControl*>(label);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isTextEdit());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, DoubleTaps, ::testing::Values(1, 2));

} // namespace
