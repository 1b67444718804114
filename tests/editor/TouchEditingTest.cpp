/*
 * Drives the editor's canvas with touch events made by Qt's test library and checks what ends up
 * in the document, the selection and the viewport. The fixture loads one small page and turns page
 * points or canvas pixels into window positions, which is where the events are sent. One-finger
 * gestures are given in page points, so the same test works at both scale factors, while
 * two-finger gestures are given in canvas pixels. A gesture's outcome is read back from the
 * document's elements, the selected ids, the transform tool's frame or the page position and zoom.
 * Questions about nesting go to the fixture's host, which answers as the test set it and records
 * what it was asked.
 */
#include "DocumentFixture.h"

#include "base/XmlIO.h"
#include "editor/transform/CustomGrid.h"
#include "editor/transform/TransformTool.h"
#include "operations/ControlTree.h"
#include "view/WFGroupControl.h"

#include <QPointingDevice>
#include <QWheelEvent>

namespace {

/// Qt keeps every registered input device for the rest of the run, so the tests share one.
QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

/// Real touch events on the canvas of a rendered document: a button, a tabbed container, a field set and a
/// group of two labels, all within the 400 x 300 page units that the canvas shows at scale factor 2.
class TouchEditing : public DocumentEditing {
protected:
    // Page units taken up: the button 20..100 by 20..50, the tabs 200..350 by 20..140, the field
    // set 200..350 by 145..195, the group 20..180 by 150..180. The tests pick their points by
    // these numbers, so moving a control here changes what a tap elsewhere hits; (380, 280), for
    // instance, counts as empty page.
    TouchEditing()
        : DocumentEditing(uR"(<page id="p1" name="Home"><controls>
            <control name="Button" id="a"><transform x="20" y="20" width="80" height="30" isAutoSize="false"/></control>
            <control name="Tabs Bar" id="box" isContainer="true"><data><label>One</label><label>Two</label></data><transform x="200" y="20" width="150" height="120"/><components><container name="One"/><container name="Two"/></components></control>
            <control name="FieldSet" id="set" isContainer="true"><data><label>Set</label></data><transform x="200" y="145" width="150" height="50"/><components/></control>
            <control name="Group" id="g" isGroup="true"><transform x="20" y="150" width="160" height="30"/><groupcontrols>
              <control name="Label" id="g1"><transform x="20" y="150" width="60" height="30" xgroup="0" ygroup="0"/></control>
              <control name="Label" id="g2"><transform x="120" y="150" width="60" height="30" xgroup="100" ygroup="0"/></control>
            </groupcontrols></control>
          </controls></page>)"_qs)
        , device(touchScreen())
        , pageHost(editor())
    {
        // The shared instance is handed a pointer to a member of this fixture, so it must be taken
        // back before the fixture goes.
        PageHosting::instance().install(&pageHost);
    }
    // A destructor's body runs before the members are destroyed, so the pointer is cleared while
    // the page host still exists.
    ~TouchEditing() override { PageHosting::instance().install(nullptr); }

    QWindow* window() { return surface()->window()->windowHandle(); }
    // Events are sent to the top-level window, so a page point goes first to a canvas pixel and
    // then to the window's coordinates.
    QPoint onWindow(const QPointF& page) { return surface()->mapTo(surface()->window(), pixelOf(page)); }
    // Takes canvas pixels as they are, with no zoom or scale factor applied, and rounds them to
    // whole ones.
    QPoint onWindowPixels(const QPointF& pixels) { return surface()->mapTo(surface()->window(), pixels.toPoint()); }
    /// One finger through the page points, a move at each.
    void swipe(const QList<QPointF>& points)
    {
        // A touch sequence sends its event when the temporary is destroyed at the end of the
        // statement, so the press, each move and the release arrive as separate events. With a
        // single point the loop does not run and a plain tap is left.
        QTest::touchEvent(surface()->window(), device).press(0, onWindow(points.first()));
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::touchEvent(surface()->window(), device).move(0, onWindow(points[i]));
        QTest::touchEvent(surface()->window(), device).release(0, onWindow(points.last()));
    }
    void tap(const QPointF& page) { swipe({page}); }
    // The taps follow at once on the same spot. Two ordinary taps in a row on one place would
    // likewise count as a double tap, which is why the tests vary their points.
    void doubleTap(const QPointF& page)
    {
        tap(page);
        tap(page);
    }
    /// Two fingers from the canvas pixels, moved by their own offsets.
    void twoFingers(const QPointF& a, const QPointF& b, const QPointF& da, const QPointF& db)
    {
        // Both presses are chained in one statement and so land in a single event.
        QTest::touchEvent(surface()->window(), device).press(0, onWindowPixels(a)).press(1, onWindowPixels(b));
        // Four equal steps: an offset of -60 passes through -15, -30, -45 and -60, so the release
        // happens where the fingers already are.
        for (int step = 1; step <= 4; ++step) {
            const double f = step / 4.0;
            QTest::touchEvent(surface()->window(), device)
                .move(0, onWindowPixels(a + da * f))
                .move(1, onWindowPixels(b + db * f));
        }
        QTest::touchEvent(surface()->window(), device)
            .release(0, onWindowPixels(a + da))
            .release(1, onWindowPixels(b + db));
    }
    // Reads the place from the document's element, not from the view on the canvas.
    QRectF rect(const QString& id) { return ControlTree::rectOf(control(id)); }
    XmlNode picked() const
    {
        return parseControl(
            u"<control name=\"Button\"><data><label>New</label></data>"
            u"<transform x=\"0\" y=\"0\" width=\"80\" height=\"30\" isAutoSize=\"false\"/></control>"_qs);
    }
    // The buttons a test has added: the page's own button is left out by its id.
    QList<XmlNode> buttons() const
    {
        QList<XmlNode> found;
        for (const XmlNode& element : content().descendants(u"control")) {
            if (element.attribute(u"name") == u"Button" && element.attribute(u"id") != u"a")
                found.append(element);
        }
        return found;
    }

