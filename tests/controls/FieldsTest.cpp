/*
 * Checks the text entry controls in their two modes: edit mode, which shows what the XML stores,
 * and preview mode, where a user can type, focus and step values. Tests build a control from a
 * short XML string, switch its mode, call validateNow() where layout or skin must catch up, and
 * compare text, state and size. A rule that runs through several tests is that preview changes
 * stay in the view: the XML written out afterwards equals the one taken before. Keyboard focus
 * works here only because the fixture activates the scene first.
 */
#include "ControlFixture.h"

#include "controls/fields/FieldKinds.h"
#include "model/vocab/WFConstants.h"
#include "skinning/LabelEditorHook.h"
#include "toolkit/UITextInput.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QString kPreview = WFConstants::STR_APP_STATE_PREVIEW;
// Edit mode is the application state that the constants call normal.
const QString kEdit = WFConstants::STR_APP_STATE_NORMAL;

// The four values are filled in a single pass, so a percent sign in the label is left alone. The
// label is still parsed as XML, which lets a caller write a line feed as a character reference.
QString fieldXml(const QString& kind, const QString& label, const QString& advanced = u"state=\"up\""_qs,
    const QString& size = u"width=\"120\" height=\"27\" isAutoSize=\"true\""_qs)
{
    return u"<control name=\"%1\" id=\"f1\"><data><label>%2</label></data><transform x=\"0\" y=\"0\" %4/>"
           "<text fontSize=\"12\"/><style/><advancedproperties %3/></control>"_qs.arg(kind, label, advanced, size);
}

/// Fields need an active scene for the keyboard focus to move.
class Fields : public ControlFixture {
protected:
    Fields()
    {
        // The scene takes focus only while active; offscreen no window is ever activated.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
    }

    void focus(WFTextInput* input) { input->textDisplay()->beginInput(); }

    void blur() { scene.setFocusItem(nullptr); }
};

// An empty stored label still yields the default placeholder for a text input, while a password
// stays blank. Focus must clear the placeholder, so that the user's typing does not start behind
// it.
TEST_F(Fields, AnEmptiedFieldShowsItsPlaceholderAgainAndAPasswordNone)
{
    const struct {
        QString kind;
        QString label;
        QString shownWhenLeftEmpty;
    } cases[] = {
        {u"TextInput"_qs, u"Enter text here..."_qs, u"Enter text here..."_qs},
        {u"TextInput"_qs, QString(), u"Enter text here..."_qs},
        {u"SearchBox"_qs, u"Search..."_qs, u"Search..."_qs},
        {u"Password"_qs, QString(), QString()},
    };
    // The preview borrows the screen's view: out of the editor's scene, into preview mode, into its own scene.
    UIScene previewScene;
    // The fixture's constructor activates only its own scene; without this, focus would not move
    // in the second scene.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&previewScene, &activate);
    for (const bool borrowed : {false, true}) {
        for (const auto& [kind, label, shown] : cases) {
            const std::string row = kind.toStdString() + (borrowed ? " borrowed" : "");
            XmlNode element = parseControl(fieldXml(kind, label));
            auto* input = show<WFTextInput>(element);
            ASSERT_NE(input, nullptr) << row;
            QGraphicsScene* shownIn = &scene;
            if (borrowed) {
                // The order matters: the view changes mode while it belongs to no scene, so the
                // switch to preview must not depend on having one.
                scene.removeItem(input);
                input->setMode(kPreview);
                previewScene.addItem(input);
                shownIn = &previewScene;
            } else {
                input->setMode(kPreview);
            }
            input->validateNow();
            focus(input);
            EXPECT_EQ(input->state(), u"focused") << row;
            EXPECT_TRUE(input->textDisplay()->text().isEmpty()) << row;
            // Focus is dropped in whichever scene holds the view, which in the borrowed round is
            // not the fixture's.
            shownIn->setFocusItem(nullptr);
            EXPECT_EQ(input->textDisplay()->text(), shown) << row;
            EXPECT_EQ(input->state(), u"up") << row;
            shownIn->removeItem(input);
            input->removeAllItems();
            delete input;
        }
    }
}

