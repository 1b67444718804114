/*
 * Checks scroll bars, sliders and splitters by building each from a small control element and
 * reading back where its thumb, track or grip landed. Changes of a property, height or mode are
 * followed by validateNow() before geometry is read, since that call does the layout. Mouse input
 * takes two roads: press() hands a mouseDown straight to a component, while sceneMouse() sends the
 * move and release through the scene, where a running drag picks them up. Preview is a temporary
 * state over the stored element, so both the live position and the XML are looked at.
 */
#include "ControlFixture.h"

#include "controls/scroll/ScrollBarKinds.h"
#include "controls/scroll/ScrollSkins.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ThemePiece.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>

namespace {

// The advanced properties go in as the last replacement, so their text is not searched for further
// markers. An empty string leaves the control without an advancedproperties element.
XmlNode bar(const QString& kind, double width, double height, const QString& advanced = u"<advancedproperties/>"_qs)
{
    return parseControl(u"<control name=\"%1\" id=\"s1\"><transform x=\"0\" y=\"0\" width=\"%2\" height=\"%3\"/>"
                        "<style/>%4</control>"_qs.arg(kind)
                            .arg(width)
                            .arg(height)
                            .arg(advanced));
}

class ScrollBars : public ControlFixture {
protected:
    // Sends a left-button event to the scene itself, not to an item. Only the scene position is
    // filled in, so a drag has to be followed by that alone.
    void sceneMouse(QEvent::Type type, const QPointF& scenePos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &event);
    }

    // The point is in the slider's own coordinates even when target is the thumb. The target alone
    // decides whether the press counts as one on the track or as the start of a drag.
    void press(WFSliderBase* slider, UIComponent* target, const QPointF& local)
    {
        const QPointF stage = slider->mapToScene(local);
        UIEvent down(u"mouseDown"_qs, true);
        down.setField(u"stageX"_qs, stage.x());
        down.setField(u"stageY"_qs, stage.y());
        target->dispatchEvent(down);
    }
};

TEST_F(ScrollBars, TheThumbTravelsBetweenTheArrows)
{
    auto* horizontal = show<WFHScrollBar>(bar(u"Horizontal Scrollbar"_qs, 200, 18));
    ASSERT_TRUE(horizontal && horizontal->thumb());
    EXPECT_EQ(horizontal->thumb()->width(), 21);
    EXPECT_EQ(horizontal->thumb()->y(), 5);
    // The thumb moves along 16 + 1.44 * position, so 50 gives 16 + 72 = 88. A position over 100 is
    // not cut off but runs on along the same line: 120 gives 16 + 172.8 = 188.8.
    const std::pair<double, double> cases[] = {{0, 16}, {50, 88}, {100, 160}, {120, 188.8}};
    for (const auto& [position, x] : cases) {
        horizontal->setWFAdvancedProperty(u"position"_qs, position);
        horizontal->validateNow();
        EXPECT_DOUBLE_EQ(horizontal->thumb()->x(), x) << position;
    }
    // A new height places the thumb again for the same position.
    auto* vertical
        = show<WFVScrollBar>(bar(u"Vertical Scrollbar"_qs, 18, 200, u"<advancedproperties position=\"50\"/>"_qs));
    ASSERT_TRUE(vertical && vertical->thumb());
    // Half of the 160 left between two ends of 20, plus the upper end, less half of 21, makes
    // 89.5. At 300 high the room is 260, hence the 130 further down.
    EXPECT_DOUBLE_EQ(vertical->thumb()->y(), 80 + 20 - 10.5);
    vertical->setHeight(300);
    vertical->validateNow();
    EXPECT_DOUBLE_EQ(vertical->thumb()->y(), 130 + 20 - 10.5);
}

TEST_F(ScrollBars, AVerticalBarShowsItsThumbFromSixtyHigh)
{
    auto* vertical = show<WFVScrollBar>(bar(u"Vertical Scrollbar"_qs, 18, 59));
    ASSERT_TRUE(vertical && vertical->thumb());
    // The thumb exists while it is hidden, so its visibility can be read on both sides of the
    // limit, at 59 and at 60.
    EXPECT_FALSE(vertical->thumb()->isVisible());
    vertical->setHeight(60);
    vertical->validateNow();
    EXPECT_TRUE(vertical->thumb()->isVisible());
}

