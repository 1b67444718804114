/*
 * Changes one setting's value at a time, by a switch over its `KindValue`: `importValue` writes
 * the result straight into the target element, while `exportValue` returns it and leaves the
 * writing to its caller. An empty optional from export means there is no value, which differs from
 * an empty string. Some kinds change in one direction only, so a new `KindValue` needs a decision
 * in both switches.
 */
#include "bmml/KindValues.h"

#include "base/Numbers.h"
#include "bmml/ConstantConversion.h"

namespace KindValues {

namespace {

using V = KindValue;

/// BMML curvature numbers and the model's names for them.
constexpr ConstantConversion::NamePair kCurvatures[] = {{u"0", u"straight"}, {u"1", u"concave"}, {u"-1", u"convex"}};
/// BMML places the label where the model places the icon, so each side stands for the opposite one.
constexpr ConstantConversion::NamePair kOppositeSides[]
    = {{u"left", u"right"}, {u"right", u"left"}, {u"top", u"bottom"}, {u"bottom", u"top"}};

} // namespace

// `properties` holds the sibling BMML properties; only the row colours look at it, as each of them
// needs the other's value.
void importValue(const KindSetting& setting, XmlNode target, const QString& value, const XmlNode& properties)
{
    if (target.isNull())
        return;
    const QString attribute = setting.attribute.toString();
    auto set = [&](const QString& text) { target.setAttribute(attribute, text); };
    // Gives the other half of a row colour pair. A missing property counts as 16777215, which is
    // 0xFFFFFF, white.
    auto sourceColor = [&](QStringView property) {
        const XmlNode other = properties.firstElement(property);
        return other.isNull() ? QStringLiteral("16777215")
                              : ConstantConversion::getColorNumber(ConstantConversion::getTextValue(other));
    };
    switch (setting.value) {
    // Stored as read; the last three of these change only on export.
    case V::Copy:
    case V::ColorNumber:
    case V::TrueFalse:
    case V::RelativePath:
        set(value);
        break;
    case V::Contrast:
        set(ConstantConversion::getContrastColor(quint32(ConstantConversion::getWholeNumber(value))));
        break;
    case V::Number:
        set(Numbers::format(Numbers::parse(value, 0)));
        break;
    // A BMML 3 is stored as 2, and a 0 becomes -1.
    case V::MinusOne:
        set(QString::number(ConstantConversion::getWholeNumber(value) - 1));
        break;
    case V::LastTab:
        set(QString::number(ConstantConversion::getWholeNumber(value)));
        break;
    // Writes nothing, so the attribute keeps whatever it held: the value alone does not tell how
    // many sub-item lines precede the item.
    case V::ItemIndex:
        break;
    case V::EnabledExact:
    case V::UpOrDisabled:
        set(value == u"disabled" ? QStringLiteral("false") : QStringLiteral("true"));
        break;
    case V::ProgressType:
        set(value == u"true" ? QStringLiteral("indeterminate") : QStringLiteral("standard"));
        break;
    // Case matters here: "disabledSelected" gives "false", but "selectedDisabled" gives "true".
    // The next case gives "false" for both.
    case V::EnabledContains:
        set(value.contains(u"disabled") ? QStringLiteral("false") : QStringLiteral("true"));
        break;
    case V::EnabledContainsAnyCase:
        set(value.contains(u"disabled", Qt::CaseInsensitive) ? QStringLiteral("false") : QStringLiteral("true"));
        break;
    case V::SelectedContains:
        set(value.contains(u"selected", Qt::CaseInsensitive) ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    // Fills two attributes under fixed names, whatever attribute the setting names; export reads
    // `iconSize` back from the same element.
    case V::Icon: {
        const auto [icon, size] = ConstantConversion::getImportIcon(value);
        target.setAttribute(QStringLiteral("icon"), icon);
        target.setAttribute(QStringLiteral("iconSize"), size);
        break;
    }
    // 90 becomes 270, and 0 becomes 360, which export turns back into 0.
    case V::Rotation:
        set(Numbers::format(360 - Numbers::parse(value, 0)));
        break;
    // An unknown number leaves the attribute untouched, so a default already there survives.
    case V::Curvature:
        if (const std::optional<QString> curvature = ConstantConversion::paired(kCurvatures, value))
            set(*curvature);
        break;
    case V::Shape:
        set(ConstantConversion::getImportShape(value));
        break;
    case V::LabelPosition:
        if (const std::optional<QString> side = ConstantConversion::paired(kOppositeSides, value))
            set(*side);
        break;
    // Each of the two row colours writes the whole pair, so neither relies on the other having
    // been read. A `color` of 255 with no `alternateRowColor` gives "255,16777215".
    case V::FirstRowColor:
        set(value + u',' + sourceColor(u"alternateRowColor"));
        break;
    case V::SecondRowColor:
        set(sourceColor(u"color") + u',' + value);
        break;
    }
}

std::optional<QString> exportValue(const KindSetting& setting, const XmlNode& source, const QString& value)
{
    switch (setting.value) {
    case V::ColorNumber:
        return ConstantConversion::getColorNumber(value);
    case V::EnabledExact:
    case V::EnabledContains:
    case V::EnabledContainsAnyCase:
        // Only "false" is exported; "true" and an empty attribute both give no value.
        return value == u"false" ? std::optional<QString>(QStringLiteral("disabled")) : std::nullopt;
    case V::SelectedContains:
        return value == u"true" ? std::optional<QString>(QStringLiteral("selected")) : std::nullopt;
    case V::UpOrDisabled:
        return value == u"false" ? QStringLiteral("disabled") : QStringLiteral("up");
    case V::ProgressType:
        // Anything but "standard" counts as indeterminate, an empty attribute included.
        return value == u"standard" ? QStringLiteral("false") : QStringLiteral("true");
    case V::TrueFalse:
        return value == u"true" ? QStringLiteral("true") : QStringLiteral("false");
    case V::Icon:
        if (value.isEmpty())
            return std::nullopt;
        return ConstantConversion::getExportIcon(value, source.attribute(u"iconSize"));
    case V::Rotation: {
        const qint64 turn = ConstantConversion::getWholeNumber(value);
        // Zero is kept apart because 360 - 0 would write a full turn; 270 gives 90.
        return QString::number(turn == 0 ? 0 : 360 - turn);
    }
    case V::Curvature:
        // The flag turns the lookup round, from the model's name to the BMML number: "concave"
        // gives "1". The sides below need no flag, as their table is its own inverse.
        return ConstantConversion::paired(kCurvatures, value, true);
    case V::Shape:
        return ConstantConversion::getExportShape(value);
    case V::LabelPosition:
        return ConstantConversion::paired(kOppositeSides, value);
    case V::RelativePath:
        return QStringLiteral("./") + value;
    case V::FirstRowColor:
        return ConstantConversion::getColorNumber(value.section(u',', 0, 0));
    // The part after the comma; without a comma it is empty.
    case V::SecondRowColor:
        return ConstantConversion::getColorNumber(value.section(u',', 1, 1));
    // These go out as stored: `MinusOne` adds nothing back here, so 2 stays 2.
    case V::Copy:
    case V::Contrast:
    case V::Number:
    case V::MinusOne:
    case V::LastTab:
    case V::ItemIndex:
        break;
    }
    return value;
}

} // namespace KindValues
