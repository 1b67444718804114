/*
 * Checks the sections of the properties panel by comparing three things after each gesture: the
 * document's XML, the undo stack and the widgets. The fixture puts a small page into the shared
 * editor; a test selects controls, hands the selection to the panel and works a section's widgets,
 * which send operations that change the XML. Here no workspace brings the selection back once an
 * operation ends, so tests call reselect(), which also commits text still being typed. Because the
 * editor, the models and the undo manager are reached through instance(), tests share them with
 * the panel, and whatever they open there has to be closed again.
 */
#include "editor/DocumentFixture.h"
#include "ui/AdvancedEdits.h"
#include "ui/ShellStandIn.h"

#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "controls/core/WFButtonBase.h"
#include "controls/lists/ListRowSkins.h"
#include "controls/lists/WFListBase.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/ActionOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/PropertyOperations.h"
#include "operations/TextDataOperations.h"
#include "operations/UndoRedoManager.h"
#include "toolkit/LayoutManager.h"
#include "ui/dialogs/PopupIcons.h"
#include "ui/preview/ActionProperties.h"
#include "ui/props/AdvancedProperties.h"
#include "ui/props/AdvancedPropertyItem.h"
#include "ui/props/DataMiscPropertyItem.h"
#include "ui/props/DataProperties.h"
#include "ui/props/DataPropertyItem.h"
#include "ui/props/MasterControlProperties.h"
#include "ui/props/NotesProperties.h"
#include "ui/props/Properties.h"
#include "ui/props/RevisionProperties.h"
#include "ui/tableeditor/DataGridCells.h"
#include "ui/tableeditor/PopupDataGrid.h"

#include "components/AppSkinGrid.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>

namespace {

// The name goes into the attribute as it is, so pass plain text: a quote or an ampersand would
// break the XML of the control around it. Tooltip and description start empty, which the notes
// tests count on when they undo back to an empty tooltip.
QString notes(const char* name)
{
    return QStringLiteral("<notes name=\"%1\" tooltip=\"\" desc=\"\"/>").arg(QString::fromLatin1(name));
}

/// A workspace that keeps the tips it was asked to show and answers every question the same way.
class PanelHost final : public EditorHost {
public:
    // Keeps the key and drops the options. Tests compare the whole list, so a tip shown twice
    // fails just like a missing one.
    void addNewTip(const QString& key, const QList<TipOption>&) override { tips.append(key); }
    /// As the workspace does after someone else's operation was replayed.
    void refreshProperties(const QList<UIComponent*>& targets) override
    {
        // The host is installed in the editor before the fixture creates its panel, so a refresh
        // may find no panel yet.
        if (Properties* panel = Properties::instance())
            panel->refreshTargets(targets);
    }
    // Answers before it returns, so the effect of a Yes or a No can be checked on the line after
    // the click that asked.
    void askYesNo(const QString& alertKey, std::function<void(bool)> reply) override
    {
        asked.append(alertKey);
        reply(answer);
    }

    QStringList tips;
    QStringList asked;
    // No is the default; a test of a destructive step has to opt in by setting this to true.
    bool answer = false;
};

/// One shown screen with two buttons, an icon and a list, and a container known only to the XML; the panel
/// beside it and a stand-in shell.
class PropertySections : public ControlFixture {
protected:
    // The order matters: the controls go into the page's XML first, then the views are made from
    // it, then the host is set and the page shown, and the panel comes last because it reads the
    // editor and the model.
    PropertySections()
    {
        allowLargestScreens();
        openDocument(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/>"
                     u"<style backgroundColor=\"0xffffff\"/></page></pages>"
                     u"<masterComponents/></wfcontent>"_qs);
        WFControlModel& model = WFControlModel::instance();
        const XmlNode page = model.xmlPages.firstElement(u"page");
        XmlNode controls = page.firstElement(u"controls");
        // All the controls share one transform and so lie on top of each other. Tests therefore
        // pick them by id, not by a position on the canvas.
        const QString transform = u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\" isAutoSize=\"false\"/>"_qs;
        // The details are what the tests lean on. The attributes of "ico" are in the order in
        // which its editors are expected, "b" has no advanced properties, and the labels of "lst"
        // skip a number, so that an added item's name shows whether it follows the numbers or the
        // count.
        for (const QString& text : {
                 u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>%1%2"
                 u"<advancedproperties icon=\"\" iconColor=\"0x000000\" enabled=\"true\"/></control>"_qs.arg(
                     transform, notes("Submit")),
                 u"<control name=\"Button\" id=\"b\"><data><label>B</label></data>%1%2</control>"_qs.arg(
                     transform, notes("Cancel")),
                 u"<control name=\"Icon\" id=\"ico\"><data><label/></data>%1%2<advancedproperties iconSize=\"medium\" "
                 u"icon=\"\" iconColor=\"0x000000\" deleteicon=\"\" iconRotation=\"0\"/></control>"_qs.arg(
                     transform, notes("Star")),
                 u"<control name=\"List\" id=\"lst\" isList=\"true\"><data><label>Item 1</label><label>Item 3</label>"
                 u"</data>%1%2</control>"_qs.arg(transform, notes("Items")),
                 u"<control name=\"Table/DataGrid\" id=\"tbl\" isRowColumn=\"true\"><data><dataprovider>"
                 u"<header col1=\"Name\" col2=\"Age\"/><row col1=\"Ada\" col2=\"41\"/><row col1=\"Tom\" col2=\"33\"/>"
                 u"<row col1=\"Mia\" col2=\"29\"/></dataprovider><columnorder><column name=\"col1\"/>"
                 u"<column name=\"col2\"/></columnorder></data>%1%2</control>"_qs.arg(transform, notes("Grid")),
             })
            controls.appendChild(parseControl(text));
        // Placed between the two appends on purpose: the five controls above get views, while the
        // container appended below stays without one.
        DataHelper::instance().addPage(editor().operationCanvas().createScreenView(page));
        // A container that only the document knows: the list of components walks into it.
        controls.appendChild(parseControl(u"<control name=\"Canvas\" id=\"box\" isContainer=\"true\">%1"
                                          u"<components><control name=\"Label\" id=\"lbl\">%2</control></components>"
                                          u"</control>"_qs.arg(notes("Panel"), notes("Label"))));
        model.setIsDocumentRendered(true);
        // The editor holds a plain pointer to a member of this fixture, which the destructor takes
        // back.
        editor().setHost(&host);
        editor().widget()->resize(800, 600);
        editor().changeViewPage(0, std::nullopt, true);
        panel = std::make_unique<Properties>();
        panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 600);
    }
    // Runs before the members are destroyed, so the editor, which outlives the fixture, isn't left
    // pointing at a host that is gone.
    ~PropertySections() override { editor().setHost(nullptr); }

    Editor& editor() { return Editor::instance(); }
    // The transform tool is set first because the panel's targets are read back from the selection
    // it makes. An empty list stands for the screen itself: select({}) gives the panel the page
    // view as its one target.
    void select(const QStringList& ids)
    {
        editor().showTransformTool(editor().controlViewsById(ids));
        panel->setTargets(ids.isEmpty() ? QList<UIComponent*>{editor().pageView()} : editor().getSelectedAssets());
    }
    /// What every operation does when it ends: the selection comes back to the panel.
    void reselect() { select(editor().getSelectedAssetsID()); }
    // Looks the control up anew at each call, so an edit, an undo or a deletion in between is
    // seen. A control that is gone gives a null node.
    static XmlNode element(const QString& id) { return WFControlModel::instance().getControlXML(id); }
    static QString advanced(const QString& id, const char* name)
    {
        return element(id).firstElement(u"advancedproperties").attribute(QString::fromLatin1(name));
    }
    // Reads the texts from the document in item order, not from the panel's rows, so a row that
    // shows an edit without having sent it doesn't pass.
    static QStringList items(const QString& id)
    {
        QStringList texts;
        for (const XmlNode& item : element(id).firstElement(u"data").elements())
            texts.append(item.text());
        return texts;
    }
    // The number of undo steps. Comparing it before and after a gesture shows that the gesture
    // made one step, or none. A test with very many edits empties the stack first, so that the
    // undo limit can't distort the count.
    size_t recorded() const { return UndoRedoManager::instance().arrUndoStack().size(); }
    // Changes the document but doesn't hand the selection to the panel again; call reselect() or
    // select() before reading the panel's widgets.
    void undo() { UndoRedoManager::instance().undo(); }
    // Needed wherever a test relies on keyboard focus, which a widget gets only in an active
    // window. A failed ASSERT leaves this helper alone, so the test body still runs on.
    void showPanel()
    {
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // The cast is unchecked: the slot decides the class. If another class is put into a slot, the
    // accessor here has to change with it.
    NotesProperties& notesSection() { return *static_cast<NotesProperties*>(panel->section(Properties::Slot::Notes)); }
    AdvancedProperties* advancedSection()
    {
        return static_cast<AdvancedProperties*>(panel->section(Properties::Slot::Advanced));
    }
    DataProperties* dataSection() { return static_cast<DataProperties*>(panel->section(Properties::Slot::Data)); }
    // Finds an editor row by the attribute it edits, and gives null when the target has no such
    // row. Fetch it again after selecting another target, since the rows are then built anew.
    AdvancedPropertyItem* advancedItem(const char* property)
    {
        for (AdvancedPropertyItem* item : advancedSection()->items()) {
            if (item->property() == QLatin1String(property))
                return item;
        }
        return nullptr;
    }

    /// Adds the kind as the library holds it, selected, with the panel on it; answers its id.
    QString addFromLibrary(const QString& kind)
    {
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
            for (const XmlNode& library : category.elements()) {
                if (library.attribute(u"name") != kind)
                    continue;
                // The library node is copied, so that placing a control can't alter or move the
                // library's own entry, which later tests read too. Building the control also
                // selects it, which is why its id can be read from the selection.
                editor().buildControlSource(library.deepCopy(), {400, 300});
                select(editor().getSelectedAssetsID());
                return editor().getSelectedAssetsID().value(0);
            }
        }
        // An unknown kind gives an empty id instead of failing here, so a caller that depends on
        // the kind has to check the id.
        return {};
    }

