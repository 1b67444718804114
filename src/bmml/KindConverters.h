#pragma once

#include "bmml/WFParserControl.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <span>
#include <utility>

using KindPairs = std::initializer_list<std::pair<QStringView, QStringView>>;

/// Where a setting of a control lives in the document model.
enum class KindPlace { Text, Style, Advanced };

/// How a value changes between BMML and the document model; most are copied as they stand.
enum class KindValue {
    Copy,
    /// Written to BMML as a decimal unsigned number.
    ColorNumber,
    /// The label colour that reads on the BMML colour as background.
    Contrast,
    /// Stored in plain decimal form; empty gives 0.
    Number,
    /// A whole number one below the BMML value.
    MinusOne,
    /// `enabled` "false" exactly for `state` "disabled"; on export "disabled" for "false" and nothing else.
    EnabledExact,
    /// `enabled` "false" when `state` holds "disabled" anywhere, as written.
    EnabledContains,
    /// As `EnabledContains`, in any case.
    EnabledContainsAnyCase,
    /// `selected` "true" when `state` holds "selected" in any case; on export "selected" or nothing.
    SelectedContains,
    /// `enabled` "false" exactly for `state` "disabled"; on export "disabled" for "false", else "up".
    UpOrDisabled,
    /// BMML `indeterminate` "true" is `progressBarType` "indeterminate", anything else "standard".
    ProgressType,
    /// Exported as "true" or "false".
    TrueFalse,
    /// The icon name and its size name, "|" between them in BMML.
    Icon,
    /// BMML turns the other way: the model holds 360 minus the BMML degrees.
    Rotation,
    Curvature,
    Shape,
    LabelPosition,
    /// A package path, written relative to the BMML file.
    RelativePath,
    /// One of the two colours of alternating list rows, kept as "first,second".
    FirstRowColor,
    SecondRowColor,
    /// A whole tab index, limited to the last tab once every property has been read.
    LastTab,
    /// BMML counts sub-item lines too; the model counts items only.
    ItemIndex,
};

/// Which way a setting is carried.
enum class KindWay { Both, Import, Export };

/// One setting carried between a BMML property and a document-model attribute.
struct KindSetting {
    QStringView property;
    KindPlace place;
    QStringView attribute;
    KindValue value = KindValue::Copy;
    /// Export: written even when the attribute is empty.
    bool always = false;
    /// Export: written only when this attribute of the same element is "true".
    QStringView onlyIf = {};
    /// Export: the value taken when the attribute is empty; a setting with one is always written.
    QStringView fallback = {};
    /// Export: the attribute read instead when `attribute` is empty or missing.
    QStringView orAttribute = {};
    KindWay way = KindWay::Both;
};

/// The setting, carried on import only.
constexpr KindSetting importOnly(KindSetting setting)
{
    setting.way = KindWay::Import;
    return setting;
}

/// The setting, carried on export only.
constexpr KindSetting exportOnly(KindSetting setting)
{
    setting.way = KindWay::Export;
    return setting;
}

using KindSettings = std::initializer_list<KindSetting>;

/// How the BMML `text` property is read into the rows of `data`.
enum class TextGrammar {
    None,
    /// Unescaped into one element (`textElement`).
    Whole,
    /// As `Whole`, with underscore pairs removed.
    Stripped,
    /// As `Stripped`, with bullet markers removed too.
    Bulleted,
    /// Underscore pairs removed line by line.
    Paragraph,
    /// Title and address on two lines.
    BrowserWindow,
    /// Title, message, and the two button labels on the third line.
    Alert,
    /// One label per line, as written (drop-down lists).
    Lines,
    /// One label per line, underscore pairs removed (lists).
    List,
    Menu,
    IPhoneMenu,
    CheckBoxGroup,
    RadioButtonGroup,
    /// One label per comma-separated part.
    Commas,
    /// As `Commas`, with "..." after a single part.
    BreadCrumbs,
    Tree,
    Table,
    /// One tab page per comma-separated part.
    TabsByComma,
    /// One tab page per line.
    TabsByLine,
    Accordion,
    Picker,
};

