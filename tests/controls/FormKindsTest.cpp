/*
 * Checks three form controls from XML to screen: a word cloud, a captcha and a colour picker with
 * a popup. The cloud tests look at word sizes and row positions, the captcha test at which taps
 * report an action, and the picker tests send real mouse and key events through a shown window.
 * For captcha and picker, what happens in preview must leave the stored XML as it was, and a
 * return to normal mode must undo it in the view. The picker's tests share one fixture, which
 * opens the window and puts the control into preview before each test.
 */
#include "ControlFixture.h"

#include "components/AppStage.h"
#include "components/OverlayLayer.h"
#include "components/PropertyIcon.h"
#include "components/StandardColorPicker.h"
#include "controls/fields/FieldKinds.h"
#include "controls/forms/ColorPicker.h"
#include "controls/forms/FormKinds.h"
#include "controls/forms/TagCloud.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "toolkit/UITextInput.h"
#include "toolkit/UITextLabel.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class TagCloudKind : public ControlFixture {
protected:
    WFTagCloud* cloudOf(const QString& text, double width, double height, const QString& padding = {});
};

// Builds the view through the factory and then does the remaining steps by hand: add it to the
// scene, apply the theme, validate. Words have their positions and sizes only after validateNow().
// Returns null only if the factory's view is of another type, and then the calls below would
// already have used it.
WFTagCloud* TagCloudKind::cloudOf(const QString& text, double width, double height, const QString& padding)
{
    XmlNode page = parseControl(u"<page><controls><control name=\"Tag Cloud\" id=\"t\"><data><label/></data>"
                                "<transform x=\"0\" y=\"0\" width=\"%1\" height=\"%2\"/><text fontSize=\"12\"/>"
                                "<style %3/></control></controls></page>"_qs.arg(width)
                                    .arg(height)
                                    .arg(padding));
    XmlNode element = page.firstElement(u"controls").firstElement();
    // The text goes in as a node instead of through the XML string, so line feeds, double blanks
    // and special characters need no escaping.
    element.firstElement(u"data").firstElement(u"label").appendChild(XmlNode::text(text));
    auto* cloud = dynamic_cast<WFTagCloud*>(ControlFactory::instance().makeView(element));
    scene.addItem(cloud);
    SkinUtil::applyTheme(cloud);
    cloud->validateNow();
    return cloud;
}

// Words of different font sizes have different tops but share a bottom edge within a row, so
// bottoms show which row a word is in.
QList<double> bottoms(const WFTagCloud* cloud)
{
    QList<double> result;
    for (const WFTagCloud::Word& word : cloud->words())
        result.append(word.label->y() + word.label->height());
    return result;
}

TEST_F(TagCloudKind, WordSizesRunFromSixToTwentyOne)
{
    // The cases fit 6 plus 15 times the number, rounded to the nearest whole: 0.03 gives 6.45 and
    // so 6, 0.04 gives 6.6 and so 7, 0.5 gives 13.5 and so 14.
    const std::pair<double, int> cases[] = {{0.0, 6}, {0.03, 6}, {0.04, 7}, {0.5, 14}, {0.9999, 21}};
    for (const auto& [uniform, size] : cases)
        EXPECT_EQ(WFTagCloud::fontSizeFor(uniform), size) << uniform;
}

