/*
 * Lists the controls of the current screen or open group and edits the name, tooltip and notes of
 * the chosen one. A panel update rebuilds the sorted rows, works out the chosen index from the
 * panel's targets and refreshes the fields. The drop-down's labels run parallel to the rows, so
 * one index serves both and is valid only until the next rebuild. Edits travel the other way: a
 * field that loses the focus, or a request to commit pending edits, compares the typed text with
 * the notes and runs an undoable operation. The rows are copies, so writing to them would not
 * change the document.
 */
#include "ui/props/NotesProperties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/CustomDropDown.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/StyleOperations.h"
#include "ui/props/Properties.h"

#include <QCollator>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int kLabelWidth = 55;
constexpr int kMaxTooltip = 100;

struct FieldForm {
    const char* attribute;
    const char* label;
    const char* objectName;
};
// The order here is the order of the fields from top to bottom. The attribute is both the key for
// field() and the name of the attribute written to the notes.
constexpr FieldForm kFields[] = {
    {.attribute = "name", .label = "Name:", .objectName = "txtNotesName"},
    {.attribute = "tooltip", .label = "Tooltip:", .objectName = "txtNotesTooltip"},
    {.attribute = "desc", .label = "Notes:", .objectName = "txtNotesDesc"},
};

int scale()
{
    // At least 1, so that an unset factor of 0 cannot collapse the label column to no width.
    return qMax(1, ManageModel::instance().appScaleFactor);
}

bool isMasterInstance(const XmlNode& element)
{
    // Both attributes are required: without a masterid there is no master to look up, and the
    // element counts as an ordinary control with its own notes.
    return element.attribute(u"isMasterComponent") == u"true" && !element.attribute(u"masterid").isEmpty();
}

/// The elements that stand inside a container, pane by pane for containers with panes.
QList<XmlNode> nestedControls(const XmlNode& element)
{
    const XmlNode components = element.firstElement(u"components");
    if (components.isNull())
        return {};
    // With panes, the components element holds wrappers rather than controls. Two panes with 2 and
    // 3 controls give five elements, in pane order, and the wrappers themselves are left out.
    const QList<XmlNode> panes = components.elements(u"container");
    if (panes.isEmpty())
        return components.elements();
    QList<XmlNode> nested;
    for (const XmlNode& pane : panes)
        nested += pane.elements();
    return nested;
}

} // namespace

NotesProperties::NotesProperties(QWidget* parent)
    : PropertiesSection(parent)
    , uiDropDown(new CustomDropDown(this))
{
    setObjectName(QStringLiteral("uiNotesProperties"));
    uiDropDown->setObjectName(QStringLiteral("ddNotesObjects"));
    uiDropDown->setAccessibleName(QStringLiteral("Select Object"));
    uiDropDown->setPrompt(QStringLiteral("Select Object"));
    uiDropDown->setSelectedIndex(-1);
    connect(uiDropDown, &CustomDropDown::customDropDownSelected, this, &NotesProperties::rowPicked);

    const int button = Constants::INT_PROP_BUTTON_SIZE;
    // The pencil is white and wants the blue ground; the dark cross stands on the panel, as the panel's own does.
    const auto iconButton = [this, button](const char* picture, const char* name, const char* accessible, qreal alpha) {
        auto* created = MockupUtils::createPropEditIconButton(AppSkin::picture(QString::fromLatin1(picture)), this,
            button, button, QString::fromLatin1(name), QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE), alpha,
            Constants::INT_CORNER_RADIUS_2);
        created->setAccessibleName(QString::fromLatin1(accessible));
        return created;
    };
    btnEdit = iconButton("editpageoptions_icon", "btnEditNotes", "Edit notes", 1);
    btnClose = iconButton("comment_panel_inside_delete", "btnCloseNotes", "Close notes", 0);
    // Nothing is chosen yet; refreshFields enables the pencil once a row is.
    btnEdit->setEnabled(false);
    btnClose->hide();
    connect(btnEdit, &AppSkinButton::clicked, this, [this] { showEditOptions(true); });
    connect(btnClose, &AppSkinButton::clicked, this, [this] { showEditOptions(false); });

    QFont labelFont = AppSkin::textStyleFont(u"greyContent");
    for (const FieldForm& form : kFields) {
        auto* label = new QLabel(QString::fromLatin1(form.label), this);
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("color: #666666"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* input = new AppSkinTextInput(this);
        // The application's style fills line edits with their base colour, which must be opaque here.
        QPalette white = input->palette();
        white.setColor(QPalette::Base, Qt::white);
        input->setPalette(white);
        input->setObjectName(QString::fromLatin1(form.objectName));
        // Drops the colon of the label: "Name:" is announced as "Name".
        input->setAccessibleName(QString::fromLatin1(form.label).chopped(1));
        const QString attribute = QString::fromLatin1(form.attribute);
        if (attribute == u"name") {
            // The pattern also matches an empty text, so the validator does not stop a name from
            // being cleared; commitField handles that case.
            input->setMaxLength(int(Constants::INT_MAX_CHARS_FILENAME));
            input->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z 0-9_]*")), input));
        } else if (attribute == u"tooltip") {
            input->setMaxLength(kMaxTooltip);
        }
        label->hide();
        input->hide();
        fields.append({attribute, label, input});
    }
    // Unlike sections that depend on the kind of target, this one is opened once here, and its own
    // update never closes it.
    setOpen(true);
}

