#include "model/WFModel.h"

#include <gtest/gtest.h>

namespace {

class Tables : public ::testing::Test {
protected:
    Services services;
    WFModel& model = WFModel::instance();
};

TEST_F(Tables, EveryTableParsesWithItsRoot)
{
    const std::pair<XmlNode, QString> tables[] = {
        {model.xmlComponents, "wfcomponents"},
        {model.xmlDefaultProperties, "wfDefaultProperties"},
        {model.xmlIcons, "wficons"},
        {model.xmlGestures, "tessaroot"},
        {model.xmlComponentGestures, "tessaroot"},
        {model.xmlGesturesHelp, "wfgestureshelp"},
        {model.xmlUserAlerts, "useralerts"},
        {model.xmlHelp, "help"},
        {WFModel::getXML(model.clsThemesXml), "themes"},
        {WFModel::getXML(model.clsActionsXml), "actions"},
    };
    for (const auto& [root, name] : tables) {
        ASSERT_FALSE(root.isNull()) << qPrintable(name);
        EXPECT_EQ(root.name(), name);
        EXPECT_GT(root.elements().size(), 0) << qPrintable(name);
        // White space between rows is dropped, so every child is an element.
        EXPECT_EQ(root.childCount(), root.elements().size()) << qPrintable(name);
    }
}

} // namespace
