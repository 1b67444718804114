/*
 * Builds text and button controls from template XML, themes and lays them out, then checks the
 * geometry, skin states and XML they end up with. Most cases change the template element before
 * the view is made, show the view in the fixture's scene and read the label, icon or skin through
 * it. A property changed on a view already shown needs validateNow() before sizes or states are
 * read. An XmlNode shares its node with its copies, so the element a test holds shows what the
 * view writes into it, and a snapshot needs deepCopy().
 */
#include "ControlFixture.h"

#include "controls/buttons/WFButton.h"
#include "controls/core/IconPart.h"
#include "controls/text/TextKinds.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>

namespace {

const QString kTextKinds[] = {u"Button"_qs, u"Label"_qs, u"Title"_qs, u"SubTitle"_qs, u"Link"_qs, u"Paragraph"_qs,
    u"CheckBox"_qs, u"RadioButton"_qs, u"Multiline Button"_qs, u"Pointy Button"_qs, u"ON/OFF Switch"_qs};

using TextAndButtons = ControlFixture;

TEST_F(TextAndButtons, AutosizeWritesTheNaturalSizeIntoTheTransform)
{
    struct Case {
        QString kind;
        QString text;
        double padWidth, padHeight; ///< what surrounds the first line and the label part's height
    };
    // The third row has a second line longer than its first, which tells a width taken from the
    // first line apart from one taken from the widest line.
    const Case cases[] = {
        {u"Button"_qs, u"Button"_qs, 20, 12},
        {u"Label"_qs, u"Some text"_qs, 10, 4},
        {u"Label"_qs, u"Short\nmuch longer second line"_qs, 10, 4},
        {u"Title"_qs, u"A Big Title"_qs, 10, 10},
    };
    for (const Case& c : cases) {
        XmlNode page;
        const XmlNode element = placedTemplate(c.kind, page);
        element.firstElement(u"data").firstElement(u"label").setText(c.text);
        int autosized = 0;
        // Deletes the previous round's view, whose listener still refers to that round's counter.
        // A view here must not be laid out again once its round is over.
        scene.clear();
        WFBase* view = ControlFactory::instance().makeView(element);
        ASSERT_NE(view, nullptr);
        view->addEventListener(
            WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, [&autosized](UIEvent&) { ++autosized; });
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();

        // Labels and buttons share no base that offers labelDisplay(), so the view is cast to one
        // or the other. A kind added to the table must be one of the two, since the last cast is
        // used unchecked.
        const CustomLabel* label = dynamic_cast<ITextEditable*>(view) && dynamic_cast<WFLabelBase*>(view)
            ? dynamic_cast<WFLabelBase*>(view)->labelDisplay()
            : dynamic_cast<WFButtonBase*>(view)->labelDisplay();
        ASSERT_NE(label, nullptr);
        const double lineWidth = c.kind == u"Button" ? label->measuredWidth() : label->textLineWidth();
        EXPECT_EQ(view->width(), std::floor(lineWidth + c.padWidth)) << qPrintable(c.text);
        EXPECT_EQ(view->height(), std::floor(label->measuredHeight() + c.padHeight)) << qPrintable(c.text);
        const XmlNode transform = element.firstElement(u"transform");
        // The attribute is text, so the width goes through the same number formatting before the
        // two are compared.
        EXPECT_EQ(transform.attribute(u"width"), Numbers::format(view->width()));
        EXPECT_EQ(transform.attribute(u"height"), Numbers::format(view->height()));
        // More than one layout pass may report a new size, so only the lower bound is fixed.
        EXPECT_GE(autosized, 1);
        // The size written into the transform comes from showing the control, not from an edit,
        // and must not mark the document as changed.
        EXPECT_FALSE(WFControlModel::instance().hasDocChanges);
    }
}

TEST_F(TextAndButtons, EmptyTextsKeepTheirPaddings)
{
    for (const QString& kind : {u"Title"_qs, u"Link"_qs, u"Button"_qs}) {
        XmlNode page;
        XmlNode element = placedTemplate(kind, page);
        element.firstElement(u"data").firstElement(u"label").setText({});
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr);
        // The 20 matches the Button's width padding in the autosize table. Its height is not
        // checked here, hence the early continue.
        if (kind == u"Button") {
            EXPECT_EQ(view->width(), 20);
            continue;
        }
        EXPECT_EQ(view->width(), 12) << qPrintable(kind);
        EXPECT_EQ(view->height(), 12) << qPrintable(kind);
    }
}

