/*
 * Sends BMML controls through import into the document model and back out through export, and
 * compares the XML at each stop. Many tests start in importOne, which wraps a type and its
 * properties in a document, and end in exportOne or exportedText, which put one control on a fresh
 * page and convert that. The two directions are not mirror images, since defaults are filled in
 * and markup is dropped, so each has its own expected text. One large table covers the kinds in
 * turn; later tests take the row grammars, then malformed and extreme values.
 */
#include "BmmlFixture.h"

#include "base/Numbers.h"
#include "base/StringUtils.h"
#include "bmml/ImportExportConfiguration.h"

#include <gtest/gtest.h>

using namespace BmmlFixture;

namespace {

// The geometry expected on the exported control unless a case says otherwise. It is the default
// input geometry of KindCase with locked="false" added, so a plain case also proves that import
// and export leave position and size alone.
const QString kWritten = QStringLiteral("x=\"10\" y=\"20\" w=\"100\" h=\"30\" locked=\"false\"");

/// One BMML type taken through import and export again. In `imported`, %T stands for the usual transform, %S for
/// it with isAutoSize "false" and %X for the standard text; in `exported`, %B for the text style written
/// from the standard text, and %F for it with the white fill as BMML menus carry it.
struct KindCase {
    QString type;
    // The children of the control's properties as raw XML, with text percent-escaped as BMML
    // stores it: %0A is a line feed and %2C a comma.
    QString properties;
    QString imported;
    // What stands inside controlProperties after export; an empty string means that the kind
    // writes no properties.
    QString exported;
    // Fields are filled in the order they stand, so a case that changes the input geometry must
    // also give this one. Tooltip does: it passes kWritten here just to reach geometry, goes in 20
    // high, and is imported and written 30 high.
    QString written = kWritten;
    // The geometry that goes in. It differs from the written one where a kind sets a size of its
    // own: a ComboBox of height 30 becomes 25 high, and a VerticalScrollBar of width 100 becomes
    // 18 wide.
    QString geometry = QStringLiteral("x=\"10\" y=\"20\" w=\"100\" h=\"30\"");
};

// The argument is taken by value because replace edits the string in place. Placeholders are
// searched for in the whole text, percent escapes included, so an escape whose first digit is B or
// F, such as %BF, would be torn apart; the table's escapes begin with a decimal digit. No inserted
// text holds a percent sign, so the order of the replacements does not matter.
QString expand(QString text)
{
    return text
        .replace("%S",
            "<transform aspectratio=\"false\" x=\"10\" y=\"20\" width=\"100\" height=\"30\" isAutoSize=\"false\"/>")
        .replace("%T", "<transform aspectratio=\"false\" x=\"10\" y=\"20\" width=\"100\" height=\"30\"/>")
        .replace("%X",
            "<text fontSize=\"13\" color=\"0x000000\" fontWeight=\"normal\" textDecoration=\"none\" "
            "fontStyle=\"normal\"/>")
        .replace(
            "%B", "<size>13</size><color>0</color><bold>false</bold><underline>false</underline><italic>false</italic>")
        .replace("%F",
            "<size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic>"
            "<backgroundAlpha>1</backgroundAlpha>");
}

/// The one control a BMML control imports as.
XmlNode importOne(const QString& type, const QString& properties)
{
    const XmlNode controls = importBmml(bmmlDocument(bmmlControl(type, properties)));
    // A fatal assertion needs a function that returns void, so a wrong count is recorded here
    // without stopping, and the null node returned below keeps childAt from being asked for a
    // child that may not exist.
    EXPECT_EQ(controls.childCount(), 1);
    return controls.childCount() == 1 ? controls.childAt(0) : XmlNode();
}

/// The BMML control that a document-model control exports as. The control is put into the page as it
/// stands, so that blanks at the start of texts survive.
XmlNode exportOne(const XmlNode& control)
{
    ManagerConversion manager;
    // The manager takes its master components from this member, so it is set, to an empty list,
    // before the conversion runs.
    manager.xmlMasterComponents = parse(QStringLiteral("<masterComponents/>"));
    const XmlNode page = parse(QStringLiteral("<page id=\"p\" name=\"Mockup 1\"><controls/></page>"));
    // The deep copy leaves the caller's control in its own document, so a test can go on using it
    // after the export. page is declared const and still gains a child, because a node is a handle
    // to a shared tree: what is appended through the controls element is there when page is
    // converted.
    page.firstElement(u"controls").appendChild(control.deepCopy());
    const XmlNode controls = manager.convertToVezizuzae(page).firstElement(u"controls");
    EXPECT_EQ(controls.childCount(), 1);
    return controls.childCount() == 1 ? controls.childAt(0) : XmlNode();
}

/// The text as the tree writes it, blanks at the start of texts kept.
QString exact(const QString& xml)
{
    // The expected text is parsed and written again so that both sides of a comparison come from
    // the same writer, and differences of spelling, such as an empty element with or without an
    // end tag, do not count. Whitespace must be kept: import leaves the blank after a marker in
    // the label, so the blank in " Root" or " Add" is part of what is compared.
    const XmlParseResult result = parseXml(xml, {.keepWhitespace = true});
    EXPECT_TRUE(result.ok()) << result.errorString.toStdString();
    return write(result.root);
}

/// The BMML text property an own control exports, unescaped.
QString exportedText(const XmlNode& control)
{
    // Follows the control through exportOne and then takes away the percent escapes, so tests can
    // compare rows as people type them. This hides how the text was escaped; tests that care about
    // that read text() themselves.
    const XmlNode written = exportOne(control);
    return StringUtils::unescapeText(written.firstElement(u"controlProperties").firstElement(u"text").text());
}

QString exportedText(const QString& control)
{
    return exportedText(parse(control));
}

// Writes each child element on its own, whatever its name, so the same helper serves labels, the
// header and row elements of tables and the title and message of an alert. Each string holds
// attributes and text together, which lets one list comparison check order, count, markers and
// text.
QStringList labels(const XmlNode& data)
{
    QStringList texts;
    for (const XmlNode& label : data.elements())
        texts.append(write(label));
    return texts;
}

} // namespace

