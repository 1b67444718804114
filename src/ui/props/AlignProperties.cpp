/*
 * Builds rows of icon buttons and turns a click into a position change or a stacking move of the
 * panel's targets. The constructor creates the buttons from one table, and a click goes through
 * the button's group to align, distribute or layer. Those read the transforms and target ids held
 * by the Properties panel and hand the result to an operation, so no geometry is stored here.
 * updateProperties decides which groups are shown, then calls resetValues, which settles the check
 * box and lays the section out again. The panel's isAlignToPage carries the check box's choice to
 * the commands.
 */
#include "ui/props/AlignProperties.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"
#include "components/MockupUtils.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "model/WFControlModel.h"
#include "operations/PropertyOperations.h"
#include "ui/props/Properties.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace {

// The group picks the method that handles a click and the condition under which the button is
// shown.
enum class Group { Align, Layer, Distribute };

struct CommandForm {
    // Lookup key and object name at once; align compares it and resizeEvent places by it, so a
    // renamed id has to change there too.
    const char* id;
    // For Align and Distribute this is the transform attribute to write, x or y; for Layer it is
    // the name of the move that layer() tests.
    const char* prop;
    const char* picture;
    const char* label;
    Group group;
};
// Row order sets the order of creation, and with it Qt's default tab order; positions on screen
// come from resizeEvent.
constexpr CommandForm kCommands[] = {
    {"alignLeft", "x", "prop_align_left", "Align left", Group::Align},
    {"alignCenter", "x", "prop_align_center", "Align centre", Group::Align},
    {"alignRight", "x", "prop_align_right", "Align right", Group::Align},
    {"alignTop", "y", "prop_align_top", "Align top", Group::Align},
    {"alignMiddle", "y", "prop_align_middle", "Align middle", Group::Align},
    {"alignBottom", "y", "prop_align_bottom", "Align bottom", Group::Align},
    {"layerForward", "bringForward", "prop_layer_forward", "Bring forward", Group::Layer},
    {"layerFront", "bringToFront", "prop_layer_front", "Bring to front", Group::Layer},
    {"layerBack", "sendToBack", "prop_layer_back", "Send to back", Group::Layer},
    {"layerBackward", "sendBackward", "prop_layer_backward", "Send backward", Group::Layer},
    {"distributeHorizontal", "x", "prop_distribute_horizontal", "Distribute horizontally", Group::Distribute},
    {"distributeVertical", "y", "prop_distribute_vertical", "Distribute vertically", Group::Distribute},
};

constexpr int kCheckBoxWidth = 160;

double number(const XmlNode& transform, QStringView name)
{
    return Numbers::parse(transform.attribute(name));
}

QRectF rectOf(const XmlNode& transform)
{
    return {
        number(transform, u"x"), number(transform, u"y"), number(transform, u"width"), number(transform, u"height")};
}

// An id that is not in the table counts as Align.
Group groupOf(const QString& id)
{
    for (const CommandForm& form : kCommands) {
        if (id == QLatin1String(form.id))
            return form.group;
    }
    return Group::Align;
}

// Expects one record per target in the order of arrTargetsID, which is how both callers build the
// list. The flags are set before doOperation so that the run already sees them.
void runPropertyChange(const QList<PropertyChangeRecord>& records)
{
    const Properties* panel = Properties::instance();
    auto operation = std::make_shared<PropertyChangeOperation>(
        WFControlModel::instance().intCurrPageNum, panel->arrTargetsID, records);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

} // namespace

AlignProperties::AlignProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Align & Arrange"), this))
    , chkAlignToView(BWDisplayUtils::createCheckBox(
          QStringLiteral("Align to View"), int(AppSkin::units(kCheckBoxWidth)), Constants::INT_PROP_BUTTON_SIZE))
{
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    for (const CommandForm& form : kCommands) {
        auto* button = new AppSkinButton(this);
        button->setStyleName(QStringLiteral("IconButton"));
        button->setIconName(QString::fromLatin1(form.picture));
        button->setObjectName(QString::fromLatin1(form.id));
        button->setAccessibleName(QString::fromLatin1(form.label));
        button->setToolTip(QString::fromLatin1(form.label));
        button->resize(side, side);
        // The lambda below captures this by value, so id, prop and button outlive the loop.
        const Command command{QString::fromLatin1(form.id), QString::fromLatin1(form.prop), button};
        commands.append(command);
        connect(button, &AppSkinButton::clicked, this, [this, command] {
            switch (groupOf(command.id)) {
            case Group::Align:
                align(command);
                break;
            case Group::Layer:
                layer(command);
                break;
            case Group::Distribute:
                distribute(command);
                break;
            }
        });
    }
    // The check box was created without a parent; adopting it here makes Qt delete it together
    // with the section.
    chkAlignToView->setParent(this);
    chkAlignToView->setObjectName(QStringLiteral("chkAlignToView"));
    QFont grey = AppSkin::textStyleFont(u"greyContent");
    chkAlignToView->setFont(grey);
    chkAlignToView->setChecked(true);
    // clicked follows the user's action and not setChecked, so restoring the box in resetValues
    // does not come back through here.
    connect(chkAlignToView, &QCheckBox::clicked, this, [](bool checked) {
        if (Properties* panel = Properties::instance())
            panel->isAlignToPage = checked;
    });
    setVisible(false);
}

