/*
 * Covers control kinds that need few properties: rules, a picker, a scratch-out and the formatting
 * toolbar. Each test builds a small document as text, sends it one way through the fixture's
 * importBmml or exportControls, and compares ids, sizes or the exact properties written. No state
 * passes between the tests.
 */
#include "BmmlFixture.h"

#include <gtest/gtest.h>

using namespace BmmlFixture;

TEST(FixedForms, VerticalRuleGetsItsOwnIdAndColoursExportAsNumbers)
{
    // Two rules go into one document, since one alone could not show that their ids differ.
    const XmlNode controls = importBmml(bmmlDocument(bmmlControl("VRule", "") + bmmlControl("VRule", "")));
    ASSERT_EQ(controls.childCount(), 2);
    const QString first = controls.childAt(0).attribute(u"id");
    EXPECT_TRUE(first.startsWith("_TQBK_"));
    EXPECT_NE(first, controls.childAt(1).attribute(u"id"));

    // The picker's hex is parsed and written in decimal, 255 * 65536 = 16711680, while the scratch
    // colour keeps its spelling.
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
    // A width of -1 means not set: measuredW is taken if present, else 270.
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

TEST(FixedForms, RuleColourComesFromTheBorderWhenTheFillIsGone)
{
    // A background colour wins over the border; the first rule has none, so its border's 255 is
    // written.
    const XmlNode written = exportControls(
        "<layout name=\"Horizontal Rule\"><transform/><style borderColor=\"255\"/></layout>"
        "<layout name=\"Vertical Rule\"><transform/><style backgroundColor=\"65280\" borderColor=\"255\"/></layout>");
    EXPECT_EQ(write(written.childAt(0).firstElement(u"controlProperties")),
        "<controlProperties><color>255</color></controlProperties>");
    EXPECT_EQ(write(written.childAt(1).firstElement(u"controlProperties")),
        "<controlProperties><color>65280</color></controlProperties>");
}