TEST_F(Fields, EditModeBringsBackTheStoredStateOnlyOnARealChange)
{
    XmlNode element = parseControl(
        fieldXml(u"TextArea"_qs, u"Notes"_qs, u"state=\"disabled\""_qs, u"width=\"150\" height=\"60\""_qs));
    auto* area = show<WFTextArea>(element);
    // Taken after the view is built, so anything that building writes into the XML does not count
    // as a difference.
    const QString before = writeXml(element);
    area->setMode(kPreview);
    EXPECT_FALSE(area->mouseEnabled());
    EXPECT_FALSE(area->isControlEnabled());

    // A preview that enables and focuses the field, and is announced twice, still leaves nothing behind.
    area->setState(u"focused"_qs);
    area->textDisplay()->setText(u"typed in preview"_qs);
    // Announcing the same mode again must not record the current "focused" as the state to return
    // to; the switch to edit mode below still has to find "disabled".
    area->setMode(kPreview);
    area->setMode(kEdit);
    area->validateNow();
    EXPECT_EQ(area->state(), u"disabled");
    EXPECT_FALSE(area->isControlEnabled());
    EXPECT_EQ(area->skin()->currentState(), u"disabled");
    EXPECT_EQ(writeXml(element), before);
    // A new preview starts from the stored label, not from the text typed in the last one.
    area->setMode(kPreview);
    EXPECT_EQ(area->textDisplay()->text(), u"Notes");
}

TEST_F(Fields, AnEmptyInputTakesItsOwnSizeAndALabelKeepsTheHeight)
{
    auto* empty = show<WFTextInput>(parseControl(fieldXml(u"TextInput"_qs, QString())));
    // With automatic size on, the stored width of 120 gives way to 79, while the height stays at
    // the stored 27.
    EXPECT_EQ(empty->width(), 79);
    EXPECT_EQ(empty->height(), 27);

    XmlNode element = parseControl(fieldXml(
        u"TextInput"_qs, u"Ada"_qs, u"state=\"up\""_qs, u"width=\"120\" height=\"31\" isAutoSize=\"true\""_qs));
    auto* labelled = show<WFTextInput>(element);
    EXPECT_EQ(labelled->height(), 31);
    EXPECT_EQ(labelled->width(), 5 + std::ceil(labelled->labelDisplay()->textLineWidth()) + 5);

    // A text area follows its first line only.
    auto* area = show<WFTextArea>(parseControl(fieldXml(u"TextArea"_qs, u"ab&#10;a much longer second line"_qs)));
    EXPECT_EQ(area->width(), int(5 + area->labelDisplay()->textLineWidth() + 5));
    // Makes sure that the second line really is much wider, otherwise the width check above would
    // prove nothing about the first line.
    EXPECT_LT(area->labelDisplay()->textLineWidth(), area->labelDisplay()->measuredWidth() / 2);
}

TEST_F(Fields, PasswordShowsOneMarkPerCharacterInBothModes)
{
    auto* password = show<WFPassword>(parseControl(fieldXml(u"Password"_qs, u"s3cret"_qs)));
    // Edit mode comes twice, so that the way back from preview is covered as well as the initial
    // look.
    for (const QString& mode : {kEdit, kPreview, kEdit}) {
        password->setMode(mode);
        password->validateNow();
        EXPECT_FALSE(password->labelDisplay()->isVisible()) << qPrintable(mode);
        EXPECT_TRUE(password->textDisplay()->isVisible()) << qPrintable(mode);
        // Six characters are stored, so six bullets are expected; the plain text must not appear
        // in either mode.
        EXPECT_EQ(password->textDisplay()->text(), QString(6, QChar(0x2022))) << qPrintable(mode);
        EXPECT_EQ(password->textDisplay()->mouseEnabled(), mode == kPreview) << qPrintable(mode);
    }
    // Closing the in-place editor leaves the plain text hidden.
    password->startEditText();
    password->endEditText();
    EXPECT_FALSE(password->labelDisplay()->isVisible());
}

