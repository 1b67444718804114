#include "editor/DocumentFixture.h"
#include "ui/AdvancedEdits.h"
#include "ui/ShellStandIn.h"

#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "controls/devices/DeviceKinds.h"
#include "operations/OperationPayload.h"
#include "operations/OperationRegistry.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"
#include "ui/dialogs/PopupIcons.h"
#include "ui/props/AdvancedProperties.h"
#include "ui/props/AdvancedPropertyItem.h"
#include "ui/props/BGProperties.h"
#include "ui/props/Properties.h"
#include "ui/props/StyleSections.h"
#include "ui/props/TextProperties.h"

#include <QPainter>
#include <QSlider>
#include <QTest>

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
    for (const char* name : {"control", "markup"}) {
        for (const XmlNode& element : content.descendants(QString::fromLatin1(name))) {
            if (element.attribute(u"id") == id)
                return element;
        }
    }
    return {};
}

/// The editor with one rendered document, as the application shows it once a document is open; within the
/// application of the caller's `Services`.
class OpenDocument {
public:
    explicit OpenDocument(const QString& document)
    {
        installShippedKinds();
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

/// What a fresh open of the saved document gives: its content once open, and the size of the control's view.
std::pair<XmlNode, QSizeF> reopened(const XmlNode& saved, const QString& id)
{
    Services copy;
    OpenDocument open(writeXmlString(saved));
    const UIComponent* view = OpenDocument::editor().controlViewsById({id}).value(0);
    return {OpenDocument::content().deepCopy(), view ? QSizeF(view->width(), view->height()) : QSizeF()};
}

/// The user's touch on an editor: the option at `option` of a button bar, or a toggle's click.
void touch(QWidget* editor, int option)
{
    if (auto* bar = qobject_cast<AppSkinButtonBar*>(editor))
        bar->button(option)->click();
    else if (auto* button = qobject_cast<AppSkinButton*>(editor))
        button->click();
    else
        ADD_FAILURE() << "no editor to touch";
}

#define EXPECT_SAME_CONTENT(a, b)                                                                                      \
    EXPECT_TRUE((a).sameContentAs(b)) << qPrintable(writeXmlString(a)) << "\n" << qPrintable(writeXmlString(b))

} // namespace

class PanelReactions : public ::testing::Test {
protected:
    /// Selects the control "c" on the canvas and shows it in the panel, as a tap does; then gives the editor of
    /// the property: its advanced row, or the image section's toggle of a picture's tiling or sketch look.
    static QWidget* editorOf(Properties& panel, const QString& property)
    {
        Editor& editor = OpenDocument::editor();
        editor.showTransformTool(editor.controlViewsById({u"c"_qs}));
        panel.setTargets(editor.getSelectedAssets());
        auto* image = static_cast<ImageProperties*>(panel.section(Properties::Slot::Image));
        if (property == u"scaleType" && image->isOpen())
            return image->tileToggle();
        if (property == u"sketch" && image->isOpen())
            return image->sketchToggle();
        auto* section = static_cast<AdvancedProperties*>(panel.section(Properties::Slot::Advanced));
        for (AdvancedPropertyItem* item : section->items()) {
            if (item->property() == property)
                return item->editor();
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
    const QString image = u"<control name=\"Image\" id=\"c\"><transform x=\"40\" y=\"60\" width=\"200\" "
                          u"height=\"100\" isAutoSize=\"%1\"/><advancedproperties path=\"Pictures/none.png\" "
                          u"clip=\"\" scaleType=\"%2\" sketch=\"false\" enabled=\"true\"/></control>"_qs;
    // The screen's whole area at the zoom that the canvas shows it at.
    const QSize screen = [] {
        Services measuring;
        OpenDocument open(documentWith({}));
        const double zoom = OpenDocument::editor().pageView()->scale();
        const WFControlModel& model = WFControlModel::instance();
        return QSize(int(model.INT_MAX_PAGE_WIDTH / zoom), int(model.INT_MAX_PAGE_HEIGHT / zoom));
    }();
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
        {"a tiled picture fills the screen as it is shown", image.arg(u"true"_qs, QString()), "scaleType", 0, "tile",
            screen, false},
        {"a picture no longer tiled takes the size it has without a picture", image.arg(u"false"_qs, u"tile"_qs),
            "scaleType", 0, "", {100, 100}, false},
        {"the sketch look leaves the size alone", image.arg(u"false"_qs, QString()), "sketch", 0, "true", {200, 100},
            false},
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
        QWidget* editor = editorOf(panel, QString::fromLatin1(c.property));
        ASSERT_TRUE(editor);
        touch(editor, c.option);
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
namespace {

} // namespace

/// Every advanced editor of every kind of the library, worked one after another through the panel on a control
/// added from the library: the canvas shows each control at its saved size, undo goes back through every step
/// to the very document before it, and the published changes give the same document on a fresh copy.
TEST_F(PanelReactions, EveryEditorOfEveryKindUndoesExactlyAndReplaysTheSame)
{
    int edited = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements()) {
            if ((library.name() != u"control" && library.name() != u"markup")
                || library.firstElement(u"advancedproperties").isNull())
                continue;
            const QString kind = library.attribute(u"name");
            SCOPED_TRACE(qPrintable(kind));
            const QString document = documentWith({});
            Services run;
            KeptPayloads published;
            OperationServices::instance().publisher = &published;
            OpenDocument open(document);
            Properties panel;
            Editor& editor = open.editor();
            QList<XmlNode> steps{open.content().deepCopy()};
            QStringList made{u"nothing"_qs, u"the control"_qs};
            editor.buildControlSource(library.deepCopy(), {400, 300});
            settle();
            steps.append(open.content().deepCopy());
            const QStringList ids = editor.getSelectedAssetsID();
            ASSERT_EQ(ids.size(), 1);
            const auto section = [&] {
                editor.showTransformTool(editor.controlViewsById(ids));
                panel.setTargets(editor.getSelectedAssets());
                return static_cast<AdvancedProperties*>(panel.section(Properties::Slot::Advanced));
            };
            for (int i = 0; i < section()->items().size(); ++i) {
                AdvancedPropertyItem* item = section()->items().at(i);
                if (item->itemHeight() == 0 || !item->editor())
                    continue;
                const QString property = item->property();
                if (!editAdvancedOnce(*item, Removals::Press))
                    continue;
                settle();
                ++edited;
                EXPECT_EQ(published.sent.size(), steps.size()) << qPrintable(property) << " publishes one change";
                steps.append(open.content().deepCopy());
                made.append(property);
                const auto [fresh, freshSize] = reopened(steps.last(), ids.first());
                EXPECT_SAME_CONTENT(fresh, steps.last()) << qPrintable(property) << ": opening it changes nothing";
                const UIComponent* view = editor.controlViewsById(ids).value(0);
                ASSERT_TRUE(view);
                EXPECT_EQ(QSizeF(view->width(), view->height()), freshSize)
                    << qPrintable(property) << ": the canvas shows the size that opening it gives";
            }
            const QList<OperationPayload> forward = published.sent;
            for (qsizetype step = steps.size() - 2; step >= 0; --step) {
                UndoRedoManager::instance().undo();
                settle();
                EXPECT_SAME_CONTENT(open.content(), steps[step]) << "undo back to " << qPrintable(made[step]);
            }
            EXPECT_SAME_CONTENT(replayedOnACopy(document, forward), steps.last());
        }
    }
    EXPECT_GT(edited, 40);
}

namespace {

/// What the scene of the view shows of the place, on a ground of the colour.
QImage pictureOfPlace(const UIComponent& view, const QRectF& place, const QColor& ground)
{
    QImage picture(place.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(ground);
    QPainter painter(&picture);
    view.scene()->render(&painter, QRectF(QPointF(0, 0), place.size()), place);
    return picture;
}

/// The control "c" as the canvas draws it, without the selection frame.
QImage pictureOfControl()
{
    Editor& editor = OpenDocument::editor();
    editor.showTransformTool({});
    settle();
    const UIComponent* view = editor.controlViewsById({u"c"_qs}).value(0);
    if (!view || !view->scene())
        return {};
    // The control's own box, whatever its children reach out to.
    const QRectF place = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).adjusted(-4, -4, 4, 4);
    return pictureOfPlace(*view, place, Qt::white);
}

} // namespace

/// A picture that lacks the attribute of its tiling or of its sketch look (a document from elsewhere, or an older
/// one) gets it from the panel; undo removes it again, and the canvas then draws the picture as opening the
/// document does.
TEST_F(PanelReactions, UndoingAnAttributeThePictureLackedDrawsWhatOpeningDraws)
{
    const struct {
        const char* property;
        const char* lacking; ///< the advanced attributes of the picture
        bool inGroup; ///< a member of a group, under another member
        bool inBox = false; ///< a control of a container, under another one
    } cases[] = {
        {"sketch", R"(path="Pictures/a.png" scaleType="" clip="")", false},
        {"scaleType", R"(path="Pictures/a.png" sketch="false" clip="")", false},
        {"sketch", R"(path="Pictures/a.png" scaleType="" clip="")", true},
        {"sketch", R"(path="Pictures/a.png" scaleType="" clip="")", false, true},
    };
    for (const auto& [property, lacking, inGroup, inBox] : cases) {
        SCOPED_TRACE(lacking);
        SCOPED_TRACE(inGroup ? "in a group" : "on the screen");
        QString control = u"<control name=\"Image\" id=\"c\"><transform x=\"40\" y=\"60\" width=\"200\" "
                          u"height=\"100\" isAutoSize=\"false\"%1/><advancedproperties %2/></control>"_qs.arg(
                              inGroup ? u" xgroup=\"0\" ygroup=\"0\""_qs : QString(), QString::fromLatin1(lacking));
        if (inGroup)
            control
                = u"<control name=\"Group\" id=\"g\" isGroup=\"true\"><transform x=\"40\" y=\"60\" "
                  u"width=\"200\" height=\"100\"/><groupcontrols>%1<control name=\"Label\" id=\"l\">"
                  u"<data><label>Over it</label></data><transform x=\"60\" y=\"70\" width=\"80\" "
                  u"height=\"20\" xgroup=\"20\" ygroup=\"10\"/></control></groupcontrols></control>"_qs.arg(control);
        if (inBox) {
            control.replace(u"id=\"c\""_qs, u"id=\"c\" isInnerComponent=\"true\" parentID=\"box\""_qs);
            control.replace(u"x=\"40\" y=\"60\""_qs, u"x=\"5\" y=\"5\""_qs);
            control = u"<control name=\"FieldSet\" id=\"box\" isContainer=\"true\"><data><label>Set</label></data>"
                      u"<transform x=\"20\" y=\"20\" width=\"320\" height=\"200\"/><components>%1<control "
                      u"name=\"Label\" id=\"l\" isInnerComponent=\"true\" parentID=\"box\"><data><label>Over it"
                      u"</label></data><transform x=\"20\" y=\"10\" width=\"80\" height=\"20\"/></control>"
                      u"</components></control>"_qs.arg(control);
        }
        Services run;
        KeptPayloads published;
        OperationServices::instance().publisher = &published;
        QImage stripes(60, 40, QImage::Format_RGB32);
        stripes.fill(Qt::white);
        QPainter(&stripes).fillRect(0, 0, 30, 20, Qt::darkBlue);
        WFControlModel::instance().storeImage(u"Pictures/a.png"_qs, stripes);
        OpenDocument open(documentWith(control));
        Properties panel;
        const XmlNode before = open.content().deepCopy();
        const QImage opened = pictureOfControl();
        ASSERT_FALSE(opened.isNull());
        QWidget* editor = editorOf(panel, QString::fromLatin1(property));
        ASSERT_TRUE(editor);
        touch(editor, 0);
        settle();
        ASSERT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
        EXPECT_FALSE(pictureOfControl() == opened) << "the change shows";
        const XmlNode after = open.content().deepCopy();
        UndoRedoManager::instance().undo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), before);
        EXPECT_TRUE(pictureOfControl() == opened) << "drawn as after opening";
        EXPECT_SAME_CONTENT(replayedOnACopy(writeXmlString(after), published.sent.mid(1)), before)
            << "the others undo it too";
        UndoRedoManager::instance().redo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), after);
    }
}

