/*
 * Binds a small control to XML elements parsed from text and checks what passes between the two.
 * Reading turns the element's children into styles, an enabled state and properties of the
 * subclass. Writing goes through the setWF calls, which change the view and, where the matching
 * child exists, the element as well. The later tests put controls on a page or a page in the
 * model, and follow taps through nested groups, the switch between edit and preview mode, and the
 * return from a state's copy to the page's own element.
 */
#include "ControlFixture.h"

#include "model/vocab/WFConstants.h"
#include "toolkit/UIScene.h"

namespace {

/// A kind that accepts one advanced property of each type.
class Probe : public WFSimpleControlBase {
public:
    int lines = 1;
    QString direction;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override
    {
        // Returning true claims the name, and a claimed name gets no style, as the first test
        // confirms for maxLines. A name passed on to the base may be one it knows, such as
        // enabled; otherwise it becomes a style.
        if (name == u"maxLines") {
            lines = propertyInt(value);
            return true;
        }
        if (name == u"direction") {
            direction = propertyText(value);
            return true;
        }
        return WFSimpleControlBase::acceptAdvancedProperty(name, value);
    }
};

// The advanced values cover the conversions: a negative fraction, digits for a text property, a
// word that switches the control off, and digits, a blank and a plain word for names that nothing
// accepts.
const QString kElement = uR"(<control name="Probe" id="p1">
    <data><label>Tap me</label></data>
    <transform x="10" y="20" width="50" height="20"/>
    <style backgroundColor="0xCCCCCC" borderAlpha="0.5"/>
    <text color="255" fontSize="14"/>
    <advancedproperties maxLines="-1.7" direction="12" enabled="false" size="12" blank="" word="abc"/>
    <notes name="Probe" tooltip=""/>
</control>)"_qs;

using ControlBinding = ControlFixture;

TEST_F(ControlBinding, ReadsStylesTextAndAcceptedPropertiesAndMakesEveryOtherNameAStyle)
{
    Probe probe;
    const XmlNode element = parseControl(kElement);
    probe.setXmlData(element);

    EXPECT_EQ(probe.getStyle(u"backgroundColor"_qs), QVariant(u"0xCCCCCC"_qs));
    // The text colour is normalised to hexadecimal, 255 becoming 0xff, while the background colour
    // and the font size keep the text they were written with.
    EXPECT_EQ(probe.getStyle(u"color"_qs), QVariant(u"0xff"_qs));
    EXPECT_EQ(probe.getStyle(u"fontSize"_qs), QVariant(u"14"_qs));
    // The fraction is cut toward zero: -1.7 gives -1, not the -2 that rounding would give.
    EXPECT_EQ(probe.lines, -1);
    EXPECT_EQ(probe.direction, u"12");
    EXPECT_FALSE(probe.isControlEnabled());
    // Values of unclaimed names become numbers where they can: "12" turns into 12, a blank counts
    // as 0, and "abc" stays text.
    const std::pair<QString, QVariant> styled[] = {{u"size"_qs, 12.0}, {u"blank"_qs, 0.0}, {u"word"_qs, u"abc"_qs}};
    for (const auto& [name, value] : styled)
        EXPECT_EQ(probe.getStyle(name), value) << qPrintable(name);
    EXPECT_FALSE(probe.hasOwnStyle(u"maxLines"_qs));
    EXPECT_FALSE(probe.hasOwnStyle(u"tooltip"_qs));

    // Binding again to an element without the style leaves the style in force.
    probe.setXmlData(parseControl(u"<control name=\"Probe\" id=\"p1\"><style borderColor=\"0\"/></control>"_qs));
    EXPECT_EQ(probe.getStyle(u"backgroundColor"_qs), QVariant(u"0xCCCCCC"_qs));
}

