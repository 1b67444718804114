/*
 * Drives the properties panel against a live document: a fixture loads a small screen into the
 * editor singleton, selects controls on the canvas, hands the selection to the panel, then works
 * the panel's steppers, buttons and pickers. Checks read three places: the widgets, the attributes
 * in the document model and the length of the undo stack. The document and the stack are reached
 * through singletons, so a test that edits twice either undoes the first edit or compares against
 * a count taken beforehand. Attributes written straight into the model bypass the undo stack, and
 * the tests select again afterwards so that the panel reads them.
 */
#include "editor/DocumentFixture.h"

#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "ui/props/AlignProperties.h"
#include "ui/props/BGProperties.h"
#include "ui/props/PageDescProperties.h"
#include "ui/props/Properties.h"
#include "ui/props/StyleSections.h"
#include "ui/props/TextProperties.h"
#include "ui/props/TransformProperties.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

/// One shown screen holding two buttons, edited through the real operations, with the panel beside it.
class PropertiesPanel : public ControlFixture {
protected:
    // The controls differ so that sections open for some and not for others: "a" has text and
    // style, "b" has text but no style, "c" has neither. Their boxes feed the expected numbers
    // below: "a" covers x 10 to 90 and y 20 to 50, "b" x 200 to 260 and y 100 to 140, "c" x 100 to
    // 120 and y 0 to 30. "a" also lacks both opacity attributes, which the background and border
    // tests rely on.
    PropertiesPanel()
    {
        allowLargestScreens();
        openRendered(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                     u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                     u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\" isAutoSize=\"false\"/>"
                     u"<text fontSize=\"12\" color=\"0x000000\" textDecoration=\"none\"/>"
                     u"<style backgroundColor=\"0xffffff\" borderColor=\"0x000000\"/></control>"
                     u"<control name=\"Button\" id=\"b\"><data><label>B</label></data>"
                     u"<transform x=\"200\" y=\"100\" width=\"60\" height=\"40\" isAutoSize=\"false\"/>"
                     u"<text fontSize=\"16\"/></control>"
                     u"<control name=\"Button\" id=\"c\"><data><label>C</label></data>"
                     u"<transform x=\"100\" y=\"0\" width=\"20\" height=\"30\" isAutoSize=\"false\"/>"
                     u"</control></controls>"
                     u"<style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/>"
                     u"<pagenotes status=\"\" purpose=\"\" description=\"\"/></page></pages>"
                     u"<masterComponents/></wfcontent>"_qs);
        editor().widget()->resize(800, 600);
        editor().changeViewPage(0, std::nullopt, true);
        panel = std::make_unique<Properties>();
        panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 600);
    }

    Editor& editor() { return Editor::instance(); }
    QList<UIComponent*> views(const QStringList& ids) { return editor().controlViewsById(ids); }
    // Selects on the canvas first and then passes on what the editor reports as selected, so the
    // panel sees the editor's answer and not the list asked for. An empty list stands for the
    // screen itself: the panel then gets the page view as its single target.
    void select(const QStringList& ids)
    {
        editor().showTransformTool(views(ids));
        panel->setTargets(ids.isEmpty() ? QList<UIComponent*>{editor().pageView()} : editor().getSelectedAssets());
    }
    // Returns the first control with this id in document order, or an empty node when none
    // matches. The node refers to the live document: setting an attribute on it changes the model,
    // and a node kept across an undo shows the restored values.
    XmlNode controlOf(const QString& id) const
    {
        for (const XmlNode& control : WFControlModel::instance().xmlPages.descendants(u"control")) {
            if (control.attribute(u"id") == id)
                return control;
        }
        return {};
    }
    XmlNode transformOf(const QString& id) const { return controlOf(id).firstElement(u"transform"); }
    XmlNode pageElement() const { return WFControlModel::instance().xmlPages.firstElement(u"page"); }
    template <class Section> Section* section(Properties::Slot slot) const
    {
        // EXPECT is used because ASSERT needs a function returning void. A slot holding another
        // type is reported here and yields null.
        auto* found = dynamic_cast<Section*>(panel->section(slot));
        EXPECT_TRUE(found);
        return found;
    }
    QString attr(const QString& id, const char* name) const
    {
        return transformOf(id).attribute(QString::fromLatin1(name));
    }
    AppSkinStepper* stepper(const char* prop) { return panel->transformSection()->stepper(QString::fromLatin1(prop)); }
    // The length of the undo stack. Undoing shortens it again, so after one edit and one undo it
    // is back at its earlier value.
    size_t recorded() const { return UndoRedoManager::instance().arrUndoStack().size(); }

    // Held by pointer because it can be built only after the document is open, and because one
    // test destroys it early.
    std::unique_ptr<Properties> panel;
};