TEST_F(ScrollBars, ABarSqueezedAnyWayKeepsItsArrowsAndItsThumbOnItsTrack)
{
    // Each size is tried in both directions, so the two flags answer for the same box: 10 x 200 is
    // too short for a horizontal thumb but long enough for a vertical one. The last two cases pin
    // the horizontal limit between 55 and 56.
    struct Case {
        QSize size;
        bool horizontalThumb;
        bool verticalThumb;
    };
    // A thumb shows where it fits between the arrows; across, it grows thin with the track.
    const Case cases[] = {{{6, 6}, false, false}, {{10, 200}, false, true}, {{200, 10}, true, false},
        {{2000, 8}, true, false}, {{8, 2000}, false, true}, {{40, 40}, false, false}, {{100, 12}, true, false},
        {{12, 100}, false, true}, {{56, 18}, true, false}, {{55, 18}, false, false}};
    for (const auto& [size, horizontalThumb, verticalThumb] : cases) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(testing::Message()
                << (horizontal ? "horizontal " : "vertical ") << size.width() << "x" << size.height());
            // Each pass starts with an empty scene, so nothing drawn by the previous control can
            // be taken for ink of this one.
            scene.clear();
            XmlNode page;
            auto* view = show<WFScrollBarBase>(
                stretchedTemplate(horizontal ? u"Horizontal Scrollbar"_qs : u"Vertical Scrollbar"_qs, page, size));
            ASSERT_TRUE(view && view->thumb());
            // The control must really have taken the squeezed size. If it held on to a larger
            // minimum, the checks below would pass without testing anything narrow.
            ASSERT_EQ(QSizeF(view->width(), view->height()), QSizeF(size));
            EXPECT_EQ(inkOutsideBounds(view), 0);
            EXPECT_EQ(inkPastSketchReach(view), 0);
            UIComponent* thumb = view->thumb();
            EXPECT_EQ(thumb->isVisible(), horizontal ? horizontalThumb : verticalThumb);
            if (thumb->isVisible()) {
                // Mapped into the bar's coordinates, so that the thumb's position and any scaling
                // count, not just its nominal width and height.
                const QRectF placed = thumb->mapRectToItem(view, QRectF(0, 0, thumb->width(), thumb->height()));
                EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(placed))
                    << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
            }
        }
    }
}

TEST_F(ScrollBars, ASplitterThinnerThanItsBarOrShorterThanItsGripSqueezesThem)
{
    // The grip is 24 long by the placement checked in the last test, so 20 x 60 squeezes it in a
    // horizontal splitter and 60 x 20 in a vertical one; 6 x 6 squeezes both ways.
    const QSize sizes[] = {{200, 10}, {2000, 8}, {10, 200}, {8, 2000}, {6, 6}, {20, 60}, {60, 20}};
    for (const char* kind : {"Horizontal Splitter", "Vertical Splitter"}) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << kind << " " << size.width() << "x" << size.height());
            scene.clear();
            XmlNode page;
            WFBase* view = show(stretchedTemplate(QString::fromLatin1(kind), page, size));
            ASSERT_TRUE(view);
            ASSERT_EQ(QSizeF(view->width(), view->height()), QSizeF(size));
            EXPECT_EQ(inkOutsideBounds(view), 0);
            EXPECT_EQ(inkPastSketchReach(view), 0);
        }
    }
}

TEST_F(ScrollBars, TheStoredPositionIsReadWhenTheThumbArrives)
{
    // An empty position, a word that is no number and a missing advancedproperties element read as
    // 0.
    const std::pair<QString, double> cases[] = {{u"<advancedproperties position=\"30\"/>"_qs, 30},
        {u"<advancedproperties position=\"\"/>"_qs, 0}, {u"<advancedproperties position=\"far\"/>"_qs, 0}, {u""_qs, 0}};
    for (const auto& [advanced, position] : cases) {
        auto* slider = show<WFHSlider>(bar(u"Horizontal Slider"_qs, 100, 10, advanced));
        ASSERT_TRUE(slider);
        EXPECT_EQ(slider->position(), position) << qPrintable(advanced);
    }
    // A bar built into another control has no element: it starts at 0 and keeps what its holder gives it
    // before its skin arrives, under either name.
    for (const auto& [name, position] :
        {std::pair(u""_qs, 0.0), std::pair(u"position"_qs, 40.0), std::pair(u"scrollPosition"_qs, 60.0)}) {
        // Created by class name and added to the scene by hand, as there is no element for show()
        // to read. The property has to be set before the first validateNow(), which brings the
        // skin and its thumb.
        auto* builtIn = qobject_cast<WFVScrollBar*>(ControlFactory::instance().create(u"WFVScrollBar"_qs));
        ASSERT_TRUE(builtIn);
        scene.addItem(builtIn);
        builtIn->setHeight(100);
        if (!name.isEmpty())
            builtIn->setWFAdvancedProperty(name, position);
        builtIn->validateNow();
        EXPECT_EQ(builtIn->width(), 18);
        EXPECT_EQ(builtIn->position(), position) << qPrintable(name);
        // The formula of a bar with an element, at 100 high: position 40 gives 24 + 20 - 8.4 =
        // 35.6, and position 0 gives 20.
        EXPECT_DOUBLE_EQ(builtIn->thumb()->y(), 60 * position / 100 + 20 - 21 * position / 100);
    }
}

