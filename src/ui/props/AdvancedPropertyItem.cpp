/*
 * Builds one labelled editor from an XML descriptor, shows a control's attribute in it and turns
 * the user's input into an undoable operation. setDataProvider() picks the editor kind and creates
 * the widget; afterwards the owner supplies the element and the value and calls resetValues(),
 * which refreshes rows or ranges, then visibility, then the shown value. In the other direction
 * the editor's signal reaches commit(), which reads the widget, checks the value and passes it to
 * send(). Programmatic updates block the editor's signals, so showing a value does not commit it
 * again.
 */
#include "ui/props/AdvancedPropertyItem.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/BWDisplayUtils.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "toolkit/UIComponent.h"
#include "ui/props/DiscardWidget.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

#include <cmath>

namespace {

struct KindName {
    const char* component;
    AdvancedPropertyItem::Kind kind;
};
// Maps descriptor component names, already cut by shortName(), to editor kinds. A name that is not
// listed leaves the kind at None, and the row then has a label only.
constexpr KindName kKinds[] = {
    {.component = "ButtonBar", .kind = AdvancedPropertyItem::Kind::ButtonBar},
    {.component = "DropDownList", .kind = AdvancedPropertyItem::Kind::DropDown},
    {.component = "CustomDropDown", .kind = AdvancedPropertyItem::Kind::DropDown},
    {.component = "ToggleButton", .kind = AdvancedPropertyItem::Kind::Toggle},
    {.component = "CustomColorPicker", .kind = AdvancedPropertyItem::Kind::ColorPicker},
    {.component = "HSlider", .kind = AdvancedPropertyItem::Kind::Slider},
    {.component = "NumericStepper", .kind = AdvancedPropertyItem::Kind::Stepper},
    {.component = "Button", .kind = AdvancedPropertyItem::Kind::Button},
};

/// Properties that only mean something while another advanced property allows them.
struct VisibilityRule {
    const char* property;
    const char* dependsOn;
    // Receives the current value of the dependsOn attribute and returns true when the row must
    // disappear.
    bool (*hidden)(const QString& value);
};
const VisibilityRule kVisibilityRules[] = {
    {"vScrollBarPosition", "vScrollBar", [](const QString& v) { return v == u"false"; }},
    {"position", "progressBarType", [](const QString& v) { return v == u"indeterminate"; }},
    {"deleteicon", "icon", [](const QString& v) { return v.isEmpty(); }},
    {"iconSize", "icon", [](const QString& v) { return v.isEmpty(); }},
    {"iconRotation", "icon", [](const QString& v) { return v.isEmpty(); }},
    {"deleteimage", "path", [](const QString& v) { return v.isEmpty(); }},
};

/// The component's last name: descriptors may name a widget by its full class path.
QString shortName(const QString& component)
{
    // For "a.b::HSlider" the last dot is at 1 and the last colon at 4, so the text from 5 on,
    // "HSlider", remains. Without either separator both are -1 and the whole name is returned.
    const qsizetype dot = component.lastIndexOf(u'.');
    const qsizetype colon = component.lastIndexOf(u':');
    return component.mid(qMax(dot, colon) + 1);
}

/// The picture of a push button whose descriptor names none: removing shows a cross, choosing a picture.
QString defaultButtonPicture(const QString& property)
{
    return property.startsWith(u"delete") ? QStringLiteral("prop_list_delete") : QStringLiteral("advance_image");
}

/// A picture that shows a short label, for button bar rows that name no picture.
AppSkin::Icon labelPicture(const QString& label)
{
    // The label is captured by value because the picture is drawn long after this function has
    // returned.
    return {.size = QSizeF(24, 16), .draw = [label](QPainter& painter, const QRectF& rect) {
                QFont font = AppSkin::font(rect.height() * 0.8);
                painter.setFont(font);
                painter.setPen(QColor::fromRgb(0x333333));
                painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, label);
            }};
}

int scale()
{
    // A scale factor below 1 counts as 1, so descriptor widths are never shrunk or zeroed.
    return qMax(1, ManageModel::instance().appScaleFactor);
}

} // namespace

AdvancedPropertyItem::AdvancedPropertyItem(QWidget* parent)
    : QWidget(parent)
    , intHeight(Constants::INT_ADVANCED_PROP_ITEM_HEIGHT)
    , lblName(new QLabel(this))
{
    lblName->setFont(AppSkin::textStyleFont(u"greyContent"));
    lblName->setStyleSheet(QStringLiteral("color: #666666"));
    lblName->setTextFormat(Qt::PlainText);
    lblName->setWordWrap(false);
}