AppSkinTextInput* NotesProperties::field(const QString& attribute) const
{
    for (const Field& each : fields) {
        if (each.attribute == attribute)
            return each.input;
    }
    return nullptr;
}

XmlNode NotesProperties::notesOf(const XmlNode& row) const
{
    if (isMasterInstance(row)) {
        // The master is looked up at each call rather than kept in the row, so the fields follow
        // its current notes. If it cannot be found, the instance's own notes are used, which is
        // why rebuildList copies them into the row.
        const XmlNode master = DataHelper::instance().getMasterComponentXML(row.attribute(u"masterid"), false);
        if (!master.isNull())
            return master.firstElement(u"notes");
    }
    return row.firstElement(u"notes");
}

QString NotesProperties::chosenId() const
{
    // The range check matters because chosen is a bare index into a list that gets rebuilt; an
    // index outside it yields an empty id, which commitField treats as nothing to commit.
    return chosen >= 0 && chosen < rows.size() ? rows.at(chosen).attribute(u"id") : QString();
}

void NotesProperties::updateProperties()
{
    // A change that was undone may be asked for again.
    lastChange = {};
    const Properties* panel = Properties::instance();
    if (!panel || !DataHelper::instance().getPageInstance(WFControlModel::instance().intCurrPageNum))
        return;
    rebuildList();
    const QString previous = chosenId();
    // With the page itself as target there is no control whose notes could be edited, so the
    // choice is dropped and the editor folds.
    if (panel->isTargetPage) {
        chosen = -1;
        showEditOptions(false);
    } else if (!panel->isMultipleTargets && panel->arrTargetsID.size() == 1) {
        // The index is searched by id, since sorting by name moves rows. A target that is not in
        // the list gives -1, and the drop-down then shows its prompt.
        const QString id = panel->arrTargetsID.first();
        const auto found
            = std::find_if(rows.begin(), rows.end(), [&](const XmlNode& row) { return row.attribute(u"id") == id; });
        chosen = found == rows.end() ? -1 : int(found - rows.begin());
    } else {
        // Several targets keep the choice, by id, as far as the rebuilt list still holds it.
        const auto found = std::find_if(
            rows.begin(), rows.end(), [&](const XmlNode& row) { return row.attribute(u"id") == previous; });
        chosen = found == rows.end() ? -1 : int(found - rows.begin());
    }
    resetValues();
}

