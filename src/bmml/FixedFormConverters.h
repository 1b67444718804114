#pragma once

#include "bmml/WFParserControl.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

/// Where a setting of a fixed-form control lives in the document model.
enum class FixedFormPlace { Style, Advanced };

/// How a setting's value changes between BMML and the document model; most are copied as they stand.
enum class FixedFormValue {
    Copy,
    /// BMML writes the colour as a decimal number.
    ColorNumber,
    /// BMML `state` "disabled" is `enabled` "false"; on export "false" writes "disabled", anything else "up".
    EnabledFromState,
    /// BMML `indeterminate` "true" is `progressBarType` "indeterminate", anything else "standard".
    ProgressType,
};

/// One setting carried both ways: the BMML property and the document-model attribute.
struct FixedFormSetting {
    QStringView property;
    FixedFormPlace place;
    QStringView attribute;
    FixedFormValue value = FixedFormValue::Copy;
    /// Written on export even when the attribute is empty.
    bool always = false;
    /// Read on export when `attribute` is missing or empty.
    QStringView fallback = {};
};

/// A control that shows a fixed picture and holds at most a few settings: charts, sliders, rules ...
struct FixedForm {
    QStringView type; ///< the BMML type, without the prefix
    QStringView element; ///< the element name of the document model
    QStringView kind; ///< the control name of the document model that import creates
    QStringView exportKind = {}; ///< the control name it exports, when not `kind`
    QStringView writtenType = {}; ///< the BMML type it writes, when not `type`
    bool emptyLabel = false;
    bool autoSize = false;
    bool newId = false;
    /// Width on import: always this when set.
    int fixedWidth = 0;
    /// Width on import when the BMML control neither sizes itself nor is measured.
    int unmeasuredWidth = 0;
    std::initializer_list<std::pair<QStringView, QStringView>> style = {};
    std::initializer_list<std::pair<QStringView, QStringView>> advanced = {};
    std::initializer_list<FixedFormSetting> settings = {};
};

/// The converter of every fixed form; what differs between them is the row it is given.
class WFParserFixedForm final : public WFParserControl {
public:
    explicit WFParserFixedForm(const FixedForm& form);

protected:
    void createMocUpOutXML() override;
    void createMockupStyleXML() override;
    void toMockupTransform() override;
    void toMockUpAdvancedProperties() override;
    void parseColor(const XmlNode& property) override { importSetting(property); }
    void parseToBackgroundAlpha(const XmlNode& property) override { importSetting(property); }
    void parseToValue(const XmlNode& property) override { importSetting(property); }
    void parseToState(const XmlNode& property) override { importSetting(property); }
    void parseToOnOffState(const XmlNode& property) override { importSetting(property); }
    void parseToOrientaion(const XmlNode& property) override { importSetting(property); }
    void parseToProgressBarType(const XmlNode& property) override { importSetting(property); }
    void parseToScrollBarValue(const XmlNode& property) override { importSetting(property); }

    void createVezizuzaOutXML() override;
    void parseMockupStyleToVezizuza(const XmlNode& style) override { exportSettings(style, FixedFormPlace::Style); }
    void parseMockupadvancedpropertiesToVezizuza(const XmlNode& advanced) override
    {
        exportSettings(advanced, FixedFormPlace::Advanced);
    }

private:
    void importSetting(const XmlNode& property);
    void exportSettings(const XmlNode& source, FixedFormPlace place);

    const FixedForm& form;
};