namespace {

/// A document and the picture of its control "c", as the canvas of one open shows them.
struct Shown {
    XmlNode content;
    QImage picture;
};

Shown shownNow()
{
    return {OpenDocument::content().deepCopy(), pictureOfControl()};
}

Shown openedFresh(const QString& document)
{
    Services copy;
    OpenDocument open(document);
    return shownNow();
}

/// What a fresh copy shows once it has replayed the payloads on the document.
Shown replayedFresh(const QString& document, const QList<OperationPayload>& payloads)
{
    Services copy;
    OpenDocument open(document);
    for (const OperationPayload& payload : payloads) {
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
        settle();
    }
    return shownNow();
}

/// The document with the library's control of the kind as the canvas adds it, with the id "c" and of its
/// advanced attributes only `kept`: a control as an imported or an older document holds it.
QString documentLackingAllBut(const XmlNode& library, const QString& kept)
{
    Services making;
    OpenDocument open(documentWith({}));
    XmlNode source = library.deepCopy();
    XmlNode advanced = source.firstElement(u"advancedproperties");
    for (const auto& [name, value] : advanced.attributes()) {
        if (name != kept)
            advanced.removeAttribute(name);
    }
    OpenDocument::editor().buildControlSource(source, {300, 200});
    settle();
    const QString id = OpenDocument::editor().getSelectedAssetsID().value(0);
    return writeXmlString(OpenDocument::content()).replace(u"id=\"%1\""_qs.arg(id), u"id=\"c\""_qs);
}

} // namespace