    // Shared by all the tests, so the fixture does not delete it.
    QPointingDevice* device;
    CanvasPageHost pageHost;
};

TEST_P(TouchEditing, AddByTapAndByDrawnBox)
{
    editor().setXmlSelectedControl(picked());
    tap({30, 220});
    ASSERT_EQ(buttons().size(), 1);
    EXPECT_EQ(ControlTree::rectOf(buttons()[0]).topLeft(), QPointF(30, 220));

    editor().setXmlSelectedControl(picked());
    // The drawn box sets the size in place of the picked control's 80 x 30: from (200, 200) to
    // (300, 260) is 100 x 60. It starts below the field set, which ends at 195.
    swipe({{200, 200}, {240, 220}, {300, 260}});
    ASSERT_EQ(buttons().size(), 2);
    EXPECT_EQ(ControlTree::rectOf(buttons()[1]), QRectF(200, 200, 100, 60));
}

TEST_P(TouchEditing, BandSelectMoveAndResize)
{
    // The band from (10, 10) to (190, 190) encloses the button and the group but stops short of
    // the two containers at x = 200. The group counts as one, so its labels are not listed.
    swipe({{10, 10}, {100, 100}, {190, 190}});
    EXPECT_EQ(editor().getSelectedAssetsID(), (QStringList{u"a"_qs, u"g"_qs}));

    // A tap on empty page drops the selection of two, so that the next press picks the button
    // alone.
    tap({380, 280});
    // One press picks the button and drags it; a tap first would make the press a double tap.
    swipe({{40, 30}, {60, 40}, {90, 60}});
    ASSERT_EQ(editor().getSelectedAssetsID(), QStringList{u"a"_qs});
    // The finger goes from (40, 30) to (90, 60), so the corner moves by (50, 30) from (20, 20).
    EXPECT_EQ(rect(u"a"_qs).topLeft(), QPointF(70, 50));

    // The frame is in holder coordinates, while a swipe takes page points, hence the way back
    // through the canvas.
    const QRectF frame = editor().transformTool().frame();
    const QPointF handle = editor().viewport().canvasToPage(editor().viewport().holderToCanvas(frame.bottomRight()));
    swipe({handle, handle + QPointF(20, 5), handle + QPointF(40, 10)});
    // The corner handle is pulled by (40, 10), which takes 80 x 30 to 120 x 40.
    EXPECT_EQ(rect(u"a"_qs).size(), QSizeF(120, 40));
}

TEST_P(TouchEditing, EnforcingPermissionsArmsThePressAgainExceptInSketchMode)
{
    // Taps on different controls, so that none of them makes a double tap.
    editor().removeEvents();
    tap({40, 30});
    EXPECT_TRUE(editor().getSelectedAssetsID().isEmpty()) << "a disarmed canvas ignores the tap";
    editor().enforcePermissions();
    tap({40, 160});
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"g"_qs});

    editor().setSketchMode(true);
    editor().enforcePermissions();
    tap({260, 170});
    EXPECT_NE(editor().getSelectedAssetsID(), QStringList{u"set"_qs}) << "in sketch mode a press is a stroke";
    editor().setSketchMode(false);
}

