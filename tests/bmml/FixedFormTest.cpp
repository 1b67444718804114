#include "BmmlFixture.h"

#include <gtest/gtest.h>

using namespace BmmlFixture;

namespace {

const QString kLabel = QStringLiteral("<data><label/></data>");
const QString kTransform
    = QStringLiteral("<transform aspectratio=\"false\" x=\"10\" y=\"20\" width=\"100\" height=\"30\"/>");

struct FixedCase {
    QString type;
    QString properties; ///< BMML controlProperties content
    QString imported; ///< the converted element, with %T standing for the usual transform
    QString exported; ///< the controlProperties content written back
};

QString bmmlControl(const QString& type, const QString& properties,
    const QString& geometry = QStringLiteral("x=\"10\" y=\"20\" w=\"100\" h=\"30\""))
{
    return QStringLiteral("<control controlID=\"1\" zOrder=\"0\" controlTypeID=\"com.vezizuza.mockups::%1\" %2>"
                          "<controlProperties>%3</controlProperties></control>")
        .arg(type, geometry, properties);
}

} // namespace

TEST(FixedForms, ImportThenExportEachKind)
{
    const FixedCase cases[] = {
        {"BarChart", "<text>ignored</text>",
            "<chart name=\"Charts - BarChart\" zOrder=\"0\">" + kLabel
                + "%T<advancedproperties chartType=\"1\"/></chart>",
            ""},
        {"ColumnChart", "",
            "<chart name=\"Charts - ColumnChart\" zOrder=\"0\">" + kLabel
                + "%T<advancedproperties chartType=\"1\"/></chart>",
            ""},
        {"LineChart", "",
            "<chart name=\"Charts - LineChart\" zOrder=\"0\">" + kLabel
                + "%T<advancedproperties chartType=\"1\"/></chart>",
            ""},
        {"PieChart", "",
            "<chart name=\"Charts - PieChart\" zOrder=\"0\">" + kLabel
                + "%T<advancedproperties chartType=\"1\"/></chart>",
            ""},
        {"Calendar", "", "<control name=\"Calendar\" zOrder=\"0\">%T</control>", ""},
        {"ColorPicker", "<color>16711680</color>",
            "<control name=\"Color Picker\" zOrder=\"0\"><style backgroundColor=\"16711680\" "
            "backgroundAlpha=\"1\"/>%T</control>",
            "<color>16711680</color>"},
        {"HelpButton", "", "<control name=\"Help Icon\" zOrder=\"0\">" + kLabel + "%T</control>", ""},
        {"iPhoneKeyboard", "<orientation>landscape</orientation>",
            "<iphone name=\"iPhone Keyboard\" zOrder=\"0\"><transform aspectratio=\"false\" x=\"10\" y=\"20\" "
            "width=\"100\" "
            "height=\"30\" isAutoSize=\"false\"/><advancedproperties orientation=\"landscape\"/></iphone>",
            "<orientation>landscape</orientation>"},
        {"Switch", "<onOffState>off</onOffState>",
            "<iphone name=\"ON/OFF Switch\" zOrder=\"0\">%T<advancedproperties state=\"off\"/></iphone>",
            "<onOffState>off</onOffState>"},
        {"Webcam", "<text>x</text>", "<media name=\"Webcam\" zOrder=\"0\">" + kLabel + "%T</media>", ""},
        {"VideoPlayer", "", "<media name=\"Video Player\" zOrder=\"0\">" + kLabel + "%T</media>", ""},
        {"Map", "", "<media name=\"Map\" zOrder=\"0\">" + kLabel + "%T</media>", ""},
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
            "<value>0</value>"},
        {"HRule", "<color>255</color><backgroundAlpha>0.5</backgroundAlpha>",
            "<layout name=\"Horizontal Rule\" zOrder=\"0\"><style backgroundColor=\"255\" "
            "backgroundAlpha=\"0.5\"/>%T</layout>",
            "<color>255</color><backgroundAlpha>0.5</backgroundAlpha>"},
        {"HSplitter", "", "<layout name=\"Vertical Splitter\" zOrder=\"0\">%T</layout>", ""},
        {"VSplitter", "", "<layout name=\"Horizontal Splitter\" zOrder=\"0\">%T</layout>", ""},
        {"RedX", "", "<markup name=\"Red X\" zOrder=\"0\">" + kLabel + "%T</markup>", ""},
        {"ScratchOut", "<color>255</color>",
            "<markup name=\"Scratch out\" zOrder=\"0\">%T<advancedproperties scratchColor=\"255\" "
            "scratchAlpha=\"1\"/></markup>",
            "<color>255</color>"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        const XmlNode controls = importBmml(bmmlDocument(bmmlControl(c.type, c.properties)));
        ASSERT_EQ(controls.childCount(), 1);
        EXPECT_EQ(write(controls.childAt(0)), normal(QString(c.imported).replace("%T", kTransform)));

        const XmlNode written = exportControls(write(controls.childAt(0)));
        ASSERT_EQ(written.childCount(), 1);
        const QString width = controls.childAt(0).firstElement(u"transform").attribute(u"width");
        EXPECT_EQ(write(written.childAt(0)),
            normal("<control controlID=\"1\" zOrder=\"0\" controlTypeID=\"com.vezizuza.mockups::" + c.type
                + "\" x=\"10\" y=\"20\" w=\"" + width + "\" h=\"30\" locked=\"false\"><controlProperties>" + c.exported
                + "</controlProperties></control>"));
    }
}

TEST(FixedForms, VerticalRuleGetsItsOwnIdAndColoursExportAsNumbers)
{
    const XmlNode controls = importBmml(bmmlDocument(bmmlControl("VRule", "") + bmmlControl("VRule", "")));
    ASSERT_EQ(controls.childCount(), 2);
    const QString first = controls.childAt(0).attribute(u"id");
    EXPECT_TRUE(first.startsWith("_TQBK_"));
    EXPECT_NE(first, controls.childAt(1).attribute(u"id"));

    const XmlNode written = exportControls(
        "<control name=\"Color Picker\"><style backgroundColor=\"0xFF0000\"/><transform x=\"1\" y=\"2\"/></control>"
        "<layout name=\"Scratch out\"><transform/><advancedproperties scratchColor=\"0x000000\"/></layout>");
    EXPECT_EQ(write(written.childAt(0).firstElement(u"controlProperties")),
        "<controlProperties><color>16711680</color></controlProperties>");
    EXPECT_EQ(write(written.childAt(1).firstElement(u"controlProperties")),
        "<controlProperties><color>0x000000</color></controlProperties>");
}

TEST(FixedForms, FormattingToolbarWidthFallsBackOnlyWhenUnmeasured)
{
    const std::pair<QString, QString> cases[] = {
        {"x=\"0\" y=\"0\" w=\"-1\" h=\"-1\"", "270"},
        {"x=\"0\" y=\"0\" w=\"-1\" h=\"-1\" measuredW=\"300\"", "300"},
        {"x=\"0\" y=\"0\" w=\"120\" h=\"20\"", "120"},
    };
    for (const auto& [geometry, width] : cases) {
        const XmlNode controls = importBmml(bmmlDocument(bmmlControl("FormattingToolbar", "", geometry)));
        const XmlNode transform = controls.childAt(0).firstElement(u"transform");
        EXPECT_EQ(transform.attribute(u"width"), width) << geometry.toStdString();
        EXPECT_FALSE(transform.hasAttribute(u"isAutoSize"));
    }
}