/// Every advanced editor of every kind, on a control that holds no other advanced attribute than the one the
/// editor shows: what the kind writes besides in answer goes again on undo, and the canvas shows what a fresh
/// open of the document shows, after the change, its undo and its redo, here and on the others' copies.
TEST_F(PanelReactions, EveryEditorOnAControlLackingTheOtherAttributesShowsWhatOpeningShows)
{
    int edited = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements()) {
            const XmlNode advanced = library.firstElement(u"advancedproperties");
            if ((library.name() != u"control" && library.name() != u"markup") || advanced.isNull())
                continue;
            const QString kind = library.attribute(u"name");
            for (const auto& [property, value] : advanced.attributes()) {
                SCOPED_TRACE(qPrintable(kind + u' ' + property));
                const QString document = documentLackingAllBut(library, property);
                Services run;
                KeptPayloads published;
                OperationServices::instance().publisher = &published;
                OpenDocument open(document);
                Properties panel;
                Editor& editor = open.editor();
                editor.showTransformTool(editor.controlViewsById({u"c"_qs}));
                panel.setTargets(editor.getSelectedAssets());
                const auto* section = static_cast<AdvancedProperties*>(panel.section(Properties::Slot::Advanced));
                const auto row = std::ranges::find_if(section->items(), [&](const AdvancedPropertyItem* shown) {
                    return shown->property() == property && shown->itemHeight() > 0 && shown->editor();
                });
                const Shown before = shownNow();
                if (row == section->items().end() || !editAdvancedOnce(**row, Removals::Press))
                    continue;
                settle();
                if (UndoRedoManager::instance().arrUndoStack().empty())
                    continue;
                ++edited;
                const auto expectShown = [](const Shown& shown, const Shown& expected, const char* what) {
                    EXPECT_SAME_CONTENT(shown.content, expected.content) << what;
                    EXPECT_TRUE(shown.picture == expected.picture) << what << ": the canvas differs";
                };
                const Shown after = shownNow();
                const QList<OperationPayload> forward = published.sent;
                expectShown(openedFresh(writeXmlString(after.content)), after, "opening the change");
                UndoRedoManager::instance().undo();
                settle();
                expectShown(shownNow(), before, "undo");
                const QList<OperationPayload> undone = published.sent.mid(forward.size());
                UndoRedoManager::instance().redo();
                settle();
                expectShown(shownNow(), after, "redo");
                expectShown(replayedFresh(document, forward), after, "the others' copy");
                expectShown(replayedFresh(writeXmlString(after.content), undone), before, "the others' undo");
            }
        }
    }
    EXPECT_GT(edited, 40);
}