TEST_F(ControlBinding, AccessorsWriteTheirOwnChildAndDropWritesToMissingOnes)
{
    Probe probe;
    const XmlNode element = parseControl(kElement);
    probe.setXmlData(element);

    probe.setWFStyle(u"borderColor"_qs, 16711680.0);
    probe.setWFTextStyle(u"color"_qs, 255.0);
    probe.setWFNote(u"tooltip"_qs, u"hint"_qs);
    probe.setWFAdvancedProperty(u"enabled"_qs, u"true"_qs);
    probe.setWFAdvancedProperty(u"padding"_qs, u"7"_qs, u"style"_qs);
    // A style colour is stored in decimal, whereas the text child takes its colour in hexadecimal.
    EXPECT_EQ(element.firstElement(u"style").attribute(u"borderColor"), u"16711680");
    EXPECT_EQ(element.firstElement(u"text").attribute(u"color"), u"0xff");
    EXPECT_EQ(element.firstElement(u"notes").attribute(u"tooltip"), u"hint");
    EXPECT_FALSE(probe.hasOwnStyle(u"tooltip"_qs));
    EXPECT_TRUE(probe.isControlEnabled());
    // With "style" as the third argument the text "7" arrives as the number 7.
    EXPECT_EQ(probe.getStyle(u"padding"_qs), QVariant(7.0));

    probe.setWFTextStyle(u"color"_qs, u"#ff0000"_qs);
    EXPECT_EQ(element.firstElement(u"text").attribute(u"color"), u"0x0");

    // A nested control keeps its page position in step with its offset.
    XmlNode transform = element.firstElement(u"transform");
    // Moving x from 10 to 25 is a step of 15, and the page position takes the same step, from 110
    // to 125.
    transform.setAttribute(u"actualX"_qs, u"110"_qs);
    probe.setWFProperty(u"x"_qs, 25.0);
    EXPECT_EQ(transform.attribute(u"x"), u"25");
    EXPECT_EQ(transform.attribute(u"actualX"), u"125");

    // This element has no children to write to. The writes create none, yet the style and the
    // enabled flag still take effect in the view. Here "no" disables the control just as "false"
    // does.
    const XmlNode bare = parseControl(u"<control name=\"Probe\" id=\"p2\"/>"_qs);
    probe.setXmlData(bare);
    probe.setWFProperty(u"x"_qs, 5.0);
    probe.setWFStyle(u"backgroundColor"_qs, 0.0);
    probe.setWFAdvancedProperty(u"enabled"_qs, u"no"_qs);
    EXPECT_EQ(probe.getWFProperty(u"x"_qs), u"");
    EXPECT_EQ(bare.childCount(), 0);
    EXPECT_EQ(probe.getStyle(u"backgroundColor"_qs), QVariant(0.0));
    EXPECT_FALSE(probe.isControlEnabled());
}

/// A page with a control inside a group inside a group, each of which may carry an action.
XmlNode nestedGroups(const QString& outerAction, const QString& innerAction, const QString& ownAction)
{
    // The one arg call fills all three placeholders in a single pass, so a percent sign within an
    // action is not taken for a placeholder. Each argument is attribute text for a label tag; an
    // empty one leaves a plain label.
    const QString text = uR"(<page><controls>
        <control name="Group" id="outer"><data><label %1/></data><groupcontrols>
            <control name="Group" id="inner"><data><label %2/></data><groupcontrols>
                <control name="Probe" id="probe"><data><label %3>Go</label></data>
                    <transform x="0" y="0" width="40" height="20"/></control>
            </groupcontrols></control>
        </groupcontrols></control>
    </controls></page>)"_qs.arg(outerAction, innerAction, ownAction);
    return parseControl(text);
}

