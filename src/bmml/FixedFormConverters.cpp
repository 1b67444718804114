/*
 * Converts controls that need no code of their own, in both directions, from one table row each.
 * On import a parser built for a row creates the model element and writes the row's default
 * attributes, and `importSetting` then replaces defaults with values from the file. On export it
 * writes the row's type, and `exportSettings` turns attributes back into properties.
 * `fixedFormConverterRows` lists a factory for each row with its BMML type and export kind.
 * Defaults must be written before settings are imported, as they also bring about the elements
 * that the settings go into.
 */
#include "bmml/FixedFormConverters.h"

#include "base/Numbers.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ImportExportConfiguration.h"

namespace {

using P = FixedFormPlace;
using V = FixedFormValue;

// Shared by both sliders. A BMML `value` becomes `position`, and `state` becomes the "true" or
// "false" of `enabled`. Both are written on export even when the model lacks the attribute.
constexpr FixedFormSetting kSliderSettings[] = {
    {.property = u"value", .place = P::Advanced, .attribute = u"position", .always = true},
    {.property = u"state", .place = P::Advanced, .attribute = u"enabled", .value = V::EnabledFromState, .always = true},
};

// A row with a `Style` setting needs entries in `style`, and one with an `Advanced` setting needs
// entries in `advanced`, because those lists decide whether the receiving element is made. The
// splitters survive a round trip through two rows: `HSplitter` is imported as "Vertical Splitter",
// that kind is the `exportKind` of the `VSplitter` row, and the `writtenType` of that row is
// `HSplitter` again.
const FixedForm kFixedForms[] = {
    {.type = u"BarChart",
        .element = u"chart",
        .kind = u"Charts - BarChart",
        .emptyLabel = true,
        .advanced = {{u"chartType", u"1"}}},
    {.type = u"ColumnChart",
        .element = u"chart",
        .kind = u"Charts - ColumnChart",
        .emptyLabel = true,
        .advanced = {{u"chartType", u"1"}}},
    {.type = u"LineChart",
        .element = u"chart",
        .kind = u"Charts - LineChart",
        .emptyLabel = true,
        .advanced = {{u"chartType", u"1"}}},
    {.type = u"PieChart",
        .element = u"chart",
        .kind = u"Charts - PieChart",
        .emptyLabel = true,
        .advanced = {{u"chartType", u"1"}}},
    {.type = u"Calendar", .element = u"control", .kind = u"Calendar"},
    {.type = u"ColorPicker",
        .element = u"control",
        .kind = u"Color Picker",
        .style = {{u"backgroundColor", u"0x0000FF"}, {u"backgroundAlpha", u"1"}},
        .settings
        = {{.property = u"color", .place = P::Style, .attribute = u"backgroundColor", .value = V::ColorNumber}}},
    {.type = u"FormattingToolbar", .element = u"control", .kind = u"Formatting toolbar", .unmeasuredWidth = 270},
    {.type = u"HelpButton", .element = u"control", .kind = u"Help Icon", .emptyLabel = true},
    {.type = u"iPhoneKeyboard",
        .element = u"iphone",
        .kind = u"iPhone Keyboard",
        .autoSize = true,
        .advanced = {{u"orientation", u"portrait"}},
        .settings = {{.property = u"orientation", .place = P::Advanced, .attribute = u"orientation"}}},
    {.type = u"Switch",
        .element = u"iphone",
        .kind = u"ON/OFF Switch",
        .advanced = {{u"state", u"on"}},
        .settings = {{.property = u"onOffState", .place = P::Advanced, .attribute = u"state", .always = true}}},
    {.type = u"Webcam", .element = u"media", .kind = u"Webcam", .emptyLabel = true},
    {.type = u"VideoPlayer", .element = u"media", .kind = u"Video Player", .emptyLabel = true},
    {.type = u"Map", .element = u"media", .kind = u"Map", .emptyLabel = true},
    {.type = u"MediaControls", .element = u"media", .kind = u"Playback Controls"},
    {.type = u"VolumeSlider", .element = u"media", .kind = u"Volume Slider"},
    {.type = u"ProgressBar",
        .element = u"media",
        .kind = u"Progress Bar",
        .advanced = {{u"progressBarType", u"standard"}, {u"position", u"50"}},
        .settings = {{.property = u"indeterminate",
                         .place = P::Advanced,
                         .attribute = u"progressBarType",
                         .value = V::ProgressType,
                         .always = true},
            {.property = u"scrollBarValue", .place = P::Advanced, .attribute = u"position"}}},
    {.type = u"HSlider",
        .element = u"media",
        .kind = u"Horizontal Slider",
        .advanced = {{u"position", u"0"}, {u"enabled", u"true"}},
        .settings = {kSliderSettings[0], kSliderSettings[1]}},
    {.type = u"VSlider",
        .element = u"media",
        .kind = u"Vertical Slider",
        .advanced = {{u"position", u"0"}, {u"enabled", u"true"}},
        .settings = {kSliderSettings[0], kSliderSettings[1]}},
    {.type = u"HorizontalScrollBar",
        .element = u"layout",
        .kind = u"Horizontal Scrollbar",
        .advanced = {{u"position", u"0"}},
        .settings = {{.property = u"value", .place = P::Advanced, .attribute = u"position", .always = true}}},
    {.type = u"VerticalScrollBar",
        .element = u"layout",
        .kind = u"Vertical Scrollbar",
        .fixedWidth = 18,
        .advanced = {{u"position", u"0"}},
        .settings = {{.property = u"value", .place = P::Advanced, .attribute = u"position", .always = true}}},
    {.type = u"HRule",
        .element = u"layout",
        .kind = u"Horizontal Rule",
        .style = {{u"backgroundColor", u"0x000000"}, {u"backgroundAlpha", u"1"}},
        .settings = {{.property = u"color",
                         .place = P::Style,
                         .attribute = u"backgroundColor",
                         .value = V::ColorNumber,
                         .fallback = u"borderColor"},
            {.property = u"backgroundAlpha", .place = P::Style, .attribute = u"backgroundAlpha"}}},
    {.type = u"VRule",
        .element = u"layout",
        .kind = u"Vertical Rule",
        .newId = true,
        .style = {{u"backgroundColor", u"0x000000"}, {u"backgroundAlpha", u"1"}},
        .settings = {{.property = u"color",
                         .place = P::Style,
                         .attribute = u"backgroundColor",
                         .value = V::ColorNumber,
                         .fallback = u"borderColor"},
            {.property = u"backgroundAlpha", .place = P::Style, .attribute = u"backgroundAlpha"}}},
    // The splitters cross their names: BMML's horizontal splitter is the model's vertical one.
    {.type = u"HSplitter",
        .element = u"layout",
        .kind = u"Vertical Splitter",
        .exportKind = u"Horizontal Splitter",
        .writtenType = u"VSplitter"},
    {.type = u"VSplitter",
        .element = u"layout",
        .kind = u"Horizontal Splitter",
        .exportKind = u"Vertical Splitter",
        .writtenType = u"HSplitter"},
    {.type = u"RedX", .element = u"markup", .kind = u"Red X", .emptyLabel = true},
    {.type = u"ScratchOut",
        .element = u"markup",
        .kind = u"Scratch out",
        .advanced = {{u"scratchColor", u"0x000000"}, {u"scratchAlpha", u"1"}},
        .settings = {{.property = u"color", .place = P::Advanced, .attribute = u"scratchColor", .always = true}}},
};

// Only the two derived kinds are translated; a colour stays as the file wrote it and is converted
// on export alone. Any state but "disabled", an empty one included, means enabled, and any text
// but "true" means a standard bar.
QString importValue(const FixedFormSetting& setting, const QString& value)
{
    switch (setting.value) {
    case V::EnabledFromState:
        return value == u"disabled" ? QStringLiteral("false") : QStringLiteral("true");
    case V::ProgressType:
        return value == u"true" ? QStringLiteral("indeterminate") : QStringLiteral("standard");
    case V::Copy:
    case V::ColorNumber:
        break;
    }
    return value;
}

// Not an exact reverse of `importValue`: import merges all states other than "disabled", so they
// come back as "up". A missing `enabled` attribute arrives here as "" and gives "up" as well.
QString exportValue(const FixedFormSetting& setting, const QString& value)
{
    switch (setting.value) {
    case V::EnabledFromState:
        return value == u"false" ? QStringLiteral("disabled") : QStringLiteral("up");
    case V::ProgressType:
        return value == u"standard" ? QStringLiteral("false") : QStringLiteral("true");
    case V::ColorNumber:
        return ConstantConversion::getColorNumber(value);
    case V::Copy:
        break;
    }
    return value;
}

} // namespace