namespace {

/// The shown screen as the canvas draws it, without the selection frame.
QImage pictureOfScreen()
{
    Editor& editor = OpenDocument::editor();
    editor.showTransformTool({});
    settle();
    const UIComponent* screen = editor.pageView();
    if (!screen || !screen->scene())
        return {};
    return pictureOfPlace(*screen, QRectF(screen->scenePos(), QSizeF(400, 300)), Qt::black);
}

} // namespace

/// A style, text style or screen background that a control or a screen lacked (a document from elsewhere) is set
/// from the panel's sections; undo takes it away again on this copy and on the others', and the canvas then
/// shows what opening the document shows.
TEST_F(PanelReactions, UndoingAStyleTheTargetLackedShowsWhatOpeningShows)
{
    const QString label = u"<control name=\"Label\" id=\"%1\"><data><label>Some text here</label></data><transform "
                          u"x=\"20\" y=\"%2\" width=\"160\" height=\"20\" isAutoSize=\"false\"/><text fontSize=\"12\" "
                          u"color=\"0x000000\"%3/><style/><advancedproperties enabled=\"true\"/></control>"_qs;
    const QString plainScreen = u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/><style "
                                u"backgroundColor=\"16777215\"/></page></pages><masterComponents/></wfcontent>"_qs;
    const auto press = [](QWidget* editor) {
        if (auto* picker = qobject_cast<CustomColorPicker*>(editor)) {
            picker->setSelectedColor(0x3366CC);
            Q_EMIT picker->colorChanged();
        } else if (auto* bar = qobject_cast<AppSkinButtonBar*>(editor))
            bar->button(2)->click();
        else
            touch(editor, 0);
    };
    const struct {
        const char* what;
        QString document;
        QStringList targets; ///< empty for the screen
        std::function<QWidget*(Properties&)> editor;
    } cases[] = {
        {"a label's alignment", documentWith(label.arg(u"c"_qs).arg(20).arg(QString())), {u"c"_qs},
            [](Properties& panel) {
                return panel.section(Properties::Slot::Text)->findChild<AppSkinButtonBar*>(u"btnBarTextAlign"_qs);
            }},
        {"an underline that one of two labels lacked",
            documentWith(label.arg(u"c"_qs).arg(20).arg(QString())
                + label.arg(u"d"_qs).arg(60).arg(u" textDecoration=\"none\""_qs)),
            {u"c"_qs, u"d"_qs},
            [](Properties& panel) {
                return static_cast<TextProperties*>(panel.section(Properties::Slot::Text))->underlineToggle();
            }},
        {"a screen's colour where it had no fill", plainScreen, {},
            [](Properties& panel) {
                return static_cast<BGProperties*>(panel.section(Properties::Slot::Background))->colorPicker();
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Services run;
        KeptPayloads published;
        OperationServices::instance().publisher = &published;
        OpenDocument open(c.document);
        Properties panel;
        Editor& editor = open.editor();
        const auto picture = [&] { return c.targets.isEmpty() ? pictureOfScreen() : pictureOfControl(); };
        const auto select = [&] {
            if (c.targets.isEmpty()) {
                editor.showTransformTool({});
                panel.setTargets({editor.pageView()});
            } else {
                editor.showTransformTool(editor.controlViewsById(c.targets));
                panel.setTargets(editor.getSelectedAssets());
            }
        };
        select();
        const XmlNode before = open.content().deepCopy();
        const QImage opened = picture();
        ASSERT_FALSE(opened.isNull());
        select();
        QWidget* widget = c.editor(panel);
        ASSERT_TRUE(widget && widget->isVisibleTo(widget->parentWidget()));
        press(widget);
        settle();
        ASSERT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
        const XmlNode after = open.content().deepCopy();
        const QImage changed = picture();
        EXPECT_FALSE(changed == opened) << "the change shows";
        const qsizetype forward = published.sent.size();
        UndoRedoManager::instance().undo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), before);
        EXPECT_TRUE(picture() == opened) << "drawn as after opening";
        {
            Services copy;
            OpenDocument other(writeXmlString(after));
            for (const OperationPayload& payload : published.sent.mid(forward)) {
                QString error;
                EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
                settle();
            }
            EXPECT_SAME_CONTENT(other.content(), before) << "the others undo it too";
            EXPECT_TRUE(picture() == opened) << "and draw it as after opening";
        }
        UndoRedoManager::instance().redo();
        settle();
        EXPECT_SAME_CONTENT(open.content(), after);
        EXPECT_TRUE(picture() == changed);
    }
}