AdvancedPropertyItem::~AdvancedPropertyItem() = default;

// Can be called again on a used row: the old editor is unhooked and discarded before the new
// descriptor is read. Kind and rows are cleared before the null check, so an empty list leaves no
// stale rows behind.
void AdvancedPropertyItem::setDataProvider(const QList<XmlNode>& items)
{
    if (uiEditor) {
        if (auto* picker = qobject_cast<CustomColorPicker*>(uiEditor))
            picker->removeEvents();
        uiEditor->disconnect(this);
        discardWidget(uiEditor);
    }
    editorKind = Kind::None;
    editorRows.clear();
    descriptor = items.value(0);
    if (descriptor.isNull())
        return;
    strProperty = descriptor.attribute(u"property");
    strSelectProperty = descriptor.attribute(u"selectproperty");
    strType = descriptor.attribute(u"type");
    lblName->setText(descriptor.attribute(u"dispName") + QStringLiteral(" :"));
    createItems();
}

// Creates the widget for the descriptor's kind. Start values and ranges are set before the
// commit() connection is made, so setting up an editor changes nothing in the document.
void AdvancedPropertyItem::createItems()
{
    const QString component = shortName(descriptor.attribute(u"component"));
    for (const KindName& each : kKinds) {
        if (component == QLatin1String(each.component))
            editorKind = each.kind;
    }
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    // A width of 40 at scale 2 gives 80; anything smaller than a button is raised to the button
    // size. The colour picker, the stepper and a filled button bar replace this width later.
    editorWidth = qMax(button, int(std::lround(Numbers::parse(descriptor.attribute(u"width")) * scale())));
    const QString styleName = descriptor.attribute(u"styleName");
    const QString icon = descriptor.attribute(u"icon");

    switch (editorKind) {
    case Kind::ButtonBar: {
        auto* bar = new AppSkinButtonBar(this);
        connect(bar, &AppSkinButtonBar::activated, this, &AdvancedPropertyItem::commit);
        uiEditor = bar;
        break;
    }
    case Kind::DropDown: {
        auto* dropDown = new CustomDropDown(this);
        dropDown->setSelectedIndex(-1);
        connect(dropDown, &CustomDropDown::customDropDownSelected, this, &AdvancedPropertyItem::commit);
        uiEditor = dropDown;
        break;
    }
    case Kind::Toggle:
    case Kind::Button: {
        auto* pushButton = new AppSkinButton(this);
        pushButton->setStyleName(styleName.isEmpty() ? QStringLiteral("IconButton") : styleName);
        pushButton->setCheckable(editorKind == Kind::Toggle);
        pushButton->setIconName(
            icon.isEmpty() && editorKind == Kind::Button ? defaultButtonPicture(strProperty) : icon);
        // A check box toggle shows an empty box while it is off, not only a paler background.
        isCheckBoxToggle = editorKind == Kind::Toggle && icon == u"advance_checkbox_selected";
        if (isCheckBoxToggle) {
            // Follows every change of the checked state and only swaps the picture; storing the
            // value is left to the clicked connection below.
            connect(pushButton, &AppSkinButton::toggled, this, &AdvancedPropertyItem::showToggleState);
            showToggleState();
        }
        connect(pushButton, &AppSkinButton::clicked, this, &AdvancedPropertyItem::commit);
        uiEditor = pushButton;
        break;
    }
    case Kind::ColorPicker: {
        auto* picker = new CustomColorPicker(this);
        editorWidth = button;
        picker->align = QStringLiteral("leftTop");
        // Without the attribute the picker keeps its own default.
        if (descriptor.hasAttribute(u"showOpacity"))
            picker->setShowOpacity(descriptor.attribute(u"showOpacity") == u"true");
        picker->addEvents();
        connect(picker, &CustomColorPicker::colorChanged, this, &AdvancedPropertyItem::commit);
        uiEditor = picker;
        break;
    }
    case Kind::Slider: {
        auto* slider = new AppSkinSlider(this);
        slider->setOrientation(Qt::Horizontal);
        sliderMinimum = Numbers::parse(descriptor.attribute(u"minimum"));
        const double maximum = Numbers::parse(descriptor.attribute(u"maximum"), 1);
        // The slider itself counts whole steps from 0, and sliderValue() turns a position into a
        // property value. With minimum 0, maximum 1 and interval 0.1 it runs from 0 to 10, and
        // position 3 stands for 0.3.
        sliderStep = Numbers::parse(descriptor.attribute(u"snapInterval"), 0);
        // The negated test also catches NaN. Without a usable interval the range is cut into 100
        // steps, so 0 to 50 moves by 0.5.
        if (!(sliderStep > 0))
            sliderStep = (maximum - sliderMinimum) / 100;
        // Still not positive when the bounds are equal or reversed; a step of 1 keeps the
        // divisions by sliderStep valid.
        if (!(sliderStep > 0))
            sliderStep = 1;
        slider->setRange(0, int(std::lround((maximum - sliderMinimum) / sliderStep)));
        slider->setTipFormatter([this](int position) { return Numbers::format(sliderValue(position)); });
        // Commits once when the handle is let go, so a drag makes one undoable operation rather
        // than one per position.
        connect(slider, &AppSkinSlider::sliderReleased, this, &AdvancedPropertyItem::commit);
        uiEditor = slider;
        break;
    }
    case Kind::Stepper: {
        auto* stepper = new AppSkinStepper(this);
        editorWidth = 2 * button;
        // With tracking off, typing 120 reports one value instead of 1, 12 and 120, each of which
        // would become an operation of its own.
        stepper->setKeyboardTracking(false);
        stepper->setRange(
            Numbers::parse(descriptor.attribute(u"minimum")), Numbers::parse(descriptor.attribute(u"maximum"), 100));
        stepper->setSingleStep(Numbers::parse(descriptor.attribute(u"stepSize"), 1));
        // A step of 0.5 shows two decimals, a step of 1 or more shows whole numbers.
        stepper->setDecimals(stepper->singleStep() < 1 ? 2 : 0);
        connect(stepper, &AppSkinStepper::valueChanged, this, &AdvancedPropertyItem::commit);
        uiEditor = stepper;
        break;
    }
    case Kind::None:
        // A descriptor that names no editor we know shows its label alone.
        break;
    }
    if (uiEditor) {
        uiEditor->setObjectName(strProperty);
        uiEditor->setAccessibleName(descriptor.attribute(u"dispName"));
        uiEditor->show();
    }
    // The first call is forced because fixed options are otherwise not installed; the layout comes
    // after it since installing bar rows changes the editor width.
    updateDataDependencies(true);
    resizeEvent(nullptr);
}