AppSkinButton* AlignProperties::button(const QString& id) const
{
    for (const Command& command : commands) {
        if (command.id == id)
            return command.button;
    }
    return nullptr;
}

void AlignProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    const QList<XmlNode>& slice = panel->arrXmlTransform;
    // Locked targets close the section only when they make up the whole selection: with two of
    // three locked it stays open, with three of three it closes.
    const int locked = int(std::count_if(slice.begin(), slice.end(),
        [](const XmlNode& transform) { return transform.attribute(u"isLocked") == u"true"; }));
    // Both flags must be set before resetValues, which reads them for the buttons' visibility and,
    // through checkBoxTop, for the place of the check box.
    layeringShown = !slice.isEmpty() && !panel->isMultipleTargets;
    distributionShown = !slice.isEmpty() && panel->isMultipleTargets;
    setOpen(!slice.isEmpty() && locked != slice.size());
    resetValues();
}

void AlignProperties::resetValues()
{
    Properties* panel = Properties::instance();
    for (const Command& command : commands) {
        const Group group = groupOf(command.id);
        command.button->setVisible(group == Group::Align || (group == Group::Layer && layeringShown)
            || (group == Group::Distribute && distributionShown));
    }
    // A single target could otherwise only line up with its own rectangle, so the view is forced
    // and the box is ticked and disabled. This overwrites an earlier choice: after a single
    // target, a multiple selection starts again with the box ticked.
    if (!panel->isMultipleTargets) {
        panel->isAlignToPage = true;
        const QSignalBlocker blocker(chkAlignToView);
        chkAlignToView->setChecked(true);
        chkAlignToView->setEnabled(false);
    } else {
        chkAlignToView->setEnabled(true);
        panel->isAlignToPage = chkAlignToView->isChecked();
    }
    // Qt sends no resize event when the size is unchanged, yet the check box changes rows with
    // layeringShown; the null event asks for placement alone.
    resizeEvent(nullptr);
}

// Commands.

QRectF AlignProperties::selectionRect() const
{
    // Grows to the smallest rectangle around the targets: spans of x 10 to 30 and 50 to 90 give x
    // 10 and width 80. It stays empty without targets.
    QRectF united;
    bool first = true;
    for (const XmlNode& transform : Properties::instance()->arrXmlTransform) {
        const QRectF rect = rectOf(transform);
        united = first ? rect : united.united(rect);
        first = false;
    }
    return united;
}

QRectF AlignProperties::referenceRect() const
{
    if (!Properties::instance()->isAlignToPage)
        return selectionRect();
    // One page unit covers zoom times the scale factor of the canvas's pixels.
    const Editor& editor = Editor::instance();
    // A holder of 800 by 600 at a zoomPage of 2 gives 400 by 300 page units, starting at 0, 0.
    const QSizeF view = editor.viewport().holderSize() / editor.zoomPage();
    return {QPointF(0, 0), view};
}

void AlignProperties::align(const Command& command)
{
    const Properties* panel = Properties::instance();
    // One record is built per transform and sent along with the target ids, so lists of different
    // length stop the command.
    if (panel->arrXmlTransform.size() != panel->arrTargetsID.size() || panel->arrTargetsID.isEmpty())
        return;
    const QRectF R = referenceRect();
    QList<PropertyChangeRecord> records;
    for (const XmlNode& transform : panel->arrXmlTransform) {
        const double w = number(transform, u"width");
        const double h = number(transform, u"height");
        // With R at x 50 and 200 wide, a target 80 wide gets 50 for left, 110 for centre and 170
        // for right. The target's old position counts only through R, and the last branch serves
        // alignBottom.
        double value = 0;
        if (command.id == u"alignLeft")
            value = R.x();
        else if (command.id == u"alignCenter")
            value = R.x() + (R.width() - w) / 2;
        else if (command.id == u"alignRight")
            value = R.x() + R.width() - w;
        else if (command.id == u"alignTop")
            value = R.y();
        else if (command.id == u"alignMiddle")
            value = R.y() + (R.height() - h) / 2;
        else
            value = R.y() + R.height() - h;
        records.append({.prop = command.prop, .value = Numbers::format(value), .type = {}});
    }
    runPropertyChange(records);
}