/// Giving every screen the shown screen's background, then undoing it, gives each screen back the very style it
/// had, also where it lacked some of the background's attributes; the others' copies undo it alike.
TEST_F(PanelReactions, UndoingABackgroundForAllScreensGivesEachItsOwnStyleBack)
{
    const QString document
        = u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/><style bgFillStyle=\"Solid\" "
          u"backgroundColor=\"3368652\" backgroundAlpha=\"1\" imagePath=\"\"/></page><page id=\"p2\" name=\"Next\">"
          u"<controls/><style backgroundColor=\"16777215\"/></page></pages><masterComponents/></wfcontent>"_qs;
    KeptPayloads published;
    OperationServices::instance().publisher = &published;
    OpenDocument open(document);
    Properties panel;
    Editor& editor = open.editor();
    editor.showTransformTool({});
    panel.setTargets({editor.pageView()});
    const auto styleOf = [](const XmlNode& content, int screen) {
        return writeXmlString(content.descendants(u"page").value(screen).firstElement(u"style"));
    };
    const XmlNode before = open.content().deepCopy();
    auto* section = static_cast<BGProperties*>(panel.section(Properties::Slot::Background));
    ASSERT_TRUE(section->applyToAllButton()->isVisibleTo(section));
    section->applyToAllButton()->click();
    settle();
    ASSERT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
    const XmlNode after = open.content().deepCopy();
    EXPECT_EQ(styleOf(after, 1).toStdString(),
        u"<style backgroundColor=\"3368652\" bgFillStyle=\"Solid\" backgroundAlpha=\"1\" imagePath=\"\"/>"_qs
            .toStdString());
    const qsizetype forward = published.sent.size();
    UndoRedoManager::instance().undo();
    settle();
    EXPECT_EQ(styleOf(open.content(), 1).toStdString(), styleOf(before, 1).toStdString());
    Services copy;
    OpenDocument other(writeXmlString(after));
    for (const OperationPayload& payload : published.sent.mid(forward)) {
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
    }
    EXPECT_EQ(styleOf(other.content(), 1).toStdString(), styleOf(before, 1).toStdString())
        << "the others undo it alike";
}