// Refreshes what depends on the selected control's data: the choices of a bar or list, or the
// upper bound of a slider or stepper. Fixed options from the descriptor take precedence and are
// installed only when forced, as they do not change between refreshes.
void AdvancedPropertyItem::updateDataDependencies(bool forced)
{
    if (!uiEditor || !descriptor.hasAttribute(u"dataprovider"))
        return;
    QList<Row> found;
    if (const XmlNode options = descriptor.firstElement(u"options"); !options.isNull()) {
        for (const XmlNode& option : options.elements(u"option"))
            found.append({option.attribute(u"label"), option.attribute(u"data"), option.attribute(u"icon")});
    }
    const Properties* panel = Properties::instance();
    const XmlNode data = panel ? panel->arrXmlData.value(0) : XmlNode();
    if (found.isEmpty() && !data.isNull() && descriptor.attribute(u"dataprovider") == u"xml"
        && descriptor.hasAttribute(u"dpxmlnode")) {
        const QString node = descriptor.attribute(u"dpxmlnode");
        if (node == u"data") {
            // These choices come from the control's own data, which may have changed since the
            // last refresh, so they are installed again each time.
            forced = true;
            // The extra row shifts positions against data: texts "A" and "B" give None with -1, A
            // with 0 and B with 1. Rows must therefore be looked up by their data, not by their
            // position.
            found.append({QStringLiteral("None"), QStringLiteral("-1"), {}});
            const QList<XmlNode> items = data.elements();
            for (int i = 0; i < items.size(); ++i)
                found.append({items.at(i).text(), Numbers::format(i), {}});
        } else if (node == u"dataLength" && (editorKind == Kind::Slider || editorKind == Kind::Stepper)) {
            const QList<XmlNode> providers = data.elements(u"dataprovider");
            // With no provider or several of them there is no single row count, and the range
            // stays as it was.
            if (providers.size() == 1) {
                const int rowsCount = int(providers.first().elements(u"row").size());
                // The property is a row index counted from 0, so 5 rows allow 4 at most. An empty
                // provider gives -1, which the bounds below lift to the editor's lowest value.
                const double maximum = rowsCount - 1;
                if (auto* stepper = qobject_cast<AppSkinStepper*>(uiEditor)) {
                    // Lowering the maximum can clamp the current value, and the resulting signal
                    // would commit a change the user did not make.
                    const QSignalBlocker blocker(stepper);
                    stepper->setMaximum(qMax(stepper->minimum(), maximum));
                } else if (auto* slider = qobject_cast<AppSkinSlider*>(uiEditor)) {
                    const QSignalBlocker blocker(slider);
                    // The bound is converted to steps: maximum 4 with minimum 0 and step 0.5
                    // becomes position 8.
                    slider->setMaximum(qMax(0, int(std::lround((maximum - sliderMinimum) / sliderStep))));
                }
            }
        }
    }
    if (forced && !found.isEmpty() && (editorKind == Kind::ButtonBar || editorKind == Kind::DropDown)) {
        editorRows = found;
        installRows();
    }
}

