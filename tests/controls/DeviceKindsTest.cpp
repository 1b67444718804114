/*
 * Checks device frames, keyboards, banners, cursors and the progress bar for size, stored XML and
 * the parts of their skins. Most tests put a library template into a page, set its advanced
 * properties before the view is built, force a size and then read the skin's geometry. Two tests
 * write their page by hand, where the stored values themselves matter. Loops over cases clear the
 * scene first, which deletes the previous view, so pointers to a view or its skin hold for one
 * round. Changes made after showing take full effect once the view is validated.
 */
#include "ControlFixture.h"

#include "controls/devices/DeviceKinds.h"
#include "controls/devices/DeviceSkins.h"
#include "controls/forms/FormKinds.h"
#include "controls/forms/FormSkins.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/ThemePiece.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UITextLabel.h"

#include <QImage>
#include <QPainter>

namespace {

/// The device frames, keyboards, calendars and form kinds, each built from its library template in a page of its own.
class DeviceKinds : public ControlFixture {
protected:
    // `advanced` is a list such as "orientation=landscape,pattern=topOnly". It is cut at commas
    // and then at the first equals sign, so a value may hold an equals sign but no comma. The
    // attributes are written before the view is built, so it meets them as stored values and not
    // as later edits. Null when there is no template or the view is of another class.
    template <class View = WFBase> View* showTemplate(const QString& kind, const QString& advanced = {})
    {
        XmlNode copy = placedTemplate(kind, page, u"d1"_qs);
        if (!copy)
            return nullptr;
        for (const QString& pair : advanced.split(u',', Qt::SkipEmptyParts))
            copy.firstElement(u"advancedproperties").setAttribute(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        return show<View>(copy);
    }

    static void resize(WFBase* view, double width, double height, bool autoSize)
    {
        // Autosize is set first, so that the new size arrives in the mode the caller asked for.
        // The size is then given both to the view and through the width and height properties, and
        // one validation settles it all.
        view->setWFProperty(u"isAutoSize"_qs, autoSize);
        view->setSize(width, height);
        view->setWFProperty(u"width"_qs, width);
        view->setWFProperty(u"height"_qs, height);
        view->validateNow();
    }

    static QSizeF storedSize(const WFBase* view)
    {
        // Read from the element and not from the view, so a test can tell whether a size change
        // also reached the XML.
        const XmlNode transform = view->xmlData().firstElement(u"transform");
        return {Numbers::parse(transform.attribute(u"width")), Numbers::parse(transform.attribute(u"height"))};
    }

    QImage render(WFBase* view)
    {
        // Validating here lets callers set a property and render straight away.
        view->validateNow();
        // A view without a size still gets a picture of one pixel, as a painter cannot work on an
        // empty image.
        QImage image(QSize(int(view->width()), int(view->height())).expandedTo({1, 1}), QImage::Format_ARGB32);
        // Grey, so that a screen left unpainted differs from a white one.
        image.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect());
        return image;
    }

