#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

/// One message of a destination: the headers that selectors test, and a free body record.
struct MessagingMessage {
    QString destination;
    QHash<QString, QString> headers;
    QCborMap body;
};

/// The frames that the messaging client and a broker exchange, one CBOR map each. Every frame from a client
/// names its `op`, its `client` id and the `session` it acts for; see docs/messaging.md.
namespace MessagingFrames {

inline constexpr auto kConnect = "connect";
inline constexpr auto kSubscribe = "subscribe";
inline constexpr auto kUnsubscribe = "unsubscribe";
inline constexpr auto kPublish = "publish";
inline constexpr auto kPoll = "poll";
inline constexpr auto kMessage = "message";
inline constexpr auto kAck = "ack";
inline constexpr auto kError = "error";

/// Reasons of an "error" frame: the session may not change, or not even read, what it published about; the
/// server no longer knows the session.
inline constexpr auto kEditRight = "edit right";
inline constexpr auto kReadRight = "read right";
inline constexpr auto kSession = "session";

/// The largest frame either end reads: a picture travels inside an operation's message.
inline constexpr qsizetype kMaxFrameBytes = 32 << 20;

QByteArray encode(const QCborMap& frame);
/// The map that the bytes hold, or nothing when they are not one CBOR map within the size bound.
std::optional<QCborMap> decode(const QByteArray& bytes);

QString op(const QCborMap& frame);
QCborMap messageFrame(const QString& op, const MessagingMessage& message);
/// The message that a "publish" or "message" frame carries, or nothing when its parts have the wrong types.
std::optional<MessagingMessage> messageOf(const QCborMap& frame);

/// The selector that passes only messages whose header `name` equals `value`. Quotes in the value are
/// doubled, so that no value can end the literal and add conditions of its own.
QString equalsSelector(const QString& name, const QString& value);
struct Equality {
    QString name;
    QString value;
};
/// Reads a selector made by `equalsSelector`; nothing for any other form.
std::optional<Equality> parseEqualsSelector(const QString& selector);

} // namespace MessagingFrames

Q_DECLARE_METATYPE(MessagingMessage)
