/*
 * Reads typed values out of a payload's JSON fields and turns XML elements into payload text. The
 * keyed reads fetch the raw value and pass it through a type check that reports to `fail`. A
 * failed read still returns a placeholder of the right type, so a caller can read through its
 * fields without testing each one and ask `ok()` once at the end; until then nothing it read may
 * change a document.
 */
#include "operations/OperationPayload.h"

#include "base/XmlIO.h"

#include <QRegularExpression>

#include <cmath>

PayloadReader::PayloadReader(const OperationPayload& payload)
    : fields(payload.fields)
{
}

// An empty `failure` is what `ok()` takes as success, so `why` must never be empty.
void PayloadReader::fail(const QString& why)
{
    if (failure.isEmpty())
        failure = why;
}

// Only a missing key fails here. An explicit null passes, and the caller's own type check decides
// about it.
QJsonValue PayloadReader::field(const QString& key)
{
    QJsonValue value = fields.value(key);
    if (value.isUndefined())
        fail(key + QStringLiteral(" is missing"));
    return value;
}

int PayloadReader::integerValue(const QJsonValue& value, const QString& what, int min, int max)
{
    const double number = value.toDouble(std::nan(""));
    // The range is tested before the cast below, because converting a double that does not fit an
    // int is undefined. With the default bounds 3.0 gives 3, while 3.5 and -2 fail and give -1,
    // the lower bound.
    if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) || number < min || number > max) {
        fail(what + QStringLiteral(" is not a whole number in range"));
        return min;
    }
    return int(number);
}

double PayloadReader::numberValue(const QJsonValue& value, const QString& what)
{
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(number)) {
        fail(what + QStringLiteral(" is not a number"));
        return 0;
    }
    return number;
}

QString PayloadReader::nameValue(const QJsonValue& value, const QString& what)
{
    QString text = value.toString();
    if (!value.isString() || !isXmlName(text)) {
        fail(what + QStringLiteral(" is not a name"));
        return {};
    }
    return text;
}

XmlNode PayloadReader::elementValue(const QJsonValue& value, const QString& what, const QStringList& rootNames)
{
    const QString text = value.toString();
    // The length is tested first, so that oversized text is refused without being parsed.
    if (!value.isString() || text.size() > kMaxXmlText) {
        fail(what + QStringLiteral(" is not XML text"));
        return {};
    }
    const XmlParseResult parsed = parseXml(text);
    if (!parsed.ok() || !rootNames.contains(parsed.root.name())) {
        fail(what + QStringLiteral(" does not hold the expected element"));
        return {};
    }
    return parsed.root;
}

int PayloadReader::integer(const QString& key, int min, int max)
{
    return integerValue(field(key), key, min, max);
}

double PayloadReader::number(const QString& key)
{
    return numberValue(field(key), key);
}

QString PayloadReader::text(const QString& key)
{
    const QJsonValue value = field(key);
    // Null is accepted and read as an empty string.
    if (!value.isString() && !value.isNull())
        fail(key + QStringLiteral(" is not text"));
    return value.toString();
}

bool PayloadReader::flag(const QString& key)
{
    const QJsonValue value = field(key);
    if (!value.isBool())
        fail(key + QStringLiteral(" is not a boolean"));
    return value.toBool();
}

bool PayloadReader::flag(const QString& key, bool fallback)
{
    // Tests for the key itself, so a key that is present with null does not get the fallback but
    // fails as a non-boolean.
    if (!fields.contains(key))
        return fallback;
    return flag(key);
}

QStringList PayloadReader::texts(const QString& key)
{
    QStringList list;
    const QJsonValue value = field(key);
    if (!value.isArray()) {
        fail(key + QStringLiteral(" is not a list"));
        return list;
    }
    for (const QJsonValue entry : value.toArray()) {
        // A bad entry is still appended, as an empty string, so the list keeps the length of the
        // array.
        if (!entry.isString())
            fail(key + QStringLiteral(" holds something other than text"));
        list.append(entry.toString());
    }
    return list;
}

QString PayloadReader::name(const QString& key)
{
    return nameValue(field(key), key);
}

XmlNode PayloadReader::element(const QString& key, const QStringList& rootNames)
{
    return elementValue(field(key), key, rootNames);
}

QList<XmlNode> PayloadReader::elements(const QString& key, const QStringList& rootNames)
{
    QList<XmlNode> list;
    // When the value is no list, `array` fails the reader and the loop sees no entries. A bad
    // entry adds an empty node.
    for (const QJsonValue entry : array(key))
        list.append(elementValue(entry, key, rootNames));
    return list;
}

QJsonArray PayloadReader::array(const QString& key)
{
    const QJsonValue value = field(key);
    if (!value.isArray())
        fail(key + QStringLiteral(" is not a list"));
    return value.toArray();
}

QJsonObject PayloadReader::record(const QString& key, bool optional)
{
    // Looks in `fields` directly, since `field` would fail the reader on a missing key, which
    // `optional` allows.
    const QJsonValue value = fields.value(key);
    if (optional && (value.isNull() || value.isUndefined()))
        return {};
    if (!value.isObject())
        fail(key + QStringLiteral(" is not a record"));
    return value.toObject();
}

bool isXmlName(const QString& text)
{
    // Accepts 1 to 128 ASCII characters. The colon is left out, so a prefixed name such as `a:b`
    // is refused.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.\\-]{0,127}$"));
    return pattern.match(text).hasMatch();
}

namespace Payload {

QJsonArray texts(const QStringList& list)
{
    QJsonArray array;
    for (const QString& text : list)
        array.append(text);
    return array;
}

QString xmlText(const XmlNode& element)
{
    return element ? writeXmlString(element) : QString();
}

} // namespace Payload
