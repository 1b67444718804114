/*
 * Checks the part of the properties panel that shows and edits what a control does when it is
 * pressed. A test selects a control, reads the rows made from its items, and edits one through the
 * PopupActions dialog, whose save() writes attributes onto the item's XML. The document is shared
 * through WFControlModel, so tests prepare it directly before selecting and read the items from it
 * again afterwards. Undo is checked against the XML as well as against the text of the rows.
 */
#include "ui/PreviewFixture.h"

#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "ui/preview/ActionProperties.h"
#include "ui/preview/PopupActions.h"
#include "ui/props/Properties.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class EventsSection : public PreviewFixture {
protected:
    EventsSection()
    {
        panel = std::make_unique<Properties>();
        events = new ActionProperties;
        panel->addSection(Properties::Slot::Events, events);
        panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 900);
    }

    void select(const QString& id)
    {
        // The panel does not get the selection from this call. It is handed over on the next line,
        // so both steps are needed whenever a test wants the rows to show a changed document.
        editor().showTransformTool(editor().controlViewsById({id}));
        panel->setTargets(editor().getSelectedAssets());
    }
    // Looks through the controls of all pages and returns the data element of the first with this
    // id, or an empty node. The node refers to the document itself, so changes made through the
    // result change the document.
    static XmlNode items(const QString& id)
    {
        for (const XmlNode& control : WFControlModel::instance().xmlPages.descendants(u"control")) {
            if (control.attribute(u"id") == id)
                return control.firstElement(u"data");
        }
        return {};
    }
    /// Opens the dialog on the row as its add button does, and hands it over.
    PopupActions* openRow(int row)
    {
        events->row(row)->addButton()->click();
        // Null when no popup is open or when it is of another kind, so callers assert on it first.
        // The shell keeps the ownership.
        return dynamic_cast<PopupActions*>(shell.popup.get());
    }

    std::unique_ptr<Properties> panel;
    ActionProperties* events = nullptr;
};

TEST_F(EventsSection, ShowsOneRowPerListItemAndOneForAnyOtherControl)
{
    select(u"bar"_qs);
    EXPECT_TRUE(events->hasData());
    EXPECT_EQ(events->rowCount(), 3);

    // Gives the control a second item with a link. The number of items alone must not decide how
    // many rows there are.
    items(u"a"_qs).appendChild(parseControl(u"<label navigateTo=\"details\">second</label>"_qs));
    select(u"a"_qs);
    EXPECT_EQ(events->rowCount(), 1) << "a later item of a control that is no list gets no row";
    EXPECT_GT(events->sectionHeight(), 0);
    editor().showTransformTool({});
    // Now the page itself is the target instead of a control on it, and the section takes up no
    // height.
    panel->setTargets({editor().pageView()});
    EXPECT_EQ(events->sectionHeight(), 0);
}

TEST_F(EventsSection, SummarisesEachKind)
{
    // A link or popup stores the id of a screen, here "details", while the summary shows the name
    // "Details" that the document has for it.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"<label messageAlert=\"m\" messageAlertTitle=\"t\">x</label>", u"Alert message"},
        {u"<label openUrl=\"\">x</label>", u"Link <>"},
        {u"<label navigateTo=\"details\">x</label>", u"Link <Details>"},
        {u"<label pagePopup=\"details\">x</label>", u"Popup <Details>"},
        {u"<label lastViewedScreen=\"true\">x</label>", u"Last viewed screen"},
        {u"<label showControl=\"a\">x</label>", u""},
    };
    for (const auto& [item, summary] : cases)
        EXPECT_EQ(ActionRowItem::actionSummary(parseControl(QString::fromUtf16(item))), QString::fromUtf16(summary));
}

// Deleting the screen that a row leads to leaves the link alone, so that undoing the deletion gives the
// document back as it was; meanwhile the row says that it links, without a name.
TEST_F(EventsSection, KeepsALinkToADeletedScreenForTheUndoToBringBack)
{
    XmlNode second = items(u"bar"_qs).elements().at(1);
    second.setAttribute(u"pagePopup"_qs, u"details"_qs);
    select(u"bar"_qs);
    ASSERT_EQ(events->row(1)->summary(), u"Popup <Details>");
    // The whole document as text, so that the comparison after the undo notices any difference and
    // not only one in the link.
    const QString before = writeXmlString(WFControlModel::instance().xmlPages);

    editor().deletePage(1, true, true);
    // Makes sure that the page at index 1 was the one that the row leads to.
    ASSERT_TRUE(DataHelper::instance().getPageByID(u"details"_qs).isEmpty());
    select(u"bar"_qs);
    EXPECT_EQ(items(u"bar"_qs).elements().at(1).attribute(u"pagePopup"), u"details");
    EXPECT_TRUE(events->row(1)->hasShownAction());
    EXPECT_EQ(events->row(1)->summary(), u"Popup");
    EXPECT_TRUE(events->row(1)->deleteButton()->isVisibleTo(events->row(1)));

    UndoRedoManager::instance().undo();
    EXPECT_EQ(writeXmlString(WFControlModel::instance().xmlPages), before);
    // The undo must leave a second row in place before its text can be read.
    ASSERT_TRUE(events->row(1));
    EXPECT_EQ(events->row(1)->summary(), u"Popup <Details>");
}