TEST_F(TextAndButtons, TurnedLabelSwapsItsNaturalSides)
{
    XmlNode page;
    const XmlNode element = placedTemplate(u"Label"_qs, page);
    auto* flat = show<WFLabel>(element);
    // Both sides are saved before the first turn because the same view is turned in place. The
    // second round goes straight from up to down without lying flat in between, and a label of 60
    // by 20 must measure 20 by 60 in both.
    const double flatWidth = flat->width();
    const double flatHeight = flat->height();
    for (const QString& orientation : {u"up"_qs, u"down"_qs}) {
        flat->setWFAdvancedProperty(u"textOrientation"_qs, orientation);
        flat->validateNow();
        // Width T + H + B against L + W + R: the paddings 2 and 5 change sides with the text.
        EXPECT_EQ(flat->width(), flatHeight) << qPrintable(orientation);
        EXPECT_EQ(flat->height(), flatWidth) << qPrintable(orientation);
    }
}

TEST_F(TextAndButtons, EnteringAndLeavingPreviewLeavesTheElementUnchanged)
{
    for (const QString& kind : kTextKinds) {
        XmlNode page;
        const XmlNode element = placedTemplate(kind, page);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr) << qPrintable(kind);
        // Taken after show(), since theming and autosizing may already have written into the
        // element. Only what preview changes counts as a difference.
        const XmlNode before = element.deepCopy();
        clickInPreview(view, true);
        EXPECT_TRUE(element.sameContentAs(before)) << qPrintable(kind);
    }
}

/// A check box as the toggle rows build it.
class Toggle : public WFToggleButtonBase {
public:
    Toggle() { isSingleItem = true; }
    using WFToggleButtonBase::getCurrentSkinState;
};

// The toggle is never put into a scene: modes are assigned and events dispatched on it directly.
// The steps depend on each other, as the later ones rely on the selection that the first preview
// started from.
TEST_F(TextAndButtons, PreviewSelectionComesBackOnlyWhenTheModeReallyChanges)
{
    Toggle toggle;
    const XmlNode element
        = parseControl(u"<control name=\"CheckBox\" id=\"c\"><advancedproperties selected=\"false\"/></control>"_qs);
    toggle.setXmlData(element);
    const XmlNode before = element.deepCopy();
    toggle.setMode(WFConstants::STR_APP_STATE_NORMAL);
    EXPECT_FALSE(toggle.selected());

    toggle.setMode(WFConstants::STR_APP_STATE_PREVIEW);
    // The selection changes on the press itself; no release follows.
    toggle.dispatchEvent(UIEvent(u"mouseDown"_qs, true));
    EXPECT_TRUE(toggle.selected());
    // The screen assigns its mode to every view again; that is no new start of preview.
    toggle.setMode(WFConstants::STR_APP_STATE_PREVIEW);
    // If the second assignment stored the starting selection anew, it would store true, and the
    // return to edit mode below would leave the toggle selected.
    EXPECT_TRUE(toggle.selected());
    toggle.setMode(WFConstants::STR_APP_STATE_NORMAL);
    EXPECT_FALSE(toggle.selected());
    // The click in preview changed the view's selection without reaching the XML.
    EXPECT_TRUE(element.sameContentAs(before));

    // Selected in the document and assigned edit mode again: nothing to restore.
    toggle.setWFAdvancedProperty(u"selected"_qs, u"true"_qs);
    // The preview above began with false. Restoring that value on this repeated assignment would
    // wipe out the selection just made.
    toggle.setMode(WFConstants::STR_APP_STATE_NORMAL);
    EXPECT_TRUE(toggle.selected());
    EXPECT_EQ(toggle.getCurrentSkinState(), u"upAndSelected");
}

// Delivers a left button press or release straight to the scene, with no QGraphicsView involved.
// sendEvent() handles the event before it returns and does not take ownership, so the event can
// live on the stack and its effect can be checked at once.
void sendMouse(QGraphicsScene& scene, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    // button() names the button that caused the event, while buttons() lists those still held
    // after it, so a release reports none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

TEST_F(TextAndButtons, AButtonTakenDownGetsNoSkinAgain)
{
    XmlNode page;
    auto* button = show<WFButton>(placedTemplate(u"Button"_qs, page));
    ASSERT_NE(button, nullptr);
    button->validateNow();
    // Without a skin at this point, the null check at the end would prove nothing.
    ASSERT_NE(button->skin(), nullptr);
    // Closing a document takes every view down before deleting it; a layout pass in between must not skin
    // them all again.
    button->removeAllItems();
    button->validateNow();
    EXPECT_EQ(button->skin(), nullptr);
}

TEST_F(TextAndButtons, ButtonStatesFollowThePointerInPreviewOnly)
{
    XmlNode page;
    auto* button = show<WFButton>(placedTemplate(u"Button"_qs, page));
    ASSERT_NE(button, nullptr);
    // Both points are turned into scene coordinates because sendMouse() works in those. The
    // outside one lies 50 past the right edge at the same height.
    const QPointF inside = button->mapToScene(QPointF(5, 5));
    const QPointF outside = button->mapToScene(QPointF(button->width() + 50, 5));
    // The layout pass comes first so that a state change still pending reaches the skin before it
    // is read.
    const auto state = [button] {
        button->validateNow();
        return button->skin()->currentState();
    };

    sendMouse(scene, QEvent::GraphicsSceneMousePress, inside);
    EXPECT_EQ(state(), u"up") << "edit mode";
    // Ends the press made in edit mode, so that the scene holds no mouse grab when the preview
    // presses begin.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, inside);

    button->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, inside);
    EXPECT_EQ(state(), u"down");
    // The release point decides the state: let go outside, the button returns to up; let go
    // inside, as below, it shows over.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, outside);
    EXPECT_EQ(state(), u"up");
    sendMouse(scene, QEvent::GraphicsSceneMousePress, inside);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, inside);
    EXPECT_EQ(state(), u"over");

    // The pointer was last inside the button, so disabled has to win over the over state.
    button->setWFAdvancedProperty(u"enabled"_qs, u"false"_qs);
    EXPECT_EQ(state(), u"disabled");
    EXPECT_EQ(button->skin()->opacity(), 0.5);
}

