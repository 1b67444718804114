/*
 * Shows the position and size of the panel's targets and turns a changed number into one property
 * operation. resetValues() reads the targets' transforms into bounds, their union rectangle, and
 * loads the steppers from it; processTransformChange() later measures an edit against those same
 * bounds, so the two have to stay in step. Two signals lead there: valueChanged for a committed
 * number, and editingFinished for an entry that ended without one. The typing member links them,
 * so that one entry is handled once and stays tied to the targets it was begun for.
 */
#include "ui/props/TransformProperties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/PropertyOperations.h"
#include "ui/props/Properties.h"
#include "view/MasterComponent.h"
#include "view/WFGroupControl.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>
#include <utility>

namespace {

constexpr double kMinPosition = -400;
constexpr int kLabelWidth = 18;
constexpr int kStepperWidth = 76;
constexpr int kLabelToStepper = 2; ///< pixels, not scaled

struct FieldForm {
    const char* prop;
    const char* label;
    const char* objectName;
};
// The order sets the layout: resizeEvent() puts even indexes in the left column and odd ones in
// the right, so x and y share the first row, width and height the second.
constexpr FieldForm kFields[] = {
    {.prop = "x", .label = "x:", .objectName = "nsPosX"},
    {.prop = "y", .label = "y:", .objectName = "nsPosY"},
    {.prop = "width", .label = "w:", .objectName = "nsSizeW"},
    {.prop = "height", .label = "h:", .objectName = "nsSizeH"},
};

// Stays at 1 or more, so a factor of 0 cannot collapse labels and steppers to no width.
int scale()
{
    return qMax(1, ManageModel::instance().appScaleFactor);
}

double number(const XmlNode& transform, const QString& name)
{
    return Numbers::parse(transform.attribute(name));
}

bool isPosition(const QString& prop)
{
    return prop == u"x" || prop == u"y";
}

} // namespace

TransformProperties::TransformProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Position & Size"), this))
    , btnAutoSize(new AppSkinButton(this))
{
    const WFControlModel& model = WFControlModel::instance();
    QFont labelFont = AppSkin::textStyleFont(u"greyContent");
    labelFont.setPixelSize(Constants::INT_FONT_14);
    for (const FieldForm& form : kFields) {
        auto* label = new QLabel(QString::fromLatin1(form.label), this);
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("color: #808080"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* box = new AppSkinStepper(this);
        const QString prop = QString::fromLatin1(form.prop);
        box->setObjectName(QString::fromLatin1(form.objectName));
        box->setAccessibleName(prop);
        box->setDecimals(0);
        box->setSingleStep(1);
        box->setKeyboardTracking(false);
        if (isPosition(prop))
            box->setRange(kMinPosition, model.INT_MAX_PAGE_WIDTH);
        else
            box->setRange(1, prop == u"width" ? model.INT_MAX_PAGE_WIDTH : model.INT_MAX_PAGE_HEIGHT);
        fields.append({prop, label, box});
    }
    // Connected after the ranges are set, so a value moved by setRange() in the loop above reaches
    // no handler. Each lambda keeps its own copy of the Field, not a reference into the list.
    for (const Field& field : fields) {
        field.stepper->installEventFilter(this);
        connect(field.stepper, &AppSkinStepper::valueChanged, this, [this, field] { valueChanged(field); });
        connect(field.stepper, &AppSkinStepper::editingFinished, this, [this, field] { keyboardClosed(field); });
    }

    btnAutoSize->setObjectName(QStringLiteral("btnAutoSize"));
    btnAutoSize->setAccessibleName(QStringLiteral("isAutoSize"));
    btnAutoSize->setStyleName(QStringLiteral("ToggleIconButton"));
    btnAutoSize->setIconName(QStringLiteral("advance_autosize"));
    btnAutoSize->setCheckable(true);
    btnAutoSize->hide();
    connect(btnAutoSize, &AppSkinButton::clicked, this, &TransformProperties::autoSizeClicked);
    setVisible(false);
}

AppSkinStepper* TransformProperties::stepper(const QString& prop) const
{
    for (const Field& field : fields) {
        if (field.prop == prop)
            return field.stepper;
    }
    return nullptr;
}

void TransformProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    const bool applies = panel && !panel->arrXmlTransform.isEmpty();
    setOpen(applies);
    if (applies)
        resetValues();
}

void TransformProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    if (!panel || !isOpen())
        return;
    bounds = {};
    bool locked = false;
    for (const XmlNode& transform : panel->arrXmlTransform) {
        const QRectF rect(number(transform, u"x"_qs), number(transform, u"y"_qs), number(transform, u"width"_qs),
            number(transform, u"height"_qs));
        // Targets without a positive width and height add nothing to the union. For (10, 10, 100,
        // 50) and (150, 40, 50, 60) the bounds are x 10, y 10, width 190, height 90.
        if (rect.width() > 0 && rect.height() > 0)
            bounds = bounds.isEmpty() ? rect : bounds.united(rect);
        // One locked target is enough to disable x and y for the whole selection, since an edit
        // moves all targets together.
        locked = locked || transform.attribute(u"isLocked") == u"true";
    }
    // The limits must be in place before the values: a width of 300 loaded under a previous
    // control's maximum of 200 would show as 200.
    applySizeLimits();
    for (const Field& field : fields) {
        const QSignalBlocker blocker(field.stepper);
        field.stepper->setValue(boundsMember(field.prop));
        field.stepper->setEnabled(!(isPosition(field.prop) && locked));
    }

    const QList<UIComponent*> targets = panel->targets();
    const bool single = !panel->isMultipleTargets && !panel->isTargetPage && targets.size() == 1
        && !dynamic_cast<WFGroupControl*>(targets.first()) && !dynamic_cast<MasterComponent*>(targets.first());
    const XmlNode first = panel->arrXmlTransform.first();
    const QSignalBlocker blocker(btnAutoSize);
    btnAutoSize->setVisible(single && first.hasAttribute(u"isAutoSize"));
    // The visibility set just above is part of this condition, so the two calls cannot be swapped;
    // a hidden toggle is left unchecked.
    btnAutoSize->setChecked(btnAutoSize->isVisibleTo(this) && first.attribute(u"isAutoSize") == u"true");
}

void TransformProperties::applySizeLimits()
{
    const Properties* panel = Properties::instance();
    const WFControlModel& model = WFControlModel::instance();
    // Several targets have no single kind to ask for limits, so the range from 1 to the page
    // maximum applies.
    if (panel->arrXmlTransform.size() != 1 || panel->arrControlNames.isEmpty()) {
        stepper(u"width"_qs)->setRange(1, model.INT_MAX_PAGE_WIDTH);
        stepper(u"height"_qs)->setRange(1, model.INT_MAX_PAGE_HEIGHT);
        return;
    }
    const DataHelper& helper = DataHelper::instance();
    const QString kind = panel->arrControlNames.first();
    const XmlNode transform = panel->arrXmlTransform.first();
    const auto limit = [&](const char* name) {
        return Numbers::parse(helper.getDefaultProperty(kind, QString::fromLatin1(name), transform));
    };
    // A maximum of 0 or -1 counts as no limit: a maxwidth of -1 gives INT_MAX_PAGE_WIDTH, while
    // 250 stays 250.
    const auto maximum = [](double value, int fallback) { return value == 0 || value == -1 ? fallback : value; };
    const QSignalBlocker widthBlocker(stepper(u"width"_qs));
    const QSignalBlocker heightBlocker(stepper(u"height"_qs));
    stepper(u"width"_qs)->setRange(limit("minwidth"), maximum(limit("maxwidth"), model.INT_MAX_PAGE_WIDTH));
    stepper(u"height"_qs)->setRange(limit("minheight"), maximum(limit("maxheight"), model.INT_MAX_PAGE_HEIGHT));
}

double TransformProperties::boundsMember(const QString& prop) const
{
    if (prop == u"x")
        return bounds.x();
    if (prop == u"y")
        return bounds.y();
    if (prop == u"width")
        return bounds.width();
    return bounds.height();
}

// Remembers which field is being typed in and for which targets, then passes the event on. The ids
// are kept as a copy, because the panel may hold other targets by the time the typing ends.
bool TransformProperties::eventFilter(QObject* watched, QEvent* event)
{
    // Typing starts when the field takes the focus, or with a key after Return ended the last typing in it.
    const bool starts = event->type() == QEvent::FocusIn || (event->type() == QEvent::KeyPress && !typing.stepper);
    if (starts) {
        const Properties* panel = Properties::instance();
        for (const Field& field : fields) {
            if (field.stepper == watched)
                typing = {.stepper = field.stepper, .targetsID = panel ? panel->arrTargetsID : QStringList()};
        }
    }
    return PropertiesSection::eventFilter(watched, event);
}

void TransformProperties::valueChanged(const Field& field)
{
    // Set before the change is processed, so that the editingFinished that follows finds the entry
    // already dealt with.
    if (typing.stepper == field.stepper)
        typing.committed = true;
    processTransformChange(field);
}

void TransformProperties::keyboardClosed(const Field& field)
{
    // Return and the focus leaving both end the typing; only the first counts. A change committed meanwhile
    // was handled already, and the field may by now show other targets, which were never typed for.
    const Typing ended = std::exchange(typing, {});
    const Properties* panel = Properties::instance();
    // The ids are compared as whole lists, so an entry is dropped if the selection has changed
    // since typing began.
    if (ended.stepper != field.stepper || ended.committed || !panel || ended.targetsID != panel->arrTargetsID)
        return;
    processTransformChange(field);
}

