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

std::optional<double> read(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.startsWith(u"0x", Qt::CaseInsensitive) || trimmed.startsWith(u"-0x", Qt::CaseInsensitive)) {
        const bool negative = trimmed.startsWith(u'-');
        bool ok = false;
        const qulonglong hex = trimmed.mid(negative ? 3 : 2).toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        return negative ? -double(hex) : double(hex);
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