TEST_F(ScrollBars, APressOnTheTrackMovesTheSliderThumbThere)
{
    auto* slider = show<WFHSlider>(bar(u"Horizontal Slider"_qs, 100, 10));
    ASSERT_TRUE(slider && slider->thumb());
    EXPECT_EQ(slider->thumb()->width(), 10);
    slider->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    slider->validateNow();
    // The thumb's left edge, not its middle, goes to the press. With 100 - 10 = 90 of travel, 45
    // gives position 45 / 90 * 100 = 50, while 95 is held at 90, which is position 100.
    const std::tuple<double, double, double> cases[] = {{95, 90, 100}, {45, 45, 50}};
    for (const auto& [at, x, position] : cases) {
        press(slider, slider, QPointF(at, 5));
        slider->validateNow();
        EXPECT_DOUBLE_EQ(slider->thumb()->x(), x) << at;
        EXPECT_DOUBLE_EQ(slider->position(), position) << at;
    }
}

TEST_F(ScrollBars, ADraggedThumbStopsAtTheEndsAndPreviewLeavesNoTrace)
{
    const XmlNode element = bar(u"Vertical Slider"_qs, 10, 110, u"<advancedproperties position=\"20\"/>"_qs);
    auto* slider = show<WFVSlider>(element);
    // Copied after show(), so whatever showing does to the element is not held against the preview
    // below.
    const XmlNode stored = element.deepCopy();
    ASSERT_TRUE(slider && slider->thumb());
    slider->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    slider->validateNow();
    const std::pair<double, double> drags[] = {{-40, 0}, {400, 100}};
    for (const auto& [to, position] : drags) {
        // The press lands 2 below the thumb's top edge, wherever the previous drag left it. Both
        // drags end outside the slider, at -40 and at 400, so the position must be held at 0 and
        // at 100.
        press(slider, slider->thumb(), QPointF(5, slider->thumb()->y() + 2));
        EXPECT_TRUE(slider->isDragging());
        sceneMouse(QEvent::GraphicsSceneMouseMove, slider->mapToScene(QPointF(5, to)));
        sceneMouse(QEvent::GraphicsSceneMouseRelease, slider->mapToScene(QPointF(5, to)));
        slider->validateNow();
        EXPECT_FALSE(slider->isDragging());
        EXPECT_DOUBLE_EQ(slider->position(), position) << to;
        EXPECT_DOUBLE_EQ(slider->thumb()->y(), position); // travel of 100
    }
    // Leaving preview brings back the stored 20, not the 100 of the last drag.
    slider->setMode(WFConstants::STR_APP_STATE_NORMAL);
    slider->validateNow();
    EXPECT_EQ(slider->position(), 20);
    EXPECT_TRUE(element.sameContentAs(stored));
    // A disabled slider takes no touches in preview.
    slider->setWFAdvancedProperty(u"enabled"_qs, u"false"_qs);
    slider->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    slider->validateNow();
    EXPECT_EQ(slider->skin()->currentState(), u"disabled");
    EXPECT_NE(scene.componentAt(slider->mapToScene(QPointF(5, 50))), slider);
    slider->setMode(WFConstants::STR_APP_STATE_NORMAL);
    // Assigning edit mode again is no change of mode and keeps what is shown.
    slider->setPosition(70);
    slider->setMode(WFConstants::STR_APP_STATE_NORMAL);
    EXPECT_EQ(slider->position(), 70);
}

TEST_F(ScrollBars, SkinsPlaceTheirPiecesAsTheKindsAsk)
{
    auto* slider = show<WFVSlider>(bar(u"Vertical Slider"_qs, 20, 150));
    auto* sliderSkin = qobject_cast<WFTrackSkin*>(slider->skin());
    ASSERT_TRUE(sliderSkin && sliderSkin->trackPiece() && sliderSkin->thumbPiece());
    EXPECT_TRUE(sliderSkin->trackPiece()->isResolved());
    EXPECT_EQ(sliderSkin->trackPiece()->x(), 4);
    EXPECT_EQ(sliderSkin->trackPiece()->height(), 150);
    EXPECT_EQ(slider->thumb()->width(), 8);
    EXPECT_EQ(slider->thumb()->height(), 10);

    // The expected places are those of a centred grip of 24 x 4, turned with the bar: (300 - 24) /
    // 2 = 138 and (14 - 4) / 2 = 5, then (16 - 4) / 2 = 6 and (200 - 24) / 2 = 88.
    const std::tuple<QString, double, double, QPointF> splitters[]
        = {{u"Horizontal Splitter"_qs, 300, 14, QPointF(150 - 12, 5)},
            {u"Vertical Splitter"_qs, 16, 200, QPointF(6, 100 - 12)}};
    for (const auto& [kind, w, h, grip] : splitters) {
        auto* splitter = show(bar(kind, w, h));
        auto* skin = qobject_cast<WFSplitterSkin*>(splitter->skin());
        ASSERT_TRUE(skin && skin->gripPiece() && skin->barPiece()) << qPrintable(kind);
        EXPECT_EQ(skin->gripPiece()->pos(), grip) << qPrintable(kind);
        // The longer side tells the direction, so the bar's length is its width in the first case,
        // 300, and its height in the second, 200.
        EXPECT_EQ(w > h ? skin->barPiece()->width() : skin->barPiece()->height(), std::max(w, h));
        EXPECT_TRUE(skin->barPiece()->isResolved() && skin->gripPiece()->isResolved());
    }
}

} // namespace