/// An icon chosen in the icon library for a control that had no icon size of its own: undo takes the size away
/// again, here and on the others' copies, and the canvas then draws the control as opening the document does.
TEST_F(PanelReactions, UndoingAnIconTheControlHadNoSizeForShowsWhatOpeningShows)
{
    const QString document = documentWith(
        u"<control name=\"Button\" id=\"c\"><data><label>Go on</label></data><transform x=\"20\" y=\"20\" "
        u"width=\"120\" height=\"40\" isAutoSize=\"false\"/><text fontSize=\"12\"/><style/>"
        u"<advancedproperties icon=\"\" enabled=\"true\"/></control>"_qs);
    const auto square = [](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, Qt::darkRed); };
    const auto storeIcons = [&] {
        WFControlModel::instance().storeIcon(PopupIcons::iconKey(u"HomeIcon"_qs),
            std::make_shared<EmbeddedPicture>(EmbeddedPicture{.naturalSize = {16, 16}, .paint = square}));
    };
    KeptPayloads published;
    OperationServices::instance().publisher = &published;
    storeIcons();
    OpenDocument open(document);
    const XmlNode before = open.content().deepCopy();
    const QImage opened = pictureOfControl();
    {
        PopupIcons dialog;
        dialog.setIconControl(open.editor().controlViewsById({u"c"_qs}).value(0));
        CustomDropDown* sizes = dialog.sizeDropDown();
        sizes->setSelectedIndex(int(sizes->dataProvider().size()) - 1);
        Q_EMIT sizes->customDropDownSelected(sizes->selectedItem());
        ASSERT_FALSE(dialog.grid()->cells().isEmpty());
        QTest::mouseClick(dialog.grid()->cells().at(0), Qt::LeftButton);
        dialog.selectButton()->click();
    }
    settle();
    ASSERT_EQ(UndoRedoManager::instance().arrUndoStack().size(), 1u);
    const XmlNode after = open.content().deepCopy();
    EXPECT_EQ(controlIn(after).firstElement(u"advancedproperties").attribute(u"icon"), u"HomeIcon");
    EXPECT_FALSE(pictureOfControl() == opened) << "the icon shows";
    const qsizetype forward = published.sent.size();
    UndoRedoManager::instance().undo();
    settle();
    EXPECT_SAME_CONTENT(open.content(), before);
    EXPECT_TRUE(pictureOfControl() == opened) << "drawn as after opening";
    Services copy;
    storeIcons();
    OpenDocument other(writeXmlString(after));
    for (const OperationPayload& payload : published.sent.mid(forward)) {
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
        settle();
    }
    EXPECT_SAME_CONTENT(other.content(), before) << "the others undo it too";
    EXPECT_TRUE(pictureOfControl() == opened) << "and draw it as after opening";
}