// Each case makes the whole trip: its BMML is imported and compared, then the control that came
// out is exported and compared, so the export works on real import output and not on the table's
// text. After the loop the converter rows themselves are checked for kinds left out here and for
// names claimed twice.
TEST(Kinds, ImportThenExportEachKind)
{
    // The two directions often use different scales, and the cases fix them. Canvas counts its
    // selection from 1 in BMML and from 0 in the model, so 3 becomes 2. An Icon turned by 45 is
    // stored as 360 - 45 = 315 and comes back as 45. IconLabel names the label's side and the
    // model the icon's, so top becomes bottom. HSplitter is stored as Vertical Splitter and
    // VSplitter as Horizontal Splitter. Fields left out at the end of a case take the defaults of
    // KindCase.
    const KindCase cases[] = {
        // Fixed forms.
        {"BarChart", "<text>ignored</text>",
            "<chart name=\"Charts - BarChart\" zOrder=\"0\"><data><label/></data>%T<advancedproperties "
            "chartType=\"1\"/></chart>",
            ""},
        {"ColumnChart", "",
            "<chart name=\"Charts - ColumnChart\" zOrder=\"0\"><data><label/></data>%T<advancedproperties "
            "chartType=\"1\"/></chart>",
            ""},
        {"LineChart", "",
            "<chart name=\"Charts - LineChart\" zOrder=\"0\"><data><label/></data>%T<advancedproperties "
            "chartType=\"1\"/></chart>",
            ""},
        {"PieChart", "",
            "<chart name=\"Charts - PieChart\" zOrder=\"0\"><data><label/></data>%T<advancedproperties "
            "chartType=\"1\"/></chart>",
            ""},
        {"Calendar", "", "<control name=\"Calendar\" zOrder=\"0\">%T</control>", ""},
        {"ColorPicker", "<color>16711680</color>",
            "<control name=\"Color Picker\" zOrder=\"0\"><style backgroundColor=\"16711680\" "
            "backgroundAlpha=\"1\"/>%T</control>",
            "<color>16711680</color>"},
        {"FormattingToolbar", "", "<control name=\"Formatting toolbar\" zOrder=\"0\">%T</control>", ""},
        {"HelpButton", "", "<control name=\"Help Icon\" zOrder=\"0\"><data><label/></data>%T</control>", ""},
        {"iPhoneKeyboard", "<orientation>landscape</orientation>",
            "<iphone name=\"iPhone Keyboard\" zOrder=\"0\"><transform aspectratio=\"false\" x=\"10\" y=\"20\" "
            "width=\"100\" "
            "height=\"30\" isAutoSize=\"false\"/><advancedproperties orientation=\"landscape\"/></iphone>",
            "<orientation>landscape</orientation>"},
        {"Switch", "<onOffState>off</onOffState>",
            "<iphone name=\"ON/OFF Switch\" zOrder=\"0\">%T<advancedproperties state=\"off\"/></iphone>",
            "<onOffState>off</onOffState>"},
        {"Webcam", "<text>x</text>", "<media name=\"Webcam\" zOrder=\"0\"><data><label/></data>%T</media>", ""},
        {"VideoPlayer", "", "<media name=\"Video Player\" zOrder=\"0\"><data><label/></data>%T</media>", ""},
        {"Map", "", "<media name=\"Map\" zOrder=\"0\"><data><label/></data>%T</media>", ""},
        {"MediaControls", "", "<media name=\"Playback Controls\" zOrder=\"0\">%T</media>", ""},
        {"VolumeSlider", "", "<media name=\"Volume Slider\" zOrder=\"0\">%T</media>", ""},
        {"ProgressBar", "<indeterminate>true</indeterminate><scrollBarValue>70</scrollBarValue>",
            "<media name=\"Progress Bar\" zOrder=\"0\">%T<advancedproperties progressBarType=\"indeterminate\" "
            "position=\"70\"/></media>",
            "<indeterminate>true</indeterminate><scrollBarValue>70</scrollBarValue>"},
        {"ProgressBar", "<indeterminate>maybe</indeterminate>",
            "<media name=\"Progress Bar\" zOrder=\"0\">%T<advancedproperties progressBarType=\"standard\" "
            "position=\"50\"/></media>",
            "<indeterminate>false</indeterminate><scrollBarValue>50</scrollBarValue>"},
        {"HSlider", "<value>40</value><state>disabled</state>",
            "<media name=\"Horizontal Slider\" zOrder=\"0\">%T<advancedproperties position=\"40\" "
            "enabled=\"false\"/></media>",
            "<value>40</value><state>disabled</state>"},
        {"VSlider", "<state>up</state>",
            "<media name=\"Vertical Slider\" zOrder=\"0\">%T<advancedproperties position=\"0\" "
            "enabled=\"true\"/></media>",
            "<value>0</value><state>up</state>"},
        {"HorizontalScrollBar", "<value>3</value>",
            "<layout name=\"Horizontal Scrollbar\" zOrder=\"0\">%T<advancedproperties position=\"3\"/></layout>",
            "<value>3</value>"},
        {"VerticalScrollBar", "",
            "<layout name=\"Vertical Scrollbar\" zOrder=\"0\"><transform aspectratio=\"false\" x=\"10\" y=\"20\" "
            "width=\"18\" height=\"30\"/><advancedproperties position=\"0\"/></layout>",
            "<value>0</value>", "x=\"10\" y=\"20\" w=\"18\" h=\"30\" locked=\"false\""},
        {"HRule", "<color>255</color><backgroundAlpha>0.5</backgroundAlpha>",
            "<layout name=\"Horizontal Rule\" zOrder=\"0\"><style backgroundColor=\"255\" "
            "backgroundAlpha=\"0.5\"/>%T</layout>",
            "<color>255</color><backgroundAlpha>0.5</backgroundAlpha>"},
        {"HSplitter", "", "<layout name=\"Vertical Splitter\" zOrder=\"0\">%T</layout>", ""},
        {"VSplitter", "", "<layout name=\"Horizontal Splitter\" zOrder=\"0\">%T</layout>", ""},
        {"RedX", "", "<markup name=\"Red X\" zOrder=\"0\"><data><label/></data>%T</markup>", ""},
        {"ScratchOut", "<color>255</color>",
            "<markup name=\"Scratch out\" zOrder=\"0\">%T<advancedproperties scratchColor=\"255\" "
            "scratchAlpha=\"1\"/></markup>",
            "<color>255</color>"},

        // Windows, annotations, text, fields, buttons, lists, menus, trees, tables, tabs and pickers.
        {"TitleWindow", "<text>Settings</text><close>true</close><topheight>30</topheight>",
            R"x(<layout name="Window" zOrder="0"><data><title>Settings</title></data><components/><style backgroundColor="0xFFFFFF" backgroundAlpha="1"/>%T<advancedproperties headerHeight="30" controlBarHeight="25" isCloseVisible="true" isMaximizeVisible="false" isMinimizeVisible="false" isDragVisible="false" vScrollBar="false" vScrollBarPosition="0"/></layout>)x",
            R"x(<text>Settings</text><topheight>30</topheight><bottomheight>25</bottomheight><close>true</close><maximizeRestore>false</maximizeRestore><minimize>false</minimize><dragger>false</dragger><verticalScrollbar>false</verticalScrollbar><value>0</value>)x"},
        {"BrowserWindow", "<text>Home%0Ahttp%3A//a.b</text><verticalScrollbar>true</verticalScrollbar>",
            R"x(<layout name="Browser Window" zOrder="0"><data><title>Home</title><link>http://a.b</link></data><components/>%T<advancedproperties vScrollBar="true" vScrollBarPosition="0"/></layout>)x",
            R"x(<text>Home%0Ahttp%3A//a.b</text><verticalScrollbar>true</verticalScrollbar><value>0</value>)x"},
        {"ModalScreen", "<text>x</text>",
            R"x(<layout name="Modal Screen" zOrder="0"><data><label/></data>%T</layout>)x", R"x()x"},
        {"FieldSet", "<text>Group</text><color>16711680</color><size>12</size>",
            R"x(<layout name="FieldSet" zOrder="0"><data><label>Group</label></data><components/><text fontSize="12" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal"/><style backgroundColor="16711680" backgroundAlpha="1" borderColor="0x000000"/>%T<advancedproperties vScrollBar="false" vScrollBarPosition="0"/></layout>)x",
            R"x(<text>Group</text><size>12</size><color>16711680</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha>)x"},
        {"Canvas",
            "<selectedIndex>3</selectedIndex><borderColor>0x000000</borderColor><borderStyle>roundedSolid</"
            "borderStyle>",
            R"x(<layout name="Canvas" zOrder="0"><data><label/></data><components/><style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%T<advancedproperties vScrollBar="false" vScrollBarPosition="0" borderStyle="roundedSolid" selectedIndex="2"/></layout>)x",
            R"x(<color>16777215</color><backgroundAlpha>1</backgroundAlpha><borderColor>0x000000</borderColor><verticalScrollbar>false</verticalScrollbar><value>0</value><borderStyle>roundedSolid</borderStyle>)x"},
        {"iPhone", "<bgPattern>lines</bgPattern><orientation>landscape</orientation>",
            R"x(<iphone name="iPhone" zOrder="0"><components/>%S<advancedproperties orientation="landscape" pattern="lines" topBar="true"/></iphone>)x",
            R"x(<orientation>landscape</orientation><bgPattern>lines</bgPattern><topBar>true</topBar>)x"},
        {"Alert", "<text>Delete%3F%0AAre%20you%20sure%3F%0ACancel%2COK</text>",
            R"x(<layout name="Alert Box" zOrder="0"><data><title>Delete?</title><message>Are you sure?</message><lblone>Cancel</lblone><lbltwo>OK</lbltwo></data><text color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal"/>%S</layout>)x",
            R"x(<text>Delete%3F%0AAre%20you%20sure%3F%0ACancel%2COK</text><color>0</color><bold>false</bold><underline>false</underline><italic>false</italic>)x"},
        {"Image", "<filter>true</filter>",
            R"x(<media name="Image" zOrder="0"><data><label/></data>%S<advancedproperties path="" deleteimage="" scaleType="" clip="" sketch="true"/></media>)x",
            R"x()x"},
        {"StickyNote", "<text>Hello%20_world_</text><color>255</color>",
            R"x(<markup name="Comment" zOrder="0"><data><label>Hello world</label></data>%X<style backgroundColor="255" backgroundAlpha="1"/>%S</markup>)x",
            R"x(<text>Hello%20world</text><size>13</size><color>255</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha>)x"},
        {"CallOut", "<text>2</text>",
            R"x(<markup name="Callout" zOrder="0"><data><label>2</label></data>%X<style backgroundColor="0xFFFF00" backgroundAlpha="1"/>%S</markup>)x",
            R"x(<text>2</text><size>13</size><color>16776960</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha>)x"},
        {"Tooltip", "<text>tip</text><tooltipDirection>SE</tooltipDirection>",
            R"x(<control name="Tool tip" zOrder="0"><data><label>tip</label></data><text fontSize="13" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="center"/><style backgroundColor="0xFFFFFF"/>%T<advancedproperties tooltipDirection="SE"/></control>)x",
            R"x(<text>tip</text>%B<align>center</align><tooltipDirection>SE</tooltipDirection>)x", kWritten,
            R"x(x="10" y="20" w="100" h="20")x"},
        {"Arrow", "<curvature>-1</curvature><color>255</color>",
            R"x(<markup name="Arrow" zOrder="0">%T<advancedproperties direction="top" curvature="convex" leftArrow="true" rightArrow="true" arrowColor="255" arrowAlpha="1"/></markup>)x",
            R"x(<rightArrow>true</rightArrow><leftArrow>true</leftArrow><direction>top</direction><curvature>-1</curvature><color>255</color><backgroundAlpha>1</backgroundAlpha>)x"},
        {"VCurly", "<text>a</text><color>255</color><direction>right</direction>",
            R"x(<markup name="Vertical Curly Brace" zOrder="0"><data><label>a</label></data><text fontSize="13" color="255" fontWeight="normal" textDecoration="none" fontStyle="normal"/>%T<advancedproperties curlyDirection="right" braceColor="255" braceAlpha="1"/></markup>)x",
            R"x(<text>a</text><size>13</size><color>255</color><bold>false</bold><underline>false</underline><italic>false</italic><direction>right</direction>)x"},
        {"HCurly", "",
            R"x(<markup name="Horizontal Curly Brace" zOrder="0"><data><label>A paragraph of text.&#13;A second row of text.</label></data>%X%T<advancedproperties curlyDirection="top" braceColor="0x000000" braceAlpha="1"/></markup>)x",
            R"x(<text>A%20paragraph%20of%20text.%0DA%20second%20row%20of%20text.</text><size>13</size><color>0x000000</color><bold>false</bold><underline>false</underline><italic>false</italic><direction>top</direction>)x"},
        {"Label", "<text>Hello%20_World_%20a%5Bb%5D</text><state>disabledSelected</state>",
            R"x(<control name="Label" zOrder="0"><data><label>Hello World a[b]</label></data><text fontSize="13" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="left"/>%S<advancedproperties textOrientation="right" enabled="true"/></control>)x",
            R"x(<text>Hello%20World%20a%5Bb%5D</text>%B<align>left</align><textOrientation>right</textOrientation>)x"},
        {"Paragraph", "<text>a%20_b_%0A_c_</text>",
            R"x(<control name="Paragraph" zOrder="0"><data><label>a b
c</label></data><text fontSize="13" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="left"/>%T</control>)x",
            R"x(<text>a%20b%0Ac</text><size>13</size><color>0x000000</color><bold>false</bold><underline>false</underline><italic>false</italic><align>left</align>)x"},
        {"Title", "<color>255</color>",
            R"x(<control name="Title" zOrder="0"><data><label>A Big Title</label></data><text fontSize="40" color="255" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="center"/>%S</control>)x",
            R"x(<text>A%20Big%20Title</text><size>40</size><color>255</color><bold>false</bold><underline>false</underline><italic>false</italic><align>center</align>)x"},
        {"SubTitle", "<text>Sub</text>",
            R"x(<control name="SubTitle" zOrder="0"><data><label>Sub</label></data><text fontSize="18" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="left"/>%S</control>)x",
            R"x(<text>Sub</text><size>18</size><color>0x000000</color><bold>false</bold><underline>false</underline><italic>false</italic><align>left</align>)x"},
        {"Link", "<text>Hello%20_World_</text><state>disabled</state>",
            R"x(<control name="Link" zOrder="0"><data><label>Hello _World_</label></data><text fontSize="13" color="0x235683" fontWeight="normal" textDecoration="underline" fontStyle="normal"/>%S<advancedproperties enabled="false"/></control>)x",
            R"x(<text>Hello%20_World_</text><size>13</size><color>2315907</color><bold>false</bold><underline>true</underline><italic>false</italic><state>disabled</state>)x"},
        {"TextInput", "<color>0</color><text>t</text>",
            R"x(<control name="TextInput" zOrder="0"><data><label>t</label></data><text fontSize="13" color="0xffffff" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="left"/><style backgroundColor="0" backgroundAlpha="1"/>%S<advancedproperties state="up"/></control>)x",
            R"x(<text>t</text>%B<align>left</align><backgroundAlpha>1</backgroundAlpha><state>up</state>)x"},
        {"TextArea", "<text>*%20one%0A-%20two</text><verticalScrollbar>true</verticalScrollbar><value>5</value>",
            R"x(<control name="TextArea" zOrder="0"><data><label> one
 two</label></data><text fontSize="13" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="left"/><style backgroundColor="0xFFFFFF" backgroundAlpha="1"/>%T<advancedproperties state="up" vScrollBar="true" vScrollBarPosition="5"/></control>)x",
            R"x(<text>%20one%0A%20two</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><align>left</align><backgroundAlpha>1</backgroundAlpha><state>up</state><verticalScrollbar>true</verticalScrollbar><value>5</value>)x"},
        {"SearchBox", "<text>Hello%20_World_</text>",
            R"x(<control name="SearchBox" zOrder="0"><data><label>Hello _World_</label></data>%S</control>)x",
            R"x(<text>Hello%20_World_</text>)x"},
        {"NumericStepper", "<text>7</text>",
            R"x(<control name="Numeric Stepper" zOrder="0"><data><label>7</label></data>%X%S<advancedproperties enabled="true"/></control>)x",
            R"x(<text>7</text>%B)x"},
        {"ComboBox", "<text>a%0Ab%0Ac</text><state>disabledSelected</state>",
            R"x(<control name="Dropdown List" isList="true" zOrder="0"><data><label>a</label><label>b</label><label>c</label></data>%X<transform aspectratio="false" x="10" y="20" width="100" height="25" isAutoSize="false"/><advancedproperties selectedIndex="0" enabled="false"/></control>)x",
            R"x(%B<state>disabled</state><text>a</text>)x", R"x(x="10" y="20" w="100" h="25" locked="false")x"},
        {"Button", "<text>OK</text><color>255</color><icon>CheckMarkIcon%7Clarge</icon><state>disabled</state>",
            R"x(<control name="Button" zOrder="0"><data><label>OK</label></data><text fontSize="13" color="0xffffff" fontWeight="normal" textDecoration="none" fontStyle="normal"/><style backgroundColor="255" backgroundAlpha="1" borderColor="0x000000" borderAlpha="1"/>%S<advancedproperties icon="CheckMarkIcon" iconSize="large" deleteicon="" enabled="false"/></control>)x",
            R"x(<text>OK</text><size>13</size><color>255</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><icon>CheckMarkIcon%7Clarge</icon><state>disabled</state>)x"},
        {"MultilineButton", "<text>Yes%2C%20No%0AMaybe</text><color>255</color>",
            R"x(<control name="Multiline Button" zOrder="0"><data><label>Yes, No
Maybe</label></data>%X<style backgroundColor="255" backgroundAlpha="1" borderColor="#000000"/>%S<advancedproperties kerning="auto" lineHeight="15" icon="" deleteicon=""/></control>)x",
            R"x(<text>Yes%2C%20No%0AMaybe</text><color>255</color><backgroundAlpha>1</backgroundAlpha>)x"},
        {"RoundButton", "<shape>roundRect</shape><color>16711680</color><borderColor>255</borderColor>",
            R"x(<markup name="Geometric Shape" zOrder="0"><data><label/></data><text fontSize="13" color="0x000000" fontWeight="normal" textDecoration="none" fontStyle="normal" textAlign="center"/><style backgroundColor="16711680" backgroundAlpha="1" borderColor="255"/>%T<advancedproperties shapeType="roundedRectangle" icon="" deleteicon="" iconSize=""/></markup>)x",
            R"x(<text/><size>13</size><color>16711680</color><bold>false</bold><underline>false</underline><italic>false</italic><align>center</align><backgroundAlpha>1</backgroundAlpha><borderColor>255</borderColor><shape>roundRect</shape>)x"},
        {"PointyButton", "<direction>left</direction>",
            R"x(<iphone name="Pointy Button" zOrder="0"><data><label>Button</label></data>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="#000000"/>%S<advancedproperties pointDirection="left" enabled="true" icon="" deleteicon=""/></iphone>)x",
            R"x(<text>Button</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><direction>left</direction>)x"},
        {"IconLabel", "<labelPosition>top</labelPosition><color>255</color><text>_Home_</text>",
            R"x(<media name="Icon and Text" zOrder="0"><data><label>Home</label></data><text fontSize="13" fontWeight="normal" textDecoration="none" fontStyle="normal"/>%S<advancedproperties iconColor="255" iconPosition="bottom" enabled="true" icon="" deleteicon=""/></media>)x",
            R"x(<text>Home</text><size>13</size><bold>false</bold><underline>false</underline><italic>false</italic><labelPosition>top</labelPosition><state>up</state><color>255</color>)x"},
        {"RadioButton", "<state>Selected</state>",
            R"x(<control name="RadioButton" zOrder="0"><data><label>Radio Button</label></data>%X%S<advancedproperties selected="true" enabled="true" icon="" deleteicon="" iconSize=""/></control>)x",
            R"x(<text>Radio%20Button</text>%B<state>selected</state>)x"},
        {"CheckBox", "<state>disabledSelected</state>",
            R"x(<control name="CheckBox" zOrder="0"><data><label>Checkbox</label></data>%X%S<advancedproperties selected="true" enabled="false" icon="" deleteicon="" iconSize=""/></control>)x",
            R"x(<text>Checkbox</text>%B<state>selected</state>)x"},
        {"List", "<text>a%0A_b_</text><color>16711680</color><alternateRowColor>15658734</alternateRowColor>",
            R"x(<control name="List" isList="true" zOrder="0"><data><label>a</label><label>b</label></data>%X<style borderColor="0x000000"/>%S<advancedproperties selectedIndex="-1" rowHeight="21" vScrollBar="false" vScrollBarPosition="0" borderStyle="square" alternatingRowColors="16711680,15658734" hasHeader="false"/></control>)x", R"x(<text>a%0Ab</text><size>13</size><color>16711680</color><bold>false</bold><underline>false</underline><italic>false</italic><selectedIndex>-1</selectedIndex><verticalScrollbar>false</verticalScrollbar><value>0</value><rowHeight>21</rowHeight><borderStyle>square</borderStyle><alternateRowColor>15658734</alternateRowColor><hasHeader>false</hasHeader>)x"},
        {"Menu", "<text>Open%2CCTRL+O%0A---%0A-Re-do-%0AOpen%20Recent%20%3E%0Ao%20Option%20One</text>",
            R"x(<menu name="Menu" isList="true" zOrder="0"><data><label suffixLabel="CTRL+O">Open</label><label/><label enabled="false">Re-do</label><label suffixIcon="GtIcon">Open Recent</label><label prefixIcon="DotIcon">Option One</label></data>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%T<advancedproperties selectedIndex="-1"/></menu>)x",
            R"x(<text>Open%2CCTRL+O%0A---%0A-Re-do-%0AOpen%20Recent%20%3E%0Ao%20Option%20One</text>%F<selectedIndex>-1</selectedIndex>)x"},
        {"MenuBar", "<text>File%2CEdit</text><icon>GtIcon</icon>",
            R"x(<menu name="Menu Bar" isList="true" zOrder="0"><data><label>File</label><label>Edit</label></data>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%S<advancedproperties selectedIndex="-1" borderStyle="square" icon="GtIcon" iconSize="" deleteicon=""/></menu>)x",
            R"x(<text>File%2CEdit</text>%F<icon>GtIcon%7Csmall</icon><selectedIndex>-1</selectedIndex><borderStyle>square</borderStyle>)x"},
        {"iPhoneMenu", "<text>+%20Add%2C%20%3E%0A__%20Space</text>",
            R"x(<iphone name="iPhone Menu" isList="true" zOrder="0"><data><label prefixIcon="CircledPlusIcon" suffixIcon="GtIcon"> Add</label><label indent="2"> Space</label></data>%X%T<advancedproperties selectedIndex="-1" borderStyle="square"/></iphone>)x",
            R"x(<text>+%20Add%2C%3E%0A__%20Space</text>%B<borderStyle>square</borderStyle>)x",
            R"x(x="10" y="20" w="100" h="-1" locked="false")x"},
        {"CheckBoxGroup", "<text>-%5Bx%5D%20done-%0Aa%20-%20b</text>",
            R"x(<control name="CheckBoxGroup" isList="true" zOrder="0"><data><label enabled="false" selected="true"> done</label><label>a - b</label></data>%X%S</control>)x",
            R"x(<text>-%5Bx%5D%20%20done-%0Aa%20-%20b</text>%B)x"},
        {"RadioButtonGroup", "<text>(%20)%20a%0A(o)%20b</text>",
            R"x(<control name="RadioButtonGroup" isList="true" zOrder="0"><data><label> a</label><label> b</label></data>%X%S<advancedproperties selectedIndex="1"/></control>)x",
            R"x(%B<text>%28%20%29%20%20a%0A%28o%29%20%20b</text>)x"},
        {"LinkBar", "<text>Home%2CBlog</text><selectedIndex>1</selectedIndex>",
            R"x(<menu name="Link Bar" isList="true" zOrder="0"><data><label>Home</label><label>Blog</label></data><text fontSize="13"/>%T<advancedproperties selectedIndex="1"/></menu>)x",
            R"x(<text>Home%2CBlog</text><size>13</size><bold>false</bold><underline>false</underline><italic>false</italic><selectedIndex>1</selectedIndex>)x"},
        {"BreadCrumbs", "<text>Home</text>",
            R"x(<menu name="BreadCrumbs" isList="true" zOrder="0"><data><label>Home</label><label>...</label></data><text fontSize="13"/>%T</menu>)x",
            R"x(<text>Home%2C...</text><size>13</size><bold>false</bold><underline>false</underline><italic>false</italic>)x"},
        {"ButtonBar", "<text>A%2CB</text><selectedIndex>1</selectedIndex>",
            R"x(<menu name="Button Bar/Tab Bar" isList="true" zOrder="0"><data><label>A</label><label>B</label></data>%X%S<advancedproperties selectedIndex="1"/></menu>)x",
            R"x(<text>A%2CB</text>%B<selectedIndex>1</selectedIndex>)x"},
        {"TagCloud", "<text>a%20b</text>",
            R"x(<control name="Tag Cloud" zOrder="0"><data><label>a b</label></data><text color="0x000000" textDecoration="none" fontStyle="normal"/>%T<advancedproperties/></control>)x",
            R"x(<text>a%20b</text><color>0</color><bold>false</bold><underline>false</underline><italic>false</italic>)x"},
        {"CoverFlow", "<verticalScrollbar>true</verticalScrollbar>",
            R"x(<media name="Cover Flow" zOrder="0">%T<advancedproperties path="" deleteimage="" vScrollBar="true" vScrollBarPosition="0"/></media>)x",
            R"x(<verticalScrollbar>true</verticalScrollbar><value>0</value>)x"},
        {"Tree", "<text>f%20Root%0A.F%20Open%0A..-%20file.txt%0Avacation</text>", R"x(<menu name="Tree" isList="true" zOrder="0"><data><label prefixIcon="FolderClosed"> Root</label><label indent="1" prefixIcon="FolderIcon"> Open</label><label indent="2" prefixIcon="FileIcon"> file.txt</label><label>vacation</label></data>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%T<advancedproperties selectedIndex="-1" vScrollBar="false" vScrollBarPosition="0" borderStyle="square"/></menu>)x", R"x(<text>f%20Root%0A.F%20Open%0A..-%20file.txt%0A_%20vacation</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><selectedIndex>-1</selectedIndex><verticalScrollbar>false</verticalScrollbar><value>0</value><borderStyle>square</borderStyle>)x"},
        {"Icon", "<icon>CheckMarkIcon%7Clarge</icon><rotation>45</rotation><color>0x006699</color>",
            R"x(<media name="Icon" zOrder="0"><data><label/></data>%T<advancedproperties icon="CheckMarkIcon" iconColor="0x006699" deleteicon="" iconSize="large" iconRotation="315" borderStyle="none"/></media>)x",
            R"x(<icon>CheckMarkIcon%7Clarge</icon><rotation>45</rotation><borderStyle>none</borderStyle><color>0x006699</color>)x"},
        {"DataGrid", "<text>A%2CB%0A1%2C2024-01-15</text>",
            R"x(<control name="Table/DataGrid" isRowColumn="true" zOrder="0"><data><header col1="A" col2="B"/><row col1="1" col2="2024-01-15"/></data>%X<style borderColor="0x000000"/>%S<advancedproperties selectedIndex="-1" rowHeight="30" isColumnSeperator="true" isRowSeperator="false" hasHeader="true" borderStyle="square" vScrollBar="false" vScrollBarPosition="0"/></control>)x",
            R"x(<text>A%2CB%0A1%2C2024-01-15</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><selectedIndex>-1</selectedIndex><verticalScrollbar>false</verticalScrollbar><value>0</value><borderStyle>square</borderStyle><hasHeader>true</hasHeader><vLines>true</vLines><hLines>false</hLines><rowHeight>30</rowHeight>)x"},
        {"TabBar", "<selectedIndex>9</selectedIndex><text>One%2C%20Two%2CThree</text>",
            R"x(<layout name="Tabs Bar" isList="true" zOrder="0"><data><label>One</label><label> Two</label><label>Three</label></data><components><container name="One"/><container name=" Two"/><container name="Three"/></components>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%S<advancedproperties selectedIndex="2" vScrollBar="false" vScrollBarPosition="-1" tabPosition="top" tabHPosition="left" borderStyle="square"/></layout>)x", R"x(<text>One%2C%20Two%2CThree</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><selectedIndex>2</selectedIndex><verticalScrollbar>false</verticalScrollbar><value>-1</value><tabVPosition>top</tabVPosition><tabHPosition>left</tabHPosition><borderStyle>square</borderStyle>)x"},
        {"VerticalTabBar", "<text>A%0AB</text><position>right</position>",
            R"x(<layout name="Vertical TabNavigator" isList="true" zOrder="0"><data><label>A</label><label>B</label></data><components><container name="A"/><container name="B"/></components>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1" borderColor="0x000000"/>%T<advancedproperties selectedIndex="-1" vScrollBar="false" vScrollBarPosition="-1" tabPosition="right" borderStyle="square"/></layout>)x",
            R"x(<text>A%0AB</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><selectedIndex>-1</selectedIndex><verticalScrollbar>false</verticalScrollbar><value>-1</value><position>right</position><borderStyle>square</borderStyle>)x"},
        {"Accordion",
            "<text>A%0A-%20a1%0A-%20a2%0AB</text><selectedIndex>2</selectedIndex>", R"x(<layout name="Accordion" isList="true" zOrder="0"><data><label>A</label><label>B</label></data><components><container name="A"><control name="List" isList="true"><data><label selected="false">a1</label><label selected="true">a2</label></data><transform x="5" y="0" aspectratio="false" isAutoSize="false" width="92" height="50"/><text fontSize="12" color="0x000000" fontWeight="bold" textDecoration="none" fontStyle="normal"/><style borderColor="0x000000"/><advancedproperties selectedIndex="-1" rowHeight="25" vScrollBar="false" vScrollBarPosition="0" borderStyle="none" hasHeader="false" alternatingRowColors="0xFFFFFF,0xFFFFFF"/></control></container><container name="B"/></components>%X<style backgroundColor="0xFFFFFF" backgroundAlpha="1"/>%S<advancedproperties selectedIndex="0" vScrollBar="false" vScrollBarPosition="0"/></layout>)x",
            R"x(<text>A%0AB</text><size>13</size><color>16777215</color><bold>false</bold><underline>false</underline><italic>false</italic><backgroundAlpha>1</backgroundAlpha><selectedIndex>0</selectedIndex>)x"},
        {"iPhonePicker", "<text>1%2C2%2C3%2C4%0Aa%2Cb</text>",
            R"x(<iPhone name="iPhone Picker" zOrder="0"><data><header col1="1" col2="2" col3="3"/><row col1="a" col2="b"/></data>%T</iPhone>)x",
            R"x(<text>1%2C2%2C3%0Aa%2Cb</text>)x"},
        {"DateChooser", "<text>1/2/3</text>",
            R"x(<control name="Date Chooser" zOrder="0"><data><label>1/2/3</label></data>%X%S<advancedproperties state="up"/></control>)x",
            R"x(<text>1/2/3</text>%B)x"},
    };
    QStringList types;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        types.append(c.type);
        const XmlNode controls = importBmml(bmmlDocument(bmmlControl(c.type, c.properties, c.geometry)));
        // Fatal, since the lines below read child 0. The first type that imports as nothing, or as
        // several controls, ends the whole test, and the types after it are not tried.
        ASSERT_EQ(controls.childCount(), 1);
        // The placeholders are filled in before the parse, so that they become elements rather
        // than text inside the control. The order of elements and attributes counts, because
        // written strings are compared.
        EXPECT_EQ(write(controls.childAt(0)), exact(expand(c.imported)));

        const XmlNode written = exportOne(controls.childAt(0));
        ASSERT_FALSE(written.isNull());
        // A control alone on its page is numbered 1 and lies at zOrder 0, so those are fixed for
        // every case, while type, geometry and properties vary.
        EXPECT_EQ(write(written),
            normal("<control controlID=\"1\" zOrder=\"0\" controlTypeID=\"com.vezizuza.mockups::" + c.type + "\" "
                + c.written + "><controlProperties>" + expand(c.exported) + "</controlProperties></control>"));
    }

    // Every registered BMML type is in the table, but those whose form needs more than one control: groups and
    // symbols hold members, and a vertical rule gets an id of its own; their own tests take them.
    const QStringList elsewhere = {"__group__", "Component", "VRule"};
    QStringList exportNames;
    for (const ConverterRow& row : ImportExportConfiguration::rows()) {
        // A row without an import type has no BMML type to look for in the table, so it is passed
        // over here, but its export names still count below.
        if (!row.importType.isEmpty() && !elsewhere.contains(row.importType)) {
            EXPECT_TRUE(types.contains(row.importType)) << row.importType.toStdString();
        }
        // Repeats are kept: a name claimed by two rows adds two entries here but is one key of the
        // configuration, so the sizes compared below would differ. With the names A, B and B the
        // list has 3 entries and there are 2 keys.
        exportNames += row.exportNames;
    }
    // No two converters claim one control name.
    EXPECT_EQ(ImportExportConfiguration(ImportExportConfiguration::VEZIZUZA_FORMAT).keys().size(), exportNames.size());
}