    // An index past the end gives a null node and no failed assertion. For the fixture's list,
    // item("lst", 1) is the label "Item 3".
    static XmlNode item(const QString& id, int index)
    {
        return element(id).firstElement(u"data").elements().value(index);
    }

    /// The view of a list control, settled.
    WFListBase* listView(const QString& id)
    {
        // An unknown id gives a null view, and the cast passes that null on, as it does for a
        // control that isn't a list. Otherwise the pending layout is done at once, so that rowAt()
        // and the skins match the current XML.
        auto* list = dynamic_cast<WFListBase*>(editor().controlViewsById({id}).value(0));
        if (list)
            list->validateNow();
        return list;
    }

    // Members are destroyed in reverse order, so the panel goes first, while the host and the
    // shell it may still call are alive. Keep the panel last.
    PanelHost host;
    ShellStandIn shell;
    std::unique_ptr<Properties> panel;
};

// Covers both directions: a selection on the canvas moves the choice in the list, and a choice in
// the list selects on the canvas.
TEST_F(PropertySections, NotesListTheScreensControlsSortedWithNestedOnesAndFollowTheSelection)
{
    select({});
    QStringList names;
    for (const XmlNode& row : notesSection().objectList())
        names.append(row.attribute(u"displayName"));
    // The names are those of the notes, not the ids, in one flat sorted list: "Label", nested in
    // the container, stands before "Panel", which holds it.
    EXPECT_EQ(names,
        (QStringList{u"Cancel"_qs, u"Grid"_qs, u"Items"_qs, u"Label"_qs, u"Panel"_qs, u"Star"_qs, u"Submit"_qs}));
    EXPECT_EQ(notesSection().chosenIndex(), -1);
    EXPECT_EQ(notesSection().dropDown()->button()->text(), u"Select Object"_qs);
    EXPECT_FALSE(notesSection().editButton()->isEnabled());
    EXPECT_FALSE(notesSection().isEditorOpen());

    select({u"a"_qs});
    EXPECT_EQ(notesSection().objectList().value(notesSection().chosenIndex()).attribute(u"id"), u"a"_qs);
    EXPECT_TRUE(notesSection().editButton()->isEnabled());

    CustomDropDown* dropDown = notesSection().dropDown();
    // Setting the index just moves the choice; the signal is what reports a user's pick, so it is
    // sent by hand. Index 0 is "Cancel", the name of control "b".
    dropDown->setSelectedIndex(0);
    Q_EMIT dropDown->customDropDownSelected(dropDown->selectedItem());
    EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{u"b"_qs});
    EXPECT_EQ(notesSection().field(u"name"_qs)->text(), u"Cancel"_qs);
    // Changing the selection isn't an edit of the document, so it leaves no undo step.
    EXPECT_EQ(recorded(), 0u);
}

TEST_F(PropertySections, InsideAnOpenGroupTheNotesListOnlyItsMembers)
{
    select({u"a"_qs, u"b"_qs});
    // Grouping replaces the two selected ids by the one id of the new group, which is then opened
    // through its XML.
    editor().doGroup();
    const QStringList group = editor().getSelectedAssetsID();
    ASSERT_EQ(group.size(), 1);
    editor().updateScope(element(group.first()));
    select({u"a"_qs});
    QStringList names;
    for (const XmlNode& row : notesSection().objectList())
        names.append(row.attribute(u"displayName"));
    EXPECT_EQ(names, (QStringList{u"Cancel"_qs, u"Submit"_qs}));
    // The open scope is state of the shared editor, so it is closed again before the fixture goes.
    editor().updateScope({}, false);
}

TEST_F(PropertySections, NotesCommitEscapedTextOnceAndAgainAfterUndo)
{
    showPanel();
    select({u"a"_qs});
    notesSection().showEditOptions(true);
    AppSkinTextInput* tooltip = notesSection().field(u"tooltip"_qs);
    // Selecting everything first makes the typed text replace the old one. Without it the second
    // round would depend on what the field still held.
    const auto typeTooltip = [&] {
        tooltip->setFocus();
        tooltip->selectAll();
        QTest::keyClicks(tooltip, u"a b"_qs);
    };
    typeTooltip();
    // The first call takes the text out of the field and sends it; the second finds nothing new to
    // send.
    reselect();
    reselect();
    // Notes are stored percent-encoded, so the space of "a b" becomes %20 in the XML, while the
    // field goes on showing the plain text.
    EXPECT_EQ(element(u"a"_qs).firstElement(u"notes").attribute(u"tooltip"), u"a%20b"_qs);
    EXPECT_EQ(recorded(), 1u) << "leaving the field twice sends one change";
    EXPECT_EQ(tooltip->text(), u"a b"_qs);

    undo();
    // The field has to show the undone, empty tooltip before it is typed into again.
    reselect();
    EXPECT_EQ(element(u"a"_qs).firstElement(u"notes").attribute(u"tooltip"), QString());
    // The very text that was sent before the undo. A section that compared with the last text it
    // sent, instead of with the document, would drop this change.
    typeTooltip();
    reselect();
    EXPECT_EQ(element(u"a"_qs).firstElement(u"notes").attribute(u"tooltip"), u"a%20b"_qs)
        << "the same change after an undo is sent again";
}

TEST_F(PropertySections, NotesRefuseAnEmptyOrForeignName)
{
    showPanel();
    select({u"a"_qs});
    notesSection().showEditOptions(true);
    AppSkinTextInput* name = notesSection().field(u"name"_qs);
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // The empty name is refused when the field is committed: a tip is shown, the stored name
    // returns to the field and no step is recorded.
    reselect();
    EXPECT_EQ(host.tips, QStringList{u"notesemptyname"_qs});
    EXPECT_EQ(name->text(), u"Submit"_qs);
    EXPECT_EQ(recorded(), 0u);

    name->setFocus();
    name->selectAll();
    // The hyphen and the dollar sign are filtered out while the space, the underscore and the
    // digit stay: "Go-on $_1" becomes "Goon _1", 7 characters. Of the 60 letters after it 43 still
    // fit, which makes the limit of 50.
    QTest::keyClicks(name, u"Go-on $_1"_qs + QString(60, u'x'));
    EXPECT_EQ(name->text().left(7), u"Goon _1"_qs);
    EXPECT_EQ(name->text().size(), 50);
}

TEST_F(PropertySections, AdvancedEditorsFollowTheAttributeOrderAndStayForTheSameTarget)
{
    select({u"ico"_qs});
    QStringList order;
    for (const AdvancedPropertyItem* item : advancedSection()->items())
        order.append(item->property());
    // This is the order of the attributes in the fixture's XML for "ico". Reordering them there
    // changes this expectation.
    EXPECT_EQ(order, (QStringList{u"iconSize"_qs, u"icon"_qs, u"iconColor"_qs, u"deleteicon"_qs, u"iconRotation"_qs}));
    // Rows that don't apply are kept at height 0 instead of being left out, so a test has to look
    // at the height and not just at whether a row exists.
    for (const char* hidden : {"iconSize", "deleteicon", "iconRotation"})
        EXPECT_EQ(advancedItem(hidden)->itemHeight(), 0) << hidden << " hides while there is no icon";
    EXPECT_EQ(advancedItem("icon")->itemHeight(), Constants::INT_ADVANCED_PROP_ITEM_HEIGHT);

    // The guarded pointer turns null if the row is deleted, so the comparison below tells a
    // refreshed row from a rebuilt one.
    QPointer<AdvancedPropertyItem> kept = advancedItem("deleteicon");
    // Written straight into the XML and not through an operation, so the undo count at the end can
    // still be 0.
    element(u"ico"_qs).firstElement(u"advancedproperties").setAttribute(u"icon"_qs, u"StarIcon"_qs);
    select({u"ico"_qs});
    EXPECT_EQ(advancedItem("deleteicon"), kept.data()) << "the same target refreshes its rows in place";
    EXPECT_EQ(kept->itemHeight(), Constants::INT_ADVANCED_PROP_ITEM_HEIGHT);

    // With two targets the section closes and gives up its rows, although one of the two does have
    // advanced properties.
    select({u"a"_qs, u"b"_qs});
    EXPECT_EQ(advancedSection()->sectionHeight(), 0);
    EXPECT_TRUE(advancedSection()->items().isEmpty());
    select({});
    EXPECT_EQ(advancedSection()->sectionHeight(), 0) << "a screen has no advanced properties";
    EXPECT_EQ(recorded(), 0u);
}

TEST_F(PropertySections, EachAdvancedEditorMakesOneChangeThatUndoTakesBack)
{
    // Without an icon the size and delete rows of "ico" are hidden. Each case undoes its edit, so
    // the icon is still there when the last case deletes it.
    element(u"ico"_qs).firstElement(u"advancedproperties").setAttribute(u"icon"_qs, u"StarIcon"_qs);
    // The property names the row to work; the stored attribute is where the result lands. They
    // differ for "deleteicon", whose button empties the attribute "icon".
    struct Case {
        const char* id;
        const char* property;
        std::function<void(QWidget*)> edit;
        const char* stored; ///< attribute changed, and its value after the edit
        const char* value;
    };
    const Case cases[] = {
        {"a", "enabled", [](QWidget* w) { static_cast<AppSkinButton*>(w)->click(); }, "enabled", "false"},
        {"a", "iconColor",
            [](QWidget* w) {
                // The value is set first and the signal sent after it, as for a user's pick. The
                // colour is stored as a decimal number: 0xFF0000 is 255 * 65536 = 16711680.
                auto* picker = static_cast<CustomColorPicker*>(w);
                picker->setSelectedColor(0xFF0000);
                Q_EMIT picker->colorChanged();
            },
            "iconColor", "16711680"},
        {"ico", "iconSize",
            [](QWidget* w) {
                auto* dropDown = static_cast<CustomDropDown*>(w);
                dropDown->setSelectedIndex(3);
                Q_EMIT dropDown->customDropDownSelected(dropDown->selectedItem());
            },
            "iconSize", "large"},
        {"ico", "deleteicon", [](QWidget* w) { static_cast<AppSkinButton*>(w)->click(); }, "icon", ""},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        select({id});
        const QString before = advanced(id, c.stored);
        const size_t count = recorded();
        // Looked up after the selection, because the rows of the previous case's target may be
        // gone by now.
        AdvancedPropertyItem* item = advancedItem(c.property);
        ASSERT_TRUE(item && item->editor()) << c.property;
        c.edit(item->editor());
        EXPECT_EQ(recorded(), count + 1) << c.property;
        EXPECT_EQ(advanced(id, c.stored), QString::fromLatin1(c.value)) << c.property;
        undo();
        // Compares with the value read before the edit, so the undo has to bring back what was
        // stored and not some default.
        EXPECT_EQ(advanced(id, c.stored), before) << c.property;
    }
}