TEST_F(TagCloudKind, RowsBreakAtLineFeedsAndAtTheRightEdgeAndHideBelowTheBottom)
{
    WFTagCloud* cloud = cloudOf(u"ab cd\nef"_qs, 400, 60);
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->words().size(), 3);
    // Rows stand on lines 20 apart, whatever the sizes.
    EXPECT_EQ(bottoms(cloud), (QList<double>{20, 20, 40}));
    EXPECT_EQ(cloud->words()[2].label->x(), 0);
    // Words in a row are 5 apart, measured from the right edge of the one before.
    EXPECT_EQ(cloud->words()[1].label->x(), cloud->words()[0].label->width() + 5);

    // Two blanks give an empty middle word with its own gap; narrow rows push each word down, and the third
    // row (bottom at 60) is hidden in a control 60 high.
    scene.clear();
    cloud = cloudOf(u"wwwwwwww  wwwwwwww"_qs, 10, 60, u"paddingLeft=\"3\""_qs);
    ASSERT_EQ(cloud->words().size(), 3);
    EXPECT_EQ(cloud->words()[1].label->text(), u"");
    // Even the first word is pushed down, from 20 to 40, because it is wider than the control
    // although its row is still empty.
    EXPECT_EQ(bottoms(cloud), (QList<double>{40, 60, 80}));
    EXPECT_EQ(cloud->words()[0].label->x(), 3);
    EXPECT_TRUE(cloud->words()[0].label->isVisible());
    // A bottom of 60 in a height of 60 already counts as outside; a word must end above the lower
    // edge to show.
    EXPECT_FALSE(cloud->words()[1].label->isVisible());
    EXPECT_FALSE(cloud->words()[2].label->isVisible());
}

TEST_F(TagCloudKind, AnotherTextDrawsOtherSizesWhileTheSameTextAndResizingKeepThem)
{
    const QString text = u"a b c d e f g h i j k l m n o p"_qs;
    WFTagCloud* cloud = cloudOf(text, 300, 200);
    // Holds the variable by reference, so after the cloud is built anew below it reads the new
    // one.
    auto sizes = [&cloud] {
        QList<double> result;
        for (const WFTagCloud::Word& word : cloud->words())
            result.append(word.label->styleNumber(u"fontSize"_qs));
        return result;
    };
    const QList<double> first = sizes();
    int announced = 0;
    cloud->addEventListener(WFControlEventConstants::EVENT_TEXT_UPDATED, [&](UIEvent&) { ++announced; });
    // Resizing moves words to other rows but must neither draw new sizes nor announce a text
    // change.
    cloud->setSize(150, 300);
    cloud->validateNow();
    EXPECT_EQ(sizes(), first);
    EXPECT_EQ(announced, 0);
    // Set again, as binding does after any edit, the same text shows the same cloud; so does a cloud built anew.
    cloud->setWFProperty(u"label"_qs, text);
    cloud->validateNow();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(sizes(), first);
    cloud = cloudOf(text, 300, 200);
    EXPECT_EQ(sizes(), first);
    // Only the last letter differs. The number of words stays 16, so a difference between the
    // lists comes from sizes, not from length.
    cloud->setWFProperty(u"label"_qs, u"a b c d e f g h i j k l m n o q"_qs);
    cloud->validateNow();
    EXPECT_NE(sizes(), first);
    EXPECT_EQ(sizes().size(), 16);
}

using CaptchaKind = ControlFixture;