// Every kind is imported without properties, so the colours compared are the ones that import
// fills in by itself. A default colour that export drops or changes shows up after the second
// import.
TEST(Kinds, ExportThenImportKeepsEveryKindsColours)
{
    // Colours may come back in the other number form, and one left unset may come back set; a colour that
    // was set must stand for the same colour again.
    const std::pair<const char16_t*, const char16_t*> places[] = {{u"style", u"backgroundColor"},
        {u"style", u"borderColor"}, {u"text", u"color"}, {u"advancedproperties", u"iconColor"}};
    for (const QString& key : ImportExportConfiguration(ImportExportConfiguration::MOCKUP_FORMAT).keys()) {
        // Keeps what follows the first "::", so com.vezizuza.mockups::Button gives Button; a key
        // with no "::" gives an empty string and is skipped. Component is skipped too, since a
        // symbol holds members, which importOne does not supply.
        const QString type = key.section(QStringLiteral("::"), 1);
        if (type.isEmpty() || type == u"Component")
            continue;
        const XmlNode imported = importOne(type, {});
        const XmlNode exported = exportOne(imported);
        const XmlNode controls = importBmml(bmmlDocument(write(exported)));
        ASSERT_EQ(controls.childCount(), 1) << type.toStdString();
        for (const auto& [element, attribute] : places) {
            // A kind that lacks the element or the attribute gives an empty string here, so the
            // list of places can name them all without asking which kind has which.
            const QString before = imported.firstElement(element).attribute(attribute);
            const QString after = controls.childAt(0).firstElement(element).attribute(attribute);
            // The check runs one way: a colour that was empty at first may be filled in later
            // without a complaint. Both sides are parsed, so 0xFFFFFF and 16777215, which are the
            // same colour, compare equal.
            if (!before.isEmpty()) {
                EXPECT_EQ(Numbers::parseColor(after), Numbers::parseColor(before)) << write(exported).toStdString();
            }
        }
    }
}