// Copies editorRows into the widget in the same order. editorValue() and showValue() use the
// widget's index to address editorRows, so the two must be replaced together.
void AdvancedPropertyItem::installRows()
{
    if (auto* bar = qobject_cast<AppSkinButtonBar*>(uiEditor)) {
        QList<AppSkinButtonBar::Item> items;
        for (const Row& row : std::as_const(editorRows))
            items.append({row.label, row.data, row.icon});
        const QSignalBlocker blocker(bar);
        bar->setItems(items);
        // Rows without a picture show their label, as the rotation steps do.
        for (int i = 0; i < editorRows.size(); ++i) {
            if (editorRows.at(i).icon.isEmpty())
                bar->button(i)->setSkinIcon(labelPicture(editorRows.at(i).label));
        }
        bar->setSelectedIndex(0);
        // One button size per row: four rows make the bar four buttons wide, whatever width the
        // descriptor gave.
        editorWidth = Constants::INT_PROP_BUTTON_SIZE * int(editorRows.size());
    } else if (auto* dropDown = qobject_cast<CustomDropDown*>(uiEditor)) {
        QVariantList labels;
        for (const Row& row : std::as_const(editorRows))
            labels.append(row.label);
        const QSignalBlocker blocker(dropDown);
        dropDown->setDataProvider(labels);
        dropDown->setSelectedIndex(-1);
    }
}

// The order matters: rows and ranges must be current before showValue() looks up a row or sets a
// number that the range could clamp.
void AdvancedPropertyItem::resetValues()
{
    if (!uiEditor)
        return;
    updateDataDependencies(false);
    applyVisibility();
    showValue();
}

// Hides or shows the row by the attribute it depends on. For example, "iconSize" disappears while
// "icon" is present but empty. If the control lacks that attribute, the row stays as it is.
void AdvancedPropertyItem::applyVisibility()
{
    if (xmlControl.isNull())
        return;
    for (const VisibilityRule& rule : kVisibilityRules) {
        const QString dependsOn = QString::fromLatin1(rule.dependsOn);
        if (strProperty != QLatin1String(rule.property) || !xmlControl.hasAttribute(dependsOn))
            continue;
        const bool hidden = rule.hidden(xmlControl.attribute(dependsOn));
        // Height 0 makes the owning section skip the row and its gap when it adds up and places
        // the rows.
        intHeight = hidden ? 0 : Constants::INT_ADVANCED_PROP_ITEM_HEIGHT;
        setVisible(!hidden);
    }
}

// Puts the stored value into the editor, in the way the descriptor's selectproperty asks for. Push
// buttons without a state reach the end and show nothing.
void AdvancedPropertyItem::showValue()
{
    const QSignalBlocker blocker(uiEditor.data());
    if (strSelectProperty == u"selectedIndex" && !editorRows.isEmpty()) {
        for (int i = 0; i < editorRows.size(); ++i) {
            if (editorRows.at(i).data != strData)
                continue;
            if (auto* bar = qobject_cast<AppSkinButtonBar*>(uiEditor))
                bar->setSelectedIndex(i);
            else if (auto* dropDown = qobject_cast<CustomDropDown*>(uiEditor))
                dropDown->setSelectedIndex(i);
            break;
        }
        return;
    }
    if (strSelectProperty == u"selected") {
        // The state is read from the element rather than from strData; without an element the
        // toggle is off.
        if (auto* toggle = qobject_cast<AppSkinButton*>(uiEditor))
            toggle->setChecked(!xmlControl.isNull() && xmlControl.attribute(strProperty) == u"true");
        // Needed because the blocker above also silences toggled, which would otherwise update the
        // check box picture.
        showToggleState();
        return;
    }
    if (auto* picker = qobject_cast<CustomColorPicker*>(uiEditor)) {
        picker->setSelectedColor(quint32(Numbers::parseColor(strData)));
        return;
    }
    if (editorKind == Kind::Slider || editorKind == Kind::Stepper)
        setEditorNumber(Numbers::parse(strData));
}