TEST_F(CaptchaKind, ATapAnywhereOnItReportsItsActionOnceAndOnlyWithAnAction)
{
    for (const bool withAction : {true, false}) {
        // Deletes the captcha of the previous round; its pointer must not be used after this.
        scene.clear();
        XmlNode page
            = parseControl(uR"(<page><controls><control name="Captcha" id="c"><data><label %1/></data>)"
                           uR"(<transform x="0" y="0" width="210" height="70"/></control></controls></page>)"_qs.arg(
                               withAction ? u"navigateTo=\"s1\""_qs : QString()));
        const XmlNode element = page.firstElement(u"controls").firstElement();
        auto* captcha = show<WFCaptcha>(element);
        ASSERT_NE(captcha, nullptr);
        ASSERT_NE(captcha->continueButton(), nullptr);
        ASSERT_NE(captcha->textDisplay(), nullptr);
        // A deep copy, because the element itself is what the view works on and could change with
        // it.
        const XmlNode before = element.deepCopy();
        captcha->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        captcha->validateNow();
        EXPECT_EQ(captcha->textDisplay()->mode(), WFConstants::STR_APP_STATE_PREVIEW);
        // The answer field is live across its box, so a finger on it can type.
        auto* answer = dynamic_cast<WFTextInput*>(captcha->textDisplay());
        ASSERT_NE(answer, nullptr);
        ASSERT_NE(answer->textDisplay(), nullptr);
        EXPECT_GT(answer->textDisplay()->width(), answer->width() / 2);
        EXPECT_EQ(captcha->continueButton()->hasCursor(), withAction);
        QStringList reported;
        captcha->addEventListener(WFConstants::EVENT_CONTROL_CLICK,
            [&reported](UIEvent& event) { reported << event.data().value<ActionClickData>().value; });
        // One tap goes to the button and one to the captcha itself. Two reports are expected in
        // all, so the tap on the button must not be reported a second time by the control around
        // it.
        captcha->continueButton()->dispatchEvent(UIEvent(u"click"_qs, true));
        captcha->dispatchEvent(UIEvent(u"click"_qs, true));
        const QStringList expected = withAction ? QStringList{u"s1"_qs, u"s1"_qs} : QStringList();
        EXPECT_EQ(reported, expected);

        captcha->setMode(WFConstants::STR_APP_STATE_NORMAL);
        captcha->validateNow();
        EXPECT_EQ(captcha->continueButton()->mode(), WFConstants::STR_APP_STATE_NORMAL);
        EXPECT_FALSE(captcha->continueButton()->hasCursor());
        EXPECT_TRUE(element.sameContentAs(before));
    }
}

/// A window with the overlay layer and a view of the scene from its top-left corner, one pixel per unit.
class ColorPickerKind : public ControlFixture {
protected:
    // View, window and scene share one origin and scale, so a scene position can be used directly
    // as a mouse position. Scroll bars and frame are off because either would shift or cover part
    // of that area.
    ColorPickerKind()
    {
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        view = new QGraphicsView(&scene, window.get());
        view->setFrameShape(QFrame::NoFrame);
        view->setGeometry(0, 0, 800, 600);
        view->setSceneRect(0, 0, 800, 600);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A red square below the swatch, for the eyedropper.
        scene.addRect(QRectF(300, 300, 100, 100), Qt::NoPen, QColor(0xFF, 0, 0));
        layer = new OverlayLayer(window.get());
        AppStage::instance().setLayer(layer);
        window->show();
        // A fatal assertion cannot be used in a constructor, so a window that fails to show is
        // recorded as a failure and setup goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page = parseControl(
            uR"(<page><controls><control name="Color Picker" id="cp"><transform x="100" y="50" )"
            uR"(width="20" height="20"/><style backgroundColor="0x006699"/></control></controls></page>)"_qs);
        picker = show<WFColorPicker>(page.firstElement(u"controls").firstElement());
        picker->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        picker->validateNow();
    }

    // The swatch covers 100 to 120 across and 50 to 70 down, so (110, 60) is its centre. Returns
    // null if the tap opened no popup.
    WFColorPickerBox* tapSwatch()
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(110, 60));
        return picker->swatch()->popup();
    }

    // Carries out pending deleteLater() calls, which a test that does not return to the event loop
    // would otherwise leave waiting.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared in the derived class, so the window and the view inside it are destroyed before the
    // fixture's scene that the view shows.
    std::unique_ptr<QWidget> window;
    QGraphicsView* view = nullptr;
    OverlayLayer* layer = nullptr;
    XmlNode page;
    WFColorPicker* picker = nullptr;
};

