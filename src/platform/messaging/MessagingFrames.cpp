/*
 * Converts frames to CBOR bytes and back, builds and unpacks the frames that carry a message, and
 * writes and reads one selector form, a header name equal to a quoted value. The functions keep no
 * state between calls. Unusable input comes back as nullopt, or from op as an empty string, so a
 * caller tests the result instead of catching errors.
 */
#include "platform/messaging/MessagingFrames.h"

#include <QCborArray>
#include <QCborValue>
#include <QRegularExpression>

namespace MessagingFrames {

QByteArray encode(const QCborMap& frame)
{
    return QCborValue(frame).toCbor();
}

std::optional<QCborMap> decode(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxFrameBytes)
        return std::nullopt;
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !value.isMap())
        return std::nullopt;
    return value.toMap();
}

QString op(const QCborMap& frame)
{
    // A missing or non-text "op" gives an empty string, which equals none of the op names.
    return frame.value(QStringLiteral("op")).toString();
}

QCborMap messageFrame(const QString& op, const MessagingMessage& message)
{
    QCborMap headers;
    for (auto it = message.headers.cbegin(); it != message.headers.cend(); ++it)
        headers.insert(it.key(), it.value());
    QCborMap frame;
    frame.insert(QStringLiteral("op"), op);
    frame.insert(QStringLiteral("destination"), message.destination);
    frame.insert(QStringLiteral("headers"), headers);
    frame.insert(QStringLiteral("body"), message.body);
    return frame;
}

std::optional<MessagingMessage> messageOf(const QCborMap& frame)
{
    const QCborValue destination = frame.value(QStringLiteral("destination"));
    const QCborValue headers = frame.value(QStringLiteral("headers"));
    const QCborValue body = frame.value(QStringLiteral("body"));
    if (!destination.isString() || !headers.isMap() || !body.isMap())
        return std::nullopt;
    MessagingMessage message;
    message.destination = destination.toString();
    const QCborMap headerMap = headers.toMap();
    for (auto it = headerMap.cbegin(); it != headerMap.cend(); ++it) {
        // One header that is not text on both sides rejects the whole message, so receivers do not
        // test selectors or sequence numbers against a partial set.
        if (!it.key().isString() || !it.value().isString())
            return std::nullopt;
        message.headers.insert(it.key().toString(), it.value().toString());
    }
    message.body = body.toMap();
    return message;
}

QString equalsSelector(const QString& name, const QString& value)
{
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("''"));
    return name + QStringLiteral(" = '") + quoted + u'\'';
}

std::optional<Equality> parseEqualsSelector(const QString& selector)
{
    // Inside the literal a quote counts only when doubled, so a = 'it''s' yields the value it's,
    // while a = 'x' OR b = 'y' does not match at all.
    static const QRegularExpression form(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*'((?:[^']|'')*)'\s*$)"));
    const QRegularExpressionMatch match = form.match(selector);
    if (!match.hasMatch())
        return std::nullopt;
    QString value = match.captured(2);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    return Equality{match.captured(1), value};
}

} // namespace MessagingFrames