void AdvancedPropertyItem::setEditorNumber(double value)
{
    // A value that is not a finite number leaves the editor unchanged; lround() has no usable
    // result for it.
    if (!std::isfinite(value))
        return;
    if (auto* stepper = qobject_cast<AppSkinStepper*>(uiEditor)) {
        const QSignalBlocker blocker(stepper);
        stepper->setValue(value);
    } else if (auto* slider = qobject_cast<AppSkinSlider*>(uiEditor)) {
        const QSignalBlocker blocker(slider);
        // The inverse of sliderValue(). Rounding is essential: 0.3 / 0.1 comes out slightly below
        // 3 in binary, and plain truncation would land on position 2.
        slider->setValue(int(std::lround((value - sliderMinimum) / sliderStep)));
    }
}

double AdvancedPropertyItem::sliderValue(int position) const
{
    // Whole steps keep the stored value free of binary fractions: 0.3, not 0.30000000000000004.
    const double value = sliderMinimum + position * sliderStep;
    // Keeps nine decimals, so steps finer than that cannot be told apart.
    return std::round(value * 1e9) / 1e9;
}

void AdvancedPropertyItem::showToggleState()
{
    if (auto* toggle = qobject_cast<AppSkinButton*>(uiEditor); toggle && isCheckBoxToggle)
        toggle->setIconName(toggle->isChecked() ? u"advance_checkbox_selected"_qs : u"advance_checkbox"_qs);
}

// Reads the editor as the text to be stored. An empty result means that nothing is selected or
// that a push button carries no data, and commit() then treats the click as an action.
QString AdvancedPropertyItem::editorValue() const
{
    if (auto* bar = qobject_cast<AppSkinButtonBar*>(uiEditor))
        return bar->selectedIndex() >= 0 ? editorRows.value(bar->selectedIndex()).data : QString();
    if (auto* dropDown = qobject_cast<CustomDropDown*>(uiEditor))
        return dropDown->selectedIndex() >= 0 ? editorRows.value(dropDown->selectedIndex()).data : QString();
    // The kind is tested here instead of the class, because toggles and push buttons share
    // AppSkinButton and a push button has to fall through to the descriptor's data.
    if (editorKind == Kind::Toggle)
        return static_cast<AppSkinButton*>(uiEditor.data())->isChecked() ? QStringLiteral("true")
                                                                         : QStringLiteral("false");
    if (auto* picker = qobject_cast<CustomColorPicker*>(uiEditor))
        return Numbers::format(qint64(picker->selectedColor()));
    if (auto* slider = qobject_cast<AppSkinSlider*>(uiEditor))
        return Numbers::format(sliderValue(slider->value()));
    if (auto* stepper = qobject_cast<AppSkinStepper*>(uiEditor))
        return std::isfinite(stepper->value()) ? Numbers::format(stepper->value()) : QStringLiteral("NaN");
    return descriptor.attribute(u"data");
}

// Keeps "minimum" and "maximum" at least "difference" apart. The mere presence of maxdifference
// turns the check on, and other properties pass.
bool AdvancedPropertyItem::passesGapCheck(const QString& value)
{
    if (!descriptor.hasAttribute(u"maxdifference") || xmlControl.isNull())
        return true;
    const double difference = Numbers::parse(descriptor.attribute(u"difference"));
    const double typed = Numbers::parse(value);
    // With maximum 10 and difference 5, typing 7 as the minimum leaves 3 and is refused, while 5
    // leaves exactly 5 and passes.
    const bool tooClose = strProperty == u"minimum"
        ? Numbers::parse(xmlControl.attribute(u"maximum")) - typed < difference
        : strProperty == u"maximum" && typed - Numbers::parse(xmlControl.attribute(u"minimum")) < difference;
    // strData still holds the previous value, as commit() stores the new one only after this
    // check. The number is put back with signals blocked, so no second commit follows.
    if (tooClose)
        setEditorNumber(Numbers::parse(strData));
    return !tooClose;
}