WFParserFixedForm::WFParserFixedForm(const FixedForm& form)
    : form(form)
{
    // Only `iPhoneKeyboard` asks for auto size, and only `FormattingToolbar` brings a width of its
    // own, 270.
    isAutoSizeReq = form.autoSize;
    defaultWidth = form.unmeasuredWidth;
}

void WFParserFixedForm::createMocUpOutXML()
{
    createOutElement(form.element.toString(), form.kind.toString());
    // Set after the element has been created; `VRule` is the one row that asks for it.
    if (form.newId)
        _xmlMouckUpOut.setAttribute(QStringLiteral("id"), newControlId());
    if (form.emptyLabel)
        appendEmptyLabelData();
}

void WFParserFixedForm::createMockupStyleXML()
{
    // Without defaults no style element is appended here, and `importSetting` skips a style value
    // that has no element to go into.
    if (form.style.size() == 0)
        return;
    appendMockupStyle({});
    for (const auto& [name, value] : form.style)
        _xmlMockUpStyle.setAttribute(name.toString(), value.toString());
}

void WFParserFixedForm::toMockupTransform()
{
    // The inherited step goes first so that the fixed width has the last word: a vertical
    // scrollbar ends up 18 wide whatever width that step wrote. A `fixedWidth` of 0 stands for
    // none.
    WFParserControl::toMockupTransform();
    if (form.fixedWidth != 0)
        _xmlTransform.setAttribute(QStringLiteral("width"), Numbers::format(form.fixedWidth));
}