TEST(Kinds, TextsComeBackAsTheFirstImportGaveThem)
{
    // Import, export and import again give the texts of the first import; brackets, escaped underscore pairs
    // and escapes inside icon names no longer gain or lose a backslash or an escape each time.
    const std::pair<QString, QString> cases[] = {
        {"Label", "<text>%5Bx%5D%20and%20a%5Bb%5D</text>"},
        {"Label", "<text>%5C%5Bx%5C%5D%20%5C%5C%5B</text>"},
        {"Label", "<text>a%20%5C_b_%20c</text>"},
        {"Title", "<text>%5C%5C_t_</text>"},
        {"TextInput", "<text>%5C_in_</text>"},
        {"Paragraph", "<text>one%0A%5C_two_%20_three_</text>"},
        {"TextArea", "<text>%5C_a_%20*%20b-c</text>"},
        {"StickyNote", "<text>note%20%5C_x_</text>"},
        {"List", "<text>one%0A%5C_two_</text>"},
        {"Tree", "<text>f%20%5C_root_%0A.-%20leaf</text>"},
        {"Button", "<icon>%24A/icon_add%2520circle.png%7Csmall</icon>"},
        {"RoundButton", "<icon>CheckMarkIcon%7Clarge</icon>"},
    };
    for (const auto& [type, properties] : cases) {
        SCOPED_TRACE(QString(type + " " + properties).toStdString());
        const XmlNode first = importBmml(bmmlDocument(bmmlControl(type, properties))).childAt(0);
        const XmlNode written = exportControls(write(first));
        const XmlNode again = importBmml(bmmlDocument(write(written.firstElement()))).childAt(0);
        // The first import is the yardstick, not the source text, because import may drop markup;
        // what must hold is that further trips change nothing. Kinds without an icon give two
        // empty strings for the attribute below, which compare equal.
        EXPECT_EQ(write(again.firstElement(u"data")), write(first.firstElement(u"data")));
        EXPECT_EQ(again.firstElement(u"advancedproperties").attribute(u"icon"),
            first.firstElement(u"advancedproperties").attribute(u"icon"));
    }
    // A label's link brackets and a picture's escaped name go out as they came in.
    const XmlNode label = importBmml(bmmlDocument(bmmlControl("Label", "<text>%5Bx%5D</text>"))).childAt(0);
    // The property is compared in its escaped form, so a backslash put before a bracket, or an
    // escape that was doubled, would show.
    EXPECT_EQ(
        exportControls(write(label)).firstElement().firstElement(u"controlProperties").firstElement(u"text").text(),
        "%5Bx%5D");
    // In this name %2520 stands for a literal %20, so export must escape the percent sign again;
    // writing %20 would name a picture with a blank. Import keeps the size after the bar, %7C, in
    // an attribute of its own, and export joins it on again.
    const XmlNode button
        = importBmml(bmmlDocument(bmmlControl("Button", "<icon>%24A/add%2520circle.png%7Cmedium</icon>"))).childAt(0);
    EXPECT_EQ(
        exportControls(write(button)).firstElement().firstElement(u"controlProperties").firstElement(u"icon").text(),
        "%24A/add%2520circle.png%7Cmedium");
}