void NotesProperties::rebuildList()
{
    const WFControlModel& model = WFControlModel::instance();
    QList<XmlNode> source;
    const XmlNode page = DataHelper::instance().getPageByOrder(model.intCurrPageNum);
    if (!page.isNull())
        source = page.firstElement(u"controls").elements();
    // An open group or master replaces the page's controls as the source. If its member list
    // cannot be found, the page's controls stay.
    const QString scope = Editor::instance().strNestedScopeID();
    if (!scope.isEmpty()) {
        const XmlNode members = DataHelper::memberList(model.getControlXML(scope));
        if (!members.isNull())
            source = members.elements();
    }

    rows.clear();
    // A lambda cannot call itself by name, so it receives itself as the second argument and passes
    // that on for the members of containers.
    const auto add = [this](const XmlNode& element, const auto& self) -> void {
        // The list reads only a control's attributes and its notes; copying its whole data (a table's rows, a
        // container's members) for every control of the screen made each selection slower.
        XmlNode row = XmlNode::element(element.name());
        row.setAttributes(element.attributes());
        if (const XmlNode own = element.firstElement(u"notes"); !own.isNull())
            row.appendChild(own.deepCopy());
        // Taken from the full element, so an instance is listed under its master's name. A control
        // without notes gets an empty displayName and is still listed, which lets it be chosen by
        // id.
        const XmlNode notes = notesOf(element);
        row.setAttribute(QStringLiteral("displayName"),
            notes.isNull() ? QString() : StringUtils::unescapeText(notes.attribute(u"name")));
        rows.append(row);
        // Members are added at every depth, each as a row of its own beside its container; the
        // sort below then mixes them by name.
        if (element.attribute(u"isContainer") == u"true") {
            for (const XmlNode& nested : nestedControls(element))
                self(nested, self);
        }
    };
    for (const XmlNode& element : source)
        add(element, add);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so "Button 2" comes before "Button 10". The stable sort keeps
    // rows of equal name in document order.
    collator.setNumericMode(true);
    std::stable_sort(rows.begin(), rows.end(), [&](const XmlNode& a, const XmlNode& b) {
        return collator.compare(a.attribute(u"displayName"), b.attribute(u"displayName")) < 0;
    });

    QVariantList labels;
    for (const XmlNode& row : std::as_const(rows))
        labels.append(row.attribute(u"displayName"));
    // Refilling must not look like a pick by the user: rowPicked would change the selection on the
    // canvas. Updating chosen is left to the caller.
    const QSignalBlocker blocker(uiDropDown);
    uiDropDown->setOpen(false);
    uiDropDown->setDataProvider(labels);
}

void NotesProperties::resetValues()
{
    const QSignalBlocker blocker(uiDropDown);
    uiDropDown->setSelectedIndex(chosen);
    if (chosen < 0)
        uiDropDown->setPrompt(QStringLiteral("Select Object"));
    refreshFields();
}

void NotesProperties::refreshFields()
{
    btnEdit->setEnabled(chosen >= 0);
    // Relies on chosen being -1 or inside rows; updateProperties restores this after each rebuild.
    const XmlNode notes = chosen >= 0 ? notesOf(rows.at(chosen)) : XmlNode();
    for (const Field& each : fields) {
        const QSignalBlocker blocker(each.input);
        each.input->setText(notes.isNull() ? QString() : StringUtils::unescapeText(notes.attribute(each.attribute)));
        // Setting the text leaves the cursor at its end, which would scroll a long text so that
        // its start is hidden.
        each.input->setCursorPosition(0);
    }
}

void NotesProperties::rowPicked()
{
    const int index = uiDropDown->selectedIndex();
    // Picking the row already shown leaves the selection alone and just restores the fields from
    // the notes.
    if (index < 0 || index >= rows.size() || index == chosen) {
        refreshFields();
        return;
    }
    Editor& editor = Editor::instance();
    editor.host().closeCommentsPanel();
    // Set before the selection changes, because that change can lead back into this section while
    // the call below is still running.
    chosen = index;
    refreshFields();
    // The selection change comes back to the panel, which shows this row again.
    editor.showTransformTool(editor.controlViewsById({rows.at(index).attribute(u"id")}), true);
}