TEST_F(PropertiesPanel, SelectingAndRefreshingCollectTheSlicesWithoutRecording)
{
    select({u"a"_qs});
    EXPECT_TRUE(panel->isTargetChanged);
    EXPECT_EQ(panel->arrTargetsID, QStringList{u"a"_qs});
    EXPECT_EQ(panel->arrControlNames, QStringList{u"Button"_qs});
    EXPECT_EQ(panel->arrXmlStyles.size(), 1);
    EXPECT_TRUE(panel->transformSection()->isOpen());
    EXPECT_EQ(stepper("width")->value(), 80);

    select({u"a"_qs});
    // Choosing the same control again must not count as a new target.
    EXPECT_FALSE(panel->isTargetChanged);

    select({u"a"_qs, u"b"_qs});
    EXPECT_TRUE(panel->isTargetChanged);
    EXPECT_TRUE(panel->isMultipleTargets);
    EXPECT_EQ(panel->arrXmlTransform.size(), 2);
    EXPECT_EQ(panel->arrXmlStyles.size(), 1) << "a target without a style adds nothing";
    // The union of "a" and "b" runs from x 10 to 260, so x shows 10 and the width 260 - 10 = 250,
    // not the sum of 80 and 60.
    EXPECT_EQ(stepper("x")->value(), 10);
    EXPECT_EQ(stepper("width")->value(), 250) << "several targets show their union";

    select({});
    EXPECT_TRUE(panel->isTargetPage);
    EXPECT_EQ(panel->arrTargetsID, QStringList{u"p1"_qs});
    EXPECT_FALSE(panel->transformSection()->isOpen());
    // A refresh writes document values into the steppers. If the panel took those writes for
    // edits, the undo stack would grow here.
    panel->updateTransformProperties();
    EXPECT_EQ(recorded(), 0u);
}

// Sets one stepper per case and undoes it, so each case starts from the stored document. With
// several targets the stepper shows the union, and the change reaches the members as a difference.
TEST_F(PropertiesPanel, EachStepperEditIsOneOperationThatOneUndoTakesBack)
{
    struct Case {
        QStringList ids;
        const char* prop;
        double value;
        std::vector<std::pair<const char*, const char*>> expected; ///< id and stored value
    };
    // Moving the pair from x 10 to 30 adds 20 to both, so "b" goes from 200 to 220. The pair's
    // height is 140 - 20 = 120; asking for 140 adds the missing 20 to each member, giving 30 + 20
    // = 50 and 40 + 20 = 60 and not a proportional stretch.
    const Case cases[] = {
        {{u"a"_qs}, "width", 120, {{"a", "120"}}},
        {{u"a"_qs}, "y", 45, {{"a", "45"}}},
        {{u"a"_qs, u"b"_qs}, "x", 30, {{"a", "30"}, {"b", "220"}}},
        {{u"a"_qs, u"b"_qs}, "height", 140, {{"a", "50"}, {"b", "60"}}},
    };
    for (const Case& c : cases) {
        select(c.ids);
        const size_t before = recorded();
        stepper(c.prop)->setValue(c.value);
        EXPECT_EQ(recorded(), before + 1) << c.prop;
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(attr(QString::fromLatin1(id), c.prop), QString::fromLatin1(value)) << c.prop << " " << id;
        UndoRedoManager::instance().undo();
        // Between them these four attributes cover one changed value of each case, so a failed
        // undo shows up whichever stepper was used.
        EXPECT_EQ(attr(u"a"_qs, "x"), u"10"_qs);
        EXPECT_EQ(attr(u"a"_qs, "y"), u"20"_qs);
        EXPECT_EQ(attr(u"a"_qs, "width"), u"80"_qs);
        EXPECT_EQ(attr(u"b"_qs, "height"), u"40"_qs);
    }
}