TEST(Kinds, ExportTakesBothSpellingsOfSubtitleAndPicker)
{
    // Import gives the names SubTitle and iPhone Picker, as the table of kinds shows, but export
    // has to lead the other spellings to the same types. The names of a pair differ in case alone,
    // so an exact comparison with the imported name would miss one of them.
    const std::pair<QString, QString> cases[] = {
        {"<control name=\"Subtitle\"><data><label>s</label></data><transform/></control>", "SubTitle"},
        {"<control name=\"SubTitle\"><data><label>s</label></data><transform/></control>", "SubTitle"},
        {"<iPhone name=\"IPhone Picker\"><data/><transform/></iPhone>", "iPhonePicker"},
        {"<iPhone name=\"iPhone Picker\"><data/><transform/></iPhone>", "iPhonePicker"},
    };
    for (const auto& [control, type] : cases)
        EXPECT_EQ(exportOne(parse(control)).attribute(u"controlTypeID"), "com.vezizuza.mockups::" + type);
}

TEST(Kinds, DefaultRowsExportInTheirOwnGrammar)
{
    // With no properties given, import fills in each kind's sample rows, and the strings here are
    // those rows as export writes them. In the DataGrid text \\r is a backslash and the letter r,
    // the table grammar's line break inside a cell, while the \r in the RadioButtonGroup text is a
    // real carriage return. The picker's first row ends in a comma because its empty third cell is
    // still written.
    const std::pair<QString, QString> cases[] = {
        {"Menu",
            "Open,CTRL+O\nOpen Recent >\n---\no Option One\nOption Two\n---\nx Toggle Item\n-Disabled Item-\n"
            "Exit,CTRL+Q"},
        {"Tree",
            "f Use f for closed folders\nF Use F for open folders\n[+] You may also use this\n[-] and this\n"
            "[x] or this\n[ ] and this\n> or even this\nv and this\n- Use - for a file icon\n"
            "_ or _ to leave a space for your own icon\nf use spaces or dots for hierarchy\n.v just like\n..- this"},
        {"DataGrid",
            "Name\\r(job title) ^,Age,Nickname,Employee\nAda Brook\\rFounder,41,Addie,[x]\n"
            "Tom Reyes\\rEngineer,33, ,[x]\nMia Okafor\\rDesigner,29,Mimi,[x]\nLeo Hart\\rSupport,37,Lee,[x]\n"
            "Sam Quill,25,Sammy,[]"},
        {"iPhonePicker", "8,00,\n9,01,AM\n10,02,PM\n11,03,\n12,04,"},
        {"RadioButtonGroup",
            "( ) option 1 (selected)\n( ) option 2\n-( ) option 3 (disabled)-\n-(o) option 4\r(disabled and "
            "selected)-\n"
            "( ) A row without a radio button"},
        {"CheckBoxGroup", "not selected\n[x] selected\n-disabled-\n-[x] disabled selected-\nA row without a checkbox"},
    };
    for (const auto& [type, text] : cases) {
        SCOPED_TRACE(type.toStdString());
        const XmlNode written = exportOne(importOne(type, {}));
        EXPECT_EQ(
            StringUtils::unescapeText(written.firstElement(u"controlProperties").firstElement(u"text").text()), text);
    }
}