/// How the rows of `data` are written into the BMML `text` property.
enum class TextWriting {
    /// The writing that belongs to the kind's `reading`.
    AsRead,
    None,
    /// The texts of all children of `data`, joined without separator.
    Joined,
    /// As `Joined`, "*" for no text.
    JoinedOrStar,
    /// The texts of all children joined with line feeds.
    Lines,
    /// Title, message and the button labels.
    Alert,
    /// The label at the selected index, written with the advanced properties.
    SelectedRow,
    /// All label texts joined with ",".
    Commas,
    Menu,
    IPhoneMenu,
    CheckBoxGroup,
    /// Written with the advanced properties, which hold the selected row.
    RadioButtonGroup,
    Tree,
    Table,
    Picker,
};

/// Where the own element holds its pages.
enum class KindPages { None, Empty, OnePerLabel };

/// One row of a default `data`: an element (a `label` unless named) with its text and attributes.
struct KindRow {
    QStringView text;
    KindPairs attributes = {};
    QStringView element = u"label";
};

/// A control kind carried between BMML and the document model, told entirely by data.
struct KindForm {
    QStringView type; ///< the BMML type, without the prefix
    QStringView element; ///< the element name of the document model
    QStringView kind; ///< the control name that import writes and export reads
    QStringView exportKind = {}; ///< the control name export reads instead of `kind`, when set
    QStringView writtenType = {}; ///< the BMML type export writes, when not `type`
    std::initializer_list<QStringView> otherNames = {}; ///< further control names it exports
    bool newId = false; ///< import gives the element an id of its own
    KindPairs marks = {}; ///< attributes of the element itself, such as `isList`
    /// The default `data`; no element when this is empty and there is no `defaultText`.
    std::initializer_list<KindRow> rows = {};
    /// A default `data` built by the kind's grammar from this text instead.
    QStringView defaultText = {};
    KindPages pages = KindPages::None;
    bool standardText = false;
    KindPairs text = {}; ///< `text` attributes, after or in place of the standard ones
    KindPairs style = {};
    KindPairs advanced = {};
    bool emptyAdvanced = false; ///< an `advancedproperties` element even without attributes
    bool autoSize = false;
    KindPairs transform = {}; ///< attributes the `transform` always gets
    /// Width on import: always this when set.
    int fixedWidth = 0;
    /// Width on import when the BMML control neither sizes itself nor is measured.
    int unmeasuredWidth = 0;
    int minHeight = 0;
    int maxHeight = 0;
    TextGrammar reading = TextGrammar::None;
    QStringView textElement = u"label";
    /// Named only where it is not the one that belongs to `reading`.
    TextWriting writing = TextWriting::AsRead;
    /// The own `text` element is not exported.
    bool noTextStyle = false;
    /// Exported with a height of -1, as BMML sizes it.
    bool autoHeight = false;
    /// Export writes these in this order; import reads each BMML property into the settings that name it.
    KindSettings settings = {};
};

/// The kinds whose text is a list of items: lists, menus, trees, tables, tabs, accordions and pickers.
std::span<const KindForm> listKindForms();
/// The kinds that show a fixed picture and hold at most a few settings: charts, sliders, rules ...
std::span<const KindForm> fixedKindForms();

/// The converter of every kind of `KindForm`; what differs between kinds is the row it is given and the
/// grammar that row names. The values of its settings change in `KindValues`, its text in `KindTexts`.
class WFParserKind final : public WFParserControl {
public:
    explicit WFParserKind(const KindForm& form);

    XmlNode convertToMockup(const XmlNode& bmmlControl) override;

protected:
    void createMocUpOutXML() override;
    void createMockupTextXML() override;
    void createMockupStyleXML() override;
    void toMockupTransform() override;
    void toMockUpAdvancedProperties() override;

