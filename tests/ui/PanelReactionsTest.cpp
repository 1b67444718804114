#include "editor/DocumentFixture.h"
#include "ui/ShellStandIn.h"

#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "controls/devices/DeviceKinds.h"
#include "operations/OperationPayload.h"
#include "operations/OperationRegistry.h"
#include "ui/props/AdvancedProperties.h"
#include "ui/props/AdvancedPropertyItem.h"
#include "ui/props/Properties.h"

#include <QSlider>

#include <functional>

namespace {

/// A workspace that answers nothing and keeps no tips.
class QuietHost final : public EditorHost {
public:
    void addNewTip(const QString&, const QList<TipOption>&) override { }
};

/// Keeps what the operations publish, as if someone else had the document open.
class KeptPayloads final : public OperationPublisher {
public:
    bool isLiveUpdate() const override { return true; }
    void sendOperation(const OperationPayload& payload) override { sent.append(payload); }

    QList<OperationPayload> sent;
};

QString documentWith(const QString& control)
{
    return u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"_qs + control
        + u"</controls><style backgroundColor=\"0xffffff\"/></page></pages><masterComponents/></wfcontent>"_qs;
}

XmlNode controlIn(const XmlNode& content, const QString& id = u"c"_qs)
{
    for (const XmlNode& element : content.descendants(u"control")) {
        if (element.attribute(u"id") == id)
            return element;
    }
    return {};
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        LayoutManager::validateNow();
        QCoreApplication::processEvents();
    }
}

/// The editor with one rendered document, as the application shows it once a document is open; within the
/// application of the caller's `Services`.
class OpenDocument {
public:
    explicit OpenDocument(const QString& document)
    {
        Fonts::registerApplicationFonts();
        WFControlModel& model = WFControlModel::instance();
        model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
        model.xmlActions = WFModel::getXML(WFModel::tableData(u"actions.xml"_qs));
        ControlCatalogue::install();
        allowLargestScreens();
        openRendered(document);
        editor().setHost(&host);
        editor().widget()->resize(800, 600);
        editor().changeViewPage(0, std::nullopt, true);
        settle();
    }
    ~OpenDocument()
    {
        editor().setHost(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static Editor& editor() { return Editor::instance(); }
    static XmlNode content() { return WFControlModel::instance().xmlContent; }

    ShellStandIn shell;
    QuietHost host;
};

/// Opens the document in a fresh application with its views, replays the payloads there in order and gives its
/// content.
XmlNode replayedOnACopy(const QString& document, const QList<OperationPayload>& payloads)
{
    Services copy;
    OpenDocument open(document);
    for (const OperationPayload& payload : payloads) {
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
        settle();
    }
    return OpenDocument::content().deepCopy();
}

/// The user's touch on an advanced editor: the option at `option` of a button bar, or a toggle's click.
void touch(AdvancedPropertyItem& item, int option)
{
    if (auto* bar = qobject_cast<AppSkinButtonBar*>(item.editor()))
        bar->button(option)->click();
    else if (auto* button = qobject_cast<AppSkinButton*>(item.editor()))
        button->click();
    else
        ADD_FAILURE() << "no editor to touch for " << qPrintable(item.property());
}

#define EXPECT_SAME_CONTENT(a, b)                                                                                      \
    EXPECT_TRUE((a).sameContentAs(b)) << qPrintable(writeXmlString(a)) << "\n" << qPrintable(writeXmlString(b))

} // namespace

class PanelReactions : public ::testing::Test {
protected:
    /// Selects the control "c" on the canvas and shows it in the panel, as a tap does.
    static AdvancedPropertyItem* rowOf(Properties& panel, const QString& property)
    {
        Editor& editor = OpenDocument::editor();
        editor.showTransformTool(editor.controlViewsById({u"c"_qs}));
        panel.setTargets(editor.getSelectedAssets());
        auto* section = static_cast<AdvancedProperties*>(panel.section(Properties::Slot::Advanced));
        for (AdvancedPropertyItem* item : section->items()) {
            if (item->property() == property)
                return item;
        }
        return nullptr;
    }