TEST_F(Fields, TheEditorOfAnEmptyInputSpansTheFieldAndOfATextItsFirstLine)
{
    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    auto* empty = show<WFTextInput>(parseControl(fieldXml(u"TextInput"_qs, QString())));
    empty->startEditText();
    auto* labelled = show<WFTextInput>(parseControl(fieldXml(u"TextInput"_qs, u"Ada Brook"_qs)));
    labelled->startEditText();
    // Stops the test before the list is indexed, since a missing request would make at() fail.
    ASSERT_EQ(opened.size(), 2);
    // An empty field has no line to measure, so the editor takes the field's own width of 79 less
    // 5 of padding on each side.
    EXPECT_EQ(opened.at(0).width, 79 - 5 - 5);
    EXPECT_EQ(opened.at(1).width, labelled->labelDisplay()->textLineWidth());
    EXPECT_TRUE(opened.at(1).singleLine);
    EXPECT_EQ(opened.at(1).property, u"label");
}

TEST_F(Fields, TextAreaMakesRoomForItsScrollBar)
{
    auto* area = show<WFTextArea>(parseControl(fieldXml(
        u"TextArea"_qs, u"Notes"_qs, u"state=\"up\" vScrollBar=\"false\""_qs, u"width=\"150\" height=\"60\""_qs)));
    EXPECT_EQ(area->styleNumber(u"paddingRight"_qs), 5);
    area->setWFAdvancedProperty(u"vScrollBar"_qs, u"true"_qs);
    area->validateNow();
    ASSERT_NE(area->scrollBarView(), nullptr);
    EXPECT_EQ(area->scrollBarView()->height(), 60);
    // The right padding grows from 5 to 25 to keep text clear of the bar, and must fall back to 5
    // once the bar is gone.
    EXPECT_EQ(area->styleNumber(u"paddingRight"_qs), 25);
    area->setWFAdvancedProperty(u"vScrollBar"_qs, u"false"_qs);
    area->validateNow();
    EXPECT_EQ(area->scrollBarView(), nullptr);
    EXPECT_EQ(area->styleNumber(u"paddingRight"_qs), 5);
}

TEST_F(Fields, StepperStepsTheShownValueAndEditModeShowsTheStoredOne)
{
    // Text that is no number, and an empty value, count as 0, so a step gives 1 or -1. A fraction
    // is kept: 1.5 steps to 2.5.
    const struct {
        QString stored;
        int direction;
        QString shown;
    } cases[]
        = {{u"many"_qs, 1, u"1"_qs}, {u"many"_qs, -1, u"-1"_qs}, {u"1.5"_qs, 1, u"2.5"_qs}, {QString(), 1, u"1"_qs}};
    for (const auto& [stored, direction, shown] : cases) {
        XmlNode element = parseControl(fieldXml(u"Numeric Stepper"_qs, stored, u"enabled=\"true\""_qs,
            u"width=\"60\" height=\"27\" isAutoSize=\"true\""_qs));
        auto* stepper = show<WFNumericStepper>(element);
        ASSERT_NE(stepper->textDisplay(), nullptr);
        const QString before = writeXml(element);
        stepper->setMode(kPreview);
        stepper->stepBy(direction);
        EXPECT_EQ(stepper->textDisplay()->label(), shown) << qPrintable(stored);
        // The step changes only the text shown; the control's own label keeps the stored value,
        // which edit mode then shows again.
        EXPECT_EQ(stepper->label(), stored);
        stepper->setMode(kEdit);
        EXPECT_EQ(stepper->textDisplay()->label(), stored);
        EXPECT_EQ(writeXml(element), before);
        scene.removeItem(stepper);
        stepper->removeAllItems();
        delete stepper;
    }
}

/// Each state that the panel offers a field draws that field its own way.
TEST_F(Fields, EachStateOfAFieldLooksItsOwnWay)
{
    for (const QString& kind : {u"TextInput"_qs, u"TextArea"_qs, u"SearchBox"_qs}) {
        QList<QImage> looks;
        for (const QString& state : {u"up"_qs, u"focused"_qs, u"disabled"_qs}) {
            // Deletes the view of the previous state, so that only one field is in the picture.
            scene.clear();
            WFBase* view = show(parseControl(fieldXml(kind, u"Some text"_qs, u"state=\"%1\""_qs.arg(state))));
            ASSERT_NE(view, nullptr);
            const QImage look = rendered(view->sceneBoundingRect());
            // Comparing with each earlier look covers the three pairs of states: focused against
            // up, then disabled against both.
            for (const QImage& other : std::as_const(looks))
                EXPECT_NE(look, other) << qPrintable(kind + u' ' + state);
            looks.append(look);
        }
    }
}

} // namespace