    // A member, so that the page outlives the helper that fills it. The next template shown
    // replaces it.
    XmlNode page;
};

/// Every descriptor of these kinds' defaults rows names a property that changes the drawing or the size.
TEST_F(DeviceKinds, EveryDescriptorChangesTheDrawingOrTheSize)
{
    struct Case {
        QString kind;
        QString property;
        QString value;
    };
    // Each value must differ from what the template starts with, or the pictures before and after
    // would be equal and the case would fail.
    const Case cases[] = {
        {u"iPhone"_qs, u"orientation"_qs, u"landscape"_qs},
        {u"iPhone"_qs, u"pattern"_qs, u"topBlueBottom"_qs},
        {u"iPhone"_qs, u"topBar"_qs, u"false"_qs},
        {u"iPhone"_qs, u"bgTransparent"_qs, u"true"_qs},
        {u"iPhone"_qs, u"enabled"_qs, u"false"_qs},
        {u"iPhone Keyboard"_qs, u"orientation"_qs, u"landscape"_qs},
        {u"iPhone Keyboard"_qs, u"enabled"_qs, u"false"_qs},
        {u"iPad"_qs, u"orientation"_qs, u"landscape"_qs},
        {u"iPad"_qs, u"topBar"_qs, u"false"_qs},
        {u"iPad"_qs, u"enabled"_qs, u"false"_qs},
        {u"iPad Keyboard"_qs, u"orientation"_qs, u"landscape"_qs},
        {u"iPad Keyboard"_qs, u"enabled"_qs, u"false"_qs},
        {u"Cursor"_qs, u"cursorType"_qs, u"handCursor"_qs},
        {u"Banner"_qs, u"size"_qs, u"468x60"_qs},
        {u"Date Chooser"_qs, u"state"_qs, u"focused"_qs},
        {u"iPhone Month Calendar"_qs, u"enabled"_qs, u"false"_qs},
        {u"Tag Cloud"_qs, u"enabled"_qs, u"false"_qs},
        {u"Geometric Shape"_qs, u"shapeType"_qs, u"star"_qs},
        {u"Geometric Shape"_qs, u"icon"_qs, u"HeartIcon"_qs},
        {u"Geometric Shape"_qs, u"enabled"_qs, u"false"_qs},
        {u"Stamp"_qs, u"stampType"_qs, u"wrong"_qs},
        {u"Stamp"_qs, u"enabled"_qs, u"false"_qs},
        {u"Modal Screen"_qs, u"enabled"_qs, u"false"_qs},
    };
    QSet<QString> covered;
    for (const Case& c : cases) {
        // Without this the earlier views would still stand in the scene and could be drawn into
        // the pictures compared here.
        scene.clear();
        WFBase* view = showTemplate(c.kind);
        ASSERT_NE(view, nullptr);
        const QImage before = render(view);
        const QSizeF sizeBefore(view->width(), view->height());
        view->setWFAdvancedProperty(c.property, c.value);
        const QImage after = render(view);
        // The size is compared as well because the picture is cut to whole pixels, which could
        // hide a change of a fraction.
        EXPECT_TRUE(before != after || sizeBefore != QSizeF(view->width(), view->height()))
            << qPrintable(c.kind + u' ' + c.property);
        covered.insert(c.kind + u'/' + c.property);
    }
    // The check the other way round: for every kind that has a case, each item in its defaults row
    // needs one too. A new item for the iPhone, say, fails here as "iPhone/" and its property
    // until a case is added above.
    for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
        const QString kind = prop.attribute(u"name");
        // Kinds without any case are not this test's concern and are passed over.
        if (!std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.kind == kind; }))
            continue;
        for (const XmlNode& item : prop.firstElement(u"advancedproperties").elements(u"item"))
            EXPECT_TRUE(covered.contains(kind + u'/' + item.attribute(u"property")))
                << qPrintable(kind + u'/' + item.attribute(u"property")) << " has no case";
    }
}

