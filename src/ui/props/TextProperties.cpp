/*
 * Shows the text style of the panel's targets and turns edits of it into style operations. Data
 * comes in from the shared Properties panel: updateProperties() decides whether the section opens,
 * then resetValues() fills the controls and hides those that do not apply. Data goes out through
 * onTextStyleChange(), which the handlers for underline, size, colour and alignment call with an
 * attribute name and its new value. Both resetValues() and onTextStyleChange() do nothing while
 * the section is closed, so setOpen() has to come first. sectionHeight() and resizeEvent() work
 * out the same rows separately and must be changed together.
 */
#include "ui/props/TextProperties.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/MockupUtils.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/StyleOperations.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"
#include "view/MasterComponent.h"
#include "view/WFGroupControl.h"

#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr int kStepperWidth = 70;
constexpr double kMinSize = 10;
constexpr double kMaxSize = 72;
constexpr double kDefaultSize = 12;

// The position in this list is the index that the button bar reports and takes: index 1 writes
// "center", and a stored "center" selects index 1.
const QList<AppSkinButtonBar::Item>& alignItems()
{
    static const QList<AppSkinButtonBar::Item> items = {
        {QStringLiteral("Left"), QStringLiteral("left"), QStringLiteral("prop_text_left_align")},
        {QStringLiteral("Center"), QStringLiteral("center"), QStringLiteral("prop_text_center_align")},
        {QStringLiteral("Right"), QStringLiteral("right"), QStringLiteral("prop_text_right_align")},
    };
    return items;
}

// Gives an empty string when the panel has no data or its first node is null; resetValues() then
// hides the alignment bar.
QString kindOfFirstTarget(const Properties& panel)
{
    if (panel.dataProvider.isEmpty() || panel.dataProvider.first().isNull())
        return {};
    return panel.dataProvider.first().attribute(u"name");
}

} // namespace

TextProperties::TextProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Text"), this))
    , btnTextUnderline(new AppSkinButton(this))
    , nsTextSize(new AppSkinStepper(this))
    , cpTextColor(new CustomColorPicker(this))
    , btnWikiHelp(new AppSkinButton(this))
    , btnBarTextAlign(new AppSkinButtonBar(this))
{
    btnTextUnderline->setObjectName(QStringLiteral("btnTextUnderline"));
    btnTextUnderline->setAccessibleName(QStringLiteral("Underline"));
    btnTextUnderline->setStyleName(QStringLiteral("ToggleIconButton"));
    btnTextUnderline->setIconName(QStringLiteral("prop_text_underline"));
    btnTextUnderline->setCheckable(true);

    nsTextSize->setObjectName(QStringLiteral("nsTextSize"));
    nsTextSize->setAccessibleName(QStringLiteral("fontSize"));
    nsTextSize->setDecimals(0);
    nsTextSize->setRange(kMinSize, kMaxSize);
    nsTextSize->setSingleStep(1);
    nsTextSize->setValue(kMinSize);
    // Without keyboard tracking the stepper reports a typed number when the entry ends, so typing
    // 24 makes one undoable operation and no extra one for a half-typed number.
    nsTextSize->setKeyboardTracking(false);

    cpTextColor->setObjectName(QStringLiteral("cpTextColor"));
    cpTextColor->setAccessibleName(QStringLiteral("Text colour"));
    cpTextColor->align = QStringLiteral("leftTop");
    cpTextColor->setShowOpacity(false);

    btnWikiHelp->setObjectName(QStringLiteral("btnWikiHelp"));
    btnWikiHelp->setAccessibleName(QStringLiteral("Text formatting help"));
    btnWikiHelp->setStyleName(QStringLiteral("IconButton"));
    btnWikiHelp->setIconName(QStringLiteral("wiki_text_format_help"));

    btnBarTextAlign->setObjectName(QStringLiteral("btnBarTextAlign"));
    btnBarTextAlign->setItems(alignItems());

    connect(btnTextUnderline, &AppSkinButton::clicked, this, [this](bool checked) {
        onTextStyleChange(
            QStringLiteral("textDecoration"), checked ? QStringLiteral("underline") : QStringLiteral("none"));
    });
    connect(nsTextSize, &AppSkinStepper::valueChanged, this, [this](double value) {
        // NaN or infinity is not written to the targets; the controls go back to the stored
        // values.
        if (!std::isfinite(value)) {
            resetValues();
            return;
        }
        onTextStyleChange(QStringLiteral("fontSize"), Numbers::format(value));
    });
    connect(cpTextColor, &CustomColorPicker::colorChanged, this,
        [this] { onTextStyleChange(QStringLiteral("color"), Numbers::formatColorHex(cpTextColor->selectedColor())); });
    connect(btnBarTextAlign, &AppSkinButtonBar::activated, this, [this](int index) {
        if (index >= 0 && index < alignItems().size())
            onTextStyleChange(QStringLiteral("textAlign"), alignItems().at(index).data);
    });
    connect(btnWikiHelp, &AppSkinButton::clicked, this, [this] {
        if (isOpen())
            ShellCommands::instance().showWikiTextHelp();
    });
    setVisible(false);
}