// Entry point for every editor's signal. A real value is sent under the row's own property;
// without one, the property name or type decides which action the button stands for.
void AdvancedPropertyItem::commit()
{
    const QString value = editorValue();
    if (!passesGapCheck(value))
        return;
    strData = value;
    if (!value.isEmpty() && value != u"NaN" && value != u"null") {
        // The operation may lead to this row being torn down, so nothing here touches the item
        // after send().
        send(strProperty, value);
        return;
    }
    const Properties* panel = Properties::instance();
    const QList<UIComponent*> targets = panel ? panel->targets() : QList<UIComponent*>();
    if (strProperty == u"deleteicon") {
        // Removing means sending an empty value for the attribute that holds the picture, not for
        // "deleteicon" itself.
        send(QStringLiteral("icon"), {});
    } else if (strProperty == u"deleteimage") {
        send(QStringLiteral("path"), {});
    } else if (strSelectProperty == u"path" && strType == u"image" && !targets.isEmpty()) {
        // Opens a chooser and sends nothing from here. With several targets only the first is
        // handed over.
        ShellCommands::instance().showImagePopup(targets.first()->id());
    } else if (strSelectProperty == u"path" && strType == u"icon" && !targets.isEmpty()) {
        ShellCommands::instance().showIconPopup(targets.first());
    } else {
        resetValues();
    }
}

// Applies one change to all selected targets as a single operation on the current page. Without a
// panel or a target the change is dropped silently.
void AdvancedPropertyItem::send(const QString& prop, const QString& value)
{
    const Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty())
        return;
    auto operation = std::make_shared<AdvancedPropertyChangeOperation>(WFControlModel::instance().intCurrPageNum,
        panel->arrTargetsID, QList<PropertyChangeRecord>{{.prop = prop, .value = value, .type = strType}});
    // Both flags are set before the operation runs.
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

// Empties the row before its owner deletes it. Signals are cut first, so an editor that reports a
// last change while it goes away cannot reach commit().
void AdvancedPropertyItem::removeAllItems()
{
    if (auto* picker = qobject_cast<CustomColorPicker*>(uiEditor))
        picker->removeEvents();
    if (uiEditor)
        uiEditor->disconnect(this);
    // The item may go from inside its editor's own signal: its widgets are deleted later.
    BWDisplayUtils::removeAllItems(this);
    // The widgets may outlive this call, so the pointers are cleared at once; a later
    // resizeEvent() or resetValues() finds null and returns.
    uiEditor = nullptr;
    lblName = nullptr;
    descriptor = {};
    xmlControl = {};
    editorRows.clear();
}

// Also called directly with null when only the content has changed; the base class is then left
// out. Places the label on the left and the editor after it, both centred vertically.
void AdvancedPropertyItem::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    if (!lblName)
        return;
    const int labelWidth = lblName->sizeHint().width();
    // A row that has not been laid out yet, or is folded away, has height 0; the standard height
    // keeps the centring sensible.
    const int h = height() > 0 ? height() : Constants::INT_ADVANCED_PROP_ITEM_HEIGHT;
    lblName->setGeometry(0, (h - lblName->sizeHint().height()) / 2, labelWidth, lblName->sizeHint().height());
    if (!uiEditor)
        return;
    // In a row 200 wide with a label of 80 and a gap of 5, 115 remain. An editor that wants 150 is
    // cut to 115, one that wants 60 keeps 60, and a drop-down takes all 115.
    const int room = qMax(0, width() - labelWidth - Constants::INT_PROPERTIES_HGAP);
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    int editorW = qMin(editorWidth, room);
    if (auto* dropDown = qobject_cast<CustomDropDown*>(uiEditor)) {
        dropDown->setOpen(false);
        editorW = room;
    }
    // The colour popup stays inside the window, which is the stage.
    if (auto* picker = qobject_cast<CustomColorPicker*>(uiEditor))
        picker->rectBound = QRect(QPoint(0, 0), window()->size());
    uiEditor->setGeometry(labelWidth + Constants::INT_PROPERTIES_HGAP, (h - button) / 2, editorW, button);
}