TEST_F(PropertiesPanel, LimitsAndLocksShapeTheSteppers)
{
    select({u"a"_qs, u"b"_qs});
    // A selection of two may shrink to 1, while a single button has the larger minimum that the
    // typed-value test checks.
    EXPECT_EQ(stepper("width")->minimum(), 1);
    EXPECT_EQ(stepper("width")->maximum(), 4095);

    // The lock is written past the operations, so "a" has to be selected again before the steppers
    // can reflect it. A lock holds the position but leaves the width editable.
    transformOf(u"a"_qs).setAttribute(u"isLocked"_qs, u"true"_qs);
    select({u"a"_qs});
    EXPECT_FALSE(stepper("x")->isEnabled());
    EXPECT_FALSE(stepper("y")->isEnabled());
    EXPECT_TRUE(stepper("width")->isEnabled());
}

// With automatic size on, a typed height is turned down and answered with a tip whose first option
// switches automatic size off. Position edits go through as usual.
TEST_F(PropertiesPanel, AnAutosizingControlRefusesATypedSizeButMoves)
{
    // The recording host keeps the tips and options the editor would show, so the test can read
    // them and call an option in place of the user.
    RecordingHost host;
    editor().setHost(&host);
    transformOf(u"a"_qs).setAttribute(u"isAutoSize"_qs, u"true"_qs);
    select({u"a"_qs});
    EXPECT_TRUE(panel->transformSection()->autoSizeToggle()->isVisibleTo(panel->transformSection()));
    EXPECT_TRUE(panel->transformSection()->autoSizeToggle()->isChecked());

    // The refusal has four visible parts: no operation, one tip, the stored 30 kept, and the
    // stepper put back from 50 to 30. Without the last, the field would show a size the control
    // does not have.
    stepper("height")->setValue(50);
    EXPECT_EQ(recorded(), 0u);
    EXPECT_EQ(host.tips, QStringList{u"autoresizesingle"_qs});
    EXPECT_EQ(attr(u"a"_qs, "height"), u"30"_qs);
    EXPECT_EQ(stepper("height")->value(), 30);
    // Calling the tip's first option stands for the user accepting it.
    host.lastOptions.first().call();
    EXPECT_EQ(attr(u"a"_qs, "isAutoSize"), u"false"_qs);

    stepper("x")->setValue(15);
    EXPECT_EQ(attr(u"a"_qs, "x"), u"15"_qs);
    // The host is a local object and the editor outlives it, so it is detached before the test
    // returns; otherwise the editor would hold a dangling pointer.
    editor().setHost(nullptr);
}

// No value changes in this test; leaving the field is enough to bring up the tip. It must appear
// once for a size field, not at all for a position field, and not when the panel has moved on to
// another control meanwhile.
TEST_F(PropertiesPanel, ClosingTheKeyboardOverAnAutosizingSizeShowsTheNoticeOnlyForTheControlTyped)
{
    RecordingHost host;
    editor().setHost(&host);
    // "c" is made to size itself as well, so that the last case gets no tip because the target
    // changed and not because "c" has a fixed size.
    for (const char* id : {"a", "c"})
        transformOf(QString::fromLatin1(id)).setAttribute(u"isAutoSize"_qs, u"true"_qs);
    panel->show();
    select({u"a"_qs});
    // Focus changes are delivered only in an active window, and without them neither setFocus nor
    // clearFocus would start or end the editing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    const struct {
        const char* prop;
        bool byReturn; ///< whether the keyboard closes by Return, else by the focus leaving
        QStringList other; ///< targets the panel takes while the field is typed in
        int tips;
    } cases[] = {
        {"width", true, {}, 1},
        {"height", false, {}, 1},
        {"x", true, {}, 0},
        {"height", false, {u"c"_qs}, 0},
    };
    for (const auto& [prop, byReturn, other, tips] : cases) {
        select({u"a"_qs});
        // Cleared after selecting, so the count covers just the editing that follows.
        host.tips.clear();
        stepper(prop)->setFocus(Qt::MouseFocusReason);
        if (!other.isEmpty())
            select(other);
        if (byReturn)
            QTest::keyClick(stepper(prop), Qt::Key_Return);
        // Runs in the Return cases too, where the editing has already ended once. The expected
        // count of 1 proves that Return followed by the loss of focus gives a single tip.
        stepper(prop)->clearFocus();
        EXPECT_EQ(host.tips.size(), tips) << prop << " " << byReturn;
        EXPECT_EQ(recorded(), 0u) << prop;
    }
    editor().setHost(nullptr);
}

