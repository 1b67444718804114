/*
 * Pins how ActionUtil reads click actions from the attributes of items, guided by a table of
 * action kinds: which attribute decides, what value it carries and which kinds are offered. Tests
 * of the kinds pass the table taken from WFModel explicitly, while the last test stores it in the
 * shared WFControlModel to reach the overloads that take no table. The remaining tests cover
 * removing actions and turning ids into list positions, where -1 stands for no usable match.
 */
#include "model/actions/ActionUtil.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"

#include "base/XmlIO.h"

#include <gtest/gtest.h>

namespace {

// Drops whitespace between elements, so the indentation of a raw string adds no text nodes. A
// parse error is recorded by EXPECT, which does not stop the test.
XmlNode parsed(const char* xml)
{
    XmlParseResult result = parseXml(QByteArray(xml), XmlParseOptions{.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << qPrintable(result.errorString);
    return result.root;
}

class Actions : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the services exist before the table
    // is read through the WFModel singleton. Keep this order.
    Services services;
    XmlNode table = WFModel::getXML(WFModel::instance().clsActionsXml);
};

// The presence of an attribute decides and not its value: navigateTo="" is still an action with an
// empty value. Where pagePopup and openUrl are both present, pagePopup supplies the kind and the
// value.
TEST_F(Actions, KindIsDecidedByTheFirstAttributeInOrder)
{
    struct Case {
        const char* item;
        const char* kind; // empty: no action
        const char* value;
    };
    const Case cases[] = {
        {R"(<label navigateTo="">Go</label>)", "navigateTo", ""},
        {R"(<label pagePopup="s2" openUrl="x.org"/>)", "pagePopup", "s2"},
        {R"(<label openUrl="example.org"/>)", "openUrl", "example.org"},
        {R"(<label lastViewedScreen="true"/>)", "lastViewedScreen", "true"},
        // A kind the editor does not offer hides a live one after it.
        {R"(<label hideControl="c1" messageAlert="Hi"/>)", "", ""},
        {R"(<label messageAlertTitle="Only a title"/>)", "", ""},
        {R"(<label actionStatesStateID="s"/>)", "", ""},
        {R"(<label scenarios="a"/>)", "", ""},
        {R"(<label selected="true">Plain</label>)", "", ""},
    };
    for (const Case& c : cases) {
        const QList<XmlNode> items{parsed(c.item)};
        // For an item without an action this is an empty optional, and getActionType gives a row
        // whose data is empty. The expression *c.kind != 0 is true when the expected kind is not
        // an empty string.
        const std::optional<ActionClickData> click = ActionUtil::getActionValue(items, table);
        EXPECT_EQ(ActionUtil::hasValidAction(items, table), *c.kind != 0) << c.item;
        EXPECT_EQ(ActionUtil::getActionType(items, table).data, QString(c.kind)) << c.item;
        ASSERT_EQ(click.has_value(), *c.kind != 0) << c.item;
        if (click) {
            EXPECT_EQ(click->actionType, QString(c.kind));
            EXPECT_EQ(click->value, QString(c.value));
        }
    }
}

// A missing title is reported as an empty string, so the caller need not tell the two apart. An
// empty alert text still selects the table row of its kind.
TEST_F(Actions, MessageAlertCarriesItsTitleOrAnEmptyOne)
{
    const auto titled
        = ActionUtil::getActionValue({parsed(R"(<label messageAlert="Saved" messageAlertTitle="Note"/>)")}, table);
    const auto untitled = ActionUtil::getActionValue({parsed(R"(<label messageAlert="Saved"/>)")}, table);
    ASSERT_TRUE(titled && untitled);
    EXPECT_EQ(*titled, (ActionClickData{.actionType = "messageAlert", .value = "Saved", .messageAlertTitle = "Note"}));
    EXPECT_EQ(*untitled, (ActionClickData{.actionType = "messageAlert", .value = "Saved", .messageAlertTitle = ""}));
    const ActionTableRow row = ActionUtil::getActionType({parsed(R"(<label messageAlert=""/>)")}, table);
    EXPECT_EQ(row, (ActionTableRow{.data = "messageAlert", .label = "Alert message", .shortLabel = "Alert message"}));
}

// The values are joined without a separator, and an item lacking the attribute adds nothing:
// "exam", nothing and "ple.org" give "example.org". An empty list has neither a property nor an
// action.
TEST_F(Actions, ItemListsJoinTheirValuesInOrder)
{
    const QList<XmlNode> items{
        parsed(R"(<label openUrl="exam"/>)"), parsed(R"(<label/>)"), parsed(R"(<label openUrl="ple.org"/>)")};
    EXPECT_TRUE(ActionUtil::hasActionProperty(items, "openUrl"));
    EXPECT_EQ(ActionUtil::getActionValue(items, table)->value, "example.org");
    EXPECT_FALSE(ActionUtil::hasActionProperty({}, "openUrl"));
    EXPECT_FALSE(ActionUtil::hasValidAction({}, table));
}

TEST_F(Actions, WithoutATableNothingIsAnAction)
{
    const QList<XmlNode> items{parsed(R"(<label navigateTo="s1"/>)")};
    // A null node and a table without rows must act alike, so the lookups have to cope with a
    // table that was not loaded.
    for (const XmlNode& actions : {XmlNode(), parsed("<actions/>")}) {
        EXPECT_FALSE(ActionUtil::hasValidAction(items, actions));
        EXPECT_FALSE(ActionUtil::getActionValue(items, actions));
        EXPECT_TRUE(ActionUtil::getActionsList(actions).isEmpty());
    }
    // A kind with two rows is ambiguous and counts as none.
    const XmlNode doubled = parsed(R"(<actions><action data="navigateTo"/><action data="navigateTo"/></actions>)");
    EXPECT_FALSE(ActionUtil::hasValidAction(items, doubled));
}

// Checks the labels as well as their order. There is no entry for hideControl, in line with the
// lookups above, where that attribute gives no action.
TEST_F(Actions, ListsTheOfferedKindsInTableOrder)
{
    QStringList labels;
    for (const ActionTableRow& row : ActionUtil::getActionsList(table))
        labels << row.label;
    EXPECT_EQ(labels,
        QStringList({"Alert message", "Open URL", "Go to screen", "Show screen as popup", "Go to last viewed screen"}));
}

TEST_F(Actions, DeletingKeepsTheItemsTextAndOtherAttributes)
{
    // Mixes action attributes and their companions with a scenarios attribute and a scenarios
    // child element. All of these must go, while selected and the text stay; the change is seen
    // through this same handle.
    XmlNode item = parsed(R"(<label selected="true" navigateTo="s1" messageAlertTitle="t" actionStatesStateID="x" )"
                          R"(scenarios="a" showControl="c">Button<scenarios><scenario/></scenarios></label>)");
    ActionUtil::deleteAllActions({item});
    EXPECT_EQ(writeXmlString(item), R"(<label selected="true">Button</label>)");
    // An empty list must be accepted; the call just has to return.
    ActionUtil::deleteAllActions({});
}

TEST_F(Actions, PageListSkipsTheEditedAndUnnamedScreens)
{
    const XmlNode pages = parsed(R"(<pages><page id="a" name="One"/><page id="b" name="Two"/>)"
                                 R"(<page id="u" name=""/><page id="c" name="Three"/></pages>)");
    // The second argument is the index of the edited screen. Index 1 leaves out "Two", and the
    // unnamed screen is dropped as well, yet the entries keep their document indexes 0 and 3. With
    // -1 no screen counts as edited, so the three named ones remain.
    const QList<ScreenListEntry> entries = ActionUtil::getPageList(pages, 1);
    EXPECT_EQ(entries, (QList<ScreenListEntry>{{0, "a", "One"}, {3, "c", "Three"}}));
    EXPECT_EQ(ActionUtil::getPageList(pages, -1).size(), 3);
    // The position in the list, not the screen's own index.
    EXPECT_EQ(ActionUtil::getPageIndex("c", entries), 1);
    EXPECT_EQ(ActionUtil::getPageIndex("b", entries), -1);
    EXPECT_EQ(ActionUtil::getPageIndex("", entries), -1);
}

// An id that occurs twice gives -1, just like an unknown or an empty one, so a position is
// returned for a unique match alone.
TEST_F(Actions, ControlAndStateIndexNeedOneMatch)
{
    const XmlNode controls = parsed(R"(<c><control id="x"/><control id="y"/><control id="y"/></c>)");
    const XmlNode states = parsed(R"(<s><state stateID="p"/><state stateID="q"/></s>)");
    EXPECT_EQ(ActionUtil::getControlIndex("x", controls.elements()), 0);
    EXPECT_EQ(ActionUtil::getControlIndex("y", controls.elements()), -1);
    EXPECT_EQ(ActionUtil::getControlIndex("", controls.elements()), -1);
    EXPECT_EQ(ActionUtil::getStateIndex("q", states.elements()), 1);
    EXPECT_EQ(ActionUtil::getStateIndex("z", states.elements()), -1);
}

TEST_F(Actions, OpenDocumentGivesTheTableAndTheScreens)
{
    WFControlModel& document = WFControlModel::instance();
    // No table has been stored in the document yet, so the same item that counts as an action
    // further down is none here.
    EXPECT_FALSE(ActionUtil::hasValidAction({parsed(R"(<label navigateTo="b"/>)")}));
    document.xmlActions = table;
    document.xmlPages = parsed(R"(<pages><page id="a" name="One"/><page id="b" name="Two"/></pages>)");
    // Screen 0 becomes the edited one, which is why the list below holds just "Two", with its
    // document index 1.
    document.intCurrPageNum = 0;
    EXPECT_TRUE(ActionUtil::hasValidAction({parsed(R"(<label navigateTo="b"/>)")}));
    EXPECT_EQ(ActionUtil::getActionsList().size(), 5);
    EXPECT_EQ(ActionUtil::getPageList(), (QList<ScreenListEntry>{{1, "b", "Two"}}));
}

} // namespace