TEST_F(EventsSection, SavesTheChosenKindOnTheRowsItemAndDeleteTakesItBack)
{
    select(u"bar"_qs);
    // Rows count from zero, so this is the third item of the list, which has no action yet.
    PopupActions* dialog = openRow(2);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->actionsList()->currentIndex().row(), 0) << "an item without an action opens on the alert";
    // Kind 2 leads to another screen, as the navigateTo attribute saved below shows.
    dialog->chooseKind(2);
    ASSERT_EQ(dialog->detail()->pages().size(), 1) << "the screen shown in the editor is not offered";
    EXPECT_EQ(dialog->detail()->pages().first().data, u"details");
    dialog->save();
    const QList<XmlNode> rows = items(u"bar"_qs).elements();
    EXPECT_EQ(rows[2].attribute(u"navigateTo"), u"details");
    // The first item is checked too, so a save that wrote to the wrong row or to the whole list
    // would be noticed.
    EXPECT_FALSE(rows[0].hasAttribute(u"navigateTo"));
    EXPECT_EQ(events->row(2)->summary(), u"Link <Details>");
    // Built while the panel is hidden, the row still puts its edit button beside the delete button.
    EXPECT_LT(events->row(2)->addButton()->geometry().right(), events->row(2)->deleteButton()->x());

    events->row(2)->deleteButton()->click();
    EXPECT_FALSE(items(u"bar"_qs).elements().at(2).hasAttribute(u"navigateTo"));
    // Takes back the deletion but not the save before it, so the link is there again. The control
    // is not selected anew, which leaves the row to notice the change by itself.
    UndoRedoManager::instance().undo();
    EXPECT_EQ(items(u"bar"_qs).elements().at(2).attribute(u"navigateTo"), u"details");
    EXPECT_EQ(events->row(2)->summary(), u"Link <Details>") << "the row follows an undo";
}

TEST_F(EventsSection, KeepsOtherAttributesOfAKeptKindAndDropsThemWhenTheKindChanges)
{
    XmlNode item = items(u"a"_qs).firstElement();
    item.setAttribute(u"navigateTo"_qs, u"home"_qs);
    // The item now holds two actions at once. The dialog opens on kind 2, so navigateTo is chosen
    // before openUrl.
    item.setAttribute(u"openUrl"_qs, u"example.com"_qs);
    select(u"a"_qs);
    PopupActions* dialog = openRow(0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->actionsList()->currentIndex().row(), 2);
    dialog->save();
    // Fetched again from the document, so the checks read what was saved and not what an earlier
    // node holds.
    item = items(u"a"_qs).firstElement();
    EXPECT_EQ(item.attribute(u"navigateTo"), u"details") << "the screen being edited is replaced by the first listed";
    EXPECT_EQ(item.attribute(u"openUrl"), u"example.com");

    dialog = openRow(0);
    ASSERT_TRUE(dialog);
    dialog->chooseKind(1);
    dialog->detail()->headerField()->setText(u"typed"_qs);
    // The typed text is even stored in the detail before the kind changes, and it still has to be
    // gone when the kind is chosen again.
    dialog->detail()->saveAction();
    dialog->chooseKind(0);
    dialog->chooseKind(1);
    EXPECT_TRUE(dialog->detail()->headerField()->text().isEmpty()) << "changing the kind discards what it held";
    dialog->chooseKind(0);
    dialog->save();
    item = items(u"a"_qs).firstElement();
    EXPECT_EQ(item.attribute(u"messageAlert"), u"");
    EXPECT_TRUE(item.hasAttribute(u"messageAlertTitle"));
    // Saving another kind clears the actions of the former one, including the openUrl that
    // survived the first save while the kind stayed the same.
    EXPECT_FALSE(item.hasAttribute(u"navigateTo") || item.hasAttribute(u"openUrl"));
}

TEST_F(EventsSection, KeepsAScenariosAttributeThatOffersNoAction)
{
    XmlNode item = items(u"a"_qs).firstElement();
    item.setAttribute(u"scenarios"_qs, u"x"_qs);
    item.appendChild(parseControl(u"<scenarios><scenario name=\"one\"/></scenarios>"_qs));
    const QString before = writeXmlString(item);
    // Compared after showing the row, since merely looking at an item must not record a change.
    const size_t recordedBefore = recorded();
    select(u"a"_qs);
    // Selecting twice covers both building the row and showing it again for the same control.
    select(u"a"_qs);
    EXPECT_EQ(writeXmlString(items(u"a"_qs).firstElement()), before) << "showing the row leaves the item alone";
    EXPECT_EQ(recorded(), recordedBefore);
    EXPECT_FALSE(events->row(0)->hasShownAction());
    EXPECT_TRUE(events->row(0)->summary().isEmpty());

    PopupActions* dialog = openRow(0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->actionsList()->currentIndex().row(), 0) << "no popup is offered for it";
    // The dialog is closed without save(), so opening it must not have touched the item either.
    shell.closePopup();
    EXPECT_EQ(writeXmlString(items(u"a"_qs).firstElement()), before);
}

TEST_F(EventsSection, TheListOfKindsShowsEveryLabelWhole)
{
    select(u"a"_qs);
    PopupActions* dialog = openRow(0);
    ASSERT_TRUE(dialog);
    AppSkinList* list = dialog->actionsList();
    // Keeps the loop below from passing on a list with few or no entries.
    ASSERT_GT(list->model()->rowCount(), 4);
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        const QString label = index.data().toString();
        const QSize row = list->visualRect(index).size();
        ASSERT_GT(row.width(), 0);
        // Lays the label out in the size that the row really has. It may break at a space into
        // several lines, which join back into the same words, but a shortened or dropped part
        // makes the result differ from the label.
        const QStringList lines = AppSkin::listRowLines(list->listStyleName(), {.text = label}, row);
        EXPECT_EQ(lines.join(u' '), label) << "row " << i << " is cut";
    }
}

} // namespace