// Changing the selection while a field holds uncommitted text has to commit that text to the old
// target before the new one is shown. In the other order, "b" would receive the 70 typed for "a".
TEST_F(PropertiesPanel, ATypedValueGoesToTheTargetItWasTypedFor)
{
    panel->show();
    select({u"a"_qs});
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    stepper("x")->setFocus();
    stepper("x")->selectAll();
    QTest::keyClicks(stepper("x"), u"70"_qs);
    EXPECT_EQ(recorded(), 0u) << "typing alone commits nothing";
    select({u"b"_qs});
    EXPECT_EQ(attr(u"a"_qs, "x"), u"70"_qs);
    EXPECT_EQ(attr(u"b"_qs, "x"), u"200"_qs);
    // The field now shows the x of "b", so the typed text did not linger after its commit.
    EXPECT_EQ(stepper("x")->value(), 200);
}

// Types a number, ends the editing by Return or by moving the focus away, and compares what is
// stored. Out-of-range input is neither blocked while typing nor discarded at the end, but pulled
// to the closest limit and recorded once.
TEST_F(PropertiesPanel, EveryStepperCommitsATypedValueAsTheNearerEndOfItsRange)
{
    panel->show();
    select({u"a"_qs});
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    // The font size lies in the text element and not in the transform, so attr() cannot read it.
    const auto fontSize = [this] { return controlOf(u"a"_qs).firstElement(u"text").attribute(u"fontSize"); };
    const struct {
        const char* prop; ///< the stepper: a transform attribute or the text's size
        const char* typed;
        bool byReturn; ///< else the focus leaves the field
        const char* stored;
    } cases[] = {
        {"fontSize", "100", true, "72"},
        {"fontSize", "5", true, "10"},
        {"fontSize", "30", false, "30"},
        {"fontSize", "99", false, "72"},
        {"x", "-999", true, "-400"},
        {"x", "5000", false, "4095"},
        {"y", "-401", true, "-400"},
        {"y", "99999", true, "4095"},
        // A Button is at least 40 wide and 20 high.
        {"width", "3", true, "40"},
        {"width", "5000", false, "4095"},
        {"height", "0", true, "20"},
        {"height", "4096", true, "4095"},
    };
    for (const auto& [prop, typed, byReturn, stored] : cases) {
        select({u"a"_qs});
        const bool text = qstrcmp(prop, "fontSize") == 0;
        AppSkinStepper* field = text ? section<TextProperties>(Properties::Slot::Text)->sizeStepper() : stepper(prop);
        const size_t before = recorded();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(typed));
        // Checked before the commit: typing 5000 must leave 5000 in the field, because a field
        // that limited each key could not take numbers whose first digits lie outside the range.
        EXPECT_EQ(field->text(), QString::fromLatin1(typed)) << "every keystroke is taken";
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        field->clearFocus();
        EXPECT_EQ(text ? fontSize() : attr(u"a"_qs, prop), QString::fromLatin1(stored)) << prop << " " << typed;
        // Return and the later loss of focus must not record the same value twice.
        EXPECT_EQ(recorded(), before + 1) << prop << " " << typed;
        // Puts the stored value back, so the next case changes something again. Two rows end at
        // 72, for example, and the second would otherwise find 72 already stored.
        UndoRedoManager::instance().undo();
    }
    EXPECT_EQ(fontSize(), u"12"_qs);
    EXPECT_EQ(attr(u"a"_qs, "width"), u"80"_qs);
}

// The host answers whether editing is allowed and must be in place before the selection. Without
// the right the panel takes no target ids at all, so nothing in it can edit.
TEST_F(PropertiesPanel, WithoutTheEditRightTargetsAreIgnored)
{
    RecordingHost host;
    host.mayEdit = false;
    editor().setHost(&host);
    select({u"a"_qs});
    EXPECT_TRUE(panel->arrTargetsID.isEmpty());
    editor().setHost(nullptr);
}

