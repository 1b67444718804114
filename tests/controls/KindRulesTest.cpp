/*
 * Checks rules that belong to single kinds of control: paddings, label colours, switch states,
 * text placement and the editor a text opens. Each test takes a library template, may adjust its
 * XML, shows it and then reads the view or the element. Editor requests are caught by a hook that
 * adds them to a list, so a test clears the list before counting again.
 */
#include "ControlFixture.h"

#include "controls/buttons/ButtonVariants.h"
#include "controls/text/TextKinds.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/LabelEditorHook.h"

namespace {

/// A control of the kind from its library template, placed in a page, autosize as given.
XmlNode control(const QString& kind, XmlNode& page, const QString& label = {}, bool autoSize = true)
{
    XmlNode copy = placedTemplate(kind, page, u"c1"_qs);
    if (!copy)
        return {};
    // A null label, the default, keeps the template's text; an empty but non-null one would be
    // written as empty text.
    if (!label.isNull())
        copy.firstElement(u"data").firstElement(u"label").setText(label);
    copy.firstElement(u"transform").setAttribute(u"isAutoSize"_qs, autoSize ? u"true"_qs : u"false"_qs);
    return copy;
}

using KindRules = ControlFixture;

TEST_F(KindRules, PointDirectionSetsThePaddingsAndOtherValuesKeepThem)
{
    XmlNode page;
    auto* pointy = show<WFPointyButton>(control(u"Pointy Button"_qs, page));
    ASSERT_NE(pointy, nullptr);
    // The order matters: "sideways" comes after "left" and must keep 15 and 5, where a reset would
    // give the 10 and 10 of "center".
    const std::tuple<QString, int, int> cases[]
        = {{u"left"_qs, 15, 5}, {u"sideways"_qs, 15, 5}, {u"center"_qs, 10, 10}, {u"right"_qs, 5, 15}};
    for (const auto& [direction, left, right] : cases) {
        pointy->setWFStyle(u"pointDirection"_qs, direction);
        pointy->validateNow();
        EXPECT_EQ(pointy->paddingLeft, left) << qPrintable(direction);
        EXPECT_EQ(pointy->paddingRight, right) << qPrintable(direction);
    }
}

TEST_F(KindRules, PointyLabelTurnsWhiteOnDarkUnlessAColourWasChosen)
{
    XmlNode page;
    XmlNode element = control(u"Pointy Button"_qs, page);
    element.firstElement(u"style").setAttribute(u"backgroundColor"_qs, u"0x000080"_qs);
    show(element);
    EXPECT_EQ(element.firstElement(u"text").attribute(u"color"), u"0xffffff");

    // Read again, the stored colour counts as chosen and stays on a light background.
    XmlNode reread = element.deepCopy();
    // Only the background changes. The white text colour stored by the first showing is now part
    // of the element, so it is kept even on white.
    reread.firstElement(u"style").setAttribute(u"backgroundColor"_qs, u"0xFFFFFF"_qs);
    XmlNode second = parseControl(u"<page><controls/></page>"_qs);
    second.firstElement(u"controls").appendChild(reread);
    show(reread);
    EXPECT_EQ(reread.firstElement(u"text").attribute(u"color"), u"0xffffff");
}

TEST_F(KindRules, SwitchIsOnOnlyForTheLowerCaseState)
{
    XmlNode page;
    auto* toggle = show<WFSwitch>(control(u"ON/OFF Switch"_qs, page));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->selected());
    // State names are matched by case, so "ON" counts as off.
    toggle->setWFAdvancedProperty(u"state"_qs, u"ON"_qs);
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->paddingLeft, 26);
}

TEST_F(KindRules, FixedTextsKeepTheirTextCentredWhenThePaddingsDoNotFit)
{
    XmlNode page;
    auto* subtitle = show<WFSubTitle>(control(u"SubTitle"_qs, page, u"Hi"_qs, false));
    ASSERT_NE(subtitle, nullptr);
    const double text = subtitle->labelDisplay()->measuredWidth();
    subtitle->setSize(text + 4, 40);
    subtitle->validateNow();
    // The box is 4 wider than the text, which leaves 4 / 2 = 2 on either side instead of the
    // kind's paddings.
    EXPECT_EQ(subtitle->labelDisplay()->x(), 2);
    EXPECT_EQ(subtitle->labelDisplay()->width(), text);

    auto* paragraph = show(control(u"Paragraph"_qs, page, u"Short"_qs, true));
    // Even with autosize on, a paragraph does not shrink to a short text.
    EXPECT_EQ(paragraph->width(), 300);
}

TEST_F(KindRules, EachKindOpensTheEditorItsTextNeeds)
{
    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    const std::pair<QString, bool> cases[] = {{u"Title"_qs, true}, {u"SubTitle"_qs, true}, {u"Link"_qs, true},
        {u"Paragraph"_qs, false}, {u"Label"_qs, true}, {u"Button"_qs, true}, {u"Multiline Button"_qs, false}};
    for (const auto& [kind, singleLine] : cases) {
        XmlNode page;
        WFBase* view = show(control(kind, page));
        ASSERT_NE(view, nullptr);
        view->setIsEditable(true);
        view->dispatchEvent(UIEvent(u"doubleClick"_qs, true));
        ASSERT_EQ(opened.size(), 1) << qPrintable(kind);
        EXPECT_EQ(opened.first().singleLine, singleLine) << qPrintable(kind);
        EXPECT_EQ(opened.first().property, u"label");
        EXPECT_EQ(opened.first().control, view);
        // Emptying the list lets the next check, and the next kind, count from zero.
        opened.clear();
        view->setIsEditable(false);
        view->dispatchEvent(UIEvent(u"doubleClick"_qs, true));
        EXPECT_TRUE(opened.isEmpty()) << qPrintable(kind);
    }
}

TEST_F(KindRules, ALabelWithMaxLinesMinusOneEditsOverSeveralLines)
{
    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    XmlNode page;
    XmlNode element = control(u"Label"_qs, page);
    // The attribute is set before the label is shown. With it the label asks for a multi-line
    // editor, unlike the plain template, which asks for a single line.
    element.firstElement(u"advancedproperties").setAttribute(u"maxLines"_qs, u"-1"_qs);
    auto* label = show<WFLabel>(element);
    label->startEditText();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.first().singleLine);
}

TEST_F(KindRules, TextChangesAreAnnouncedOnceShown)
{
    for (const QString& kind : {u"Label"_qs, u"Button"_qs}) {
        XmlNode page;
        WFBase* view = show(control(kind, page));
        int announced = 0;
        view->addEventListener(WFControlEventConstants::EVENT_TEXT_UPDATED, [&announced](UIEvent&) { ++announced; });
        // The same text is given twice on purpose: the second time nothing changes, and the
        // announcement must still come.
        for (const QString& text : {u"New text"_qs, u"New text"_qs}) {
            announced = 0;
            view->setWFProperty(u"label"_qs, text);
            // The announcement is counted only after layout, when the text is shown; more than one
            // is accepted.
            view->validateNow();
            EXPECT_GE(announced, 1) << qPrintable(kind + u' ' + text);
            EXPECT_EQ(view->getWFProperty(u"label"_qs), text);
        }
    }
}

} // namespace