    Services services;
};

/// Each kind answers a change from the panel as its own rule says (a table makes room for its scroll bar, the
/// devices turn), and the answer is part of the change: the canvas shows what is saved, undo gives back the
/// document before it, redo the one after, and the one published change gives the same document elsewhere.
TEST_F(PanelReactions, EachKindAnswersTheChangeAndUndoAndReplayFollow)
{
    const QString table = u"<control name=\"Table/DataGrid\" id=\"c\" isRowColumn=\"true\"><transform x=\"20\" "
                          u"y=\"20\" width=\"%1\" height=\"120\" isAutoSize=\"false\"/><data><dataprovider>"
                          u"<header col1=\"Name\" col2=\"Age\"/><row col1=\"Ada\" col2=\"41\"/></dataprovider>"
                          u"<columnorder><column name=\"col1\"/><column name=\"col2\"/></columnorder></data>"
                          u"<advancedproperties headerHeight=\"30\" hasHeader=\"true\" isColumnSeperator=\"true\" "
                          u"isRowSeperator=\"false\" vScrollBar=\"%2\" borderStyle=\"square\" enabled=\"true\"/>"
                          u"</control>"_qs;
    const auto device = [](const char* kind, int w, int h, bool autoSize, const char* orientation) {
        return u"<control name=\"%1\" id=\"c\"><transform x=\"20\" y=\"20\" width=\"%2\" height=\"%3\" "
               u"isAutoSize=\"%4\"/><advancedproperties orientation=\"%5\" enabled=\"true\"/></control>"_qs
                   .arg(QString::fromLatin1(kind))
                   .arg(w)
                   .arg(h)
                   .arg(autoSize ? u"true"_qs : u"false"_qs, QString::fromLatin1(orientation));
    };
    struct Case {
        const char* what;
        QString control;
        const char* property;
        int option; ///< the button of a button bar; a toggle is clicked
        const char* value; ///< what the property holds afterwards
        QSize size;
        bool autoSize;
    };
    const Case cases[] = {
        {"a table's scroll bar takes room beside the columns", table.arg(200).arg(u"false"_qs), "vScrollBar", 0, "true",
            {218, 120}, false},
        {"and gives it back", table.arg(218).arg(u"true"_qs), "vScrollBar", 0, "false", {200, 120}, false},
        {"a phone turns with automatic size on", device("iPhone", 282, 510, false, "portrait"), "orientation", 1,
            "landscape", {510, 282}, true},
        {"a phone of its own size ends at the natural size", device("iPhone", 400, 300, false, "portrait"),
            "orientation", 1, "landscape", {510, 282}, true},
        {"a phone turns upright", device("iPhone", 510, 282, true, "landscape"), "orientation", 0, "portrait",
            {282, 510}, true},
        {"a tablet swaps its sides without automatic size", device("iPad", 500, 300, false, "landscape"), "orientation",
            0, "portrait", {300, 500}, false},
        {"a tablet in automatic size turns", device("iPad", 700, 910, true, "portrait"), "orientation", 1, "landscape",
            {910, 700}, true},
        {"a tablet keyboard takes its turned size", device("iPad Keyboard", 366, 136, true, "portrait"), "orientation",
            1, "landscape", {472, 163}, true},
        {"a tablet keyboard of its own size keeps it", device("iPad Keyboard", 400, 200, false, "portrait"),
            "orientation", 1, "landscape", {400, 200}, false},
        {"a phone keyboard takes its turned size", device("iPhone Keyboard", 227, 160, true, "portrait"), "orientation",
            1, "landscape", {344, 114}, true},
        {"a phone keyboard of its own size keeps it", device("iPhone Keyboard", 227, 160, false, "portrait"),
            "orientation", 1, "landscape", {227, 160}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString document = documentWith(c.control);
        Services run;
        KeptPayloads published;
        OperationServices::instance().publisher = &published;
        OpenDocument open(document);
        Properties panel;
        const XmlNode before = open.content().deepCopy();
        AdvancedPropertyItem* item = rowOf(panel, QString::fromLatin1(c.property));
        ASSERT_TRUE(item && item->editor());
        touch(*item, c.option);
        settle();

        const XmlNode element = controlIn(open.content());
        const XmlNode transform = element.firstElement(u"transform");
        EXPECT_EQ(element.firstElement(u"advancedproperties").attribute(QString::fromLatin1(c.property)),
            QString::fromLatin1(c.value));
        EXPECT_EQ(QSize(transform.attribute(u"width").toInt(), transform.attribute(u"height").toInt()), c.size);
        EXPECT_EQ(transform.attribute(u"isAutoSize"), c.autoSize ? u"true"_qs : u"false"_qs);
        UIComponent* view = open.editor().controlViewsById({u"c"_qs}).value(0);
        ASSERT_TRUE(view);
        EXPECT_EQ(QSize(int(view->width()), int(view->height())), c.size) << "the canvas shows what is saved";
        if (auto* turned = dynamic_cast<WFOrientedDevice*>(view)) {
            EXPECT_EQ(turned->orientation(), QString::fromLatin1(c.value));
        }
        ASSERT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
        ASSERT_EQ(published.sent.size(), 1);
        const OperationPayload change = published.sent.first();

        const XmlNode after = open.content().deepCopy();
        UndoRedoManager::instance().undo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), before);
        const QList<OperationPayload> undone = published.sent.mid(1);
        UndoRedoManager::instance().redo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), after);
        EXPECT_SAME_CONTENT(replayedOnACopy(document, {change}), after);
        EXPECT_SAME_CONTENT(replayedOnACopy(writeXmlString(after), undone), before) << "the others undo it too";
    }
}