void NotesProperties::showEditOptions(bool open)
{
    // Without this check a second call to open would install the focus handlers again on fields
    // that already have them.
    if (open == editorOpen)
        return;
    editorOpen = open;
    for (const Field& each : fields) {
        each.label->setVisible(open);
        each.input->setVisible(open);
        // The Field is captured by value, as the loop's reference would not outlive this call; the
        // copy holds the same widget pointers.
        if (open)
            MockupUtils::addTextFocusOutEvents(each.input, [this, each] { commitField(each); });
        else
            MockupUtils::removeTextFocusOutEvents(each.input);
    }
    btnEdit->setVisible(!open);
    btnClose->setVisible(open);
    // The widget's own size has not changed yet, so the fields are placed directly. The null event
    // tells resizeEvent to skip the base class. The signal afterwards lets the owner ask for the
    // new sectionHeight.
    resizeEvent(nullptr);
    Q_EMIT layoutRequested();
}

void NotesProperties::commitPendingEdits()
{
    for (const Field& each : fields) {
        // Fields without the focus were committed when they lost it.
        if (editorOpen && each.input->hasFocus())
            commitField(each);
    }
}

void NotesProperties::commitField(const Field& each)
{
    const QString id = chosenId();
    if (id.isEmpty())
        return;
    const QString typed = each.input->text();
    const XmlNode notes = notesOf(rows.at(chosen));
    // An empty name is refused with a tip and the stored name is put back. Tooltip and notes may
    // be emptied.
    if (each.attribute == u"name" && typed.isEmpty()) {
        Editor::instance().host().addNewTip(AlertKeys::NOTES_EMPTY_NAME);
        refreshFields();
        return;
    }
    // Both sides are compared unescaped, as the user sees them; comparing with the stored form
    // would report a change for untouched text that contains escaped characters.
    if (typed == StringUtils::unescapeText(notes.attribute(each.attribute)))
        return;
    const Change change{.id = id, .attribute = each.attribute, .value = StringUtils::escapeText(typed)};
    // The same edit can arrive twice, from commitPendingEdits and then from the focus loss, while
    // the row still holds the old notes and passes the comparison above. Remembering the last
    // change keeps this to one undo step.
    if (change == lastChange)
        return;
    // Recorded before the operation runs, so a commit triggered during it is recognised as a
    // repeat.
    lastChange = change;
    auto operation = std::make_shared<StyleChangeOperation>(WFControlModel::instance().intCurrPageNum, QStringList{id},
        QList<PropertyChangeRecord>{{.prop = change.attribute, .value = change.value, .type = {}}},
        QStringLiteral("notes"));
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

int NotesProperties::sectionHeight() const
{
    const int gap = Constants::INT_PROPERTIES_HGAP;
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    if (!editorOpen)
        return gap + row + gap;
    // Must match resizeEvent. With gap 10, row 30 and vgap 5, three fields take 3 * 30 + 2 * 5 =
    // 100, so the open section is 10 + 30 + 5 + 100 + 10 = 155 high, against 50 when folded.
    const int rowsHeight = int(fields.size()) * row + int(fields.size() - 1) * Constants::INT_PROPERTIES_VGAP;
    return gap + row + Constants::INT_PROPERTIES_VGAP + rowsHeight + gap;
}

void NotesProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int s = scale();
    const int gap = Constants::INT_PROPERTIES_HGAP;
    const int vgap = Constants::INT_PROPERTIES_VGAP;
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int buttonX = width() - button - gap;
    // Both buttons share one place, since showEditOptions shows one of them at a time.
    btnEdit->setGeometry(buttonX, gap, button, button);
    btnClose->setGeometry(buttonX, gap, button, button);
    uiDropDown->setOpen(false);
    uiDropDown->setGeometry(0, gap, qMax(button, buttonX - gap), button);
    int y = gap + button + vgap;
    const int labelWidth = kLabelWidth * s;
    // Hidden fields are placed as well, so their geometry is current whenever the editor opens.
    // The minimum width keeps a field usable in a very narrow panel.
    for (const Field& each : fields) {
        each.label->setGeometry(0, y, labelWidth, button);
        const int x = labelWidth + gap;
        each.input->setGeometry(x, y, qMax(button, width() - gap - x), button);
        y += button + vgap;
    }
}