/// The first icon part among the view's descendants: the one its skin shows.
IconPart* shownIcon(const QGraphicsItem* item)
{
    // Searches depth first: each child is tested before its own descendants, and those before the
    // next sibling. The item passed in is not tested itself. The result stays owned by the scene's
    // items and is null when no icon is found.
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* icon = dynamic_cast<IconPart*>(child))
            return icon;
        if (IconPart* icon = shownIcon(child))
            return icon;
    }
    return nullptr;
}

/// A pointy button's icon stands past a point on its left, as close to the label as at a flat left end, also after
/// the direction changes on the shown button.
TEST_F(TextAndButtons, APointyButtonsIconStandsPastThePointAsCloseToTheLabelInEveryDirection)
{
    XmlNode page;
    XmlNode element = placedTemplate(u"Pointy Button"_qs, page);
    element.firstElement(u"advancedproperties").setAttribute(u"icon"_qs, u"StarIcon"_qs);
    auto* view = show<WFButtonBase>(element);
    ASSERT_NE(view, nullptr);
    // The gap runs from the icon's right edge to the label's left: an icon at 3 that is 16 wide
    // and a label at 24 leave 5. The icon is looked up on each call, so the check does not rely on
    // it surviving a direction change. Without an icon the result is NaN, which equals nothing and
    // so fails the comparison.
    const auto gapToLabel = [&] {
        const IconPart* icon = shownIcon(view);
        return icon ? view->labelDisplay()->x() - (icon->x() + icon->width()) : qQNaN();
    };
    const double flatEnd = gapToLabel();
    // Confirms that the template starts with a flat left end, which makes the gap just measured a
    // valid reference for all directions.
    ASSERT_EQ(shownIcon(view)->x(), 3);
    for (const char* direction : {"left", "center", "right"}) {
        view->setWFAdvancedProperty(u"pointDirection"_qs, QString::fromLatin1(direction), u"style"_qs);
        view->validateNow();
        EXPECT_DOUBLE_EQ(gapToLabel(), flatEnd) << direction;
        // The directions are plain char pointers, so == would compare addresses instead of text.
        if (qstrcmp(direction, "left") == 0) {
            EXPECT_GE(shownIcon(view)->x(), 10) << "clear of the point";
        }
    }
}

/// A check box's or radio button's text keeps a gap to its icon, whatever the icon's size, and still fits the
/// size that the kind takes for itself.
TEST_F(TextAndButtons, ACheckBoxOrRadioButtonKeepsItsTextOffItsIcon)
{
    for (const QString& kind : {u"CheckBox"_qs, u"RadioButton"_qs}) {
        for (const QString& size : {u"small"_qs, u"large"_qs}) {
            scene.clear();
            XmlNode page;
            XmlNode element = placedTemplate(kind, page);
            XmlNode advanced = element.firstElement(u"advancedproperties");
            // Icon and size are set before the view exists, so its first layout already has to
            // make room for them.
            advanced.setAttribute(u"icon"_qs, u"StarIcon"_qs);
            advanced.setAttribute(u"iconSize"_qs, size);
            auto* view = show<WFButtonBase>(element);
            ASSERT_NE(view, nullptr);
            const IconPart* icon = shownIcon(view);
            ASSERT_NE(icon, nullptr);
            const CustomLabel* label = view->labelDisplay();
            // With an icon ending at 24, the label may start at 27 or later.
            EXPECT_GE(label->x() - (icon->x() + icon->width()), 3) << qPrintable(kind + u' ' + size);
            // Uses the text's natural width rather than the label's, since a label cut to the view
            // would fit even when its text does not.
            EXPECT_LE(label->x() + label->textBlock().naturalWidth(), view->width()) << qPrintable(kind + u' ' + size);
        }
    }
}