void AlignProperties::distribute(const Command& command)
{
    const Properties* panel = Properties::instance();
    const QList<XmlNode>& slice = panel->arrXmlTransform;
    const int n = int(slice.size());
    // The gap is divided by n - 1, so a single target must not get past here.
    if (n < 2 || n != panel->arrTargetsID.size())
        return;
    const bool horizontal = command.prop == u"x";
    const QStringView size = horizontal ? u"width" : u"height";
    struct Item {
        int index;
        double position;
        double size;
    };
    QList<Item> items;
    for (int i = 0; i < n; ++i)
        items.append({i, number(slice[i], command.prop), number(slice[i], size)});
    // Sorts by the far edge, right or bottom, and not by the start; being stable, it keeps the
    // panel's order for equal edges.
    std::stable_sort(items.begin(), items.end(),
        [](const Item& a, const Item& b) { return a.position + a.size < b.position + b.size; });
    const double total = std::accumulate(
        items.begin(), items.end(), 0.0, [](double sum, const Item& item) { return sum + item.size; });
    const QRectF united = selectionRect();
    // Targets at 0, 20 and 90 with widths 10, 20 and 10 span 100 and fill 40, so the gap is 60 / 2
    // = 30 and they land at 0, 40 and 90. Sizes that add up to more than the span give a negative
    // gap, and the targets overlap.
    const double gap = ((horizontal ? united.width() : united.height()) - total) / (n - 1);

    // Results go back to the index each target had before sorting, because the records have to
    // follow the order of arrTargetsID.
    QList<double> placed(n);
    double next = items.first().position;
    for (const Item& item : items) {
        placed[item.index] = next;
        next += item.size + gap;
    }
    QList<PropertyChangeRecord> records;
    for (double value : placed)
        records.append({.prop = command.prop, .value = Numbers::format(value), .type = {}});
    runPropertyChange(records);
}

void AlignProperties::layer(const Command& command)
{
    const Properties* panel = Properties::instance();
    if (panel->dataProvider.isEmpty() || panel->dataProvider.first().isNull())
        return;
    Editor& editor = Editor::instance();
    const XmlNode element = panel->dataProvider.first();
    const XmlNode parent = element.parent();
    if (parent.isNull())
        return;
    // The element moves among its own siblings: the screen's controls, a group's members, or one pane of a
    // container (the shown page of a tabbed one).
    const QList<XmlNode> siblings = parent.elements();
    const int I = int(siblings.indexOf(element));
    const int M = int(siblings.size()) - 1;
    // Minus one means no move. With four siblings and the element at index 1, sendToBack gives 0,
    // bringToFront 3, sendBackward 0 and bringForward 2. An element already at the end it is sent
    // to matches no branch, and the method returns without an operation.
    int N = -1;
    if (command.prop == u"sendToBack" && I > 0)
        N = 0;
    else if (command.prop == u"bringToFront" && I < M)
        N = M;
    else if (command.prop == u"sendBackward" && I > 0)
        N = I - 1;
    else if (command.prop == u"bringForward" && I < M)
        N = I + 1;
    if (N < 0)
        return;
    // The record carries the new index among the siblings as its value, under the name of the
    // move.
    editor.doLayerChangeOp({{.prop = command.prop, .value = QString::number(N), .type = {}}});
}

// Layout.

int AlignProperties::checkBoxTop() const
{
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int row1 = lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP;
    const int row2 = row1 + row + Constants::INT_PROPERTIES_VGAP;
    // The layer buttons fill the left of the second row, so the box drops to a third. The
    // distribute buttons are placed from the right edge, which lets the box share their row.
    return layeringShown ? row2 + row + Constants::INT_PROPERTIES_VGAP : row2;
}

int AlignProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    // The check box is the lowest item, so the height follows from its top.
    return checkBoxTop() + Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_PROP_BOTTOM;
}

void AlignProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int g = Constants::INT_PAD_2;
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - hgap, lblHeader->sizeHint().height());
    const int row1 = lblHeader->height() + hgap;
    const int row2 = row1 + side + Constants::INT_PROPERTIES_VGAP;
    const int right = width() - hgap;
    // button() returns null for an unknown id and the result is used at once, so the ids placed
    // here have to be in kCommands.
    const auto place = [&](const char* id, int x, int y) { button(QString::fromLatin1(id))->move(x, y); };
    place("alignLeft", hgap, row1);
    place("alignCenter", hgap + side + g, row1);
    place("alignRight", hgap + 2 * (side + g), row1);
    // Counted inwards from the right edge, so these three keep to that side when the width
    // changes.
    place("alignBottom", right - side, row1);
    place("alignMiddle", right - 2 * side - g, row1);
    place("alignTop", right - 3 * side - 2 * g, row1);
    place("layerForward", hgap, row2);
    place("layerFront", hgap + side + g, row2);
    place("layerBack", hgap + 2 * (side + g), row2);
    place("layerBackward", hgap + 3 * (side + g), row2);
    place("distributeVertical", right - side, row2);
    place("distributeHorizontal", right - 2 * side - g, row2);
    chkAlignToView->move(hgap + g, checkBoxTop());
}
