/*
 * Checks where a component's style value comes from and when a change takes effect. Values are set
 * on the style manager, on components or on a skin's host, and read back from a component further
 * down. A style that inherits is looked for up the parents; one that does not inherit skips them
 * and falls to the defaults. The width of a label shows that an inherited change reaches the
 * layout.
 */
#include "Badge.h"

#include "base/Services.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UITextLabel.h"

#include <gtest/gtest.h>

namespace {

class Styles : public ::testing::Test {
protected:
    Services services;
    StyleManager& styles = StyleManager::instance();
};

TEST_F(Styles, LookUpOwnThenStyleNameThenParentsThenClassDefaults)
{
    styles.setStyle("UITextLabel", "fontSize", 10);
    styles.setStyle("UITextLabel", "borderColor", 7);
    styles.setStyle("global", "cornerRadius", 6);
    styles.setStyle(".sketchtheme", "fontFamily", "segoepr");

    // Declared parent first so that the children are destroyed first; a parent that went before
    // them would try to delete objects that live on the stack.
    UIComponent root;
    UIComponent middle(&root);
    UITextLabel leaf(&middle);
    root.setStyle("fontSize", 20);
    root.setStyle("fontFamily", "Roboto");
    root.setStyle("borderColor", 3);

    EXPECT_EQ(leaf.getStyle("fontSize").toInt(), 20) << "an inheriting style comes from the nearest parent";
    EXPECT_EQ(leaf.getStyle("borderColor").toInt(), 7) << "a non-inheriting style skips the parents";
    EXPECT_EQ(leaf.getStyle("cornerRadius").toInt(), 6);
    // The default of 7 is set for UITextLabel, so a plain UIComponent finds none, and the root's 3
    // is not inherited.
    EXPECT_FALSE(middle.getStyle("borderColor").isValid());

    middle.setStyle("fontSize", 16);
    EXPECT_EQ(leaf.getStyle("fontSize").toInt(), 16);
    leaf.setStyle("fontSize", 14);
    EXPECT_EQ(leaf.getStyle("fontSize").toInt(), 14);
    // Both nearer values have to be cleared before the root's 20 shows through again.
    leaf.clearStyle("fontSize");
    middle.clearStyle("fontSize");
    EXPECT_EQ(leaf.getStyle("fontSize").toInt(), 20);

    // The name is given without the dot that its declaration carries in the style manager.
    leaf.setStyleName("sketchtheme");
    EXPECT_EQ(leaf.styleText("fontFamily"), "segoepr") << "the style name's declaration wins over the parents";
}

TEST_F(Styles, SkinAnswersWithItsHostsStyles)
{
    Badge::declare();
    Badge badge;
    badge.validateNow();
    ASSERT_NE(badge.skin(), nullptr);

    badge.setStyle("backgroundColor", 0xCCCCCC);
    EXPECT_EQ(badge.skin()->getStyle("backgroundColor").toInt(), 0xCCCCCC);
    badge.skin()->setStyle("backgroundColor", 0x111111);
    EXPECT_EQ(badge.skin()->getStyle("backgroundColor").toInt(), 0x111111) << "the skin's own style comes first";
    // The skin's own value does not reach the label either, since this style is not an inheriting
    // one.
    EXPECT_FALSE(badge.labelDisplay->getStyle("backgroundColor").isValid())
        << "a part below the skin inherits only inheriting styles";
}

TEST_F(Styles, InheritedChangeReachesTheTextOnTheNextPass)
{
    Badge::declare();
    Badge badge;
    badge.setLabel("Sign in");
    badge.setStyle("fontSize", 10);
    badge.validateNow();
    const double small = badge.width();

    badge.setStyle("fontSize", 30);
    badge.validateNow();
    // The font is three times as large; asking only for more than double leaves room for widths
    // that do not grow in exact proportion.
    EXPECT_GT(badge.width(), small * 2) << "the label below the skin measured again with the host's new size";

    badge.labelDisplay->setStyle("fontSize", 10);
    badge.validateNow();
    // The badge itself still has size 30, so its width returns to the first one only if the
    // label's own 10 wins.
    EXPECT_DOUBLE_EQ(badge.width(), small) << "the part's own style overrides the inherited one";
}

TEST_F(Styles, NumbersReadFromTextsAndHexadecimal)
{
    UIComponent component;
    // The second argument of styleNumber, -1, is the answer when the stored value is no number or
    // not valid. One component serves all cases, so "abc" must also not leave the 255 before it
    // standing.
    const std::pair<QVariant, double> cases[]
        = {{12, 12}, {"12.5", 12.5}, {"0xff", 255}, {"abc", -1}, {QVariant(), -1}};
    for (const auto& [stored, read] : cases) {
        component.setStyle("cornerRadius", stored);
        EXPECT_DOUBLE_EQ(component.styleNumber("cornerRadius", -1), read) << stored.toString().toStdString();
    }
}

} // namespace