/// A switch shrunk below the library's size shows its whole word, on or off, beside the knob; at the library's size
/// the word keeps its size.
TEST_F(TextAndButtons, AShrunkSwitchShowsItsWholeWord)
{
    // The first size is the library's own. The others shrink the width alone, then both sides,
    // then both further, and the last one enlarges the switch.
    const QSize sizes[] = {{70, 25}, {42, 25}, {42, 15}, {30, 12}, {120, 40}};
    for (const QSize& size : sizes) {
        for (const QString& state : {u"on"_qs, u"off"_qs}) {
            scene.clear();
            XmlNode page;
            XmlNode element = stretchedTemplate(u"ON/OFF Switch"_qs, page, size);
            element.firstElement(u"advancedproperties").setAttribute(u"state"_qs, state);
            auto* view = show<WFButtonBase>(element);
            ASSERT_NE(view, nullptr);
            const CustomLabel* label = view->labelDisplay();
            const QString where = QString::number(size.width()) + u'x' + QString::number(size.height()) + u' ' + state;
            // Half a pixel is allowed for rounding between the text's width and the label's.
            EXPECT_LE(label->textBlock().naturalWidth(), label->width() + 0.5) << qPrintable(where);
            EXPECT_GE(label->x(), 0) << qPrintable(where);
            EXPECT_LE(label->x() + label->width(), size.width()) << qPrintable(where);
            // Only the library's size fixes the font size; at the other sizes the word just has to
            // fit.
            if (size == QSize(70, 25)) {
                EXPECT_EQ(label->styleNumber(u"fontSize"_qs), 15) << qPrintable(where);
            }
        }
    }
}

/// A multi-line button squeezed below its text's width, but not below the width of the text itself, shows each line
/// whole and centred rather than breaking its words.
TEST_F(TextAndButtons, ASqueezedMultilineButtonKeepsItsLinesWholeAndCentred)
{
    for (const QSize& size : {QSize(77, 46), QSize(60, 35), QSize(46, 28)}) {
        scene.clear();
        XmlNode page;
        auto* view = show<WFButtonBase>(stretchedTemplate(u"Multiline Button"_qs, page, size));
        ASSERT_NE(view, nullptr);
        const CustomLabel* label = view->labelDisplay();
        const double text = label->textBlock().naturalWidth();
        // Guards the premise: with a font that makes the text wider than the button, the checks
        // below would not apply. The narrowest size, 46, is the first to trip it.
        ASSERT_LE(text, size.width()) << "the case needs a button as wide as its text";
        // Two lines means that no word was wrapped onto a third.
        EXPECT_EQ(label->lineCount(), 2) << size.width();
        EXPECT_GE(label->width(), text) << size.width();
        // Dividing by 2.0 keeps the half pixel: a width of 77 has its centre at 38.5, not 38.
        EXPECT_NEAR(label->x() + label->width() / 2, size.width() / 2.0, 1) << size.width();
    }
}

TEST_F(TextAndButtons, ASwitchStretchedAnyWayStaysAPillInsideItsBox)
{
    const QSize sizes[] = {{70, 25}, {400, 30}, {60, 60}, {30, 400}, {10, 200}};
    for (const QSize& size : sizes) {
        scene.clear();
        XmlNode page;
        XmlNode element = placedTemplate(u"ON/OFF Switch"_qs, page);
        XmlNode transform = element.firstElement(u"transform");
        transform.setAttribute(u"width"_qs, QString::number(size.width()));
        transform.setAttribute(u"height"_qs, QString::number(size.height()));
        // The sizes are far from the switch's own proportions, so the fixed ratio is turned off.
        // The assertion on the size below makes sure that the box really was taken as given.
        transform.setAttribute(u"aspectratio"_qs, u"false"_qs);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(QSizeF(view->width(), view->height()), QSizeF(size));
        EXPECT_EQ(inkOutsideBounds(view), 0) << size.width() << "x" << size.height();
        // A knob taller than the track turns the pill into a crescent; the pill keeps lying on its side, centred.
        const QRect ink = inkBox(rendered(view->sceneBoundingRect()));
        // Must hold even in a tall box: at 10 by 200 the pill can be at most 10 wide, so it has to
        // be lower than that and sit near 100.
        EXPECT_GT(ink.width(), ink.height()) << size.width() << "x" << size.height();
        // QRect::center() works in whole pixels and counts the last row as inside, so rows 0 to 24
        // give 12 where the true middle is 12.5. The tolerance covers this.
        EXPECT_NEAR(ink.center().y(), size.height() / 2.0, 1.5) << size.width() << "x" << size.height();
    }
}

} // namespace