void TransformProperties::processTransformChange(const Field& field)
{
    Properties* panel = Properties::instance();
    // One record is built per transform and passed along with the ids, so the two lists have to be
    // equally long.
    if (!panel || !isOpen() || panel->arrTargetsID.isEmpty()
        || panel->arrXmlTransform.size() != panel->arrTargetsID.size())
        return;
    if (!std::isfinite(field.stepper->value())) {
        resetValues();
        return;
    }
    if (!isPosition(field.prop) && panel->arrXmlTransform.size() == 1
        && panel->arrXmlTransform.first().attribute(u"isAutoSize") == u"true") {
        // The typed size is refused: resetValues() puts the stored number back into the stepper,
        // and no size operation is made. Autosize stays on unless the user picks the first action
        // of the tip.
        Editor& editor = Editor::instance();
        editor.showTransformTool(editor.getSelectedAssets());
        resetValues();
        // The tip's actions may run after this method has returned, so they hold a pointer to the
        // shared Editor and nothing local.
        Editor* canvas = &editor;
        editor.host().addNewTip(AlertKeys::AUTO_RESIZE_SINGLE,
            {{QStringLiteral("Disable Autosize"), [canvas] { canvas->doAutosizeOperation(false); }},
                {QStringLiteral("Cancel"), [canvas] { canvas->host().releaseShow(); }}});
        return;
    }
    // The edit is applied as a difference so that several targets keep their arrangement: with
    // bounds at x 50 and targets at 50 and 120, typing 80 gives 30 and stores 80 and 150.
    const double difference = field.stepper->value() - boundsMember(field.prop);
    if (difference == 0)
        return;
    QList<PropertyChangeRecord> records;
    for (const XmlNode& transform : panel->arrXmlTransform)
        records.append(
            {.prop = field.prop, .value = Numbers::format(number(transform, field.prop) + difference), .type = {}});
    auto operation = std::make_shared<PropertyChangeOperation>(
        WFControlModel::instance().intCurrPageNum, panel->arrTargetsID, records);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void TransformProperties::autoSizeClicked()
{
    Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty())
        return;
    // The clicked signal comes after the button has switched, so isChecked() is already the wanted
    // state. One record is enough, as resetValues() shows the toggle for a single target only.
    const QString value = btnAutoSize->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    auto operation
        = std::make_shared<PropertyChangeOperation>(WFControlModel::instance().intCurrPageNum, panel->arrTargetsID,
            QList<PropertyChangeRecord>{{.prop = QStringLiteral("isAutoSize"), .value = value, .type = {}}});
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void TransformProperties::commitPendingEdits()
{
    // A focused field may hold text not yet taken over as its value; interpretText() does that and
    // runs valueChanged() at once if the number differs.
    for (const Field& field : fields) {
        if (field.stepper->hasFocus())
            field.stepper->interpretText();
    }
}

void TransformProperties::clear()
{
    bounds = {};
}

// Counts both stepper rows whenever the section is open; the autosize toggle sits in the second
// row and adds no height. Has to follow the geometry in resizeEvent().
int TransformProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    return lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP + row + Constants::INT_PROPERTIES_HGAP + row
        + Constants::INT_PROPERTIES_VGAP + Constants::INT_PAD_5;
}

void TransformProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int s = scale();
    lblHeader->setGeometry(0, 0, width() - Constants::INT_PROPERTIES_HGAP, lblHeader->sizeHint().height());
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    // At a factor of 2 this is 36 + 2 + 152 = 190 pixels, as the small gap is not scaled.
    const int pair = kLabelWidth * s + kLabelToStepper + kStepperWidth * s;
    for (int i = 0; i < fields.size(); ++i) {
        const int x = (i % 2) * (pair + Constants::INT_PROPERTIES_VGAP);
        const int y
            = lblHeader->height() + Constants::INT_PROPERTIES_HGAP + (i / 2) * (row + Constants::INT_PROPERTIES_HGAP);
        fields[i].label->setGeometry(x, y, kLabelWidth * s, row);
        fields[i].stepper->setGeometry(x + kLabelWidth * s + kLabelToStepper, y, kStepperWidth * s, row);
    }
    const int toggleY = lblHeader->height() + Constants::INT_PROPERTIES_HGAP + row + Constants::INT_PROPERTIES_HGAP;
    btnAutoSize->setGeometry(width() - Constants::INT_PROPERTIES_HGAP - row, toggleY, row, row);
}