TEST_P(TouchEditing, MovesSnapToTheGridAndDropIntoAContainer)
{
    WFControlModel::instance().isGridVisible = true;
    editor().showGrid();
    const double g = editor().grid().spacing();
    // With a spacing of 1 any whole position would lie on the grid and the check would prove
    // nothing.
    ASSERT_GT(g, 1);
    // Without snapping, the move by (13, 7) would put the corner at (33, 27).
    swipe({{40, 30}, {47, 33}, {53, 37}});
    const QPointF at = rect(u"a"_qs).topLeft();
    EXPECT_EQ(std::fmod(at.x(), g), 0) << at.x();
    EXPECT_EQ(std::fmod(at.y(), g), 0) << at.y();
    // The model is a shared instance that outlives the test, so the grid is switched off again,
    // which also keeps it out of the next move.
    WFControlModel::instance().isGridVisible = false;
    editor().showGrid();

    host.answerYes = true;
    // The button is held 20 right of and 10 below its new corner and let go at (240, 60), inside
    // the tabs.
    swipe({{at.x() + 20, at.y() + 10}, {150, 50}, {240, 60}});
    EXPECT_EQ(host.questions, QStringList{u"insertnestedobject"_qs});
    EXPECT_EQ(control(u"a"_qs).attribute(u"parentID"), u"box");
    // The attribute alone is not enough: the element must also stand inside the container in the
    // tree.
    EXPECT_EQ(ControlTree::enclosingContainer(control(u"a"_qs)).attribute(u"id"), u"box");
}

TEST_P(TouchEditing, AControlTappedIntoAFieldSetStandsWhereTapped)
{
    host.answerYes = true;
    editor().setXmlSelectedControl(picked());
    tap({260, 170});
    EXPECT_EQ(host.questions, QStringList{u"insertnestedobject"_qs});
    ASSERT_EQ(buttons().size(), 1);
    const XmlNode added = buttons()[0];
    EXPECT_EQ(added.attribute(u"parentID"), u"set");
    // The body, and with it the nested controls, begins 6 below the field set's top.
    const XmlNode transform = added.firstElement(u"transform");
    // Nested positions count from the container: 260 - 200 = 60 across, and 170 - 145 - 6 = 19
    // down.
    EXPECT_EQ(transform.attribute(u"x"), u"60");
    EXPECT_EQ(transform.attribute(u"y"), u"19");
    const QList<UIComponent*> selected = editor().getSelectedAssets();
    ASSERT_EQ(selected.size(), 1);
    // Mapped back to the page, the nested view must start at the tapped point.
    EXPECT_EQ(shown()->mapFromItem(selected.first(), QPointF(0, 0)), QPointF(260, 170));
    // The frame stands around it, at its place on the screen.
    EXPECT_EQ(transform.attribute(u"actualX"), u"260");
    EXPECT_EQ(transform.attribute(u"actualY"), u"170");
    const CanvasViewport& v = editor().viewport();
    EXPECT_EQ(editor().transformTool().frame().topLeft(), v.pageToHolder(QPointF(260, 170)));
    // Moving the field set takes the place of what it holds along.
    editor().edits()->moveControls(0, {u"set"_qs}, {QPointF(210, 145)}, std::nullopt);
    // The field set went from x = 200 to 210, so its button now stands at 270 on the page.
    // Selecting it anew places the frame by the current position.
    select({added.attribute(u"id")});
    EXPECT_EQ(editor().transformTool().frame().topLeft(), v.pageToHolder(QPointF(270, 170)));
}

TEST_P(TouchEditing, ATapOnAControlInAFieldSetSelectsThatControl)
{
    host.answerYes = true;
    editor().setXmlSelectedControl(picked());
    tap({260, 170});
    ASSERT_EQ(buttons().size(), 1);
    const QString id = buttons()[0].attribute(u"id");
    // Adding a control leaves it selected, so the selection is emptied first; otherwise the last
    // check could pass without the tap doing anything.
    tap({380, 250});
    EXPECT_TRUE(editor().getSelectedAssetsID().isEmpty());
    tap({270, 175});
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{id});
}