// False for an empty list, so a lone group without text styles of its own shows no underline, size
// or colour control.
bool TextProperties::anyHas(QStringView attribute) const
{
    const QList<XmlNode>& slice = Properties::instance()->arrXmlTextStyle;
    return std::any_of(
        slice.begin(), slice.end(), [attribute](const XmlNode& text) { return text.hasAttribute(attribute); });
}

void TextProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    const QList<UIComponent*> targets = panel->targets();
    // A single group or master instance opens the section even with an empty arrXmlTextStyle, so
    // resetValues() has to cope with having no first node.
    const bool groupTarget = targets.size() == 1
        && (dynamic_cast<WFGroupControl*>(targets.first()) || dynamic_cast<MasterComponent*>(targets.first()));
    const bool applies = groupTarget || !panel->arrXmlTextStyle.isEmpty();
    setOpen(applies);
    if (applies) {
        cpTextColor->rectBound = QRect(QPoint(0, 0), window()->size());
        cpTextColor->addEvents();
    } else {
        cpTextColor->removeEvents();
    }
    resetValues();
}

void TextProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    if (!isOpen())
        return;
    // value(0) yields a default-constructed node for an empty list, where first() would be
    // invalid. anyHas() is then false for every name, so valueOf() returns its fallback and does
    // not read that node.
    const XmlNode first = panel->arrXmlTextStyle.value(0);
    const auto valueOf
        = [&](QStringView name, const QString& fallback) { return anyHas(name) ? first.attribute(name) : fallback; };
    // Visibility depends on all targets, the value shown on the first: with sizes 14 and 20 the
    // stepper shows 14, and a new entry is written to both.
    btnTextUnderline->setVisible(anyHas(u"textDecoration"));
    nsTextSize->setVisible(anyHas(u"fontSize"));
    cpTextColor->setVisible(anyHas(u"color"));
    {
        const QSignalBlocker blocker(btnTextUnderline);
        btnTextUnderline->setChecked(valueOf(u"textDecoration", QStringLiteral("none")) == u"underline");
    }
    {
        // Without the blocker, loading a target of size 18 after one of size 12 would emit
        // valueChanged and run an operation that the user never asked for.
        const QSignalBlocker blocker(nsTextSize);
        nsTextSize->setValue(Numbers::parse(valueOf(u"fontSize", Numbers::format(kDefaultSize))));
    }
    const qint64 color = Numbers::parseColor(valueOf(u"color", QStringLiteral("0")));
    // A negative result is replaced by 0 before the cast, which would turn -1 into 4294967295.
    cpTextColor->setSelectedColor(color < 0 ? 0 : quint32(color));

    const QString kind = kindOfFirstTarget(*panel);
    const DataHelper& helper = DataHelper::instance();
    btnWikiHelp->setVisible(helper.getDefaultProperty(kind, QStringLiteral("haswikisupport")) != u"false");
    btnBarTextAlign->setVisible(
        !kind.isEmpty() && !helper.getDefaultProperty(kind, QStringLiteral("hasTextAlign")).isEmpty());
    // isVisibleTo() tells whether the bar would show once this section does; isVisible() would be
    // false as long as an ancestor is hidden.
    if (btnBarTextAlign->isVisibleTo(this)) {
        const QString stored = first.isNull() ? QString() : first.attribute(u"textAlign");
        for (int i = 0; i < alignItems().size(); ++i) {
            if (!first.isNull() && alignItems().at(i).data == stored) {
                btnBarTextAlign->setSelectedIndex(i);
                break;
            }
        }
        if (first.isNull())
            btnBarTextAlign->setSelectedIndex(-1);
    }
    // The set of visible controls may have changed while the size did not, so the layout is run by
    // hand; the null event skips the base class call.
    resizeEvent(nullptr);
}