// Draws an icon at a fixed size on a transparent ground, so that two icons can be compared pixel
// by pixel.
QImage drawnIcon(const AppSkin::Icon& icon)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.draw(painter, QRectF(0, 0, 24, 24));
    return image;
}

TEST_F(PropertySections, AdvancedRowsTakeTheLabelPictureAndWidthOfTheirDescriptors)
{
    showPanel();
    shell.opensIconLibrary = true;
    const int scale = ManageModel::instance().appScaleFactor;
    select({u"a"_qs});
    ASSERT_FALSE(advancedSection()->items().isEmpty());
    AdvancedPropertyItem* icon = advancedSection()->items().first();
    EXPECT_EQ(icon->property(), u"icon");
    ASSERT_TRUE(icon->findChild<QLabel*>());
    EXPECT_EQ(icon->findChild<QLabel*>()->text(), u"Select Icon :");
    auto* button = qobject_cast<AppSkinButton*>(icon->editor());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->width(), Constants::INT_PROP_BUTTON_SIZE) << "22 wide in the table, never under a button";
    EXPECT_EQ(drawnIcon(button->skinIcon()), drawnIcon(AppSkin::picture(u"advance_image"_qs)));
    button->click();
    EXPECT_TRUE(dynamic_cast<PopupIcons*>(shell.popup.get())) << "it opens the icon library";
    EXPECT_EQ(recorded(), 0u) << "and sends nothing itself";
    shell.closePopup();

    addFromLibrary(u"Arrow"_qs);
    AdvancedPropertyItem* alpha = advancedItem("arrowAlpha");
    ASSERT_TRUE(alpha && alpha->editor());
    // The width left for an editor once the label and the gap are taken off the row. It has to
    // exceed the slider's own width, or the next check couldn't tell a slider that keeps its width
    // from one cut to the row.
    const int room = alpha->width() - alpha->findChild<QLabel*>()->width() - Constants::INT_PROPERTIES_HGAP;
    ASSERT_GT(room, 100 * scale);
    EXPECT_EQ(alpha->editor()->width(), 100 * scale) << "a slider keeps its own width where the row has more room";

    for (const char* strip : {"Alpha Numeric Horizontal", "Alpha Numeric Vertical"}) {
        addFromLibrary(QString::fromLatin1(strip));
        EXPECT_TRUE(advancedSection()->items().isEmpty()) << strip << " has no advanced properties";
    }
}

TEST_F(PropertySections, ACheckBoxToggleShowsAnEmptyBoxWhileItIsOff)
{
    const auto drawn = [](const AppSkin::Icon& icon) {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.draw(painter, QRectF(0, 0, 24, 24));
        return image;
    };
    select({u"a"_qs});
    AdvancedPropertyItem* item = advancedItem("enabled");
    ASSERT_TRUE(item && item->editor());
    auto* toggle = static_cast<AppSkinButton*>(item->editor());
    // The fixture stores enabled="true" for "a", so the toggle starts checked and one click turns
    // it off.
    ASSERT_TRUE(toggle->isChecked());
    EXPECT_EQ(drawn(toggle->skinIcon()), drawn(AppSkin::picture(u"advance_checkbox_selected"_qs)));
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(drawn(toggle->skinIcon()), drawn(AppSkin::picture(u"advance_checkbox"_qs)));
    // Coming back to the control shows the stored state again.
    undo();
    reselect();
    // Fetched again after the refresh instead of relying on the pointer from before it.
    item = advancedItem("enabled");
    ASSERT_TRUE(item && item->editor());
    EXPECT_EQ(drawn(static_cast<AppSkinButton*>(item->editor())->skinIcon()),
        drawn(AppSkin::picture(u"advance_checkbox_selected"_qs)));
}

// Runs over whatever the library holds, so a new kind with advanced properties is covered without
// touching the test.
TEST_F(PropertySections, EveryAdvancedEditorOfTheLibraryChangesItsKindOnceAndUndoTakesItBack)
{
    int edited = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements(u"control")) {
            if (library.firstElement(u"advancedproperties").isNull())
                continue;
            const QString kind = library.attribute(u"name");
            // Each kind starts from an empty history, well inside the undo limit.
            UndoRedoManager::instance().clearStack();
            editor().buildControlSource(library.deepCopy(), {400, 300});
            const QStringList ids = editor().getSelectedAssetsID();
            ASSERT_EQ(ids.size(), 1) << qPrintable(kind);
            select(ids);
            // Reads the value from the document, not from the editor widget, so an editor that
            // changes without sending fails.
            const auto stored = [&](const QString& prop) {
                return element(ids.first()).firstElement(u"advancedproperties").attribute(prop);
            };
            // Counts by index and asks for the list again each time round: the select() at the end
            // of the body may rebuild the rows, which would leave a range loop holding an old
            // list.
            for (int i = 0; i < advancedSection()->items().size(); ++i) {
                AdvancedPropertyItem* item = advancedSection()->items().at(i);
                if (item->itemHeight() == 0 || !item->editor())
                    continue;
                const QString property = item->property();
                // The delete button's effect shows in "icon", so the old value is taken from
                // there. For the other rows the property is also the attribute that changes.
                const QString before = stored(property == u"deleteicon" ? u"icon"_qs : property);
                const size_t count = recorded();
                // The answer is the name of the changed attribute, or nothing when the row had
                // nothing to change; such a row isn't counted.
                const std::optional<QString> changed = editAdvancedOnce(*item, Removals::Press);
                if (!changed)
                    continue;
                ++edited;
                EXPECT_EQ(recorded(), count + 1) << qPrintable(kind) << " " << qPrintable(property);
                EXPECT_NE(stored(*changed), before) << qPrintable(kind) << " " << qPrintable(property);
                undo();
                EXPECT_EQ(stored(*changed), before) << qPrintable(kind) << " " << qPrintable(property);
                // Shows the undone value in the panel before the next row is worked.
                select(ids);
            }
        }
    }
    // Guards against an empty pass: if the rows stopped showing up, the loops above would check
    // nothing and still succeed.
    EXPECT_GT(edited, 40);
    // The views that undo took off the screen go while their document still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Finishes the layout still pending once those views are gone, so that none of it runs later
    // against a document that has been taken down.
    LayoutManager::validateNow();
}

TEST_F(PropertySections, EveryLibraryKindWithDataGetsARowPerItemWhoseTextChangesOnce)
{
    int kinds = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements(u"control")) {
            const QString kind = library.attribute(u"name");
            // Tables have their own editor and get no rows, and a kind whose defaults name no data
            // to edit has nothing to list.
            if (library.attribute(u"isRowColumn") == u"true"
                || DataHelper::instance().getDefaultProperty(kind, u"editData"_qs).isEmpty())
                continue;
            UndoRedoManager::instance().clearStack();
            editor().buildControlSource(library.deepCopy(), {400, 300});
            const QStringList ids = editor().getSelectedAssetsID();
            ASSERT_EQ(ids.size(), 1) << qPrintable(kind);
            select(ids);
            const auto texts = [&] { return items(ids.first()); };
            const QStringList before = texts();
            // Also protects the first() below, which needs at least one row.
            ASSERT_EQ(dataSection()->rows().size(), before.size()) << qPrintable(kind);
            ASSERT_FALSE(before.isEmpty()) << qPrintable(kind);
            ++kinds;
            DataPropertyItem* row = dataSection()->rows().first();
            // The panel isn't shown here, so instead of typing and leaving the field, the text is
            // set and the commit is called directly.
            row->textField()->setPlainText(u"Edited"_qs);
            row->textChangeOp();
            EXPECT_EQ(texts().value(0), u"Edited"_qs) << qPrintable(kind);
            // The items after the first must be as they were, so that an edit which hits the wrong
            // index or rewrites the whole list is noticed.
            EXPECT_EQ(texts().mid(1), before.mid(1)) << qPrintable(kind);
            undo();
            EXPECT_EQ(texts(), before) << qPrintable(kind);
            select(ids);
            // The add button is missing for kinds with a fixed number of items, so its part of the
            // check is skipped for them.
            if (dataSection()->addItemButton()) {
                dataSection()->addItemButton()->click();
                EXPECT_EQ(texts().size(), before.size() + 1) << qPrintable(kind);
                undo();
                EXPECT_EQ(texts(), before) << qPrintable(kind);
            }
        }
    }
    EXPECT_GT(kinds, 10);
}