void WFParserFixedForm::toMockUpAdvancedProperties()
{
    if (form.advanced.size() == 0)
        return;
    // The inherited step comes before the loop that fills the element. Run after `importSetting`,
    // the loop would overwrite imported values: a progress bar starts with a `position` of "50",
    // which an imported `scrollBarValue` of "80" must be able to replace.
    WFParserControl::toMockUpAdvancedProperties();
    for (const auto& [name, value] : form.advanced)
        _xmlMockUpAdvancedProp.setAttribute(name.toString(), value.toString());
}

void WFParserFixedForm::importSetting(const XmlNode& property)
{
    const QString name = property.name();
    // The loop goes on after a match, so one property may fill several attributes. A property that
    // no setting names is ignored.
    for (const FixedFormSetting& setting : form.settings) {
        if (setting.property != name)
            continue;
        XmlNode target = setting.place == P::Style ? _xmlMockUpStyle : _xmlMockUpAdvancedProp;
        if (!target.isNull())
            target.setAttribute(
                setting.attribute.toString(), importValue(setting, ConstantConversion::getTextValue(property)));
    }
}

void WFParserFixedForm::createVezizuzaOutXML()
{
    WFParserControl::createVezizuzaOutXML();
    // Set after the inherited step, so that the row's type is the one that stands. Only the
    // splitters have a `writtenType`; the other rows write the type they are imported from.
    setControlTypeID((form.writtenType.isEmpty() ? form.type : form.writtenType).toString());
}

void WFParserFixedForm::exportSettings(const XmlNode& source, FixedFormPlace place)
{
    for (const FixedFormSetting& setting : form.settings) {
        // `source` is the element for one place, so settings kept in the other place are left for
        // a call with that element.
        if (setting.place != place)
            continue;
        QString value = source.attribute(setting.attribute);
        // A rule drawn before it had a fill colour keeps its colour in the border.
        if (value.isEmpty() && !setting.fallback.isEmpty())
            value = source.attribute(setting.fallback);
        // An `HRule` without `backgroundColor` but with a `borderColor` of "255" writes `color` as
        // "255"; with neither, the property is left out. A setting with `always` goes on with the
        // empty text, which `exportValue` may still turn into a word such as "up".
        if (value.isEmpty() && !setting.always)
            continue;
        setBmmlProperty(setting.property.toString(), exportValue(setting, value));
    }
}

std::vector<ConverterRow> fixedFormConverterRows()
{
    std::vector<ConverterRow> rows;
    for (const FixedForm& form : kFixedForms) {
        // The kind under which export finds this row; it differs from `kind` for the splitters
        // only.
        const QStringView exportKind = form.exportKind.isEmpty() ? form.kind : form.exportKind;
        // The capture refers to the table row itself, which has static storage, so the factory
        // stays valid after the loop and after this function returns.
        rows.push_back({form.type.toString(), {exportKind.toString()},
            [&form] { return std::make_unique<WFParserFixedForm>(form); }});
    }
    return rows;
}
