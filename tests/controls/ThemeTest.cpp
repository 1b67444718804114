/*
 * Applies the current theme to plain controls and checks both what is written into their XML and
 * which styles they hold afterwards. The themes come from a table in the shared WFControlModel,
 * and some tests edit that table through node handles before theming a control. Each check uses a
 * new view, so no style from an earlier theming can stand in for a missing one.
 */
#include "ControlFixture.h"

#include <functional>

namespace {

using ThemeApplication = ControlFixture;

/// Applies the theme to a plain control bound to the element and gives back the element.
XmlNode themed(const QString& text, WFBase& view)
{
    // The element is bound before the theme is applied, because theming reads and writes it
    // through the view. The returned handle refers to the same node and so shows those writes.
    const XmlNode element = parseControl(text);
    view.setXmlData(element);
    SkinUtil::applyTheme(&view);
    return element;
}

TEST_F(ThemeApplication, StoredColoursFollowTheThemeUnlessTheyAreTheUsersOwn)
{
    struct Case {
        QString child, name, stored, written;
    };
    // The written form depends on the attribute: the text colour becomes short lower-case hex, so
    // 255 turns into 0xff, while style and icon colours become decimal, so 0xCCCCCC turns into
    // 13421772. A font size of 1 is raised to 2.
    const Case cases[] = {
        {u"text"_qs, u"color"_qs, u"0x000000"_qs, u"0x0"_qs},
        {u"text"_qs, u"color"_qs, u"0xFF0000"_qs, u"0xff0000"_qs},
        {u"text"_qs, u"color"_qs, u"255"_qs, u"0xff"_qs},
        {u"text"_qs, u"color"_qs, u""_qs, u"0x0"_qs},
        {u"text"_qs, u"fontSize"_qs, u"1"_qs, u"2"_qs},
        {u"text"_qs, u"fontSize"_qs, u""_qs, u"12"_qs},
        {u"style"_qs, u"backgroundColor"_qs, u"0xFFFFFF"_qs, u"16777215"_qs},
        {u"style"_qs, u"backgroundColor"_qs, u"0xCCCCCC"_qs, u"13421772"_qs},
        {u"style"_qs, u"borderColor"_qs, u"red"_qs, u"0"_qs},
        {u"advancedproperties"_qs, u"iconColor"_qs, u"0x000000"_qs, u"0"_qs},
    };
    for (const Case& c : cases) {
        WFSimpleControlBase view;
        // The three-argument arg() fills all places in one pass, so a stored value containing a
        // percent sign would not be expanded again.
        const XmlNode element = themed(
            u"<control name=\"Probe\" id=\"p\"><%1 %2=\"%3\"/></control>"_qs.arg(c.child, c.name, c.stored), view);
        EXPECT_EQ(element.firstElement(c.child).attribute(c.name), c.written) << qPrintable(c.name + u' ' + c.stored);
    }
}

TEST_F(ThemeApplication, WritesTheBackgroundAlphaButNoBackgroundIntoAnnotations)
{
    WFSimpleControlBase control;
    const XmlNode element = themed(u"<control name=\"Probe\" id=\"p\"><style/></control>"_qs, control);
    EXPECT_EQ(element.firstElement(u"style").attribute(u"backgroundAlpha"), u"1");
    EXPECT_EQ(control.styleText(u"themeName"_qs), u"sketchtheme");
    EXPECT_EQ(control.getStyle(u"fontFamily"_qs), QVariant(u"segoepr"_qs));

    WFSimpleControlBase markup;
    const XmlNode annotation
        = themed(u"<markup name=\"Callout\" id=\"m\"><style backgroundColor=\"0xFFFFFF\"/></markup>"_qs, markup);
    // The annotation keeps its text exactly as stored, whereas a control's 0xFFFFFF is rewritten
    // to 16777215. The alpha is written for both.
    EXPECT_EQ(annotation.firstElement(u"style").attribute(u"backgroundColor"), u"0xFFFFFF");
    EXPECT_EQ(annotation.firstElement(u"style").attribute(u"backgroundAlpha"), u"1");
    EXPECT_EQ(markup.getStyle(u"backgroundColor"_qs), QVariant(u"0xFFFFFF"_qs));

    // A text without a size is drawn at the theme's size, which is not written into it.
    WFSimpleControlBase unsized;
    const XmlNode sizeless
        = themed(u"<control name=\"Probe\" id=\"s\"><text color=\"0x000000\"/></control>"_qs, unsized);
    EXPECT_FALSE(sizeless.firstElement(u"text").hasAttribute(u"fontSize"));
    EXPECT_EQ(unsized.styleNumber(u"fontSize"_qs), 12);

    // Without a `style` child the colours only become styles.
    WFSimpleControlBase bare;
    const XmlNode plain = themed(u"<control name=\"Probe\" id=\"b\"/>"_qs, bare);
    // Theming fills in children that exist but must not create any.
    EXPECT_EQ(plain.childCount(), 0);
    EXPECT_EQ(bare.styleNumber(u"backgroundColor"_qs), 0xFFFFFF);
    EXPECT_EQ(bare.styleNumber(u"fontSize"_qs), 12);
}

TEST_F(ThemeApplication, AColourThatIsAnyThemesDefaultFollowsTheCurrentTheme)
{
    // This is a handle to the model's own table, so the row appended below is seen by the theming
    // code.
    XmlNode themes = WFControlModel::instance().xmlThemes;
    XmlNode second = themes.firstElement(u"theme").deepCopy();
    second.setAttribute(u"themeName"_qs, u"greytheme"_qs);
    second.setAttribute(u"backgroundColor"_qs, u"0xEEEEEE"_qs);
    themes.appendChild(second);

    WFSimpleControlBase view;
    const XmlNode element
        = themed(u"<control name=\"Probe\" id=\"p\"><style backgroundColor=\"0xEEEEEE\"/></control>"_qs, view);
    // The added theme is not made current. Its background still counts as a default, so 0xEEEEEE
    // gives way to the current theme's white, 16777215, while a colour such as 0xCCCCCC in the
    // first test is kept.
    EXPECT_EQ(element.firstElement(u"style").attribute(u"backgroundColor"), u"16777215");
}

// Guards against theme values being remembered between controls: the table or the current theme
// changes in several ways, and the next control must reflect it.
TEST_F(ThemeApplication, EachControlTakesTheThemeAsTheTableAndTheCurrentThemeStandWhenItIsThemed)
{
    WFControlModel& model = WFControlModel::instance();
    XmlNode themes = model.xmlThemes;
    // Ends up as a handle to the current theme's row inside the table, so a later step can edit
    // that row without telling the model.
    XmlNode sketch;
    for (const XmlNode& row : themes.elements(u"theme")) {
        if (row.attribute(u"themeName") == model.currentTheme())
            sketch = row;
    }
    ASSERT_TRUE(sketch);
    XmlNode grey = sketch.deepCopy();
    grey.setAttribute(u"themeName"_qs, u"greytheme"_qs);
    grey.setAttribute(u"backgroundColor"_qs, u"0xEEEEEE"_qs);
    grey.setAttribute(u"fontFamily"_qs, u"greyfont"_qs);
    themes.appendChild(grey);
    const QString probe = u"<control name=\"Probe\" id=\"p\"/>"_qs;

    struct Step {
        const char* what;
        std::function<void()> change;
        QString fontFamily;
        double background;
    };
    // The steps build on each other and must run in this order; the grey row, for example, is
    // emptied while it is the current theme.
    const Step steps[] = {
        {"as shipped", [] {}, u"segoepr"_qs, 0xFFFFFF},
        {"the row edited in place", [&] { sketch.setAttribute(u"fontFamily"_qs, u"otherfont"_qs); }, u"otherfont"_qs,
            0xFFFFFF},
        {"another theme", [&] { model.setCurrentTheme(u"greytheme"_qs); }, u"greyfont"_qs, 0xEEEEEE},
        {"its row replaced",
            [&] {
                // Replaces the whole attribute set. The name stays so that the row can still be
                // found, but font and background are gone, which gives an empty family and 0.
                grey.setAttributes({{u"themeName"_qs, u"greytheme"_qs}});
            },
            QString(), 0},
        {"the table replaced",
            [&] {
                // The new table has neither the edited font nor the grey row, so the current theme
                // is reset along with it. From here on, the two row handles above refer to the old
                // table.
                model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
                model.setCurrentTheme(QString());
            },
            u"segoepr"_qs, 0xFFFFFF},
    };
    for (const Step& step : steps) {
        step.change();
        WFSimpleControlBase view;
        // The probe has no children to write into, so the returned element is ignored and only the
        // view's styles are checked.
        themed(probe, view);
        EXPECT_EQ(view.styleText(u"fontFamily"_qs), step.fontFamily) << step.what;
        EXPECT_EQ(view.styleNumber(u"backgroundColor"_qs), step.background) << step.what;
    }
}

} // namespace