/// Where the text section offers the alignment bar, each of its three choices draws the control's text in its own
/// place, and the canvas shows it as opening the saved document does; a kind that always places its text itself is
/// offered no bar.
TEST_F(PanelReactions, EachAlignmentTheTextSectionOffersPlacesTheTextItsOwnWay)
{
    int offered = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements(u"control")) {
            const QString kind = library.attribute(u"name");
            if (library.firstElement(u"text").isNull())
                continue;
            SCOPED_TRACE(qPrintable(kind));
            // Wider than its text, so that the text has room to move.
            XmlNode control = library.deepCopy();
            control.setAttribute(u"id"_qs, u"c"_qs);
            XmlNode transform = control.firstElement(u"transform");
            transform.setAttribute(
                u"width"_qs, QString::number(std::ceil(transform.attribute(u"width").toDouble() * 2)));
            transform.setAttribute(u"isAutoSize"_qs, u"false"_qs);
            XmlNode label = control.firstElement(u"data").firstElement(u"label");
            if (label && label.text().isEmpty())
                label.setText(u"Text"_qs);
            Services run;
            OpenDocument open(documentWith(writeXmlString(control)));
            Properties panel;
            Editor& editor = open.editor();
            editor.showTransformTool(editor.controlViewsById({u"c"_qs}));
            panel.setTargets(editor.getSelectedAssets());
            auto* bar = panel.section(Properties::Slot::Text)->findChild<AppSkinButtonBar*>(u"btnBarTextAlign"_qs);
            const bool shown = bar && bar->isVisibleTo(panel.section(Properties::Slot::Text));
            if (kind == u"Button" || kind == u"Pointy Button" || kind == u"Multiline Button") {
                EXPECT_FALSE(shown) << "a button centres its label whatever the alignment";
            }
            if (!shown)
                continue;
            ++offered;
            QList<QImage> pictures;
            for (int option = 0; option < 3; ++option) {
                editor.showTransformTool(editor.controlViewsById({u"c"_qs}));
                panel.setTargets(editor.getSelectedAssets());
                bar = panel.section(Properties::Slot::Text)->findChild<AppSkinButtonBar*>(u"btnBarTextAlign"_qs);
                bar->button(option)->click();
                settle();
                const Shown now = shownNow();
                for (const QImage& other : std::as_const(pictures))
                    EXPECT_FALSE(now.picture == other) << "option " << option << " draws as an earlier one";
                pictures.append(now.picture);
                const Shown opened = openedFresh(writeXmlString(now.content));
                EXPECT_TRUE(opened.picture == now.picture) << "option " << option << ": the canvas differs";
            }
        }
    }
    EXPECT_GE(offered, 5);
}