TEST_P(TouchEditing, AControlTappedOntoOneInAContainerStandsOnTheScreenWithoutAQuestion)
{
    host.answerYes = true;
    editor().setXmlSelectedControl(picked());
    tap({260, 170});
    ASSERT_EQ(buttons().size(), 1);
    ASSERT_EQ(buttons()[0].attribute(u"parentID"), u"set");

    // The host's list grows with each question, so it is emptied to show what the next tap alone
    // asks.
    host.questions.clear();
    editor().setXmlSelectedControl(picked());
    // Inside the button just added, which covers 260..340 by 170..200, and not on the bare body of
    // the field set. The new one therefore goes to the page itself, in page coordinates.
    tap({270, 175});
    EXPECT_TRUE(host.questions.isEmpty());
    ASSERT_EQ(buttons().size(), 2);
    const XmlNode added = buttons()[1];
    EXPECT_TRUE(added.attribute(u"parentID").isEmpty());
    EXPECT_EQ(ControlTree::rectOf(added).topLeft(), QPointF(270, 175));

    // The body of a container inside another is where the question is about that inner one.
    editor().setXmlSelectedControl(parseControl(u"<control name=\"FieldSet\" isContainer=\"true\"><data><label>In"
                                                u"</label></data><transform x=\"0\" y=\"0\" width=\"50\" "
                                                u"height=\"40\"/><components/></control>"_qs));
    // Just inside the field set's body, which begins at y = 151, and far enough left that the 50 x
    // 40 inner set ends at x = 255, before the first button.
    tap({205, 152});
    XmlNode inner;
    for (const XmlNode& element : content().descendants(u"control")) {
        if (element.attribute(u"name") == u"FieldSet" && element.attribute(u"id") != u"set")
            inner = element;
    }
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner.attribute(u"parentID"), u"set");
    host.questions.clear();
    editor().setXmlSelectedControl(picked());
    tap({215, 175});
    EXPECT_EQ(host.questions, QStringList{u"insertnestedobject"_qs});
    const QList<XmlNode> all = buttons();
    // Of the three buttons, one is in the outer set, one on the page, and exactly one must be in
    // the inner set.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                  [&](const XmlNode& b) { return b.attribute(u"parentID") == inner.attribute(u"id"); }),
        1);
}

TEST_P(TouchEditing, ADoubleTapEntersAGroupAndTapsInTurnElsewhereDoNot)
{
    doubleTap({40, 160});
    EXPECT_EQ(editor().strNestedScopeID(), u"g");
    tap({40, 160});
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"g1"_qs}) << "inside the group a tap picks a member";
    editor().updateScope({});

    // The group's spot is tapped twice, but with a tap elsewhere in between, so no two successive
    // taps share a place.
    tap({300, 250});
    tap({40, 160});
    tap({300, 250});
    tap({40, 160});
    EXPECT_TRUE(editor().strNestedScopeID().isEmpty()) << "taps in two places are no double tap";
}

TEST_P(TouchEditing, TwoFingersPanAndPinch)
{
    editor().setZoomPage(1.5);
    const QPointF before = editor().ptPagePos();
    twoFingers({300, 300}, {500, 300}, {-60, -40}, {-60, -40});
    // The page position is in units that the scale factor, but not the zoom, turns into pixels.
    const QPointF moved = (editor().ptPagePos() - before) * GetParam();
    EXPECT_NEAR(moved.x(), -60, 2) << "two fingers moved together pan the screen with them";
    EXPECT_NEAR(moved.y(), -40, 2);
    EXPECT_NEAR(editor().zoomPage(), 1.5, 0.01);

    twoFingers({300, 300}, {400, 300}, {-50, 0}, {50, 0});
    EXPECT_NEAR(editor().zoomPage(), 1.5 * 2, 0.05) << "fingers spread to twice their distance double the zoom";
}

TEST_P(TouchEditing, TwoFingersKeepThePointBetweenThemAnywhereOnAWideCanvas)
{
    // Wider and taller than the screen that the platform without a display makes up, so that fingers near the
    // far edges press where no screen is.
    editor().widget()->resize(2400, 1500);
    struct Motion {
        const char* what;
        QPointF left, right; ///< How far each finger moves, in canvas pixels.
        double zoom; ///< The zoom after, from 1.5 before.
    };
    // The fingers start 100 apart. Closing by 20 leaves 80, hence 0.8 of the zoom. A change from
    // 100 to 99 would give 1.485, outside the tolerance of 0.01, so so small a change must leave
    // the zoom alone.
    const Motion motions[] = {
        {"moved together", {-60, -40}, {-60, -40}, 1.5},
        {"drifting a little apart", {-60, -40}, {-61, -40}, 1.5},
        {"closing while moving", {-60, -40}, {-80, -40}, 1.5 * 0.8},
        {"spread to twice their distance", {-50, 0}, {50, 0}, 1.5 * 2},
    };
    const QPointF centres[] = {{150, 150}, {1200, 750}, {2250, 1350}};
    const QPointF apart(50, 0);
    for (const QPointF& centre : centres) {
        for (const Motion& motion : motions) {
            SCOPED_TRACE(testing::Message() << motion.what << " about " << centre.x() << ", " << centre.y());
            // Far enough from the screen's edges that no clamp moves it after the fingers lift.
            editor().setZoomPage(1.5);
            editor().setPageBounds({-1000, -1000});
            const CanvasViewport& v = editor().viewport();
            // Taken before the gesture, then mapped to the canvas again afterwards to see where
            // that page point has gone.
            const QPointF under = v.canvasToPage(centre);
            twoFingers(centre - apart, centre + apart, motion.left, motion.right);
            EXPECT_NEAR(editor().zoomPage(), motion.zoom, 0.01);
            const QPointF after = v.holderToCanvas(v.pageToHolder(under));
            // The midpoint moves by the mean of both offsets: -60 and -80 across shift it by -70.
            const QPointF centreAfter = centre + (motion.left + motion.right) / 2;
            EXPECT_NEAR(after.x(), centreAfter.x(), 2) << "the point between the fingers stays between them";
            EXPECT_NEAR(after.y(), centreAfter.y(), 2);
        }
    }
}