TEST_F(PropertiesPanel, AligningAndDistributingMoveEachTargetThroughOneOperation)
{
    auto* align = section<AlignProperties>(Properties::Slot::Align);
    select({u"a"_qs});
    EXPECT_TRUE(align->isLayeringShown());
    EXPECT_FALSE(align->isDistributionShown());
    // A single control has no other edges to align with, so the choice between view and selection
    // is fixed to the view.
    EXPECT_FALSE(align->alignToView()->isEnabled());
    editor().setZoomPage(2);
    select({u"a"_qs});
    align->button(u"alignRight"_qs)->click();
    // At zoom 2 the canvas shows half as many document units as it has pixels, so the right edge
    // lies at half its width and "a", 80 wide, starts 80 before that.
    const double viewWidth = editor().viewport().holderSize().width() / 2;
    EXPECT_EQ(attr(u"a"_qs, "x"), Numbers::format(viewWidth - 80)) << "the view is the canvas divided by the zoom";
    UndoRedoManager::instance().undo();
    editor().setZoomPage(1);

    // Three controls with x and width (0, 50), (100, 20), (300, 100) are spread 115 apart.
    transformOf(u"a"_qs).setAttribute(u"x"_qs, u"0"_qs);
    transformOf(u"a"_qs).setAttribute(u"width"_qs, u"50"_qs);
    transformOf(u"b"_qs).setAttribute(u"x"_qs, u"300"_qs);
    transformOf(u"b"_qs).setAttribute(u"width"_qs, u"100"_qs);
    select({u"a"_qs, u"b"_qs, u"c"_qs});
    ASSERT_EQ(panel->arrTargetsID.size(), 3);
    EXPECT_TRUE(align->isDistributionShown());
    // The controls span 0 to 400 and take up 50 + 20 + 100 = 170 of it, leaving 230 for two gaps
    // of 115. The middle one starts at 50 + 115 = 165 and the outer two stay. "c" is the middle
    // one by position although it comes last in the selection, so the order is taken from x.
    const size_t before = recorded();
    align->button(u"distributeHorizontal"_qs)->click();
    EXPECT_EQ(recorded(), before + 1);
    EXPECT_EQ(attr(u"a"_qs, "x"), u"0"_qs);
    EXPECT_EQ(attr(u"c"_qs, "x"), u"165"_qs);
    EXPECT_EQ(attr(u"b"_qs, "x"), u"300"_qs);
    UndoRedoManager::instance().undo();
    EXPECT_EQ(attr(u"c"_qs, "x"), u"100"_qs);

    // Switches the reference from the view to the selection, possible now that several controls
    // are selected.
    align->alignToView()->click();
    EXPECT_FALSE(panel->isAlignToPage);
    align->button(u"alignTop"_qs)->click();
    // The topmost of the three is "c" at y 0, so the others rise from 20 and 100 to 0.
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(attr(QString::fromLatin1(id), "y"), u"0"_qs) << id << " goes to the selection's top edge";
    select({u"a"_qs});
    EXPECT_TRUE(align->alignToView()->isChecked()) << "one target aligns to the view again";
}

// Stacking order is the order of the control elements in the document: the first lies at the back,
// the last at the front. The buttons therefore reorder elements, and the test reads the sequence
// of ids.
TEST_F(PropertiesPanel, LayeringMovesOneControlInTheStackAndRefusesPastTheEnds)
{
    auto* align = section<AlignProperties>(Properties::Slot::Align);
    const auto order = [this] {
        QStringList ids;
        for (const XmlNode& control : pageElement().firstElement(u"controls").elements())
            ids.append(control.attribute(u"id"));
        return ids;
    };
    const QStringList stored{u"a"_qs, u"b"_qs, u"c"_qs};
    select({u"c"_qs});
    // "c" is last and so already in front, and "a" is first and so already at the back. Such a
    // request must leave no empty entry on the undo stack.
    align->button(u"layerFront"_qs)->click();
    align->button(u"layerForward"_qs)->click();
    select({u"a"_qs});
    align->button(u"layerBackward"_qs)->click();
    EXPECT_EQ(recorded(), 0u) << "nothing moves past either end";
    EXPECT_EQ(order(), stored);
    select({u"c"_qs});
    align->button(u"layerBack"_qs)->click();
    // Sending "c" to the back moves it past both others at once, while the forward step below
    // passes just "a".
    EXPECT_EQ(order(), (QStringList{u"c"_qs, u"a"_qs, u"b"_qs}));
    select({u"c"_qs});
    align->button(u"layerForward"_qs)->click();
    EXPECT_EQ(order(), (QStringList{u"a"_qs, u"c"_qs, u"b"_qs}));
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    EXPECT_EQ(order(), stored);

    transformOf(u"b"_qs).setAttribute(u"isLocked"_qs, u"true"_qs);
    select({u"b"_qs});
    EXPECT_FALSE(align->isOpen()) << "a locked control cannot be arranged";
}

