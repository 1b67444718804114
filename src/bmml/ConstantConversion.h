#pragma once

#include "base/XmlNode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>

/// The text conventions that BMML content follows and that the converters share: property values, the icon
/// markers of menus, trees and phone menus in both directions, shape names, the contrast colour of a label,
/// the strippers of rich-text markers and the splits at unescaped separators. Stateless and pure.
class ConstantConversion {
public:
    // Shape names of the document model.
    static inline const QString WF_RECTANGLE = QStringLiteral("rectangle");
    static inline const QString WF_ROUNDEDRECTANGLE = QStringLiteral("roundedRectangle");
    static inline const QString WF_DOTTEDRECTANGLE = QStringLiteral("dottedRect");
    static inline const QString WF_CIRCLE = QStringLiteral("circle");
    static inline const QString WF_DIAMOND = QStringLiteral("diamond");
    static inline const QString WF_STAR = QStringLiteral("star");
    static inline const QString WF_PARALLELOGRAM = QStringLiteral("parallelogram");
    static inline const QString WF_TRIANGLE = QStringLiteral("triangle");

    /// The element's own text (its direct text children joined); "" for none or a null element.
    static QString getTextValue(const XmlNode& element);

    /// A whole number: the fraction is cut off, text that is no number gives 0, and values beyond any index or
    /// colour are held at a bound, so that no value from a file reaches a cast it does not fit.
    static qint64 getWholeNumber(const QString& text);
    /// A colour of the document model as BMML writes colours: a decimal unsigned number.
    static QString getColorNumber(const QString& text);

    /// A BMML icon value, unescaped and split at "|" into the icon name and its size name ("" without "|").
    static std::pair<QString, QString> getImportIcon(const QString& value);
    /// The icon name escaped, "%7C" and the size name ("small" for none): what `getImportIcon` reads back.
    static QString getExportIcon(const QString& icon, const QString& size);

    /// "0x000000" above 0x800000, else "0xffffff": the label colour that reads on that background.
    static QString getContrastColor(quint32 color);

    /// A name as BMML writes it, and the document model's name for the same thing.
    using NamePair = std::pair<QStringView, QStringView>;
    /// The model's name that the table pairs with a BMML name, or with `backwards` the BMML name paired with a
    /// model's one; none for a name outside the table.
    static std::optional<QString> paired(std::span<const NamePair> table, QStringView name, bool backwards = false);

    /// A BMML `shape` value as the document model names it, and back; unknown names give "circle".
    static QString getImportShape(const QString& bmmlShape);
    static QString getExportShape(const QString& shape);

    // Icon markers: a marker of the table gives its icon name, anything else ""; and back.
    static QString getImportMenuConstMatch(const QString& marker);
    static QString getExportMenuConstMatch(const QString& icon);
    static QString getImportTreeConstMatch(const QString& marker);
    static QString getExportTreeConstMatch(const QString& icon);
    static QString getIPhoneMatch(const QString& marker);
    static QString getExportIPhoneMatch(const QString& icon);

    /// Every occurrence of the search text, left to right without overlap; an empty search changes nothing.
    static QString replace(const QString& text, const QString& search, const QString& replacement);
    /// The one character at the index replaced (an empty replacement removes it); at or past the end appends.
    static QString replaceCharAtIndex(const QString& text, const QString& replacement, qsizetype index);

    /// Pairs of "_" around a stretch without line feed lose their markers; a backslash before the first
    /// marker of a pair leaves the whole text as given, less that backslash.
    static QString removeUnderScorePattern(const QString& text);
    /// The text that `removeUnderScorePattern` turns back into this one: a backslash before its first pair.
    static QString keepUnderScorePattern(const QString& text);
    /// As the underscore form, but a pair opens only at the start or after white space, so "2024-01-15"
    /// and "e-mail" keep their hyphens.
    static QString removeHyphenPattern(const QString& text);
    static QString removeStarPattern(const QString& text);
    /// From an "&" to the last "&" before the next white space, every "&" goes.
    static QString removeAmpersandPattern(const QString& text);
    /// Link brackets go; an escaped "[" keeps the following "]" until an escaped "]".
    static QString removeSquarePattern(const QString& text);
    /// Every "-" goes but those between two letters or digits, so "-Re-do-" reads "Re-do".
    static QString removeOuterHyphens(const QString& text);
    /// As `removeOuterHyphens`, and every "*" goes too.
    static QString removeBulletPattern(const QString& text);
    /// Removes "{color:#hex}", "{color:hex}" and "{color}" tags; tags naming a colour stay.
    static QString removeVezizuzaColorInfo(const QString& text);

    /// Items separated by unescaped ","; "\," stays in the item as ",". Always at least one item.
    static QStringList customSplitComa(const QString& text);
    /// As `customSplitComa`, with tab as a separator too.
    static QStringList customSplitComaTab(const QString& text);

    ConstantConversion() = delete;
};
