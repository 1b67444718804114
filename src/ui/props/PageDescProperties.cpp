/*
 * Edits the description, purpose and status of a screen, kept as attributes of its pagenotes
 * element. An update takes that element from the panel's first data item, opens the section if it
 * exists and fills the widgets. The two texts commit on focus loss or on request, the status when
 * a row is picked; each path drops unchanged values before it creates one undoable operation for
 * one attribute. The element itself is not written here, so the widgets follow the document
 * through the next update.
 */
#include "ui/props/PageDescProperties.h"

#include "base/Constants.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/CustomDropDown.h"
#include "components/MockupUtils.h"
#include "model/WFControlModel.h"
#include "operations/ScreenOperations.h"
#include "ui/props/Properties.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

// Both sizes are passed through AppSkin::units wherever they are used, in sectionHeight as well as
// in resizeEvent.
constexpr int kLabelWidth = 70;
constexpr int kDescriptionHeight = 80;

// The row order ties the drop-down's index to the stored status, and the texts are written to the
// document as they stand. Renaming one would leave screens that hold the old text without a
// matching row.
const QStringList& statuses()
{
    static const QStringList rows = {
        QStringLiteral("Proposed"), QStringLiteral("In Review"), QStringLiteral("Approved"), QStringLiteral("Dropped")};
    return rows;
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppSkin::textStyleFont(u"greyContent"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

PageDescProperties::PageDescProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Description for screen"), this))
    , taDesc(new AppSkinTextArea(this))
    , tiPurpose(new AppSkinTextInput(this))
    , ddlStatus(new CustomDropDown(this))
{
    labels = {fieldLabel(QStringLiteral("Description:"), this), fieldLabel(QStringLiteral("Purpose:"), this),
        fieldLabel(QStringLiteral("Status:"), this)};
    taDesc->setObjectName(QStringLiteral("taDesc"));
    taDesc->setAccessibleName(QStringLiteral("Description"));
    // Tab moves on to the next field, which also commits the text, instead of inserting a tab
    // character.
    taDesc->setTabChangesFocus(true);
    tiPurpose->setObjectName(QStringLiteral("tiPurpose"));
    tiPurpose->setAccessibleName(QStringLiteral("Purpose"));
    tiPurpose->setMaxLength(kPurposeLimit);
    // The application's style fills a line edit's panel with its base colour, which must not be left clear.
    QPalette purposeLook = tiPurpose->palette();
    purposeLook.setColor(QPalette::Base, Qt::white);
    tiPurpose->setPalette(purposeLook);
    ddlStatus->setObjectName(QStringLiteral("ddlStatus"));
    ddlStatus->setAccessibleName(QStringLiteral("Status"));
    ddlStatus->button()->setObjectName(QStringLiteral("btnStatus"));
    ddlStatus->button()->setAccessibleName(QStringLiteral("Status"));
    QVariantList rows;
    for (const QString& row : statuses())
        rows.append(row);
    ddlStatus->setDataProvider(rows);
    ddlStatus->setSelectedIndex(-1);
    ddlStatus->setPrompt(QStringLiteral("Choose Status"));

    // The area refuses what goes beyond its limit, typed or pasted.
    connect(taDesc, &AppSkinTextArea::textChanged, this, [this] {
        const QString text = taDesc->toPlainText();
        if (text.size() <= kDescriptionLimit)
            return;
        // setPlainText emits textChanged again, so the signal is blocked while the shortened text
        // is put in. It also resets the cursor, which is why the cursor is then moved to the end.
        const QSignalBlocker blocker(taDesc);
        taDesc->setPlainText(text.left(kDescriptionLimit));
        taDesc->moveCursor(QTextCursor::End);
    });
    MockupUtils::addTextFocusOutEvents(
        taDesc, [this] { commitText(QStringLiteral("description"), taDesc->toPlainText()); }, [] {});
    MockupUtils::addTextFocusOutEvents(tiPurpose, [this] { commitText(QStringLiteral("purpose"), tiPurpose->text()); });
    connect(ddlStatus, &CustomDropDown::customDropDownSelected, this, &PageDescProperties::statusChosen);
    setVisible(false);
}

PageDescProperties::~PageDescProperties()
{
    // The handlers capture this section. The fields are its children and are destroyed later, by
    // the base class, so the handlers are removed while the section is still whole.
    MockupUtils::removeTextFocusOutEvents(taDesc);
    MockupUtils::removeTextFocusOutEvents(tiPurpose);
}

void PageDescProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    // value(0) returns a null node for an empty list, so having no data closes the section just as
    // a first item without pagenotes does.
    const XmlNode first = panel->dataProvider.value(0);
    xmlNotes = first.isNull() ? XmlNode() : first.firstElement(u"pagenotes");
    setOpen(!xmlNotes.isNull());
    resetValues();
}

void PageDescProperties::resetValues()
{
    if (xmlNotes.isNull())
        return;
    {
        // Blocking the signal keeps the length limit out of loading: a stored description beyond
        // the limit is shown in full and is cut only once it is edited.
        const QSignalBlocker blocker(taDesc);
        taDesc->setPlainText(StringUtils::unescapeText(xmlNotes.attribute(u"description")));
    }
    tiPurpose->setText(StringUtils::unescapeText(xmlNotes.attribute(u"purpose")));
    // A status that is none of the rows (written by another program) shows no row rather than the one that the
    // last screen had.
    ddlStatus->setSelectedIndex(int(statuses().indexOf(xmlNotes.attribute(u"status"))));
}

void PageDescProperties::commitPendingEdits()
{
    // A field loses its uncommitted state together with the focus, so at most the focused one
    // still has something to send.
    if (taDesc->hasFocus())
        commitText(QStringLiteral("description"), taDesc->toPlainText());
    if (tiPurpose->hasFocus())
        commitText(QStringLiteral("purpose"), tiPurpose->text());
}

void PageDescProperties::commitText(const QString& attribute, const QString& typed)
{
    // Focus can also leave a field because the section closes; with no notes element there is
    // nothing to compare with or write to.
    if (!isOpen() || xmlNotes.isNull())
        return;
    // The stored value is unescaped for the comparison and the typed one is escaped only when
    // sent, so merely passing through a field adds no undo step.
    if (typed == StringUtils::unescapeText(xmlNotes.attribute(attribute)))
        return;
    run(attribute, StringUtils::escapeText(typed));
}

void PageDescProperties::statusChosen()
{
    const int index = ddlStatus->selectedIndex();
    // The index is -1 while the prompt is shown, which happens for a screen whose status matches
    // no row.
    if (!isOpen() || xmlNotes.isNull() || index < 0 || index >= statuses().size())
        return;
    if (statuses().at(index) == xmlNotes.attribute(u"status"))
        return;
    run(QStringLiteral("status"), statuses().at(index));
}

void PageDescProperties::run(const QString& attribute, const QString& value)
{
    // The operation addresses the screen by the current page number at the moment of the commit,
    // not by the element held in xmlNotes.
    auto operation
        = std::make_shared<PageDescriptionOperation>(WFControlModel::instance().intCurrPageNum, attribute, value);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

// Layout.

int PageDescProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    const int vgap = Constants::INT_PROPERTIES_VGAP;
    // Adds up the rows of resizeEvent. With a header of 20, hgap 10, description 80, vgap 5 and
    // side 30 this gives 20 + 10 + 80 + 5 + 30 + 5 + 30 = 180, plus the bottom padding. A new row
    // has to be added in both methods.
    return lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP + int(AppSkin::units(kDescriptionHeight))
        + vgap + side + vgap + side + Constants::INT_PAD_PROP_BOTTOM;
}

void PageDescProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    // An open list was placed for the old geometry, so it is closed before its drop-down moves.
    ddlStatus->setOpen(false);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int vgap = Constants::INT_PROPERTIES_VGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    const int labelWidth = int(AppSkin::units(kLabelWidth));
    lblHeader->setGeometry(0, 0, width() - Constants::INT_PAD_5, lblHeader->sizeHint().height());
    const int fieldX = hgap + labelWidth + hgap;
    // In a panel narrower than the label column the difference turns negative; the fields then get
    // width 0 instead.
    const int fieldWidth = std::max(0, width() - Constants::INT_PAD_5 - fieldX);
    int y = lblHeader->sizeHint().height() + hgap;
    const int descriptionHeight = int(AppSkin::units(kDescriptionHeight));
    // The label is one row high although the area beside it is taller, so it lines up with the
    // first lines of the description rather than with its middle.
    labels[0]->setGeometry(hgap, y, labelWidth, side);
    taDesc->setGeometry(fieldX, y, fieldWidth, descriptionHeight);
    y += descriptionHeight + vgap;
    labels[1]->setGeometry(hgap, y, labelWidth, side);
    tiPurpose->setGeometry(fieldX, y, fieldWidth, side);
    y += side + vgap;
    labels[2]->setGeometry(hgap, y, labelWidth, side);
    ddlStatus->setGeometry(fieldX, y, fieldWidth, side);
}
