/*
 * Shows media, player and form controls at chosen sizes and checks the geometry of the parts their
 * skins lay out. The media function writes the XML for one control, the fixture's show turns it
 * into a themed view, and the tests reach through the view's skin to its pieces. Changes go
 * through setSize or setWFAdvancedProperty and count only after validateNow. The expected numbers
 * follow from the control's width and height, so most tests try more than one size or state.
 */
#include "ControlFixture.h"

#include "controls/forms/FormKinds.h"
#include "controls/media/ImagePart.h"
#include "controls/player/FormSkins.h"
#include "controls/player/PlayerKinds.h"
#include "controls/player/PlayerSkins.h"
#include "skinning/ThemePiece.h"

namespace {

// Writes a control with the fixed id m1, an empty label and its corner at 0, 0. The text in
// advanced becomes attributes of advancedproperties and may be empty. Each arg() fills the lowest
// marker still left, so the calls have to keep this order and kind must not contain a percent
// marker of its own.
XmlNode media(const QString& kind, double width, double height, const QString& advanced = {})
{
    return parseControl(u"<control name=\"%1\" id=\"m1\"><data><label/></data><transform x=\"0\" y=\"0\" "
                        "width=\"%2\" height=\"%3\"/><style/><advancedproperties %4/></control>"_qs.arg(kind)
                            .arg(width)
                            .arg(height)
                            .arg(advanced));
}

using Media = ControlFixture;

TEST_F(Media, PlaybackControlsPinThemselvesToTheirIcons)
{
    // The 200 x 80 asked for is not kept: the control takes 104 x 34 and writes that into its
    // transform as size, minimum and maximum alike.
    auto* controls = show<WFPlaybackControls>(media(u"Playback Controls"_qs, 200, 80));
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->width(), 104);
    EXPECT_EQ(controls->height(), 34);
    EXPECT_EQ(controls->skin()->part(u"icoForward"_qs)->x(), 72);
    const XmlNode transform = controls->xmlData().firstElement(u"transform");
    for (const char* name : {"width", "minwidth", "maxwidth"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"104") << name;
    for (const char* name : {"height", "minheight", "maxheight"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"34") << name;
    // A later resize is undone as well, so a caller cannot stretch the control by setting its size
    // directly.
    controls->setSize(300, 90);
    controls->validateNow();
    EXPECT_EQ(controls->width(), 104);
    EXPECT_EQ(controls->height(), 34);
}

TEST_F(Media, TheGaugeNeedleSweepsThroughTheTopUnclamped)
{
    auto* gauge = show<WFGauge>(media(u"Gauge"_qs, 150, 150, u"value=\"50\""_qs));
    ASSERT_TRUE(gauge);
    auto* needle = qobject_cast<GaugeNeedle*>(dynamic_cast<UIComponent*>(gauge->skin()->part(u"pointer"_qs)));
    ASSERT_TRUE(needle);
    // At 50 the needle points straight up from the centre of the 150 square. Its length is 3/8 of
    // the side, 56.25, so the tip is at y = 75 - 56.25 = 18.75.
    EXPECT_EQ(needle->line().p1(), QPointF(75, 75));
    EXPECT_NEAR(needle->line().p2().x(), 75, 1e-9);
    EXPECT_NEAR(needle->line().p2().y(), 18.75, 1e-9);
    // Clockwise on screen, 0 stands at 132 degrees and 100 at 48, a sweep of 276, or 2.76 for each
    // unit. At 50 that is 132 + 138 = 270, the top. At 120 it is 132 + 331.2 = 463.2, which wraps
    // to 103.2: the needle runs on past the end of the scale.
    const std::pair<double, double> cases[] = {{0, 132}, {100, 48}, {120, 48 + 55.2}};
    for (const auto& [value, degrees] : cases) {
        gauge->setWFAdvancedProperty(u"value"_qs, value);
        gauge->validateNow();
        const QLineF line = needle->line();
        EXPECT_NEAR(line.length(), 56.25, 1e-9) << value;
        // Screen angles turn clockwise; QLineF measures counter-clockwise.
        EXPECT_NEAR(std::fmod(360 - line.angle(), 360), degrees, 1e-6) << value;
    }
    // The loop ends with 120, and the document keeps that value as given instead of cutting it to
    // 100.
    EXPECT_EQ(gauge->xmlData().firstElement(u"advancedproperties").attribute(u"value"), u"120");
}

TEST_F(Media, AGaugeStretchedOutOfRoundKeepsItsNeedleOnTheDial)
{
    const QSizeF sizes[] = {{300, 100}, {80, 240}};
    for (const QSizeF& size : sizes) {
        // Clearing the scene deletes the gauge of the previous size, so the gauge and its needle
        // have to be fetched anew in each round.
        scene.clear();
        auto* gauge = show<WFGauge>(media(u"Gauge"_qs, size.width(), size.height(), u"value=\"0\""_qs));
        ASSERT_TRUE(gauge);
        auto* needle = qobject_cast<GaugeNeedle*>(dynamic_cast<UIComponent*>(gauge->skin()->part(u"pointer"_qs)));
        ASSERT_TRUE(needle);
        for (const double value : {0.0, 25.0, 50.0, 100.0}) {
            gauge->setWFAdvancedProperty(u"value"_qs, value);
            gauge->validateNow();
            // The tip lies on the ellipse 3/8 of the way out from the centre in each direction.
            const QPointF tip = needle->line().p2() - QPointF(size.width() / 2, size.height() / 2);
            // Dividing each offset by its own radius turns the ellipse into a unit circle. At 300
            // x 100 the radii are 112.5 and 37.5, so a tip 37.5 straight above the centre gives
            // exactly 1. The needle's length alone would not do, as it changes with the angle.
            EXPECT_NEAR(std::hypot(tip.x() / (size.width() * 3 / 8), tip.y() / (size.height() * 3 / 8)), 1, 1e-9);
            EXPECT_EQ(inkOutsideBounds(gauge), 0) << size.width() << "x" << size.height() << " at " << value;
        }
    }
}

TEST_F(Media, TheCoverFlowFramesItsPictureBetweenTheSideCovers)
{
    struct Case {
        double width;
        bool bar;
        double side, frameWidth, height;
    };
    // The frame gets what the two side covers leave: 400 - 2 * 164 = 72 and 300 - 2 * 140 = 20. A
    // scroll bar takes 20 from the height and nothing from the widths.
    const Case cases[] = {{400, false, 164, 72, 300}, {400, true, 164, 72, 280}, {300, false, 140, 20, 300}};
    for (const Case& c : cases) {
        auto* flow = show<WFCoverFlow>(media(
            u"Cover Flow"_qs, c.width, 300, c.bar ? u"vScrollBar=\"true\" vScrollBarPosition=\"25\""_qs : QString()));
        ASSERT_TRUE(flow);
        auto* skin = qobject_cast<WFCoverFlowSkin*>(flow->skin());
        // Piece 0 is the left cover, 1 the right cover and 2 the frame between them.
        ASSERT_TRUE(skin && skin->piece(0) && skin->piece(1) && skin->piece(2));
        EXPECT_EQ(skin->piece(0)->width(), c.side) << c.width;
        EXPECT_EQ(skin->piece(1)->x(), c.width - c.side) << c.width;
        EXPECT_EQ(skin->piece(2)->x(), c.side) << c.width;
        EXPECT_EQ(skin->piece(2)->width(), c.frameWidth) << c.width;
        EXPECT_EQ(skin->piece(2)->height(), c.height) << c.width;
        EXPECT_EQ(bool(flow->scrollBar()), c.bar);
        if (c.bar) {
            // The properties that turn the bar on are named vScrollBar, yet the bar lies
            // horizontally. It keeps 60 free at both ends: 60 + 280 + 60 = 400.
            EXPECT_EQ(flow->scrollBar()->scrollType(), u"horizontal");
            EXPECT_EQ(flow->scrollBar()->position(), 25);
            EXPECT_EQ(skin->scrollbar()->x(), 60);
            EXPECT_EQ(flow->scrollBar()->width(), 280);
        }
    }
}

TEST_F(Media, TheCoverFlowStretchesItsPictureWhateverScaleAndCropSay)
{
    auto* flow = show<WFCoverFlow>(
        media(u"Cover Flow"_qs, 400, 200, u"scaleType=\"tile\" clip=\"0,0,5,5\" isAutoSize=\"true\""_qs));
    ASSERT_TRUE(flow);
    QImage picture(40, 20, QImage::Format_ARGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    flow->setSource(picture);
    flow->validateNow();
    auto* skin = qobject_cast<WFCoverFlowSkin*>(flow->skin());
    ASSERT_TRUE(skin && skin->image());
    EXPECT_TRUE(skin->image()->isVisible());
    // The control's XML asks for tiling and a clip, and neither may reach the drawing: the picture
    // is stretched over the frame piece.
    EXPECT_FALSE(skin->image()->drawing().tile);
    EXPECT_FALSE(skin->image()->drawing().crop);
    EXPECT_EQ(skin->image()->pos(), skin->piece(2)->pos());
    EXPECT_EQ(skin->image()->width(), skin->piece(2)->width());
    // Automatic sizing is on and the picture is 40 wide, but the control keeps the 400 it was
    // given.
    EXPECT_EQ(flow->width(), 400);
}

TEST_F(Media, PicturesFillTheirKindsAsTheirSkinsSay)
{
    auto* map = show(media(u"Map"_qs, 300, 100));
    auto* mapPiece = qobject_cast<WFMapSkin*>(map->skin())->picture();
    ASSERT_TRUE(mapPiece && mapPiece->isResolved());
    EXPECT_EQ(QSizeF(mapPiece->width(), mapPiece->height()), QSizeF(300, 100));

    auto* volume = show(media(u"Volume Slider"_qs, 120, 16));
    auto* track = qobject_cast<WFVolumeSliderSkin*>(volume->skin())->trackPiece();
    ASSERT_TRUE(track && track->isResolved());
    // The track starts 18 in and runs to the right edge, so it is 102 wide at this size.
    EXPECT_EQ(track->x(), 18);
    EXPECT_EQ(track->x() + track->width(), 120);

    auto* toolbar = show(media(u"Formatting toolbar"_qs, 265, 30));
    auto* picture = qobject_cast<WFToolBarSkin*>(toolbar->skin())->toolbarPiece();
    ASSERT_TRUE(picture && picture->isResolved());
    EXPECT_EQ(picture->width(), 255);
    EXPECT_EQ(picture->x(), 3);
    // The picture is centred in the height less 2 and rounded down to a whole unit, so a picture
    // 23 high would stand at floor(2.5) = 2.
    EXPECT_EQ(picture->y(), std::floor((30 - picture->height() - 2) / 2));

    auto* webcam = show(media(u"Webcam"_qs, 320, 240));
    auto* frame = qobject_cast<WFFramedMediaSkin*>(webcam->skin())->framePiece();
    ASSERT_TRUE(frame && frame->isResolved());
    EXPECT_EQ(QSizeF(frame->width(), frame->height()), QSizeF(320, 240));
}

TEST_F(Media, TheCaptchaFieldGrowsAndTheButtonKeepsToTheRight)
{
    auto* captcha = show<WFCaptcha>(media(u"Captcha"_qs, 210, 70));
    ASSERT_TRUE(captcha);
    auto* skin = qobject_cast<WFCaptchaSkin*>(captcha->skin());
    ASSERT_TRUE(skin && skin->field() && skin->button());
    // The field starts at 5 and the button ends 5 before the right edge, with 5 between them. At
    // 210 the field ends at 130 and the button runs from 135 to 205. At 300 the extra 90 all goes
    // to the field, and the button keeps its width of 70.
    const std::tuple<double, double, double> cases[] = {{210, 125, 135}, {300, 215, 225}};
    for (const auto& [width, fieldWidth, buttonX] : cases) {
        captcha->setSize(width, 70);
        captcha->validateNow();
        EXPECT_EQ(skin->field()->x(), 5);
        EXPECT_EQ(skin->field()->width(), fieldWidth) << width;
        EXPECT_EQ(skin->button()->x(), buttonX) << width;
        EXPECT_EQ(skin->button()->x() + skin->button()->width(), width - 5);
        EXPECT_EQ(skin->field()->y(), 40);
        EXPECT_EQ(skin->button()->y(), 40);
        EXPECT_EQ(skin->field()->height(), 23);
    }
    EXPECT_EQ(skin->button()->label(), u"Continue");
    EXPECT_EQ(captcha->continueButton(), skin->button());
}

TEST_F(Media, AnIndeterminateProgressBarTradesItsBarForStripes)
{
    auto* progress = show<WFProgressBar>(media(u"Progress Bar"_qs, 200, 20, u"position=\"40\""_qs));
    ASSERT_TRUE(progress);
    auto* skin = qobject_cast<WFProgressBarSkin*>(progress->skin());
    ASSERT_TRUE(skin && skin->bar());
    // 40 percent of the 200 is 80.
    EXPECT_EQ(skin->bar()->width(), 80);
    EXPECT_EQ(skin->bar()->numChildren(), 1);
    EXPECT_FALSE(skin->stripes()->isStriped());
    progress->setWFAdvancedProperty(u"progressBarType"_qs, u"indeterminate"_qs);
    progress->validateNow();
    // The filled part loses its child while the stripes show. Going back to standard has to
    // restore both the child and the width of 80, since the position was not touched.
    EXPECT_EQ(skin->bar()->numChildren(), 0);
    EXPECT_TRUE(skin->stripes()->isStriped());
    progress->setWFAdvancedProperty(u"progressBarType"_qs, u"standard"_qs);
    progress->validateNow();
    EXPECT_EQ(skin->bar()->numChildren(), 1);
    EXPECT_FALSE(skin->stripes()->isStriped());
    EXPECT_EQ(skin->bar()->width(), 80);
}

TEST_F(Media, ARebuildReplacesPicturesButKeepsTheSelectionTint)
{
    for (const char* kind : {"Map", "Video Player", "Webcam", "Cover Flow", "Gauge", "Playback Controls"}) {
        auto* view = show(media(QString::fromLatin1(kind), 300, 200));
        ASSERT_TRUE(view) << kind;
        auto* skin = qobject_cast<WFBaseSkin*>(view->skin());
        ASSERT_TRUE(skin) << kind;
        view->setIsTransformSelected(true);
        // Counted with the selection already on. Pictures left over from before the rebuild would
        // raise the number and a lost part would lower it. The skin pointer is read again
        // afterwards, so the update has to keep the same skin object.
        const int children = skin->numChildren();
        SkinUtil::updateControlSkin(view);
        view->validateNow();
        EXPECT_TRUE(skin->isShowingSelection()) << kind;
        EXPECT_EQ(skin->numChildren(), children) << kind;
    }
}

} // namespace