TEST_F(PropertiesPanel, TextChangesGoToEveryTargetAndOneUndoGivesEachItsOwn)
{
    auto* text = section<TextProperties>(Properties::Slot::Text);
    select({u"a"_qs, u"b"_qs});
    ASSERT_TRUE(text->isOpen());
    EXPECT_EQ(text->sizeStepper()->value(), 12) << "the first target's size shows";
    text->sizeStepper()->setValue(20);
    EXPECT_EQ(controlOf(u"a"_qs).firstElement(u"text").attribute(u"fontSize"), u"20"_qs);
    EXPECT_EQ(controlOf(u"b"_qs).firstElement(u"text").attribute(u"fontSize"), u"20"_qs);
    // One operation changed both controls, yet each gets back its own former size, 12 and 16, so
    // the operation keeps the old value per target.
    UndoRedoManager::instance().undo();
    EXPECT_EQ(controlOf(u"a"_qs).firstElement(u"text").attribute(u"fontSize"), u"12"_qs);
    EXPECT_EQ(controlOf(u"b"_qs).firstElement(u"text").attribute(u"fontSize"), u"16"_qs);

    select({u"a"_qs});
    text->colorPicker()->setSelectedColor(0x0000FF);
    // The test emits the signal itself to stand for a pick by the user. The colour is stored
    // without leading zeros, 0x0000FF as "0xff".
    Q_EMIT text->colorPicker()->colorChanged();
    EXPECT_EQ(controlOf(u"a"_qs).firstElement(u"text").attribute(u"color"), u"0xff"_qs);
    text->underlineToggle()->click();
    EXPECT_EQ(controlOf(u"a"_qs).firstElement(u"text").attribute(u"textDecoration"), u"underline"_qs);
    EXPECT_EQ(recorded(), 2u) << "the undone size change left the stack";

    select({});
    EXPECT_FALSE(text->isOpen());
    // A closed section must give up its height as well, or it would leave a gap in the panel.
    EXPECT_EQ(text->sectionHeight(), 0);
}

// Opening the section fills in a missing opacity as "1" directly in the document. That is not an
// edit, so it is not recorded, and undoing later edits returns to "1" and not to a missing
// attribute.
TEST_F(PropertiesPanel, BackgroundEditsAreOneOperationEachAndShowingCompletesTheOpacity)
{
    auto* background = section<BGProperties>(Properties::Slot::Background);
    select({u"a"_qs});
    ASSERT_TRUE(background->isOpen());
    EXPECT_FALSE(background->applyToAllButton()->isVisibleTo(background));
    EXPECT_EQ(controlOf(u"a"_qs).firstElement(u"style").attribute(u"backgroundAlpha"), u"1"_qs);
    EXPECT_EQ(recorded(), 0u) << "completing the opacity records nothing";

    background->colorPicker()->setSelectedColor(0xFF0000);
    Q_EMIT background->colorPicker()->colorChanged();
    // The slider counts in tenths: position 3 is stored as "0.3".
    background->opacitySlider()->setValue(3);
    EXPECT_EQ(recorded(), 2u);
    const XmlNode style = controlOf(u"a"_qs).firstElement(u"style");
    // Colours are compared as numbers because the stored text may differ in case and leading zeros
    // for the same colour.
    EXPECT_EQ(Numbers::parseColor(style.attribute(u"backgroundColor")), 0xFF0000);
    EXPECT_EQ(style.attribute(u"backgroundAlpha"), u"0.3"_qs);
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    EXPECT_EQ(Numbers::parseColor(style.attribute(u"backgroundColor")), 0xFFFFFF);
    EXPECT_EQ(style.attribute(u"backgroundAlpha"), u"1"_qs);

    // Two controls close the section, while the screen opens it with two buttons, one of which,
    // apply to all, is hidden for a single control.
    select({u"a"_qs, u"b"_qs});
    EXPECT_FALSE(background->isOpen());
    select({});
    EXPECT_TRUE(background->applyToAllButton()->isVisibleTo(background));
    EXPECT_TRUE(background->noFillButton()->isVisibleTo(background));
    background->colorPicker()->setSelectedColor(0x00FF00);
    Q_EMIT background->colorPicker()->colorChanged();
    EXPECT_EQ(Numbers::parseColor(pageElement().firstElement(u"style").attribute(u"backgroundColor")), 0x00FF00);
}