TEST_F(DeviceKinds, TurningInTheEditorSwapsOrSnapsAsEachKindDoes)
{
    struct Case {
        QString kind;
        QSizeF start;
        bool autoSize;
        QString orientation;
        QSizeF expected;
        bool autoSizeAfter;
    };
    // The phone takes its picture's size in both modes: 300 x 400 becomes 510 x 282. The tablet
    // without autosize swaps its sides, 300 x 500 to 500 x 300, which leaves a square as it is.
    // The keyboards take the landscape size when autosizing, 366 x 136 to 472 x 163, and otherwise
    // keep the size they have.
    const Case cases[] = {
        {u"iPhone"_qs, {282, 510}, true, u"landscape"_qs, {510, 282}, true},
        // The phone frame switches autosize on even for the orientation it has.
        {u"iPhone"_qs, {300, 400}, false, u"portrait"_qs, {282, 510}, true},
        {u"iPhone"_qs, {300, 400}, false, u"landscape"_qs, {510, 282}, true},
        {u"iPhone Keyboard"_qs, {227, 160}, true, u"landscape"_qs, {344, 114}, true},
        {u"iPhone Keyboard"_qs, {227, 160}, false, u"landscape"_qs, {227, 160}, false},
        {u"iPad"_qs, {700, 910}, true, u"landscape"_qs, {910, 700}, true},
        {u"iPad"_qs, {300, 500}, false, u"landscape"_qs, {500, 300}, false},
        {u"iPad"_qs, {400, 400}, false, u"landscape"_qs, {400, 400}, false},
        {u"iPad Keyboard"_qs, {366, 136}, true, u"landscape"_qs, {472, 163}, true},
        {u"iPad Keyboard"_qs, {400, 200}, false, u"landscape"_qs, {400, 200}, false},
        {u"iPad Keyboard"_qs, {400, 200}, false, u"portrait"_qs, {400, 200}, false},
    };
    for (const Case& c : cases) {
        scene.clear();
        WFBase* view = showTemplate(c.kind);
        ASSERT_NE(view, nullptr);
        resize(view, c.start.width(), c.start.height(), c.autoSize);
        view->setWFAdvancedProperty(u"orientation"_qs, c.orientation);
        // Sizes are read after validation because a keyboard reaches its final size there and not
        // when the property is set.
        view->validateNow();
        const QString label = c.kind + u' ' + c.orientation + (c.autoSize ? u" auto"_qs : u""_qs);
        EXPECT_EQ(QSizeF(view->width(), view->height()), c.expected) << qPrintable(label);
        // The view and its element must agree on the new size.
        EXPECT_EQ(storedSize(view), c.expected) << qPrintable(label);
        EXPECT_EQ(view->isAutoSize(), c.autoSizeAfter) << qPrintable(label);
        EXPECT_EQ(view->getWFAdvancedProperty(u"orientation"_qs), c.orientation) << qPrintable(label);
    }
}

