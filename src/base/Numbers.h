#pragma once

#include <QString>
#include <QStringView>

/// The one home of number forms in documents and replies: free of locale, shortest form that reads back.
namespace Numbers {

/// "12", "0.3", "17.985611510791365"; NaN and infinity print as "0".
QString format(double value);
QString format(qint64 value);
inline QString format(int value)
{
    return format(qint64(value));
}

/// Reads a stored number: empty or unreadable gives the fallback, "0x" prefixes hexadecimal.
double parse(QStringView text, double fallback = 0);
/// Whether the text is a whole stored number (decimal, or "0x" hexadecimal).
bool isNumeric(QStringView text);
/// Reads a whole number, rounding a fractional one with `round`.
qint64 parseInt(QStringView text, qint64 fallback = 0);

/// floor(x + 0.5); NaN gives 0 and infinities saturate, so nothing undefined reaches a cast.
qint64 round(double value);
/// A finite value, or the fallback.
double finite(double value, double fallback = 0);

/// A colour stored as "0x" and hexadecimal digits or as a decimal number; -1 when unusable.
qint64 parseColor(QStringView text);
/// "0x" followed by lower-case hexadecimal digits, as text styles store colours.
QString formatColorHex(quint32 rgb);

} // namespace Numbers