TEST_F(PropertySections, DescriptorsFeedRowsFromTheControlAndKeepTheGapBetweenMinimumAndMaximum)
{
    select({u"lst"_qs});
    // An editor row that stands alone, outside the panel: the descriptor, the XML it reads and the
    // stored value are set first, and resetValues() then builds the editor from them.
    AdvancedPropertyItem fed;
    fed.setDataProvider(
        {parseControl(u"<item property=\"selectedIndex\" dispName=\"Selected\" component=\"DropDownList\" "
                      u"selectproperty=\"selectedIndex\" type=\"property\" dataprovider=\"xml\" "
                      u"dpxmlnode=\"data\" event=\"close\"/>"_qs)});
    fed.setXmlControl(element(u"lst"_qs).firstElement(u"data"));
    fed.setData(u"1"_qs);
    fed.resetValues();
    QStringList labels;
    for (const AdvancedPropertyItem::Row& row : fed.rows())
        labels.append(row.label + u'=' + row.data);
    // "None" stands in front of the list's own items with the value -1, so a position in the
    // drop-down is one more than the stored index. The stored 1 therefore chooses position 2,
    // "Item 3".
    EXPECT_EQ(labels, (QStringList{u"None=-1"_qs, u"Item 1=0"_qs, u"Item 3=1"_qs}));
    EXPECT_EQ(static_cast<CustomDropDown*>(fed.editor())->selectedIndex(), 2);

    // The control's own maximum of 100 sets the limit here, not the stepper's 1000. With a
    // difference of 10 the highest minimum allowed is 90: 95 would leave 5 and is turned back, 90
    // leaves exactly 10 and is sent.
    const XmlNode range = parseControl(u"<advancedproperties minimum=\"0\" maximum=\"100\"/>"_qs);
    AdvancedPropertyItem minimum;
    minimum.setDataProvider(
        {parseControl(u"<item property=\"minimum\" dispName=\"Minimum\" component=\"NumericStepper\" "
                      u"selectproperty=\"value\" type=\"property\" event=\"change\" minimum=\"0\" "
                      u"maximum=\"1000\" maxdifference=\"true\" difference=\"10\"/>"_qs)});
    minimum.setXmlControl(range);
    minimum.setData(u"0"_qs);
    minimum.resetValues();
    auto* stepper = static_cast<AppSkinStepper*>(minimum.editor());
    stepper->setValue(95);
    EXPECT_EQ(stepper->value(), 0) << "too close to the maximum: back to the stored value";
    EXPECT_EQ(recorded(), 0u);
    stepper->setValue(90);
    EXPECT_EQ(recorded(), 1u);
    // The newest step is at the back of the stack. The cast gives null for another kind of
    // operation, which the assertion catches before the record is read.
    const auto sent
        = std::dynamic_pointer_cast<AdvancedPropertyChangeOperation>(UndoRedoManager::instance().arrUndoStack().back());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->arrChange, (QList<PropertyChangeRecord>{{u"minimum"_qs, u"90"_qs, u"property"_qs}}));
}

TEST_F(PropertySections, ListRowsAddNumberedItemsDeleteAndKeepTheLastOne)
{
    select({u"lst"_qs});
    DataProperties* data = dataSection();
    ASSERT_EQ(data->rows().size(), 2);
    ASSERT_TRUE(data->addItemButton());
    EXPECT_FALSE(data->editTableButton());
    EXPECT_EQ(data->rows().at(1)->numRowIndex, 1);
    // The panel isn't shown, so isVisible() would be false for any widget in it; isVisibleTo()
    // asks whether the button would show along with its row.
    EXPECT_TRUE(data->rows().first()->deleteButton()->isVisibleTo(data->rows().first()));

    data->addItemButton()->click();
    // The new item is "Item 4" although the list held two items: numbering by count would have
    // made a second "Item 3".
    EXPECT_EQ(items(u"lst"_qs), (QStringList{u"Item 1"_qs, u"Item 3"_qs, u"Item 4"_qs}));
    // The operation changes the document; the row for the new item appears once the selection is
    // handed to the panel again.
    reselect();
    ASSERT_EQ(data->rows().size(), 3);

    data->rows().at(1)->deleteButton()->click();
    EXPECT_EQ(items(u"lst"_qs), (QStringList{u"Item 1"_qs, u"Item 4"_qs}));
    reselect();
    data->rows().at(1)->deleteButton()->click();
    reselect();
    ASSERT_EQ(data->rows().size(), 1) << "a refresh drops the rows of gone items";
    EXPECT_FALSE(data->rows().first()->deleteButton()->isVisibleTo(data->rows().first()))
        << "the only item of a list keeps no delete button";
    // One addition and two deletions, each a step of its own.
    EXPECT_EQ(recorded(), 3u);
}

TEST_F(PropertySections, ALabelRowCommitsItsTypedTextOnce)
{
    showPanel();
    select({u"a"_qs});
    DataProperties* data = dataSection();
    ASSERT_EQ(data->rows().size(), 1);
    DataPropertyItem* row = data->rows().first();
    // The index -1 marks a control's single label, which isn't an item of a list; list rows count
    // from 0.
    EXPECT_EQ(row->numRowIndex, -1);
    EXPECT_FALSE(row->deleteButton());
    EXPECT_FALSE(data->addItemButton());

    row->textField()->setFocus();
    // Gaining the keyboard focus is what selects the row, so this needs the shown and active
    // panel.
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(row->rowHeight(), Constants::INT_PROP_BUTTON_SIZE + 5) << "a button's label has no item options";
    reselect();
    EXPECT_EQ(recorded(), 0u) << "leaving an untouched row sends nothing";
    row->textField()->setFocus();
    row->textField()->selectAll();
    QTest::keyClicks(row->textField(), u"Go"_qs);
    reselect();
    reselect();
    EXPECT_EQ(element(u"a"_qs).firstElement(u"data").firstElement(u"label").text(), u"Go"_qs);
    EXPECT_EQ(recorded(), 1u);
    undo();
    EXPECT_EQ(element(u"a"_qs).firstElement(u"data").firstElement(u"label").text(), u"A"_qs);
}

TEST_F(PropertySections, WhatOthersChangeLeavesTheTextBeingTypedInARowAlone)
{
    // The Events section is added by hand here, before the panel is shown, so that the refreshes
    // below run with it in place.
    panel->addSection(Properties::Slot::Events, new ActionProperties);
    showPanel();
    select({u"lst"_qs});
    DataPropertyItem* row = dataSection()->rows().value(1);
    ASSERT_TRUE(row);
    row->textField()->setFocus();
    row->textField()->selectAll();
    QTest::keyClicks(row->textField(), u"Sky"_qs);
    // Someone else moves another control, and renames the first item of this list.
    const auto replay = [](std::shared_ptr<DocumentOperation> operation) {
        // Both flags are cleared before the operation runs, so that it stands for a change
        // replayed from someone else: it alters the document but isn't recorded, which the count
        // of 0 further down confirms.
        operation->isUndoable = false;
        operation->isCollaboration = false;
        operation->doOperation();
    };
    replay(std::make_shared<PropertyChangeOperation>(
        0, QStringList{u"a"_qs}, QList<PropertyChangeRecord>{{.prop = u"x"_qs, .value = u"50"_qs, .type = {}}}));
    replay(std::make_shared<TextChangeOperation>(0, QStringList{u"lst"_qs}, u"Moon"_qs, u"label"_qs, QString(), 0));
    // Both items are refreshed, among them the one being typed into, which is the case that could
    // overwrite the typed text.
    panel->updateActions(item(u"lst"_qs, 0), 0);
    panel->updateActions(item(u"lst"_qs, 1), 1);
    // Lets refreshes that were queued for later run before the row is looked at.
    QCoreApplication::processEvents();
    // The row has to be the same object. If it had been rebuilt, the pointer used below would
    // refer to a deleted widget.
    ASSERT_EQ(dataSection()->rows().value(1), row);
    EXPECT_TRUE(row->textField()->hasFocus());
    EXPECT_EQ(row->textField()->toPlainText(), u"Sky");
    EXPECT_EQ(dataSection()->rows().at(0)->textField()->toPlainText(), u"Moon") << "the other rows follow";
    EXPECT_EQ(items(u"lst"_qs), (QStringList{u"Moon"_qs, u"Item 3"_qs}));
    EXPECT_EQ(recorded(), 0u);
    // Return commits the row at once: the typed text goes to the second item, and the other's
    // "Moon" in the first one is kept.
    QTest::keyClick(row->textField(), Qt::Key_Return);
    EXPECT_EQ(items(u"lst"_qs), (QStringList{u"Moon"_qs, u"Sky"_qs}));
    EXPECT_EQ(recorded(), 1u);

    // The same for a suffix label being typed.
    const QString menu = addFromLibrary(u"Menu"_qs);
    row = dataSection()->rows().value(0);
    ASSERT_TRUE(row);
    row->textField()->setFocus();
    // The options strip exists once the row has been opened by the focus, and its label field only
    // for kinds that offer a suffix label.
    ASSERT_TRUE(row->optionsRow() && row->optionsRow()->suffixLabelField());
    QLineEdit* suffix = row->optionsRow()->suffixLabelField();
    suffix->setFocus();
    suffix->selectAll();
    QTest::keyClicks(suffix, u"F2"_qs);
    // Hands the stored item to the row while "F2" stands uncommitted in the field; the field has
    // to keep it.
    panel->updateActions(item(menu, 0), 0);
    EXPECT_EQ(suffix->text(), u"F2");
    QTest::keyClick(suffix, Qt::Key_Return);
    EXPECT_EQ(item(menu, 0).attribute(u"suffixLabel"), u"F2");
}

