#include "editor/EditorFixture.h"

#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "ui/props/Properties.h"
#include "ui/props/TransformProperties.h"

namespace {

/// One shown screen holding two buttons, edited through the real operations, with the panel beside it.
class PropertiesPanel : public ControlFixture {
protected:
    PropertiesPanel()
    {
        WFControlModel& model = WFControlModel::instance();
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        model.setDocument(
            parseControl(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                         u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                         u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\" isAutoSize=\"false\"/>"
                         u"<style backgroundColor=\"0xffffff\"/></control>"
                         u"<control name=\"Button\" id=\"b\"><data><label>B</label></data>"
                         u"<transform x=\"200\" y=\"100\" width=\"60\" height=\"40\" isAutoSize=\"false\"/>"
                         u"</control></controls><style backgroundColor=\"0xffffff\"/></page></pages>"
                         u"<masterComponents/></wfcontent>"_qs),
            parseControl(u"<wfcomments/>"_qs), parseControl(u"<manifest/>"_qs));
        OperationServices::instance().canvas = &editor().operationCanvas();
        const XmlNode page = model.xmlPages.firstElement(u"page");
        DataHelper::instance().addPage(editor().operationCanvas().createScreenView(page));
        model.setIsDocumentRendered(true);
        editor().widget()->resize(800, 600);
        editor().changeViewPage(0, std::nullopt, true);
        panel = std::make_unique<Properties>();
        panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 600);
    }

    Editor& editor() { return Editor::instance(); }
    QList<UIComponent*> views(const QStringList& ids) { return editor().controlViewsById(ids); }
    void select(const QStringList& ids)
    {
        editor().showTransformTool(views(ids));
        panel->setTargets(ids.isEmpty() ? QList<UIComponent*>{editor().pageView()} : editor().getSelectedAssets());
    }
    XmlNode transformOf(const QString& id) const
    {
        for (const XmlNode& control : WFControlModel::instance().xmlPages.descendants(u"control")) {
            if (control.attribute(u"id") == id)
                return control.firstElement(u"transform");
        }
        return {};
    }
    QString attr(const QString& id, const char* name) const
    {
        return transformOf(id).attribute(QString::fromLatin1(name));
    }
    AppSkinStepper* stepper(const char* prop) { return panel->transformSection()->stepper(QString::fromLatin1(prop)); }
    size_t recorded() const { return UndoRedoManager::instance().arrUndoStack().size(); }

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
    EXPECT_FALSE(panel->isTargetChanged);

    select({u"a"_qs, u"b"_qs});
    EXPECT_TRUE(panel->isTargetChanged);
    EXPECT_TRUE(panel->isMultipleTargets);
    EXPECT_EQ(panel->arrXmlTransform.size(), 2);
    EXPECT_EQ(panel->arrXmlStyles.size(), 1) << "a target without a style adds nothing";
    EXPECT_EQ(stepper("x")->value(), 10);
    EXPECT_EQ(stepper("width")->value(), 250) << "several targets show their union";

    select({});
    EXPECT_TRUE(panel->isTargetPage);
    EXPECT_EQ(panel->arrTargetsID, QStringList{u"p1"_qs});
    EXPECT_FALSE(panel->transformSection()->isOpen());
    panel->updateTransformProperties();
    EXPECT_EQ(recorded(), 0u);
}

TEST_F(PropertiesPanel, EachStepperEditIsOneOperationThatOneUndoTakesBack)
{
    struct Case {
        QStringList ids;
        const char* prop;
        double value;
        std::vector<std::pair<const char*, const char*>> expected; ///< id and stored value
    };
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
        EXPECT_EQ(attr(u"a"_qs, "x"), u"10"_qs);
        EXPECT_EQ(attr(u"a"_qs, "y"), u"20"_qs);
        EXPECT_EQ(attr(u"a"_qs, "width"), u"80"_qs);
        EXPECT_EQ(attr(u"b"_qs, "height"), u"40"_qs);
    }
}

TEST_F(PropertiesPanel, LimitsAndLocksShapeTheSteppers)
{
    select({u"a"_qs, u"b"_qs});
    EXPECT_EQ(stepper("width")->minimum(), 1);
    EXPECT_EQ(stepper("width")->maximum(), 4095);

    transformOf(u"a"_qs).setAttribute(u"isLocked"_qs, u"true"_qs);
    select({u"a"_qs});
    EXPECT_FALSE(stepper("x")->isEnabled());
    EXPECT_FALSE(stepper("y")->isEnabled());
    EXPECT_TRUE(stepper("width")->isEnabled());
}

TEST_F(PropertiesPanel, AnAutosizingControlRefusesATypedSizeButMoves)
{
    RecordingHost host;
    editor().setHost(&host);
    transformOf(u"a"_qs).setAttribute(u"isAutoSize"_qs, u"true"_qs);
    select({u"a"_qs});
    EXPECT_TRUE(panel->transformSection()->autoSizeToggle()->isVisibleTo(panel->transformSection()));
    EXPECT_TRUE(panel->transformSection()->autoSizeToggle()->isChecked());

    stepper("height")->setValue(50);
    EXPECT_EQ(recorded(), 0u);
    EXPECT_EQ(host.tips, QStringList{u"autoresizesingle"_qs});
    EXPECT_EQ(attr(u"a"_qs, "height"), u"30"_qs);
    EXPECT_EQ(stepper("height")->value(), 30);
    host.lastOptions.first().call();
    EXPECT_EQ(attr(u"a"_qs, "isAutoSize"), u"false"_qs);

    stepper("x")->setValue(15);
    EXPECT_EQ(attr(u"a"_qs, "x"), u"15"_qs);
    editor().setHost(nullptr);
}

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
    EXPECT_EQ(stepper("x")->value(), 200);
}

TEST_F(PropertiesPanel, WithoutTheEditRightTargetsAreIgnored)
{
    RecordingHost host;
    host.mayEdit = false;
    editor().setHost(&host);
    select({u"a"_qs});
    EXPECT_TRUE(panel->arrTargetsID.isEmpty());
    editor().setHost(nullptr);
}

} // namespace