TEST_F(DeviceKinds, AKeyboardSwapsAtOnceThenSnapsAndAnnounces)
{
    auto* keyboard = showTemplate<WFIPadKeyboard>(u"iPad Keyboard"_qs);
    ASSERT_NE(keyboard, nullptr);
    int announced = 0;
    // Listening starts before the selection and the first validation, so the single announcement
    // expected below also shows that neither of them sends one.
    keyboard->addEventListener(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, [&](UIEvent&) { ++announced; });
    keyboard->setIsTransformSelected(true);
    keyboard->validateNow();
    // Counted once the selection has been validated, so the tint is among the children and its
    // loss in the rebuild would change the number.
    const int children = keyboard->skin()->numChildren();
    keyboard->setWFAdvancedProperty(u"orientation"_qs, u"landscape"_qs);
    // Setting the property alone just swaps the sides, 366 x 136 to 136 x 366. The landscape size
    // comes with the validation that follows.
    EXPECT_EQ(QSizeF(keyboard->width(), keyboard->height()), QSizeF(136, 366));
    keyboard->validateNow();
    EXPECT_EQ(QSizeF(keyboard->width(), keyboard->height()), QSizeF(472, 163));
    EXPECT_EQ(announced, 1);
    auto* skin = dynamic_cast<WFKeyboardSkin*>(keyboard->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_ipad_keyboard_landscape_sketchtheme");
    EXPECT_TRUE(skin->picture()->isResolved());
    // The rebuild replaced only the picture: the selection tint stays.
    EXPECT_TRUE(skin->isShowingSelection());
    EXPECT_EQ(skin->numChildren(), children);
    EXPECT_GE(children, 2);
}

TEST_F(DeviceKinds, AStoredOrientationKeepsTheStoredSize)
{
    for (const QString& kind : {u"iPhone"_qs, u"iPad"_qs, u"iPad Keyboard"_qs}) {
        scene.clear();
        // The stored 500 x 300 is no kind's own landscape size, and a swap would give 300 x 500,
        // so either kind of adjustment while loading would be noticed.
        page = parseControl(
            u"<page><controls><control name=\"%1\" id=\"s1\"><transform x=\"0\" y=\"0\" width=\"500\" "
            "height=\"300\"/><style/><advancedproperties orientation=\"landscape\"/></control></controls></page>"_qs
                .arg(kind));
        WFBase* view = show(page.firstElement(u"controls").firstElement(u"control"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(500, 300)) << qPrintable(kind);
        EXPECT_EQ(storedSize(view), QSizeF(500, 300)) << qPrintable(kind);
    }
}

TEST_F(DeviceKinds, PhoneFrameFitsItsPictureAndPlacesScreenBandsAndStatusBar)
{
    struct Case {
        QSizeF size;
        QString advanced;
        QPointF bar;
        double barWidth;
        QRectF screen;
        QList<QRectF> bands;
    };
    // At 282 x 510 the picture has its own size, with the bar at 83 and the screen 15 below it at
    // 98. Without the bar the screen starts at 83 and grows from 327 to 342, so its lower edge
    // stays at 425, where the bottom band also ends (385 + 40). At 564 wide the picture keeps its
    // scale and is centred, which moves everything right by (564 - 282) / 2 = 141: 27 becomes 168.
    const Case cases[] = {
        {{282, 510}, u"pattern=topOnly"_qs, {27, 83}, 226, {27, 98, 228, 327}, {{27, 98, 226, 36}}},
        {{282, 510}, u"pattern=topBlueBottom"_qs, {27, 83}, 226, {27, 98, 228, 327},
            {{27, 98, 226, 36}, {28, 385, 227, 40}}},
        {{282, 510}, u"topBar=false"_qs, {27, 83}, 226, {27, 83, 228, 342}, {}},
        {{564, 510}, {}, {168, 83}, 226, {168, 98, 228, 327}, {}},
        {{510, 282}, u"orientation=landscape,pattern=topBlackBottom"_qs, {83, 28}, 342, {82, 43, 342, 211},
            {{83, 43, 342, 30}, {82, 224, 342, 30}}},
    };
    for (const Case& c : cases) {
        scene.clear();
        auto* phone = showTemplate<WFIPhone>(u"iPhone"_qs, c.advanced);
        ASSERT_NE(phone, nullptr);
        // Autosize stays off, so that a width such as 564 is not pulled back to the picture's own.
        resize(phone, c.size.width(), c.size.height(), false);
        auto* skin = dynamic_cast<WFIPhoneSkin*>(phone->skin());
        ASSERT_NE(skin, nullptr);
        const QString label = c.advanced;
        // The position is checked in every case, even with topBar=false: a hidden bar keeps its
        // place.
        EXPECT_EQ(skin->statusBar()->pos(), c.bar) << qPrintable(label);
        EXPECT_DOUBLE_EQ(skin->statusBar()->width(), c.barWidth) << qPrintable(label);
        EXPECT_EQ(skin->statusBar()->isVisible(), phone->topBar()) << qPrintable(label);
        EXPECT_EQ(skin->screenRect(), c.screen) << qPrintable(label);
        QList<QRectF> bands;
        // Rectangles are compared in the order the layer holds them, top band before bottom band;
        // their colours are not looked at.
        for (const FilledLayer::Fill& fill : skin->bandLayer()->fills())
            bands.append(fill.rect);
        EXPECT_EQ(bands, c.bands) << qPrintable(label);
    }
}

TEST_F(DeviceKinds, PhoneScreenTopFollowsTheScaledBarAndATransparentScreenStaysUnpainted)
{
    auto* phone = showTemplate<WFIPhone>(u"iPhone"_qs, u"bgTransparent=true"_qs);
    ASSERT_NE(phone, nullptr);
    resize(phone, 400, 200, false);
    auto* skin = dynamic_cast<WFIPhoneSkin*>(phone->skin());
    ASSERT_NE(skin, nullptr);
    // The height is the tighter limit: 200 / 510 is less than 400 / 282. The frame is therefore
    // 200 high and about 110.6 wide, centred with some 144.7 free on either side.
    const double frameWidth = 200.0 * 282 / 510;
    EXPECT_DOUBLE_EQ(skin->frameRect().x(), (400 - frameWidth) / 2);
    EXPECT_DOUBLE_EQ(skin->frameRect().height(), 200);
    // Scaling the full-size 98 would give about 38. The expected 47 fits the scaled bar position,
    // 83 * 200 / 510 or about 32.5, plus an unscaled bar height of 15, cut to a whole number.
    EXPECT_EQ(skin->screenRect().y(), 47);
    EXPECT_FALSE(skin->isScreenPainted());
    phone->setWFAdvancedProperty(u"bgTransparent"_qs, u"false"_qs);
    phone->validateNow();
    // The skin pointer taken before the change is used again, so this relies on the property being
    // applied without replacing the skin.
    EXPECT_TRUE(skin->isScreenPainted());
    EXPECT_EQ(phone->xmlData().firstElement(u"advancedproperties").attribute(u"bgTransparent"), u"false");
}

/// A frame shrunk far below its picture's size keeps a status bar whose items stand apart: the ones that no longer
/// fit between the others are left out, and all of them come back at the frame's own size.
TEST_F(DeviceKinds, AShrunkFrameLeavesOutTheStatusBarItemsThatWouldRunIntoEachOther)
{
    // Where each shown item of the bar puts ink: an icon's box, the extent of a text's line.
    const auto shownInk = [](const DeviceStatusBar* bar) {
        QList<QRectF> boxes;
        for (QGraphicsItem* child : bar->childItems()) {
            if (!child->isVisible())
                continue;
            // Boxes are given in the bar's coordinates, so they can be compared with each other
            // and with the bar's width.
            QRectF box = child->mapRectToParent(child->boundingRect());
            if (auto* label = dynamic_cast<UITextLabel*>(child)) {
                // A label can be wider than its text, and overlapping empty space is no collision.
                // The text's natural width is used, but no more than the label offers.
                const double wide = std::min(label->textBlock().naturalWidth(), label->width());
                const bool centred = label->styleText(u"textAlign"_qs) == u"center";
                // Centred text begins half the spare width in: 40 units of text in a label of 100
                // start 30 from its left edge. Any other alignment is treated as starting at the
                // left.
                box = QRectF(
                    label->x() + (centred ? (label->width() - wide) / 2 : 0), label->y(), wide, label->height());
            }
            boxes.append(box);
        }
        return boxes;
    };
    const struct {
        const char* kind;
        QSizeF size;
        int shown;
    } cases[] = {
        {"iPhone", {282, 510}, 5},
        {"iPhone", {169, 306}, 4},
        {"iPhone", {100, 181}, 3},
        {"iPad", {945, 1260}, 4},
        {"iPad", {150, 200}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(QString::fromLatin1(c.kind) + u" at "_qs + QString::number(c.size.width())).toStdString());
        scene.clear();
        WFBase* frame = showTemplate(QString::fromLatin1(c.kind));
        ASSERT_NE(frame, nullptr);
        resize(frame, c.size.width(), c.size.height(), false);
        // Cast to the skin type that phone and tablet frames share, so one loop serves both kinds.
        auto* skin = dynamic_cast<WFDeviceFrameSkin*>(frame->skin());
        ASSERT_NE(skin, nullptr);
        const DeviceStatusBar* bar = skin->statusBar();
        const QList<QRectF> ink = shownInk(bar);
        EXPECT_EQ(ink.size(), c.shown);
        for (qsizetype i = 0; i < ink.size(); ++i) {
            EXPECT_GE(ink[i].left(), 0);
            EXPECT_LE(ink[i].right(), bar->width());
            // Starting at i + 1 compares each pair once and no box with itself. Boxes that merely
            // touch do not count as intersecting.
            for (qsizetype j = i + 1; j < ink.size(); ++j)
                EXPECT_FALSE(ink[i].intersects(ink[j])) << i << " and " << j;
        }
    }
}

TEST_F(DeviceKinds, TabletFrameStretchesItsPictureAndPaintsTheScreenByTheInsets)
{
    struct Case {
        QSizeF size;
        QString advanced;
        QRectF painted;
    };
    // Both sides scale on their own, but the 20 units of the status bar do not. Without the bar
    // the screen at 700 x 910 starts at 84; with it at 84 + 20 = 104 and is 20 shorter, 721 for
    // 741, so both end at 825. Scaling the full-size top of 137 as a whole would give about 99.
    const Case cases[] = {
        {{945, 1260}, {}, {87, 137, 769, 1006}},
        {{1260, 945}, u"orientation=landscape"_qs, {118, 108, 1025, 748}},
        {{700, 910}, {}, {64, 104, 569, 721}},
        {{700, 910}, u"topBar=false"_qs, {64, 84, 569, 741}},
    };
    for (const Case& c : cases) {
        scene.clear();
        auto* tablet = showTemplate<WFIPad>(u"iPad"_qs, c.advanced);
        ASSERT_NE(tablet, nullptr);
        resize(tablet, c.size.width(), c.size.height(), false);
        auto* skin = dynamic_cast<WFIPadSkin*>(tablet->skin());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->screenRect(), c.painted) << qPrintable(c.advanced);
        // The bar is expected whenever the case does not mention topBar, which works because the
        // one case that does switches it off. A case with topBar=true would need another test
        // here.
        EXPECT_EQ(skin->statusBar()->isVisible(), !c.advanced.contains(u"topBar")) << qPrintable(c.advanced);
        EXPECT_EQ(QSizeF(tablet->width(), tablet->height()), c.size) << qPrintable(c.advanced);
    }
}

TEST_F(DeviceKinds, KeyboardPictureKeepsItsProportionsCentred)
{
    auto* keyboard = showTemplate<WFIPadKeyboard>(u"iPad Keyboard"_qs);
    ASSERT_NE(keyboard, nullptr);
    auto* skin = dynamic_cast<WFKeyboardSkin*>(keyboard->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(QRectF(skin->picture()->pos(), QSizeF(skin->picture()->width(), skin->picture()->height())),
        QRectF(0, 0, 366, 136));
    resize(keyboard, 400, 200, false);
    // The width is the tighter limit: at 400 wide the picture is about 148.6 high, which leaves
    // some 25.7 above and below. QRectF compares with a small tolerance, so the fractions need not
    // match to the last bit.
    const double high = 400.0 * 136 / 366;
    EXPECT_EQ(QRectF(skin->picture()->pos(), QSizeF(skin->picture()->width(), skin->picture()->height())),
        QRectF(0, (200 - high) / 2, 400, high));
}

TEST_F(DeviceKinds, BannerPinsItselfToTheChosenSize)
{
    auto* banner = showTemplate<WFBanner>(u"Banner"_qs, u"size=160x600"_qs);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(QSizeF(banner->width(), banner->height()), QSizeF(160, 600));
    const XmlNode transform = banner->xmlData().firstElement(u"transform");
    // The minimum, the actual value and the maximum are all the same, which leaves the transform
    // no room for another size.
    for (const char* name : {"width", "minwidth", "maxwidth"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"160") << name;
    for (const char* name : {"height", "minheight", "maxheight"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"600") << name;
    auto* skin = dynamic_cast<WFBannerSkin*>(banner->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->labelDisplay()->text(), u"160x600");

    banner->setWFAdvancedProperty(u"size"_qs, u"728x90"_qs, u"style"_qs);
    banner->validateNow();
    EXPECT_EQ(QSizeF(banner->width(), banner->height()), QSizeF(728, 90));
    EXPECT_EQ(skin->labelDisplay()->text(), u"728x90");
    banner->setWFTextStyle(u"fontSize"_qs, 20);
    // Read without validating first: a text style has to reach the label at once.
    EXPECT_EQ(skin->labelDisplay()->styleNumber(u"fontSize"_qs), 20);
    // A text that names no size keeps the size the banner has.
    banner->setWFAdvancedProperty(u"size"_qs, u"wide"_qs, u"style"_qs);
    banner->validateNow();
    EXPECT_EQ(QSizeF(banner->width(), banner->height()), QSizeF(728, 90));
}

TEST_F(DeviceKinds, CursorShowsThePictureOfItsTypeAndKeepsItForAnUnknownOne)
{
    auto* cursor = showTemplate<WFCursor>(u"Cursor"_qs);
    ASSERT_NE(cursor, nullptr);
    auto* skin = dynamic_cast<WFCursorSkin*>(cursor->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_cursor_sketchtheme");
    cursor->setWFAdvancedProperty(u"cursorType"_qs, u"busy"_qs);
    cursor->validateNow();
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_sand_clock_cursor_sketchtheme");
    EXPECT_TRUE(skin->picture()->isResolved());
    EXPECT_EQ(skin->picture()->width(), cursor->width());
    // The cursor shows the clock by now, so falling back to the first picture for an unknown type
    // would be told apart from keeping the current one.
    cursor->setWFAdvancedProperty(u"cursorType"_qs, u"crosshair"_qs);
    cursor->validateNow();
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_sand_clock_cursor_sketchtheme");
}

/// A skin that only hands over the filled bar, as the progress bar's skin does.
class BarOnlySkin : public WFSimpleControlBaseSkin {
public:
    // Null until createChildren has run.
    UIComponent* filled = nullptr;

protected:
    void createChildren() override
    {
        filled = new UIComponent(this);
        // The control cannot know this class, so the declared name is what lets it find the bar
        // and set its width.
        declarePart(u"content"_qs, filled);
    }
};

TEST_F(DeviceKinds, ProgressBarFillsItsPositionOfTheWidth)
{
    // Registered before any element is loaded, because the style in the XML below asks for the
    // skin by this name.
    StyleManager::instance().registerSkin(u"BarOnlySkin"_qs, [] { return static_cast<UISkin*>(new BarOnlySkin); });
    struct Case {
        QString advanced;
        double bar;
    };
    // Widths are for a bar of 200: position 30 gives 200 * 30 / 100 = 60.
    const Case cases[] = {
        {uR"(<advancedproperties position="30"/>)"_qs, 60},
        // No attribute reads as 0; no element keeps the half-full start.
        {uR"(<advancedproperties/>)"_qs, 0},
        {{}, 100},
    };
    for (const Case& c : cases) {
        scene.clear();
        page = parseControl(
            uR"(<page><controls><control name="Progress Bar" id="p1"><transform x="0" y="0" )"
            uR"(width="200" height="20"/><style skinClass="BarOnlySkin"/>%1</control></controls></page>)"_qs.arg(
                c.advanced));
        // Made directly and not through the fixture's show, with its size set before the element
        // is loaded.
        auto* bar = new WFProgressBar;
        bar->setSize(200, 20);
        scene.addItem(bar);
        bar->setXmlData(page.firstElement(u"controls").firstElement(u"control"));
        bar->validateNow();
        auto* skin = dynamic_cast<BarOnlySkin*>(bar->skin());
        // Also proves that the skinClass of the style was followed; with any other skin the cast
        // gives null.
        ASSERT_NE(skin, nullptr);
        EXPECT_DOUBLE_EQ(skin->filled->width(), c.bar) << qPrintable(c.advanced);
        // One case goes on to change the live bar: 30 of 100 at a width of 300 is 90, and position
        // 10 then gives 30. This shows that both a new size and a new position move the filled
        // part.
        if (c.bar == 60) {
            bar->setSize(300, 20);
            bar->validateNow();
            EXPECT_DOUBLE_EQ(skin->filled->width(), 90);
            bar->setWFAdvancedProperty(u"position"_qs, u"10"_qs);
            bar->validateNow();
            EXPECT_DOUBLE_EQ(skin->filled->width(), 30);
        }
        // Once removed from the scene the bar belongs to the test, which empties and deletes it;
        // the scene.clear() of the next round no longer reaches it.
        scene.removeItem(bar);
        bar->removeAllItems();
        delete bar;
    }
}

} // namespace