/// Someone else's change of the list under a row being typed in: the row goes on holding what is typed for its
/// own item, wherever that item now stands, and commits it there when the field is left; a text typed back to
/// what the item holds is no longer an edit, so the other's change of the item shows in it.
TEST_F(PropertySections, ARowBeingTypedInKeepsToItsItemThroughOthersChanges)
{
    // Inserts at index 0, which moves "Item 3" from index 1 to 2. A row that kept its old index
    // would write "Sky" over "Item 1".
    const auto addedFirst = [] {
        return std::make_shared<AddDataPropertyItemOperation>(0, QStringList{u"lst"_qs}, u"<label>New</label>"_qs, 0);
    };
    // Each case starts with "Item 1" and "Item 3" and with the cursor in the row of the second.
    // The other's change is made by a function, so that a fresh operation is built when the case
    // runs.
    const struct {
        const char* what;
        const char* typed; ///< into the row of "Item 3"
        std::function<std::shared_ptr<DocumentOperation>()> theirs;
        const char* shown; ///< in the field afterwards; null when the row goes
        QStringList saved; ///< the list's items once the field is left
    } cases[] = {
        {"an item added above it", "Sky", addedFirst, "Sky", {u"New"_qs, u"Item 1"_qs, u"Sky"_qs}},
        {"the item above it deleted", "Sky",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{u"lst"_qs}, 0); }, "Sky",
            {u"Sky"_qs}},
        {"its item deleted", "Sky",
            [] { return std::make_shared<DeleteDataPropertyItemOperation>(0, QStringList{u"lst"_qs}, 1); }, nullptr,
            {u"Item 1"_qs}},
        {"another control moved", "Sky",
            [] {
                return std::make_shared<PropertyChangeOperation>(0, QStringList{u"a"_qs},
                    QList<PropertyChangeRecord>{{.prop = u"x"_qs, .value = u"50"_qs, .type = {}}});
            },
            "Sky", {u"Item 1"_qs, u"Sky"_qs}},
        {"its item renamed after the text was typed back", "Item 3",
            [] {
                return std::make_shared<TextChangeOperation>(
                    0, QStringList{u"lst"_qs}, u"Moon"_qs, u"label"_qs, QString(), 1);
            },
            "Moon", {u"Item 1"_qs, u"Moon"_qs}},
    };
    showPanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves the list changed, so the two items are put back first. The undo count
        // is read after this, so this operation doesn't count as part of the case.
        const auto restore = std::make_shared<UpdateDataPropertiesOperation>(
            0, QStringList{u"lst"_qs}, u"<data><label>Item 1</label><label>Item 3</label></data>"_qs);
        restore->doOperation();
        select({u"lst"_qs});
        const size_t before = recorded();
        DataPropertyItem* row = dataSection()->rows().value(1);
        ASSERT_TRUE(row);
        QPlainTextEdit* field = row->textField();
        field->setFocus();
        field->selectAll();
        // "Sky" is typed in every case. Where the case wants the stored text typed back, that
        // follows as a second edit, so the field has really been changed and then changed back.
        QTest::keyClicks(field, u"Sky"_qs);
        if (QLatin1String(c.typed) != u"Sky") {
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
        }
        QString error;
        // Goes through the operation's payload, the form in which it can be passed on, and not
        // through the object, so writing and reading the operation are covered too.
        ASSERT_TRUE(OperationRegistry::replay(c.theirs()->payload(), &error)) << qPrintable(error);
        EXPECT_EQ(recorded(), before);
        if (c.shown) {
            ASSERT_TRUE(field->hasFocus());
            EXPECT_EQ(field->toPlainText(), QString::fromLatin1(c.shown));
        } else {
            // The row of the deleted item may be destroyed by now, so its field isn't touched; the
            // rows that are left are searched instead.
            for (const DataPropertyItem* shown : dataSection()->rows())
                EXPECT_NE(shown->textField()->toPlainText(), u"Sky") << "the typed text went with its row";
        }
        // Selecting another control is what leaves the field and commits it.
        select({u"a"_qs});
        // Joined and turned into a standard string, which a failed check prints readably.
        EXPECT_EQ(items(u"lst"_qs).join(u'|').toStdString(), c.saved.join(u'|').toStdString());
        // One step is added when the row survived with a real edit. None is added when its item
        // was deleted or the text had been typed back.
        EXPECT_EQ(recorded(), before + (c.shown && QLatin1String(c.typed) == u"Sky" ? 1 : 0));
    }
}

TEST_F(PropertySections, FocusingAnotherRowFoldsTheOpenOneButTheSameRowStaysOpen)
{
    select({u"lst"_qs});
    const QList<DataPropertyItem*> rows = dataSection()->rows();
    const int folded = Constants::INT_PROP_BUTTON_SIZE;
    for (DataPropertyItem* row : rows) {
        // Without a shown window there is no focus to do it, so the row is selected and the start
        // of editing is announced by hand. Opening the second row is what folds the first.
        row->setSelected(true);
        Q_EMIT row->dataEditStart(row);
    }
    EXPECT_FALSE(rows.at(0)->isSelected());
    EXPECT_EQ(rows.at(0)->rowHeight(), folded + 5);
    // The same row announces itself again, as when it regains the focus. That must not work as a
    // toggle and fold it.
    Q_EMIT rows.at(1)->dataEditStart(rows.at(1));
    EXPECT_TRUE(rows.at(1)->isSelected());
    ASSERT_TRUE(rows.at(1)->optionsRow());
    EXPECT_TRUE(rows.at(1)->optionsRow()->button(u"enabled"_qs));
    EXPECT_FALSE(rows.at(1)->optionsRow()->button(u"indentRight"_qs)) << "a list has no indent";
    EXPECT_GT(rows.at(1)->rowHeight(), folded + 5);
}

TEST_F(PropertySections, ListKindsOfferTheItemOptionsThatTheirRowsDraw)
{
    showPanel();
    // The names are in the order in which the offered buttons are collected below, so the lists in
    // the cases must keep this order to compare equal.
    const QStringList all{u"indentRight"_qs, u"indentLeft"_qs, u"prefixIcon"_qs, u"prefixClear"_qs, u"suffixIcon"_qs,
        u"suffixClear"_qs, u"enabled"_qs, u"selected"_qs};
    const struct {
        const char* kind;
        QStringList widgets;
        bool suffixLabel;
    } cases[] = {
        {"Tree", all, true},
        {"Menu",
            {u"prefixIcon"_qs, u"prefixClear"_qs, u"suffixIcon"_qs, u"suffixClear"_qs, u"enabled"_qs, u"selected"_qs},
            true},
        {"iPhone Menu", all, true},
        {"List", {u"enabled"_qs, u"selected"_qs}, false},
        {"Dropdown List", {u"enabled"_qs, u"selected"_qs}, false},
    };
    for (const auto& [kind, widgets, suffixLabel] : cases) {
        ASSERT_FALSE(addFromLibrary(QString::fromLatin1(kind)).isEmpty()) << kind;
        DataPropertyItem* row = dataSection()->rows().value(0);
        ASSERT_TRUE(row) << kind;
        // The focus opens the row and makes its options strip, so the strip is fetched after it.
        row->textField()->setFocus();
        DataMiscPropertyItem* strip = row->optionsRow();
        ASSERT_TRUE(strip) << kind;
        QStringList offered;
        for (const QString& name : all) {
            if (strip->button(name))
                offered.append(name);
        }
        EXPECT_EQ(offered, widgets) << kind;
        EXPECT_EQ(strip->suffixLabelField() != nullptr, suffixLabel) << kind;
        // The field and two lines of options; more only when the options wrap further.
        const int expanded = 125 * ManageModel::instance().appScaleFactor;
        // Two buttons fit the base height exactly. With more of them the number of lines depends
        // on how they wrap, so just the lower bound is fixed.
        if (offered.size() == 2)
            EXPECT_EQ(row->rowHeight(), expanded) << kind;
        else
            EXPECT_GE(row->rowHeight(), expanded) << kind;
        EXPECT_LE(strip->geometry().bottom(), row->rowHeight()) << kind << ": the options show whole";
        // Ends the editing of this row before the next kind is added and the rows are replaced.
        row->textField()->clearFocus();
    }
}

