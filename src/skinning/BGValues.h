#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <bit>

/// The background styles of a skin's host, as `SkinUtil::getBGValues` reads them: kept for each component until
/// any style changes.
///
/// Colours read as unsigned 32-bit values (empty or unreadable: 0); numbers as doubles (empty: 0, unreadable
/// or unset: NaN); lists split at commas, an unset colour list giving [0] and an unset number list [NaN].
struct BGValues {
    double cornerRadius = 0;
    quint32 iconColor = 0;
    quint32 borderColor = 0;
    double borderAlpha = 0;
    QString bgFillStyle;
    quint32 backgroundColor = 0;
    double backgroundAlpha = 0;
    quint32 rollOverColor = 0;
    quint32 selectionColor = 0;
    quint32 headerColor = 0;
    quint32 chromeColor = 0;
    QList<quint32> gradientColors;
    QList<quint32> gradientRolloverColors;
    QList<quint32> gradientSelectionColors;
    QList<quint32> gradientHeaderColors;
    QList<double> gradientAlphas;
    QList<double> gradientRatios;
    /// Always linear.
    QString gradientType = u"linear"_qs;
    /// In radians.
    double gradientAngle = 0;

    bool isGradient() const { return bgFillStyle == u"Gradient"; }

    /// Whether every value is the same, an unread number (NaN) the same as another.
    bool sameAs(const BGValues& other) const
    {
        const auto same = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
        const auto sameNumbers = [&same](const QList<double>& a, const QList<double>& b) {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
        };
        return same(cornerRadius, other.cornerRadius) && iconColor == other.iconColor
            && borderColor == other.borderColor && same(borderAlpha, other.borderAlpha)
            && bgFillStyle == other.bgFillStyle && backgroundColor == other.backgroundColor
            && same(backgroundAlpha, other.backgroundAlpha) && rollOverColor == other.rollOverColor
            && selectionColor == other.selectionColor && headerColor == other.headerColor
            && chromeColor == other.chromeColor && gradientColors == other.gradientColors
            && gradientRolloverColors == other.gradientRolloverColors
            && gradientSelectionColors == other.gradientSelectionColors
            && gradientHeaderColors == other.gradientHeaderColors && sameNumbers(gradientAlphas, other.gradientAlphas)
            && sameNumbers(gradientRatios, other.gradientRatios) && gradientType == other.gradientType
            && same(gradientAngle, other.gradientAngle);
    }

    /// A hash of the values that `sameAs` compares; lists count by their first value.
    size_t hash() const
    {
        size_t seed = 0;
        const auto add = [&seed](quint64 word) { seed = qHash(word, seed); };
        const auto addNumber = [&add](double value) { add(std::bit_cast<quint64>(value)); };
        addNumber(cornerRadius);
        addNumber(borderAlpha);
        addNumber(backgroundAlpha);
        addNumber(gradientAngle);
        for (const quint32 colour :
            {iconColor, borderColor, backgroundColor, rollOverColor, selectionColor, headerColor, chromeColor})
            add(colour);
        seed = qHash(bgFillStyle, seed);
        add(gradientColors.value(0));
        return seed;
    }
};