TEST(MenuGrammar, ReadsEachLineForm)
{
    // BMML text is percent-escaped, and escapeText lets the rows stand here as people type them.
    // The labels expected below follow the input line by line, except that the blank line and the
    // empty line before plain give one empty label between them: twelve lines, eleven labels.
    const XmlNode menu = importOne("Menu",
        "<text>"
            + StringUtils::escapeText("Open,CTRL+O\n---\n=\n-Disabled Item-\n-Re-do-\nOpen Recent >\n"
                                      "o Option One\na,b,c\nx Item >\n \n\nplain")
            + "</text>");
    // Both --- and = give an empty label, which is how a separator is kept. A row is split at its
    // last comma, so a,b,c is the text a,b with the suffix c. The dashes around a disabled row are
    // taken off, and the one inside Re-do stays. In x Item > the arrow is read as an icon and the
    // x stays in the text.
    EXPECT_EQ(labels(menu.firstElement(u"data")),
        QStringList({"<label suffixLabel=\"CTRL+O\">Open</label>", "<label/>", "<label/>",
            "<label enabled=\"false\">Disabled Item</label>", "<label enabled=\"false\">Re-do</label>",
            "<label suffixIcon=\"GtIcon\">Open Recent</label>", "<label prefixIcon=\"DotIcon\">Option One</label>",
            "<label suffixLabel=\"c\">a,b</label>", "<label suffixIcon=\"GtIcon\">x Item</label>", "<label/>",
            "<label>plain</label>"}));
    EXPECT_EQ(menu.firstElement(u"transform").attribute(u"width"), "100");
}

TEST(MenuGrammar, WritesMarkersOnlyForRowsWithOneAttribute)
{
    // A row with both an icon and enabled="false" is written as bare text, so the first label
    // loses its dot and its disabled state; enabled="true" counts as no mark. An icon without a
    // marker in this grammar, such as StarIcon, leaves just the blank that would follow the
    // marker. An empty label becomes ---, which import reads as a separator again.
    EXPECT_EQ(exportedText("<menu name=\"Menu\"><data><label prefixIcon=\"DotIcon\" enabled=\"false\">both</label>"
                           "<label enabled=\"true\">on</label><label/><label prefixIcon=\"StarIcon\">star</label>"
                           "<label enabled=\"false\">Re-do</label></data><transform/></menu>"),
        "both\non\n---\n star\n-Re-do-");
}

TEST(MenuGrammar, PhoneMenuRowsReadAndWriteBack)
{
    // A phone row can carry marks at both ends: + Add, > gets an icon before and after, and the
    // blank behind the plus stays in the label. A comma after a backslash belongs to the text, so
    // a\, b is one part, while a, b, c keeps its first and last parts and drops b. The two
    // characters \r become a real carriage return.
    const XmlNode menu = importOne("iPhoneMenu",
        "<text>" + StringUtils::escapeText("+ Add, >\nOn button, ON\n__ Space\na\\, b\na, b, c\nDelete\\r(Cancel)")
            + "</text>");
    const XmlNode data = menu.firstElement(u"data");
    EXPECT_EQ(labels(data),
        QStringList({"<label prefixIcon=\"CircledPlusIcon\" suffixIcon=\"GtIcon\"> Add</label>",
            "<label suffixLabel=\"ON\">On button</label>", "<label indent=\"2\"> Space</label>", "<label>a, b</label>",
            "<label suffixLabel=\"c\">a</label>", "<label>Delete&#13;(Cancel)</label>"}));
    // The result is not the input again: the blank after the comma is gone in + Add,> and a,c has
    // lost its middle part. The comma inside a, b must get its backslash back, or the next import
    // would split the row there.
    EXPECT_EQ(exportedText(menu), "+ Add,>\nOn button,ON\n__ Space\na\\, b\na,c\nDelete\r(Cancel)");
    // Indent 2 is written as two underscores, and the suffix y of that row is left out. These
    // labels have no blank of their own, so export puts one between marker and text. The empty
    // label at the end adds no line at all.
    EXPECT_EQ(exportedText("<iphone name=\"iPhone Menu\"><data><label indent=\"2\" suffixLabel=\"y\">x</label>"
                           "<label prefixIcon=\"ListIcon\">t</label><label/></data><transform/></iphone>"),
        "__ x\n= t");
}

