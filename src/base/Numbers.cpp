#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Numbers {

QString format(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return QStringLiteral("0");
    // to_chars picks scientific form for very large or small values; documents never hold those,
    // but keep them readable by our own parser all the same.
    return QString::fromLatin1(buffer, end - buffer);
}

QString format(qint64 value)
{
    return QString::number(value);
}

namespace {

/// Up to 16 hexadecimal digits and nothing else, as colours are stored; anything else is left to Qt's reading,
/// which takes more forms and copies the text to do so.
std::optional<qulonglong> readHex(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    qulonglong value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + qulonglong(digit);
    }
    return value;
}

std::optional<double> read(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const bool negative = trimmed.startsWith(u'-');
    const QStringView unsignedPart = negative ? trimmed.mid(1) : trimmed;
    if (unsignedPart.size() >= 2 && unsignedPart[0] == u'0' && (unsignedPart[1] == u'x' || unsignedPart[1] == u'X')) {
        const QStringView digits = unsignedPart.mid(2);
        const std::optional<qulonglong> hex = readHex(digits);
        if (hex)
            return negative ? -double(*hex) : double(*hex);
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        return negative ? -double(value) : double(value);
    }
    // A number is written in ASCII alone. The short texts that nearly all are go through a buffer on the stack:
    // documents hold hundreds of thousands of them, read again at every open.
    char buffer[64];
    QByteArray latin;
    const char* begin = buffer;
    const char* end = buffer + trimmed.size();
    if (trimmed.size() <= qsizetype(sizeof buffer)) {
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const char16_t c = trimmed[i].unicode();
            if (c > 0x7f)
                return std::nullopt;
            buffer[i] = char(c);
        }
    } else {
        latin = trimmed.toLatin1();
        begin = latin.constData();
        end = begin + latin.size();
    }
    double value = 0;
    if (*begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double parse(QStringView text, double fallback)
{
    return read(text).value_or(fallback);
}

bool isNumeric(QStringView text)
{
    return read(text).has_value();
}

qint64 parseInt(QStringView text, qint64 fallback)
{
    const auto value = read(text);
    return value ? round(*value) : fallback;
}

qint64 round(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::floor(value + 0.5);
    if (rounded >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (rounded <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

double finite(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

qint64 parseColor(QStringView text)
{
    const auto value = read(text);
    if (!value || *value < 0 || *value > 0xFFFFFFFF)
        return -1;
    return qint64(*value) & 0xFFFFFF;
}

QString formatColorHex(quint32 rgb)
{
    return u"0x" + QString::number(rgb & 0xFFFFFF, 16);
}

} // namespace Numbers