TEST_F(ControlBinding, PreviewTapReportsTheOutermostActionAndEditModeReportsNone)
{
    struct Case {
        QString outer, inner, own;
        std::optional<ActionClickData> expected;
    };
    // The cases remove actions from the outside in. The outer group's action hides the two below
    // it, then the inner group's alert wins and brings its title along, then the control's own
    // link is reported.
    const Case cases[] = {
        {u"navigateTo=\"s1\""_qs, u"navigateTo=\"s2\""_qs, u"openUrl=\"http://a\""_qs,
            ActionClickData{u"navigateTo"_qs, u"s1"_qs, {}}},
        {{}, u"messageAlert=\"Hi\" messageAlertTitle=\"T\""_qs, u"openUrl=\"http://a\""_qs,
            ActionClickData{u"messageAlert"_qs, u"Hi"_qs, u"T"_qs}},
        {{}, {}, u"openUrl=\"http://a\""_qs, ActionClickData{u"openUrl"_qs, u"http://a"_qs, {}}},
        {{}, {}, u"showControl=\"x\""_qs, std::nullopt},
    };
    for (const Case& c : cases) {
        // The scene owns the control once it is added. The delete at the end of the round takes it
        // out again before the list its listener refers to goes out of scope.
        auto* probe = new Probe;
        scene.addItem(probe);
        probe->setSize(40, 20);
        const XmlNode page = nestedGroups(c.outer, c.inner, c.own);
        // The innermost control comes last among the page's controls, so this picks the Probe and
        // not a group around it.
        probe->setXmlData(page.descendants(u"control").last());
        QList<ActionClickData> clicks;
        probe->addEventListener(WFConstants::EVENT_CONTROL_CLICK,
            [&clicks](UIEvent& event) { clicks.append(event.data().value<ActionClickData>()); });

        probe->dispatchEvent(UIEvent(u"click"_qs, true));
        EXPECT_TRUE(clicks.isEmpty()) << "edit mode";

        probe->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        // Whether an action was found is known before any tap; for showControl there is none, and
        // no click may follow.
        EXPECT_EQ(probe->hasEvents(), c.expected.has_value());
        probe->dispatchEvent(UIEvent(u"click"_qs, true));
        ASSERT_EQ(clicks.size(), c.expected ? 1 : 0) << qPrintable(c.own);
        if (c.expected) {
            EXPECT_EQ(clicks.first(), *c.expected)
                << qPrintable(clicks.first().actionType + u"/"_qs + clicks.first().value);
        }

        // Leaving preview has to undo the tap handling, so the count stays where the preview tap
        // left it.
        probe->setMode(WFConstants::STR_APP_STATE_NORMAL);
        probe->dispatchEvent(UIEvent(u"click"_qs, true));
        EXPECT_EQ(clicks.size(), c.expected ? 1 : 0);
        delete probe;
    }
}

TEST_F(ControlBinding, DisabledViewTakesNoTouchInPreview)
{
    Probe probe;
    probe.setXmlData(parseControl(kElement));
    probe.setMode(WFConstants::STR_APP_STATE_PREVIEW);
    EXPECT_FALSE(probe.mouseEnabled());
    probe.setWFAdvancedProperty(u"enabled"_qs, u"true"_qs);
    EXPECT_TRUE(probe.mouseEnabled());
    EXPECT_TRUE(probe.mouseChildren());
    probe.setMode(WFConstants::STR_APP_STATE_NORMAL);
    // In edit mode the control itself takes the touch and its parts do not, even when it is
    // enabled.
    EXPECT_TRUE(probe.mouseEnabled());
    EXPECT_FALSE(probe.mouseChildren());
}

} // namespace

namespace {

TEST_F(ControlBinding, ResetStateBindsAStateCopyBackToItsElement)
{
    // The model is a shared singleton and resetState looks for the element in its pages, so these
    // must be in place before the call.
    WFControlModel& model = WFControlModel::instance();
    model.xmlPages = parseControl(uR"(<pages><page id="s1"><controls>
        <control name="Probe" id="p1"><transform x="30" y="40" width="80" height="20"/><style borderColor="0"/></control>
    </controls></page></pages>)"_qs);
    // The copy has the id of the page's element plus a stateID, but another place and size, so the
    // 30, 40 and 80 expected below can only come from the page.
    const XmlNode copy = parseControl(
        u"<control name=\"Probe\" id=\"p1\" stateID=\"st1\"><transform x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></control>"_qs);

    Probe probe;
    probe.setXmlData(copy);
    probe.resetState();
    EXPECT_EQ(probe.xmlData(), model.xmlPages.descendants(u"control").first());
    EXPECT_EQ(probe.pos(), QPointF(30, 40));
    EXPECT_EQ(probe.width(), 80);

    // A view of the element itself has nothing to reset.
    Probe plain;
    // The id p1 still matches an element in the model's pages, but without a stateID the view
    // stays bound to its own.
    const XmlNode own = parseControl(u"<control name=\"Probe\" id=\"p1\"/>"_qs);
    plain.setXmlData(own);
    plain.resetState();
    EXPECT_EQ(plain.xmlData(), own);
}

} // namespace