TEST(TreeGrammar, ReadsDepthAndMarkers)
{
    // Depth is read first, one level for each dot, or for each blank in a row that starts with
    // blanks. A marker counts when it stands right after the depth and is followed by a blank or
    // the end of the row. So ..- file.txt has depth 2 and a file icon, vacation and file keep
    // their first letters, and a bare F is a folder with no text. In . F Open a blank follows the
    // dot, so the F stays text.
    const XmlNode tree = importOne("Tree",
        "<text>"
            + StringUtils::escapeText(
                "f Root\n.F Open\n..- file.txt\n_ Plain\n. F Open\nProfile\nvacation\nv open\nfile\nF\n[] x\n    leaf")
            + "</text>");
    EXPECT_EQ(labels(tree.firstElement(u"data")),
        QStringList({"<label prefixIcon=\"FolderClosed\"> Root</label>",
            "<label indent=\"1\" prefixIcon=\"FolderIcon\"> Open</label>",
            "<label indent=\"2\" prefixIcon=\"FileIcon\"> file.txt</label>", "<label> Plain</label>",
            "<label indent=\"1\"> F Open</label>", "<label>Profile</label>", "<label>vacation</label>",
            "<label prefixIcon=\"DownTriangleIcon\"> open</label>", "<label>file</label>",
            "<label prefixIcon=\"FolderIcon\"/>", "<label> x</label>", "<label indent=\"4\">leaf</label>"}));
    // Depth 2 is written as two dots. A row without an icon gets the _ marker, so that a text such
    // as v open is not taken for a marker when it is read again. StarIcon has no marker, which
    // leaves a blank before the s, and the last row has a depth but no text and writes nothing.
    EXPECT_EQ(exportedText("<menu name=\"Tree\"><data><label indent=\"2\" prefixIcon=\"FileIcon\">doc</label>"
                           "<label>x</label><label prefixIcon=\"StarIcon\">s</label><label indent=\"1\"/></data>"
                           "<transform/></menu>"),
        "..- doc\n_ x\n s");
}

TEST(TableGrammar, ReadsCellsOnceAndKeepsTheirMarks)
{
    // The braces in the last line give no row, while {1} in the first line is an ordinary cell.
    // Cells end at a comma or a tab; a backslash keeps a comma in the text, and \r becomes a line
    // feed inside the cell. The cells [x] and [ ] stay as they are, but [b] loses its brackets.
    // Dashes inside 2024-01-15 stay, those around struck go. %41 must come out as it stands:
    // decoding the text a second time would make it A.
    const XmlNode table = importOne("DataGrid",
        "<text>"
            + StringUtils::escapeText("{1}\na\\,b,c\td\nline\\rbreak,[x],[ ],[b]\n%41,2024-01-15,-struck- out,*bold*\n"
                                      "{50L,30R,20}")
            + "</text>");
    EXPECT_EQ(labels(table.firstElement(u"data")),
        QStringList({"<header col1=\"{1}\"/>", "<row col1=\"a,b\" col2=\"c\" col3=\"d\"/>",
            "<row col1=\"line&#10;break\" col2=\"[x]\" col3=\"[ ]\" col4=\"b\"/>",
            "<row col1=\"%41\" col2=\"2024-01-15\" col3=\"struck out\" col4=\"bold\"/>"}));

    // A line feed at the end is not swallowed: it starts a second row with a single empty cell.
    const XmlNode endsInLineFeed = importOne("DataGrid", "<text>a%0A</text>");
    EXPECT_EQ(labels(endsInLineFeed.firstElement(u"data")), QStringList({"<header col1=\"a\"/>", "<row col1=\"\"/>"}));
}

TEST(TableGrammar, WritesEveryColumnOfEveryRowEscaped)
{
    // columnorder sets the order of the written cells, so col3 comes first in the header and in
    // the rows alike. It also sets how many cells a row has: the first row lacks col2 and ends in
    // an empty cell, and col9, which the order does not name, is dropped. A comma inside a cell
    // gets a backslash and a line feed is written as \r, because bare ones would split the cell or
    // the row.
    const QString shown = "<control name=\"Table/DataGrid\"><data><dataprovider>"
                          "<header col1=\"Name\" col2=\"Age\" col3=\"Mail\"/><row col1=\"a,b\" col3=\"x&#10;y\"/>"
                          "<row col1=\"100%\" col2=\"3\" col3=\"z\" col9=\"dropped\"/></dataprovider>"
                          "<columnorder><column name=\"col3\"/><column name=\"col1\"/><column name=\"col2\"/>"
                          "</columnorder></data><transform/></control>";
    EXPECT_EQ(exportedText(shown), "Mail,Name,Age\nx\\ry,a\\,b,\nz,100%,3");

    // The second import sees the columns in written order and numbers them afresh, so Mail, once
    // col3, is now col1. A cell that was missing comes back as present but empty.
    const XmlNode again = importOne(
        "DataGrid", write(exportOne(parse(shown)).firstElement(u"controlProperties").firstElement(u"text")));
    EXPECT_EQ(labels(again.firstElement(u"data")),
        QStringList({"<header col1=\"Mail\" col2=\"Name\" col3=\"Age\"/>",
            "<row col1=\"x&#10;y\" col2=\"a,b\" col3=\"\"/>", "<row col1=\"z\" col2=\"100%\" col3=\"3\"/>"}));
}

TEST(PickerGrammar, KeepsThreeCellsAndEscapesThem)
{
    // Cells after the third are dropped on import. The second row shows that an escaped comma does
    // not end a cell: a\,b is one cell and %41 the next.
    const XmlNode picker
        = importOne("iPhonePicker", "<text>" + StringUtils::escapeText("1,2,3,4,5\na\\,b,%41") + "</text>");
    EXPECT_EQ(labels(picker.firstElement(u"data")),
        QStringList({"<header col1=\"1\" col2=\"2\" col3=\"3\"/>", "<row col1=\"a,b\" col2=\"%41\"/>"}));
    const XmlNode written = exportOne(picker);
    // Read in escaped form to check both layers. The comma in a,b gets a backslash and is then
    // percent-escaped, giving %5C%2C, while a comma between cells is %2C alone. The cell text %41
    // has its percent sign escaped to %2541, so that it does not come back as A.
    EXPECT_EQ(written.firstElement(u"controlProperties").firstElement(u"text").text(), "1%2C2%2C3%0Aa%5C%2Cb%2C%2541");
    // The row has no col2, yet its place is written as an empty cell; without it c would move into
    // the second column.
    EXPECT_EQ(exportedText("<iPhone name=\"iPhone Picker\"><data><dataprovider><row col1=\"a\" col3=\"c\"/>"
                           "</dataprovider></data><transform/></iPhone>"),
        "a,,c");
}

TEST(TabGrammar, SelectedTabIsLimitedOnceTheTabsAreRead)
{
    // The first two cases differ just in the order of the properties: an index limited as soon as
    // it is met would depend on whether the tabs were known yet. With three tabs 9 becomes 2 in
    // either order. Without a text the limit comes from the default tabs and is 3. An index that
    // is no number gives 0.
    const std::pair<QString, QString> cases[] = {
        {"<selectedIndex>9</selectedIndex><text>a%2Cb%2Cc</text>", "2"},
        {"<text>a%2Cb%2Cc</text><selectedIndex>9</selectedIndex>", "2"},
        {"<selectedIndex>9</selectedIndex>", "3"},
        {"<selectedIndex>1.7</selectedIndex><text>a%2Cb</text>", "1"},
        {"<selectedIndex>x</selectedIndex>", "0"},
    };
    for (const auto& [properties, selected] : cases) {
        const XmlNode tabs = importOne("TabBar", properties);
        EXPECT_EQ(tabs.firstElement(u"advancedproperties").attribute(u"selectedIndex"), selected)
            << properties.toStdString();
    }
    // A control without a single tab exports an empty text.
    EXPECT_EQ(exportedText("<layout name=\"Tabs Bar\"><data/><transform/></layout>"), "");
}

TEST(AccordionGrammar, CountsOnlyRealSubItems)
{
    // Lines count from 0: orphan is 0, A 1, x - y 2, s 3 and B 4. A dash makes a sub-item at the
    // start of a line, after blanks if there are some, so x - y is an item. The orphan has no item
    // above it and is left out, yet its line still counts towards the selected index.
    const XmlNode accordion = importOne("Accordion",
        "<selectedIndex>4</selectedIndex><text>" + StringUtils::escapeText("- orphan\nA\nx - y\n  - s\nB") + "</text>");
    EXPECT_EQ(labels(accordion.firstElement(u"data")),
        QStringList({"<label>A</label>", "<label>x - y</label>", "<label>B</label>"}));
    // There is one page per item, in the same order. An item without sub-items gets an empty page,
    // one with sub-items a page that holds a List control.
    const XmlNode pages = accordion.firstElement(u"components");
    ASSERT_EQ(pages.childCount(), 3);
    EXPECT_EQ(pages.childAt(0).childCount(), 0);
    EXPECT_EQ(labels(pages.childAt(1).firstElement(u"control").firstElement(u"data")),
        QStringList({"<label selected=\"false\">s</label>"}));
    // The list is 25 high for each sub-item; the Accordion in the table of kinds has two and gets
    // 50.
    EXPECT_EQ(pages.childAt(1).firstElement(u"control").firstElement(u"transform").attribute(u"height"), "25");
    // Line 4 is "B", the third item: two sub-item lines stand at or before it.
    EXPECT_EQ(accordion.firstElement(u"advancedproperties").attribute(u"selectedIndex"), "2");
}