void TextProperties::clear()
{
    cpTextColor->removeEvents();
}

void TextProperties::commitPendingEdits()
{
    // interpretText() makes the stepper take over its text and report a changed value at once, so
    // onTextStyleChange() runs before this method returns.
    if (nsTextSize->hasFocus())
        nsTextSize->interpretText();
}

void TextProperties::onTextStyleChange(const QString& prop, const QString& value)
{
    const Properties* panel = Properties::instance();
    if (!isOpen() || panel->arrTargetsID.isEmpty())
        return;
    QList<PropertyChangeRecord> records;
    // Every target gets its own record with the same value, at the index of its id: three targets
    // and a size of 14 give three records of 14.
    for (qsizetype i = 0; i < panel->arrTargetsID.size(); ++i)
        records.append({.prop = prop, .value = value, .type = {}});
    auto operation = std::make_shared<StyleChangeOperation>(
        WFControlModel::instance().intCurrPageNum, panel->arrTargetsID, records, QStringLiteral("text"));
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

// Layout.

bool TextProperties::rowShown() const
{
    return btnTextUnderline->isVisibleTo(this) || nsTextSize->isVisibleTo(this) || cpTextColor->isVisibleTo(this);
}

int TextProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    const bool barShown = btnBarTextAlign->isVisibleTo(this);
    if (!rowShown() && !barShown)
        return 0;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    const int row = lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP;
    const int rowBottom = row + side;
    // Alone, the bar takes the place of the first row; below a shown row it starts one button side
    // and one vertical gap lower, as in resizeEvent().
    const int bottom = barShown
        ? (rowShown() ? rowBottom + Constants::INT_PROPERTIES_VGAP : row) + side + Constants::INT_PROPERTIES_HGAP
        : rowBottom + Constants::INT_PROPERTIES_VGAP;
    return bottom + Constants::INT_PAD_PROP_BOTTOM;
}

void TextProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int vgap = Constants::INT_PROPERTIES_VGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - Constants::INT_PAD_5, lblHeader->sizeHint().height());
    const int row = lblHeader->sizeHint().height() + hgap;
    int x = hgap;
    // Hidden controls take no room: with the size stepper hidden, the colour picker moves to where
    // the stepper would start.
    const auto place = [&](QWidget* widget, int width) {
        if (!widget->isVisibleTo(this))
            return;
        widget->setGeometry(x, row, width, side);
        x += width + vgap;
    };
    place(btnTextUnderline, side);
    place(nsTextSize, int(AppSkin::units(kStepperWidth)));
    place(cpTextColor, side);
    place(btnWikiHelp, side);
    const int barWidth = 3 * side + Constants::INT_PAD_10 + Constants::INT_PAD_5;
    btnBarTextAlign->setGeometry(hgap, rowShown() ? row + side + vgap : row, barWidth, side);
}