TEST_F(PropertySections, ItemOptionsReachTheSavedItemAndItsDrawnRow)
{
    showPanel();
    shell.opensIconLibrary = true;
    // The pictures are put into the model beforehand, under the keys the icon dialog uses. They
    // paint nothing, since the test asks for an icon's name and place and not for its look.
    for (const char* icon : {"HomeIcon", "ReloadIcon"})
        WFControlModel::instance().storeIcon(PopupIcons::iconKey(QLatin1String(icon)),
            std::make_shared<EmbeddedPicture>(EmbeddedPicture{.naturalSize = {16, 16}, .paint = {}}));
    // Goes the user's whole way: the strip's button opens the dialog, a name is chosen and the
    // dialog's button confirms it. The refresh at the end brings the new item back into the strip.
    const auto pickIcon = [this](DataMiscPropertyItem* strip, const char* button, const char* icon) {
        strip->button(QString::fromLatin1(button))->click();
        auto* dialog = dynamic_cast<PopupIcons*>(shell.popup.get());
        ASSERT_TRUE(dialog) << button << " opens the icon library";
        EXPECT_FALSE(dialog->isSizeRequired()) << "a row's icon has no size of its own";
        dialog->setIconName(QString::fromLatin1(icon));
        dialog->selectButton()->click();
        reselect();
    };

    const QString menu = addFromLibrary(u"iPhone Menu"_qs);
    // Taken after the control was added, so that adding it isn't counted.
    const size_t before = recorded();
    DataPropertyItem* row = dataSection()->rows().value(0);
    ASSERT_TRUE(row);
    row->textField()->setFocus();
    DataMiscPropertyItem* strip = row->optionsRow();
    ASSERT_TRUE(strip);
    strip->button(u"indentRight"_qs)->click();
    reselect();
    pickIcon(strip, "prefixIcon", "HomeIcon");
    pickIcon(strip, "suffixIcon", "ReloadIcon");
    strip->suffixLabelField()->setFocus();
    QTest::keyClicks(strip->suffixLabelField(), u"New"_qs);
    QTest::keyClick(strip->suffixLabelField(), Qt::Key_Return);
    reselect();
    const XmlNode stored = item(menu, 0);
    EXPECT_EQ(stored.attribute(u"indent"), u"1");
    EXPECT_EQ(stored.attribute(u"prefixIcon"), u"HomeIcon");
    EXPECT_EQ(stored.attribute(u"suffixIcon"), u"ReloadIcon");
    EXPECT_EQ(stored.attribute(u"suffixLabel"), u"New");
    // Four steps: the indent, the prefix icon, the suffix icon and the suffix label.
    EXPECT_EQ(recorded(), before + 4);

    WFListBase* drawn = listView(menu);
    ASSERT_TRUE(drawn && drawn->rowAt(0));
    auto* phoneRow = dynamic_cast<WFIPhoneMenuButtonSkin*>(drawn->rowAt(0)->skin());
    ASSERT_TRUE(phoneRow && phoneRow->prefixIcon() && phoneRow->suffixIcon());
    EXPECT_EQ(phoneRow->prefixIcon()->icon(), u"HomeIcon");
    EXPECT_EQ(phoneRow->suffixIcon()->icon(), u"ReloadIcon");
    auto* phoneButton = dynamic_cast<WFButtonBase*>(drawn->rowAt(0));
    ASSERT_TRUE(phoneButton);
    // One level of 20 plus 30 for the icon puts the text at 50.
    EXPECT_EQ(phoneButton->paddingLeft, 1 * 20 + 30) << "its text one level in, after an icon";
    QStringList texts;
    // Looks two levels down, at the children of the row's parts, because the label is drawn inside
    // a part and not directly on the row.
    for (QGraphicsItem* part : drawn->rowAt(0)->childItems()) {
        for (QGraphicsItem* inner : part->childItems()) {
            if (auto* component = dynamic_cast<UIComponent*>(inner->toGraphicsObject()))
                texts.append(component->shownText());
        }
    }
    EXPECT_TRUE(texts.contains(u"New"_qs)) << qPrintable(texts.join(u'|'));

    // A tree draws the indent, the icons and the suffix label that its options give; undo takes each back.
    const QString tree = addFromLibrary(u"Tree"_qs);
    // A copy of the item as the library made it. Comparing with the live node after the undos
    // would compare it with itself.
    const XmlNode libraryItem = item(tree, 0).deepCopy();
    row = dataSection()->rows().value(0);
    ASSERT_TRUE(row);
    row->textField()->setFocus();
    strip = row->optionsRow();
    ASSERT_TRUE(strip);
    strip->button(u"indentRight"_qs)->click();
    reselect();
    strip->button(u"indentRight"_qs)->click();
    reselect();
    pickIcon(strip, "prefixIcon", "HomeIcon");
    strip->suffixLabelField()->setFocus();
    QTest::keyClicks(strip->suffixLabelField(), u"Ctrl+T"_qs);
    QTest::keyClick(strip->suffixLabelField(), Qt::Key_Return);
    reselect();
    // Fetches the skin anew at each use, since a change of the list may replace its rows, and
    // settles the layout through listView(). A missing row gives null.
    const auto treeRow = [&] {
        WFListBase* shown = listView(tree);
        return shown && shown->rowAt(0) ? dynamic_cast<WFTreeButtonSkin*>(shown->rowAt(0)->skin()) : nullptr;
    };
    EXPECT_EQ(item(tree, 0).attribute(u"indent"), u"2");
    EXPECT_EQ(item(tree, 0).attribute(u"prefixIcon"), u"HomeIcon");
    EXPECT_EQ(item(tree, 0).attribute(u"suffixLabel"), u"Ctrl+T");
    ASSERT_TRUE(treeRow() && treeRow()->prefixIconSkin() && treeRow()->suffixDisplay());
    EXPECT_EQ(treeRow()->prefixIconSkin()->icon(), u"HomeIcon");
    // Each level is 25 wide after a margin of 2, so two levels put the icon at 52. The same icon
    // stands at 2 once the indent is undone.
    EXPECT_EQ(treeRow()->prefixIconSkin()->x(), 2 * 25 + 2);
    EXPECT_EQ(treeRow()->suffixDisplay()->shownText(), u"Ctrl+T");

    pickIcon(strip, "suffixIcon", "ReloadIcon");
    EXPECT_EQ(item(tree, 0).attribute(u"suffixIcon"), u"ReloadIcon");
    ASSERT_TRUE(treeRow() && treeRow()->suffixIconSkin());
    EXPECT_EQ(treeRow()->suffixIconSkin()->icon(), u"ReloadIcon");
    // The stored label stays in the XML while the icon hides it, which is why clearing the icon
    // can bring it back.
    EXPECT_TRUE(treeRow()->suffixDisplay()->shownText().isEmpty()) << "the suffix icon stands in its place";
    strip->button(u"suffixClear"_qs)->click();
    reselect();
    EXPECT_EQ(item(tree, 0).attribute(u"suffixIcon"), u"");
    ASSERT_TRUE(treeRow() && treeRow()->suffixDisplay());
    // Either outcome is accepted: no icon part at all, or one that has no picture.
    EXPECT_FALSE(treeRow()->suffixIconSkin() && treeRow()->suffixIconSkin()->hasPicture());
    EXPECT_EQ(treeRow()->suffixDisplay()->shownText(), u"Ctrl+T") << "the suffix label comes back";

    // The first undo takes back the clearing, so the icon shows again; the second takes back its
    // choice.
    UndoRedoManager::instance().undo();
    ASSERT_TRUE(treeRow() && treeRow()->suffixIconSkin());
    EXPECT_EQ(treeRow()->suffixIconSkin()->icon(), u"ReloadIcon");
    UndoRedoManager::instance().undo();
    // Asks for the attribute itself, because an empty and a missing text compare equal. The
    // clearing left it empty, while undoing the choice has to remove it.
    EXPECT_FALSE(item(tree, 0).hasAttribute(u"suffixIcon"));
    ASSERT_TRUE(treeRow());
    EXPECT_FALSE(treeRow()->suffixIconSkin() && treeRow()->suffixIconSkin()->hasPicture());
    ASSERT_TRUE(treeRow()->suffixDisplay());
    EXPECT_EQ(treeRow()->suffixDisplay()->shownText(), u"Ctrl+T");
    // The four steps still left are the suffix label, the prefix icon and the two indents, taken
    // back in that order.
    for (int step = 0; step < 4; ++step)
        UndoRedoManager::instance().undo();
    EXPECT_TRUE(item(tree, 0).sameContentAs(libraryItem)) << qPrintable(writeXmlString(item(tree, 0)));
    ASSERT_TRUE(treeRow());
    EXPECT_EQ(treeRow()->prefixIconSkin()->icon(), u"FolderIcon") << "the library's tree starts with a folder";
    EXPECT_EQ(treeRow()->prefixIconSkin()->x(), 2);
    EXPECT_FALSE(treeRow()->suffixDisplay() && !treeRow()->suffixDisplay()->shownText().isEmpty());
}

TEST_F(PropertySections, ReturnAndTabInAOneLineRowCommitWithoutAControlCharacter)
{
    showPanel();
    select({u"lst"_qs});
    DataPropertyItem* first = dataSection()->rows().value(0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isMultiline()) << "a list's items are one line each";
    first->textField()->setFocus();
    first->textField()->selectAll();
    QTest::keyClicks(first->textField(), u"Sky Racer"_qs);
    // Return commits on its own; no refresh is needed before the item is read. Comparing the exact
    // text shows that no line break was added.
    QTest::keyClick(first->textField(), Qt::Key_Return);
    EXPECT_EQ(item(u"lst"_qs, 0).text(), u"Sky Racer");
    reselect();
    DataPropertyItem* second = dataSection()->rows().value(1);
    ASSERT_TRUE(second);
    second->textField()->setFocus();
    second->textField()->selectAll();
    QTest::keyClicks(second->textField(), u"Moon"_qs);
    // Tab commits as well, but hands the focus on instead of putting a tab into the text.
    QTest::keyClick(second->textField(), Qt::Key_Tab);
    EXPECT_FALSE(second->textField()->hasFocus()) << "Tab moves on";
    EXPECT_EQ(item(u"lst"_qs, 1).text(), u"Moon");
    EXPECT_EQ(recorded(), 2u);
}

TEST_F(PropertySections, ATapAimedAtARowThatTheOpenOptionsPushedDownReachesIt)
{
    // Tall enough for the Data section to stand in view below the others.
    panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 1400);
    showPanel();
    const QString id = addFromLibrary(u"Dropdown List"_qs);
    const QList<DataPropertyItem*> rows = dataSection()->rows();
    ASSERT_EQ(rows.size(), 3);
    // Where each field stood before any of them was touched.
    QList<QPoint> aimed;
    // The points are fixed before any row opens. Opening a row moves the ones below it, so from
    // the second tap on these are places where a field used to be.
    for (DataPropertyItem* row : rows)
        aimed.append(row->textField()->mapToGlobal(row->textField()->rect().center()));
    // Clicks whatever widget the panel shows at that point of the screen at that moment, as a
    // finger would, instead of addressing the row's field directly.
    const auto tapAt = [this](const QPoint& global) {
        QWidget* target = panel->childAt(panel->mapFromGlobal(global));
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    };
    const char* typed[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        tapAt(aimed.at(i));
        // The tap committed the row before, and the operation's end shows the selection again.
        reselect();
        // The row pointers from the start are still used here: the target stays the same, so its
        // rows are refreshed in place.
        ASSERT_TRUE(rows.at(i)->textField()->hasFocus()) << "row " << i;
        QTest::keyClick(rows.at(i)->textField(), Qt::Key_End);
        QTest::keyClicks(rows.at(i)->textField(), QString::fromLatin1(typed[i]));
    }
    // No further tap follows the last row, so its focus is taken away by hand to commit it.
    rows.at(2)->textField()->clearFocus();
    reselect();
    EXPECT_EQ(item(id, 0).text(), u"Item OneA");
    EXPECT_EQ(item(id, 1).text(), u"Item TwoB");
    EXPECT_EQ(item(id, 2).text(), u"Item ThreeC");
}