TEST(ChoiceGrammar, RadioGroupWithoutSelectedRowSelectsNone)
{
    // None of the rows has the filled mark (o), so the index is -1 and does not fall back to the
    // first row. The empty mark is taken off c, but the blank behind it stays in the label.
    const XmlNode group = importOne("RadioButtonGroup", "<text>a%0A-b-%0A%28%20%29%20c</text>");
    EXPECT_EQ(group.firstElement(u"advancedproperties").attribute(u"selectedIndex"), "-1");
    EXPECT_EQ(labels(group.firstElement(u"data")),
        QStringList({"<label>a</label>", "<label enabled=\"false\">b</label>", "<label> c</label>"}));
    // Export gives each row a mark followed by a blank. For c that blank joins the one kept from
    // import, so two stand before it. The dashes of a disabled row go around mark and text
    // together.
    EXPECT_EQ(exportedText(group), "( ) a\n-( ) b-\n( )  c");
    // Among the default rows the fourth has the filled mark, so the index is 3.
    EXPECT_EQ(importOne("RadioButtonGroup", {}).firstElement(u"advancedproperties").attribute(u"selectedIndex"), "3");
}

TEST(AlertText, SingleLineLeavesMessageAndButtonsEmpty)
{
    // An alert's first line is the title, the second the message and the third the two buttons,
    // parted by a comma. With one line the other elements are still made, empty, and export writes
    // the separators around them: a line feed after the title, another after the message, then the
    // comma.
    const XmlNode alert = importOne("Alert", "<text>Only</text>");
    EXPECT_EQ(labels(alert.firstElement(u"data")),
        QStringList({"<title>Only</title>", "<message/>", "<lblone/>", "<lbltwo/>"}));
    EXPECT_EQ(exportedText(alert), "Only\n\n,");
}

TEST(Kinds, MalformedTextsEndInAControl)
{
    // Many of these break off in the middle of something: an opening brace, bracket or radio mark
    // without its end, a lone backslash, a percent sign with too few digits, or separators with
    // nothing between them. 1e300 and its negative are numbers far beyond the range of an integer,
    // which matters for the index.
    const QString texts[] = {"", "%0A%0A", "%7B", "-", "--", "%5C", "%", "%u12", "%5B", "%28o", "%2C%2C%2C",
        "-%20-%20-", "%7B1L%7D", "%09%09", "_%5C_", "%3E%20%3E", "1e300", "-1e300"};
    for (const ConverterRow& row : kindConverterRows()) {
        for (const QString& text : texts) {
            SCOPED_TRACE(QString(row.importType + " " + text).toStdString());
            // The same text serves as text, index and colour at once, so odd rows meet an odd
            // selection. No expected value is compared: what must hold is that one control comes
            // out in both directions.
            const XmlNode control = importOne(row.importType,
                "<text>" + text + "</text><selectedIndex>" + text + "</selectedIndex><color>" + text + "</color>");
            ASSERT_FALSE(control.isNull());
            EXPECT_FALSE(exportOne(control).isNull());
        }
    }
}

TEST(Kinds, DepthsFromADocumentAreBounded)
{
    // An indent is written as one dot per level, so without a bound this short document would ask
    // for two billion characters. The number is below 2147483647 and so fits a 32-bit int; the
    // bound has to come from elsewhere than the number's type.
    EXPECT_LE(exportedText("<menu name=\"Tree\"><data><label indent=\"2000000000\">x</label></data><transform/></menu>")
                  .size(),
        1010);
    // The same for columns: the number in the attribute's name says how far the row reaches, and
    // each empty cell before it would add a comma.
    EXPECT_LE(
        exportedText("<iPhone name=\"iPhone Picker\"><data><row col2000000000=\"x\"/></data><transform/></iPhone>")
            .size(),
        1010);
}

TEST(Kinds, ExportsValuesInBmmlForms)
{
    // Many of these controls lack an attribute or have it empty, and each string is all that
    // export writes for them. The outcome depends on the kind: an Arrow with the curvature wavy
    // and no direction writes neither, an empty shape type becomes circle, a slider without a
    // position writes an empty value, and an empty Paragraph writes *. Rotation is taken from 360
    // and wrapped, so 360 and 0 both give 0. The button inside the Window does not show in the
    // window's own properties.
    const std::pair<QString, QString> cases[] = {
        {"<media name=\"Image\"><transform/><advancedproperties path=\"Pictures/a.png\"/></media>",
            "<src>./Pictures/a.png</src>"},
        {"<media name=\"Image\"><transform/><advancedproperties path=\"imageError\"/></media>",
            "<src>./imageError</src>"},
        {"<media name=\"Image\"><transform/><advancedproperties path=\"\"/></media>", ""},
        {"<iphone name=\"iPhone\"><transform/><advancedproperties/></iphone>", "<topBar>false</topBar>"},
        {"<markup name=\"Arrow\"><transform/><advancedproperties curvature=\"wavy\" direction=\"\"/></markup>", ""},
        {"<media name=\"Icon\"><transform/><advancedproperties iconRotation=\"360\"/></media>",
            "<rotation>0</rotation>"},
        {"<media name=\"Icon\"><transform/><advancedproperties iconRotation=\"0\"/></media>", "<rotation>0</rotation>"},
        {"<markup name=\"Geometric Shape\"><transform/><advancedproperties shapeType=\"\"/></markup>",
            "<shape>circle</shape>"},
        {"<media name=\"Icon and Text\"><transform/><advancedproperties iconPosition=\"left\" "
         "enabled=\"false\"/></media>",
            "<labelPosition>right</labelPosition><state>disabled</state>"},
        {"<control name=\"Multiline Button\"><data><label>a</label></data><transform/><text fontSize=\"20\"/>"
         "<style backgroundColor=\"0xFFFFFF\"/></control>",
            "<text>a</text><color>0xFFFFFF</color>"},
        {"<markup name=\"Vertical Curly Brace\"><transform/><advancedproperties curlyDirection=\"\"/></markup>",
            "<direction/><color/>"},
        {"<control name=\"Paragraph\"><data><label/></data><transform/></control>", "<text>*</text>"},
        {"<media name=\"Horizontal Slider\"><transform/><advancedproperties/></media>", "<value/><state>up</state>"},
        // A colour beyond any number is held at the bound as every number is, never cast as it stands.
        {"<control name=\"Color Picker\"><transform/><style backgroundColor=\"9e99\"/></control>",
            "<color>2764472320</color>"},
        {"<layout name=\"Window\"><data><title>W</title></data><components><control name=\"Button\"><transform/>"
         "</control></components><transform/></layout>",
            "<text>W</text>"},
    };
    for (const auto& [control, properties] : cases) {
        const XmlNode written = exportOne(parse(control));
        // An element with no children is written in its short form, so an empty expectation needs
        // a string of its own.
        EXPECT_EQ(write(written.firstElement(u"controlProperties")),
            properties.isEmpty() ? QStringLiteral("<controlProperties/>")
                                 : QString("<controlProperties>" + properties + "</controlProperties>"))
            << control.toStdString();
    }
}

TEST(Kinds, ValuesOutsideTheTablesKeepTheirDefaults)
{
    // Curvature 2, label position center and shape oval are not among the known values, so the
    // default stays. Rotation 0 is a real value, but it is stored as 360 - 0 = 360 and not wrapped
    // to 0. A Canvas without an index has none afterwards either: the step from counting at 1 to
    // counting at 0 is not applied to a missing index, so no -1 appears.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"Arrow", "<curvature>2</curvature>", "curvature", "concave"},
        {"IconLabel", "<labelPosition>center</labelPosition>", "iconPosition", "top"},
        {"RoundButton", "<shape>oval</shape>", "shapeType", "circle"},
        {"PointyButton", "", "pointDirection", "right"},
        {"Canvas", "", "selectedIndex", ""},
        {"Icon", "<rotation>0</rotation>", "iconRotation", "360"},
    };
    for (const auto& [type, properties, attribute, value] : cases) {
        const XmlNode control = importOne(type, properties);
        EXPECT_EQ(control.firstElement(u"advancedproperties").attribute(attribute), value) << type.toStdString();
    }
}