    void parseText(const XmlNode& property) override;
    void parseColor(const XmlNode& p) override { importSetting(p); }
    void parseToAlign(const XmlNode& p) override { importSetting(p); }
    void parseToTextOrientation(const XmlNode& p) override { importSetting(p); }
    void parseIcon(const XmlNode& p) override { importSetting(p); }
    void parseToIconRotation(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpSelectedIndex(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpVerticalScrollbar(const XmlNode& p) override { importSetting(p); }
    void parseToMockUPCurvature(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpDirection(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpRightArrow(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpLeftArrow(const XmlNode& p) override { importSetting(p); }
    void parseToMockUpToolTipDirection(const XmlNode& p) override { importSetting(p); }
    void parseToState(const XmlNode& p) override { importSetting(p); }
    void parseToOnOffState(const XmlNode& p) override { importSetting(p); }
    void parseToScrollBarValue(const XmlNode& p) override { importSetting(p); }
    void parseToProgressBarType(const XmlNode& p) override { importSetting(p); }
    void parseToMockRowHeight(const XmlNode& p) override { importSetting(p); }
    void parseToValue(const XmlNode& p) override { importSetting(p); }
    void parseToShape(const XmlNode& p) override { importSetting(p); }
    void parseToBottomheight(const XmlNode& p) override { importSetting(p); }
    void parseToClose(const XmlNode& p) override { importSetting(p); }
    void parseToDragger(const XmlNode& p) override { importSetting(p); }
    void parseToMaximizeRestore(const XmlNode& p) override { importSetting(p); }
    void parseToMinimize(const XmlNode& p) override { importSetting(p); }
    void parseToTopheight(const XmlNode& p) override { importSetting(p); }
    void parseToTabVPosition(const XmlNode& p) override { importSetting(p); }
    void parseToTabHPosition(const XmlNode& p) override { importSetting(p); }
    void parseToSrc(const XmlNode& p) override { importSetting(p); }
    void parseToFilter(const XmlNode& p) override { importSetting(p); }
    void parseToPosition(const XmlNode& p) override { importSetting(p); }
    void parseTolabelPosition(const XmlNode& p) override { importSetting(p); }
    void parseToBorderStyle(const XmlNode& p) override { importSetting(p); }
    void parseToBackgroundAlpha(const XmlNode& p) override { importSetting(p); }
    void parseToBorderColor(const XmlNode& p) override { importSetting(p); }
    void parseToHasHeader(const XmlNode& p) override { importSetting(p); }
    void parseToOrientaion(const XmlNode& p) override { importSetting(p); }
    void parseToPattern(const XmlNode& p) override { importSetting(p); }
    void parseToTopBar(const XmlNode& p) override { importSetting(p); }
    void parseToBgTransparent(const XmlNode& p) override { importSetting(p); }
    void parseToHLines(const XmlNode& p) override { importSetting(p); }
    void parseToVLines(const XmlNode& p) override { importSetting(p); }
    void parseAlternateRowColor(const XmlNode& p) override { importSetting(p); }

    void createVezizuzaOutXML() override;
    void parseMockupDataToVezizuza(const XmlNode& data) override;
    void parseMockupTextToVezizuza(const XmlNode& text) override;
    void parseMockupStyleToVezizuza(const XmlNode& style) override { exportSettings(style, KindPlace::Style); }
    void parseMockupTransformToVezizuza(const XmlNode& transform) override;
    void parseMockupadvancedpropertiesToVezizuza(const XmlNode& advanced) override;

private:
    XmlNode target(KindPlace place) const;
    void importSetting(const XmlNode& property);
    void readRows(const QString& text);
    /// Empties the rows and the pages; false when the kind holds no pages.
    bool clearPages();
    void readPages(const QStringList& captions);
    void readAccordion(const QString& text);
    void finishImport();
    void exportSettings(const XmlNode& source, KindPlace place);

    const KindForm& form;
    XmlNode xmlData;
    XmlNode xmlComponents;
    /// Export: the `data` met before the advanced properties that choose its row.
    XmlNode exportedData;
};