TEST(ItemOptions, WrapInANarrowRowWithEachSeparatorBesideItsWidget)
{
    // Declared before the strip so that it is destroyed after it. The strip needs no document or
    // panel here, since just its layout is measured.
    Services services;
    DataMiscPropertyItem strip({.hasIndent = true,
        .hasPrefixIcon = true,
        .hasPostfixIcon = true,
        .hasEnabled = true,
        .hasSelected = true,
        .hasSuffixLabel = true});
    const int size = Constants::INT_PROP_BUTTON_SIZE;
    strip.layoutStrip(300);
    EXPECT_EQ(strip.button(u"indentRight"_qs)->geometry(), QRect(5, 0, size, size));
    EXPECT_EQ(strip.button(u"indentLeft"_qs)->x(), 5 + size + 5);
    // Between buttons of one group the gap is 5. Between two groups it is 8 + 5, which leaves room
    // for the separator.
    EXPECT_EQ(strip.button(u"prefixIcon"_qs)->x(), 5 + size + 5 + size + 8 + 5);
    const QRect suffix = strip.suffixLabelField()->geometry();
    EXPECT_GT(suffix.y(), 0) << "the widgets wrap";
    // QRect::right() is the last pixel inside, so one is added to get the edge. The field reaches
    // to 295, the margin of 5 inside the strip's 300.
    EXPECT_EQ(suffix.right() + 1, 300 - 5);
    EXPECT_EQ(strip.stripHeight(), suffix.bottom() + 1);
    for (const char* name : {"indentRight", "indentLeft", "prefixIcon", "prefixClear", "suffixIcon", "suffixClear",
             "enabled", "selected"}) {
        const QRect widget = strip.button(QString::fromLatin1(name))->geometry();
        EXPECT_LE(widget.right() + 1, 300) << name;
        EXPECT_FALSE(widget.intersects(suffix)) << name;
    }
}

TEST_F(PropertySections, ItemOptionsSendEachChangeOfTheirItem)
{
    select({u"lst"_qs});
    DataMiscPropertyItem strip({.hasIndent = true, .hasPrefixIcon = true, .hasEnabled = true});
    // Tells the strip which item its changes belong to; standing alone, it has no row to give it
    // the index.
    strip.numRowIndex = 1;
    const auto item = [] { return element(u"lst"_qs).firstElement(u"data").elements().at(1); };
    // The strip works on a copy, so what it shows and what the document holds change separately;
    // the last part of this test makes use of that.
    strip.setDataProvider(item().deepCopy());

    strip.button(u"indentLeft"_qs)->click();
    EXPECT_EQ(recorded(), 0u) << "no indent to take back";
    strip.button(u"indentRight"_qs)->click();
    // Clicked again without a refresh in between, so the strip has to count on from its own last
    // value to reach 2.
    strip.button(u"indentRight"_qs)->click();
    EXPECT_EQ(item().attribute(u"indent"), u"2"_qs);
    // The item has no such attribute yet, so the first click writes an empty one, which counts as
    // a change. With the two indents that makes the 3 steps checked below.
    strip.button(u"prefixClear"_qs)->click();
    EXPECT_TRUE(item().hasAttribute(u"prefixIcon"));
    strip.button(u"prefixClear"_qs)->click();
    EXPECT_EQ(recorded(), 3u) << "clearing an icon that is already empty sends nothing";
    EXPECT_TRUE(strip.button(u"enabled"_qs)->isChecked());
    strip.button(u"enabled"_qs)->click();
    EXPECT_EQ(item().attribute(u"enabled"), u"false"_qs);

    XmlNode deep = item().deepCopy();
    // Set just on the strip's copy, while the document still says 2. The click has to go on from
    // the strip's value, 2^31 - 1, and 32-bit arithmetic would overflow there.
    deep.setAttribute(u"indent"_qs, u"2147483647"_qs);
    strip.setDataProvider(deep);
    strip.button(u"indentRight"_qs)->click();
    EXPECT_EQ(item().attribute(u"indent"), u"2147483648"_qs) << "counts on past the largest int";
}

TEST_F(PropertySections, AMasterInstanceBreaksApartOrLosesItsSourceForGood)
{
    select({u"a"_qs});
    // Turns "a" into a master, and leaves an instance of it as the selection.
    editor().doMasterCreate(u"Bar"_qs);
    const QStringList instance = editor().getSelectedAssetsID();
    ASSERT_EQ(instance.size(), 1);
    const QString masterId = element(instance.first()).attribute(u"masterid");
    ASSERT_FALSE(masterId.isEmpty());
    auto* master = static_cast<MasterControlProperties*>(panel->section(Properties::Slot::MasterComponent));
    select({instance.first(), u"b"_qs});
    EXPECT_EQ(master->sectionHeight(), 0) << "only a single instance";
    select(instance);
    ASSERT_GT(master->sectionHeight(), 0);
    EXPECT_TRUE(master->deleteSourceButton()->isVisibleTo(master));

    showPanel();
    notesSection().showEditOptions(true);
    AppSkinTextInput* name = notesSection().field(u"name"_qs);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Bar top"_qs);
    reselect();
    // The name was typed while the instance was selected, but it is read here from the master's
    // XML.
    EXPECT_EQ(DataHelper::instance().getMasterComponentXML(masterId).firstElement(u"notes").attribute(u"name"),
        u"Bar%20top"_qs)
        << "an instance's notes are its master's";
    EXPECT_EQ(name->text(), u"Bar top"_qs);
    undo();
    select(instance);

    const size_t count = recorded();
    master->breakApartButton()->click();
    EXPECT_EQ(recorded(), count + 1);
    // The instance's id no longer leads to a control; the undo that follows brings it back under
    // the same id.
    EXPECT_TRUE(element(instance.first()).isNull()) << "the instance became plain controls";
    undo();
    select(instance);

    master->deleteSourceButton()->click();
    // The question is asked and answered with No, so this click must change nothing.
    EXPECT_EQ(host.asked, QStringList{u"deletemastersource"_qs});
    EXPECT_FALSE(DataHelper::instance().getMasterComponentXML(masterId).isNull()) << "No keeps the master";
    host.answer = true;
    master->deleteSourceButton()->click();
    EXPECT_TRUE(DataHelper::instance().getMasterComponentXML(masterId).isNull());
    // What came before names the source and its instances, so no undo or redo is left that would do nothing.
    ASSERT_GT(count, 0u);
    EXPECT_EQ(recorded(), 0u) << "deleting a source cannot be undone, and the history before it goes";
    // Both stacks are checked, since a step kept in either of them could refer to the deleted
    // source.
    EXPECT_TRUE(UndoRedoManager::instance().arrRedoStack().empty());
}

TEST_F(PropertySections, TheRevisionSectionShowsTheShownScreensCountOfAnOnlineDocument)
{
    auto* revisions = static_cast<RevisionProperties*>(panel->section(Properties::Slot::Revision));
    // A count is an element named after the screen's id, with the number as its text.
    const auto count = [](const char* screen, const char* value) {
        XmlNode element = XmlNode::element(QString::fromLatin1(screen));
        element.setText(QString::fromLatin1(value));
        return element;
    };
    // The count of another screen stands first, so taking the first entry instead of the one for
    // "p1" would show 7 and not 3.
    revisions->setRevisionCounts(QList<XmlNode>{count("p0", "7"), count("p1", "3")});
    select({});
    EXPECT_EQ(revisions->sectionHeight(), 0) << "a local document keeps no revisions";

    // The flag is read when the panel gets its targets, so the selection is made again after
    // setting it.
    WFControlModel::instance().isWebEnabled = true;
    select({});
    ASSERT_GT(revisions->sectionHeight(), 0);
    EXPECT_EQ(revisions->countLabel()->text(), u"3"_qs);
    EXPECT_TRUE(revisions->viewButton()->isEnabled());
    EXPECT_EQ(revisions->screenId(), u"p1"_qs);

    // Counts that are loaded but lack this screen mean 0, and the section stays open with its
    // button off. No counts at all, as further down, closes it.
    revisions->setRevisionCounts(QList<XmlNode>{count("p0", "7")});
    EXPECT_EQ(revisions->countLabel()->text(), u"0"_qs);
    EXPECT_FALSE(revisions->viewButton()->isEnabled());
    revisions->setRevisionCounts(std::nullopt);
    EXPECT_EQ(revisions->sectionHeight(), 0) << "no counts loaded";
    revisions->setRevisionCounts(QList<XmlNode>{count("p1", "3")});
    select({u"a"_qs});
    EXPECT_EQ(revisions->sectionHeight(), 0) << "only for the screen";

    select({});
    // Without a connection the button answers with a tip.
    ManageModel::instance().isNetStatus = false;
    revisions->viewButton()->click();
    EXPECT_EQ(host.tips, QStringList{u"nointernetconnection"_qs});
}