// Texts are stored percent-encoded and shown decoded, and a commit that matches the stored value
// makes no operation. The status list follows the same rule.
TEST_F(PropertiesPanel, TheScreenDescriptionStoresEscapedTextAndSkipsUnchangedValues)
{
    auto* description = section<PageDescProperties>(Properties::Slot::PageDescription);
    select({u"a"_qs});
    EXPECT_FALSE(description->isOpen());
    select({});
    ASSERT_TRUE(description->isOpen());
    EXPECT_EQ(description->statusList()->selectedIndex(), -1);

    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    description->purposeField()->setFocus();
    // The sample mixes characters that need escaping with one that does not: the space becomes
    // %20, the ampersand %26, and the hyphen stays.
    QTest::keyClicks(description->purposeField(), u"a b&c-d"_qs);
    QTest::keyClick(description->purposeField(), Qt::Key_Return);
    const XmlNode notes = pageElement().firstElement(u"pagenotes");
    EXPECT_EQ(notes.attribute(u"purpose"), u"a%20b%26c-d"_qs);
    EXPECT_EQ(description->purposeField()->text(), u"a b&c-d"_qs);
    const size_t afterPurpose = recorded();
    QTest::keyClick(description->purposeField(), Qt::Key_Return);
    EXPECT_EQ(recorded(), afterPurpose) << "an unchanged text makes no operation";

    description->statusList()->setSelectedIndex(1);
    Q_EMIT description->statusList()->customDropDownSelected(u"In Review"_qs);
    EXPECT_EQ(notes.attribute(u"status"), u"In Review"_qs);
    // Reports the same row a second time; the count below allows for the first report alone.
    Q_EMIT description->statusList()->customDropDownSelected(u"In Review"_qs);
    EXPECT_EQ(recorded(), afterPurpose + 1);
    UndoRedoManager::instance().undo();
    EXPECT_EQ(notes.attribute(u"status"), QString());

    // A status that is none of the rows (from another program) shows no row, not the last one shown.
    description->statusList()->setSelectedIndex(2);
    Q_EMIT description->statusList()->customDropDownSelected(u"Approved"_qs);
    pageElement().firstElement(u"pagenotes").setAttribute(u"status"_qs, u"Needs work"_qs);
    // The status was written past the panel, so the panel is sent to a control and back to the
    // screen to load it afresh.
    select({u"a"_qs});
    select({});
    EXPECT_EQ(description->statusList()->selectedIndex(), -1);
    EXPECT_EQ(description->statusList()->button()->text(), u"Choose Status"_qs);
}

} // namespace

namespace {

/// Names the widgets that are shown as windows of their own.
struct WindowShows : QObject {
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            shown.append(QString::fromLatin1(watched->metaObject()->className()));
        return false;
    }
};

TEST_F(PropertiesPanel, ItsSectionsNeverBecomeWindowsOfTheirOwn)
{
    // A section shown before the panel places it would take the activation from the application's window,
    // and with it the keyboard focus of every field and dialog.
    panel.reset();
    WindowShows spy;
    QApplication::instance()->installEventFilter(&spy);
    {
        Properties fresh;
        fresh.setTargets({editor().pageView()});
    }
    QApplication::instance()->removeEventFilter(&spy);
    EXPECT_TRUE(spy.shown.isEmpty()) << spy.shown.join(u' ').toStdString();
}

// The border section needs one control whose style has a border colour; the grid section needs the
// screen with a visible grid. Border changes are document edits, whereas snapping is a setting of
// the canvas and leaves the undo stack alone.
TEST_F(PropertiesPanel, BorderAndGridSectionsFollowTheirTargetsAndEditThroughOperations)
{
    auto* border = section<BorderProperties>(Properties::Slot::Border);
    auto* grid = section<GridProperties>(Properties::Slot::Grid);
    select({u"b"_qs});
    EXPECT_FALSE(border->isOpen()) << "a style without a border colour";
    select({u"a"_qs});
    ASSERT_TRUE(border->isOpen());
    EXPECT_FALSE(grid->isOpen()) << "a control has no Grid section";
    const XmlNode style = controlOf(u"a"_qs).firstElement(u"style");
    EXPECT_EQ(style.attribute(u"borderAlpha"), u"1"_qs);
    border->opacitySlider()->setValue(5);
    // Two slider steps in a row are not merged, so going back from 0.4 to the filled-in "1" takes
    // two undos.
    border->opacitySlider()->setValue(4);
    EXPECT_EQ(recorded(), 2u) << "each reported step is its own operation";
    EXPECT_EQ(style.attribute(u"borderAlpha"), u"0.4"_qs);
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    EXPECT_EQ(style.attribute(u"borderAlpha"), u"1"_qs);

    WFControlModel::instance().isGridVisible = false;
    select({});
    EXPECT_FALSE(grid->isOpen());
    WFControlModel::instance().isGridVisible = true;
    // The flag alone changes the model; this call brings the canvas grid into line before the
    // panel looks at it.
    editor().showGrid();
    select({});
    ASSERT_TRUE(grid->isOpen());
    EXPECT_TRUE(grid->snapToGrid()->isChecked());
    grid->snapToGrid()->click();
    EXPECT_FALSE(panel->snapToGrid());
    EXPECT_FALSE(editor().grid().isSnapToGrid) << "the canvas stops snapping while the grid still shows";
    EXPECT_EQ(recorded(), 0u);
}