TEST_F(ColorPickerKind, PopupOpensOnTheSideItsAlignNames)
{
    const QSize size(130, 151);
    // For a swatch of 20 at (100, 50) and a popup of 130 by 151, right is 100 + 20 = 120 and left
    // is 100 - 130 = -30. Bottom keeps the y of 50, while top gives 50 - 151 - 2 = -103. A name
    // that is none of the four gives the origin.
    const std::pair<QString, QPoint> cases[] = {{u"rightBottom"_qs, {120, 50}}, {u"leftTop"_qs, {-30, -103}},
        {u"rightTop"_qs, {120, -103}}, {u"leftBottom"_qs, {-30, 50}}, {u"middle"_qs, {0, 0}}};
    for (const auto& [align, at] : cases)
        EXPECT_EQ(WFCustomColorPicker::placement(QPoint(100, 50), 20, size, align), at) << qPrintable(align);

    WFColorPickerBox* box = tapSwatch();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pos(), QPoint(120, 50));
    EXPECT_EQ(box->selectedColor(), 0x006699u);
    EXPECT_TRUE(layer->holds(box));
    // Cell 7 is the second cell of the second row, as rows hold six: one step of 20 each way after
    // a margin of 5.
    EXPECT_EQ(box->cell(7)->pos(), QPoint(5 + 20, 5 + 20));
    EXPECT_EQ(box->cell(7)->color(), StandardColorPicker::kColors[7]);
}

TEST_F(ColorPickerKind, APaletteTapRecoloursTheSwatchOnlyUntilEditModeReturns)
{
    const XmlNode before = picker->xmlData().deepCopy();
    WFColorPickerBox* box = tapSwatch();
    ASSERT_NE(box, nullptr);
    QSignalSpy changed(picker->swatch(), &WFCustomColorPicker::colorChanged);
    // The colour it already shows changes nothing and leaves the popup open.
    box->setSelectedColor(StandardColorPicker::kColors[9]);
    QTest::mouseClick(box->cell(9), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(picker->swatch()->popup(), box);

    // A tap on another colour closes the popup as well, so the box pointer must not be used from
    // here on.
    QTest::mouseClick(box->cell(6), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(picker->swatch()->selectedColor(), StandardColorPicker::kColors[6]);
    EXPECT_EQ(picker->swatch()->popup(), nullptr);
    settle();

    picker->setMode(WFConstants::STR_APP_STATE_NORMAL);
    picker->validateNow();
    // The colour picked in preview lived only in the swatch; normal mode reads the stored
    // background colour again.
    EXPECT_EQ(picker->swatch()->selectedColor(), 0x006699u);
    EXPECT_TRUE(picker->xmlData().sameContentAs(before));
}

TEST_F(ColorPickerKind, EnterAppliesTheShownColourAndEscapeCloses)
{
    WFColorPickerBox* box = tapSwatch();
    ASSERT_NE(box, nullptr);
    QSignalSpy changed(picker->swatch(), &WFCustomColorPicker::colorChanged);
    QTest::keyClick(box, Qt::Key_Return);
    // Enter counts as a choice even when the colour is the one already shown, unlike a tap on the
    // palette: the signal comes although the colour stays 0x006699.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(picker->swatch()->selectedColor(), 0x006699u);
    EXPECT_EQ(picker->swatch()->popup(), nullptr);
    settle();

    box = tapSwatch();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(picker->swatch()->popup(), nullptr);
    // Still 1, from the Enter above: closing with Escape announces no colour.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorPickerKind, TheEyedropperPicksWhatAPressOutsideLandsOn)
{
    WFColorPickerBox* box = tapSwatch();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->pickerToggle(), Qt::LeftButton);
    ASSERT_TRUE(box->pickerEnabled());
    EXPECT_TRUE(box->pickerToggle()->isSelected());
    // With the eyedropper on, Escape leaves the popup open.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(picker->swatch()->popup(), box);

    // The point is the middle of the red square, which spans 300 to 400 both ways. The colour is
    // taken from the scene there, and picking it also closes the popup.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(350, 350));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(350, 350));
    EXPECT_EQ(picker->swatch()->selectedColor(), 0xFF0000u);
    EXPECT_EQ(picker->swatch()->popup(), nullptr);
}

} // namespace