/// The texts of the copy's rows, the header first, each row's cells in attribute order joined by "|".
QStringList table(const XmlNode& data)
{
    QStringList rows;
    for (const XmlNode& row : data.firstElement(u"dataprovider").elements()) {
        QStringList cells;
        for (const auto& [key, value] : row.attributes())
            cells.append(key + u'=' + value);
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The order in which columns are shown is kept here, apart from the cells, which stay under their
// keys in each row. Moving or inserting a column changes this list and not the order of a row's
// attributes.
QStringList columnKeys(const XmlNode& data)
{
    QStringList keys;
    for (const XmlNode& column : data.firstElement(u"columnorder").elements())
        keys.append(column.attribute(u"name"));
    return keys;
}

TEST_F(PropertySections, TheTableEditorInsertsAndDeletesRowsAndColumnsAtChosenPositions)
{
    // The dialog gets a copy of the data, so whatever is done below stays inside it; the final
    // check for no undo steps rests on that.
    PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
    // One full use of a mode: choose it, set a position if one is given, confirm. Choosing the
    // mode sets the position to its default, so the order matters.
    const auto run = [&](PopupDataGrid::Mode mode, std::optional<int> position = std::nullopt) {
        dialog.chooseMode(mode);
        if (position)
            dialog.stepper()->setValue(*position);
        dialog.confirm();
    };
    dialog.chooseMode(PopupDataGrid::Mode::InsertRow);
    EXPECT_EQ(dialog.messageLabel()->text(), u"Insert new row at position:"_qs);
    EXPECT_EQ(dialog.stepper()->minimum(), 1);
    // Three rows have four places for a new one. The default is the last, so confirming at once
    // appends.
    EXPECT_EQ(dialog.stepper()->maximum(), 4);
    EXPECT_EQ(dialog.stepper()->value(), 4);
    dialog.confirm();
    run(PopupDataGrid::Mode::InsertRow, 1);
    // A new row is numbered by how many rows there are then, not by its place: the appended one is
    // number 4, and the one put first after it is number 5.
    EXPECT_EQ(table(dialog.dataProvider()),
        (QStringList{u"col1=Name|col2=Age"_qs, u"col1=col 1 row item 5|col2=col 2 row item 5"_qs,
            u"col1=Ada|col2=41"_qs, u"col1=Tom|col2=33"_qs, u"col1=Mia|col2=29"_qs,
            u"col1=col 1 row item 4|col2=col 2 row item 4"_qs}));
    EXPECT_EQ(dialog.grid()->model()->rowCount(), 5);

    run(PopupDataGrid::Mode::DeleteRow, 1);
    // Position 9 of 4 rows means the last one. With the first inserted row gone already, this
    // removes the other, and the header and the three original rows remain.
    run(PopupDataGrid::Mode::DeleteRow, 9);
    EXPECT_EQ(table(dialog.dataProvider()).size(), 4) << "a position beyond the rows is the last row";
    run(PopupDataGrid::Mode::InsertColumn, 1);
    EXPECT_EQ(columnKeys(dialog.dataProvider()), (QStringList{u"col3"_qs, u"col1"_qs, u"col2"_qs}));
    EXPECT_EQ(table(dialog.dataProvider()).first(), u"col1=Name|col2=Age|col3=col item3 title"_qs);
    EXPECT_EQ(table(dialog.dataProvider()).at(1), u"col1=Ada|col2=41|col3=col item3 row 1"_qs);

    // The second column shown is "col1", because "col3" was put in front of it. Deleting it frees
    // that key, which the column appended next takes.
    run(PopupDataGrid::Mode::DeleteColumn, 2);
    run(PopupDataGrid::Mode::InsertColumn);
    EXPECT_EQ(columnKeys(dialog.dataProvider()), (QStringList{u"col3"_qs, u"col2"_qs, u"col1"_qs}))
        << "a new column takes the first free key";
    for (int i = 0; i < 2; ++i)
        run(PopupDataGrid::Mode::DeleteColumn, 1);
    // One column is left at this point, and deleting it is refused.
    run(PopupDataGrid::Mode::DeleteColumn, 1);
    EXPECT_EQ(columnKeys(dialog.dataProvider()), QStringList{u"col1"_qs}) << "the last column stays";

    for (int i = 0; i < 3; ++i)
        run(PopupDataGrid::Mode::DeleteRow, 1);
    dialog.chooseMode(PopupDataGrid::Mode::DeleteRow);
    // Without rows there is no valid position, and confirming such a deletion has to do nothing.
    EXPECT_EQ(dialog.stepper()->maximum(), 0);
    dialog.confirm();
    run(PopupDataGrid::Mode::InsertRow);
    EXPECT_EQ(table(dialog.dataProvider()).last(), u"col1=col 1 row item 1"_qs);
    EXPECT_EQ(recorded(), 0u);
}

TEST_F(PropertySections, EnterCommitsATableCellAndShiftEnterBreaksItsLine)
{
    PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
    dialog.show();
    QAbstractItemModel* model = dialog.grid()->model();
    const QModelIndex cell = model->index(0, 0);
    dialog.grid()->edit(cell);
    auto* editor = dialog.findChild<MockupGridItemEditor*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"Teapot"_qs);
    // Shift with Return breaks the line and keeps the editor open, so the typing goes on in the
    // same cell.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, u"blue"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model->data(cell).toString(), u"Teapot\nblue"_qs);
    // Closed cell editors are deleted through a posted event; it is delivered here, so that the
    // search below doesn't find one waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog.findChild<MockupGridItemEditor*>(), nullptr) << "Enter closes the cell editor";
}

TEST_F(PropertySections, ADoubleTappedTableCellTakesWhatIsTypedInPlaceOfItsText)
{
    PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
    dialog.show();
    // The mouse events need real cell positions, so the window has to be on the screen before the
    // cell's rectangle is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QAbstractItemModel* model = dialog.grid()->model();
    const QModelIndex cell = model->index(0, 0);
    ASSERT_FALSE(model->data(cell).toString().isEmpty());
    const QPoint centre = dialog.grid()->visualRect(cell).center();
    // A double click begins with a single one, which is sent first as a real window would receive
    // it.
    QTest::mouseClick(dialog.grid()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(dialog.grid()->viewport(), Qt::LeftButton, {}, centre);
    auto* editor = dialog.findChild<MockupGridItemEditor*>();
    ASSERT_NE(editor, nullptr);
    // Nothing is selected by hand here, so the typed text replaces the old one only if the editor
    // opened with its text selected.
    QTest::keyClicks(editor, u"Zed"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model->data(cell).toString(), u"Zed"_qs);
}

TEST_F(PropertySections, ALongTableCellWrapsOntoAsManyLinesAsItsRowShows)
{
    PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
    dialog.resize(600, 420);
    dialog.show();
    AppSkinGrid* grid = dialog.grid();
    QAbstractItemModel* model = grid->model();
    const QModelIndex cell = model->index(0, 0);
    model->setData(cell, u"A cell text much longer than its column is wide breaks into several lines"_qs);
    auto* cells = qobject_cast<DataGridItemRenderer*>(grid->itemDelegate());
    ASSERT_TRUE(cells);
    // The padding inside a cell; it is taken off twice, once for each side.
    const int pad = int(AppSkin::units(5));
    // Every width puts the breaks elsewhere; at none of them may the last line fall below the cell.
    for (int width = 60; width <= 160; ++width) {
        grid->setColumnWidth(0, width);
        // Done again for each width, because the row height depends on where the lines break.
        grid->resizeRowsToContents();
        const QRect shown = grid->visualRect(cell);
        const int textWidth = cells->textWidth(0);
        ASSERT_LE(textWidth + 2 * pad, shown.width()) << width;
        // Measures the text independently of the renderer, in a box too tall to limit it. The
        // result is the height that the wrapped text needs at the renderer's own text width.
        const QRect wrapped = QFontMetrics(AppSkin::font(12))
                                  .boundingRect(QRect(0, 0, textWidth, 100000),
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, model->data(cell).toString());
        EXPECT_LE(wrapped.height(), shown.height() - 2 * pad) << width;
    }
}

TEST_F(PropertySections, TheTableEditorUpdatesAsOneUndoStepAndCancelLeavesTheDocument)
{
    // The data as text, so that the later comparisons notice a change anywhere in it.
    const QString before = writeXmlString(element(u"tbl"_qs).firstElement(u"data"));
    {
        PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
        dialog.chooseMode(PopupDataGrid::Mode::InsertRow);
        dialog.confirm();
        dialog.cancel();
    }
    EXPECT_EQ(writeXmlString(element(u"tbl"_qs).firstElement(u"data")), before);

    PopupDataGrid dialog(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"tbl"_qs});
    QAbstractItemModel* model = dialog.grid()->model();
    // The model's rows leave out the header, so row 1 is "Tom" and column 1 is the age.
    model->setData(model->index(1, 1), u"34"_qs);
    dialog.grid()->editHeader(0);
    auto* field = dialog.grid()->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    field->setText(u"Who"_qs);
    // The dialog isn't shown and its field can't lose the focus, so the end of the header edit is
    // announced by hand.
    Q_EMIT field->editingFinished();
    int closed = 0;
    QObject::connect(&dialog, &PopupDialog::closed, [&] { ++closed; });
    // This is the dialog's own commit, not a repaint: it sends the edited copy to the document and
    // closes the dialog.
    dialog.update();
    EXPECT_EQ(closed, 1);
    // The changed cell and the changed header go out together, so one undo restores both.
    EXPECT_EQ(recorded(), 1u);
    EXPECT_EQ(table(element(u"tbl"_qs).firstElement(u"data")).mid(0, 3),
        (QStringList{u"col1=Who|col2=Age"_qs, u"col1=Ada|col2=41"_qs, u"col1=Tom|col2=34"_qs}));
    undo();
    EXPECT_EQ(writeXmlString(element(u"tbl"_qs).firstElement(u"data")), before);

    // The id leads to no control, as when somebody deletes the table while its editor is open.
    PopupDataGrid orphan(element(u"tbl"_qs).firstElement(u"data").deepCopy(), 0, {u"gone"_qs});
    orphan.update();
    EXPECT_EQ(recorded(), 0u) << "a control removed meanwhile takes nothing";
}

} // namespace

TEST_F(PropertySections, RowAndColumnKindsOfTheLibraryReachTheirTableEditor)
{
    int kinds = 0;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& library : category.elements(u"control")) {
            if (library.attribute(u"isRowColumn") != u"true")
                continue;
            editor().buildControlSource(library.deepCopy(), {400, 300});
            select(editor().getSelectedAssetsID());
            const QString kind = library.attribute(u"name");
            // Asserted before the other checks: a table kind has this button in place of a row for
            // each item.
            ASSERT_NE(dataSection()->editTableButton(), nullptr) << qPrintable(kind);
            EXPECT_TRUE(dataSection()->isOpen()) << qPrintable(kind);
            EXPECT_TRUE(dataSection()->rows().isEmpty()) << qPrintable(kind);
            ++kinds;
        }
    }
    EXPECT_GE(kinds, 2);
    select({u"a"_qs, u"tbl"_qs});
    // With two controls selected the data section closes, even though one of them is a table.
    EXPECT_FALSE(dataSection()->isOpen());
}