// Being an image control is not enough to open the section; it also needs a picture path and must
// be the single target. Both toggles write to the advanced properties, one operation per click.
TEST_F(PropertiesPanel, TheImageSectionTilesAndSketchesAPictureControlOnly)
{
    auto* image = section<ImageProperties>(Properties::Slot::Image);
    editor().buildControlSource(
        parseControl(u"<control name=\"Image\"><data><label/></data>"
                     u"<transform x=\"0\" y=\"0\" width=\"77\" height=\"79\" isAutoSize=\"false\"/>"
                     u"<advancedproperties path=\"\" scaleType=\"\" sketch=\"false\"/></control>"_qs),
        QPointF(400, 300));
    // The new control is found as the last in document order, and the name check guards against
    // having picked one of the buttons.
    const XmlNode picture = WFControlModel::instance().xmlPages.descendants(u"control").last();
    ASSERT_EQ(picture.attribute(u"name"), u"Image"_qs);
    const QString id = picture.attribute(u"id");
    select({id});
    EXPECT_FALSE(image->isOpen()) << "an image control without a picture";
    XmlNode advanced = picture.firstElement(u"advancedproperties");
    advanced.setAttribute(u"path"_qs, u"Pictures/photo.png"_qs);
    select({id});
    ASSERT_TRUE(image->isOpen());
    // Counted after the control has been placed, so that just the three clicks below enter the
    // comparison.
    const size_t before = recorded();
    image->tileToggle()->click();
    EXPECT_EQ(advanced.attribute(u"scaleType"), u"tile"_qs);
    image->tileToggle()->click();
    // Tiling off is stored as an empty scale type, not as a second keyword.
    EXPECT_EQ(advanced.attribute(u"scaleType"), QString());
    image->sketchToggle()->click();
    EXPECT_EQ(advanced.attribute(u"sketch"), u"true"_qs);
    EXPECT_EQ(recorded(), before + 3);
    select({id, u"a"_qs});
    EXPECT_FALSE(image->isOpen());
}

// Drags upwards over the sections like a finger would and expects the content to follow. It also
// checks that the sections leave a strip as wide as the scroll bar free at the right.
TEST_F(PropertiesPanel, AFingerScrollsTheSectionsWhoseEdgesStayClearOfTheScrollBar)
{
    panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 300);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    select({u"a"_qs});
    auto* stack = panel->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(stack);
    QScrollBar* bar = stack->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "a button's sections are taller than 300 pixels";

    const int barWidth = stack->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const QWidget* section : stack->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Sections closed for this target are hidden, and their geometry takes no part in the
        // layout being checked.
        if (!section->isVisible())
            continue;
        EXPECT_LE(section->geometry().right() + barWidth, stack->viewport()->width())
            << section->metaObject()->className();
    }

    // The mouse events go to the native window and not to a chosen widget, so Qt finds the widget
    // under the point as it does for real input, and the scrolling has to work across the
    // sections.
    QWindow* window = panel->windowHandle();
    const QPoint start = stack->viewport()->mapTo(panel.get(), QPoint(20, stack->viewport()->height() - 20));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // Ten moves of 15 pixels make 150 in total, with a pause before each so that they arrive as a
    // drag over time and not as one jump.
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(16);
        QTest::mouseMove(window, start - QPoint(0, 15 * step));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 150));
    // Asking for 100 of the 150 pixels leaves room for the part of the drag that does not scroll.
    EXPECT_GE(bar->value(), 100);
    EXPECT_EQ(recorded(), 0u) << "a scroll is not a tap";
}

} // namespace