TEST_P(TouchEditing, WithoutTheEditRightOrInSketchModeTwoFingersOnlyPinchWhereTheyPressed)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"without the edit right", [this] { host.mayEdit = false; }},
        {"in sketch mode", [this] { editor().setSketchMode(true); }},
    };
    // Each round first restores the edit right, the drawing mode, the zoom and the position, so
    // that one case does not carry over into the next.
    for (const auto& [what, set] : cases) {
        SCOPED_TRACE(what);
        host.mayEdit = true;
        editor().setSketchMode(false);
        editor().setZoomPage(1.5);
        editor().setPageBounds({-300, -300});
        set();
        const QPointF before = editor().ptPagePos();
        twoFingers({300, 300}, {400, 300}, {-60, -40}, {-60, -40});
        EXPECT_EQ(editor().ptPagePos(), before) << "fingers moved together leave the screen where it is";

        const CanvasViewport& v = editor().viewport();
        const QPointF under = v.canvasToPage({350, 300});
        // The distance grows from 100 to 200 while the midpoint moves from (350, 300) to (300,
        // 260). The zoom doubles, but the page point stays at (350, 300) instead of following the
        // fingers.
        twoFingers({300, 300}, {400, 300}, {-100, -40}, {0, -40});
        EXPECT_NEAR(editor().zoomPage(), 1.5 * 2, 0.01);
        const QPointF after = v.holderToCanvas(v.pageToHolder(under));
        EXPECT_NEAR(after.x(), 350, 2) << "the pinch scales about where the fingers pressed";
        EXPECT_NEAR(after.y(), 300, 2);
    }
    editor().setSketchMode(false);
}

// A pinch that began with one finger on a control, the second landing after, moves nothing: not while the
// fingers pinch, nor when the screen scrolls or zooms afterwards.
TEST_P(TouchEditing, APinchBegunOnAControlLeavesItWhereItWas)
{
    editor().setZoomPage(1.5);
    editor().setPageBounds({-300, -300});
    const QRectF before = rect("a");
    // The whole document as text, so that a change to anything besides the button's rectangle
    // shows too.
    const QString document = writeXmlString(content());
    const QPoint first = onWindow({40, 30});
    QTest::touchEvent(surface()->window(), device).press(0, first);
    // The first finger is reported as still down and unmoved while the second lands, so the press
    // on the button comes before there is any pinch.
    QTest::touchEvent(surface()->window(), device).stationary(0).press(1, first + QPoint(120, 60));
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(surface()->window(), device)
            .move(0, first - QPoint(10, 5) * step)
            .move(1, first + QPoint(120, 60) + QPoint(10, 5) * step);
    // Four steps of (10, 5) make (40, 20), so both fingers lift where the last move left them.
    QTest::touchEvent(surface()->window(), device)
        .release(0, first - QPoint(40, 20))
        .release(1, first + QPoint(160, 80));
    settle();
    EXPECT_EQ(rect("a"), before);
    // A drag still pending on the button would show once the view moves under it, so the test
    // scrolls a notch, then zooms, and compares again.
    const QPointF at = pixelOf({300, 250});
    QWheelEvent wheel(at, surface()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(surface(), &wheel);
    settle();
    editor().setZoomPage(1.2);
    settle();
    EXPECT_EQ(rect("a"), before);
    EXPECT_EQ(writeXmlString(content()), document);
}

// The parameter is the canvas's scale factor; at 2, a page unit covers twice as many pixels.
INSTANTIATE_TEST_SUITE_P(ScaleFactors, TouchEditing, ::testing::Values(1, 2));

} // namespace
