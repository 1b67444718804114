#pragma once

#include "base/XmlNode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

/// What a finished operation publishes: its class name and its forward fields, as they stand when the run ends.
/// Values are numbers, texts, booleans, lists and records; control and screen XML travel as text.
struct OperationPayload {
    QString name;
    QJsonObject fields;

    friend bool operator==(const OperationPayload&, const OperationPayload&) = default;
};

/// Reads the fields of a payload that came from elsewhere. Every read checks its value; the first bad one
/// marks the reader failed, and an operation is rebuilt only from a reader that is still `ok()`, so a
/// malformed payload is dropped before anything changes.
class PayloadReader {
public:
    explicit PayloadReader(const OperationPayload& payload);

    bool ok() const { return failure.isEmpty(); }
    /// What was wrong with the first bad field.
    QString error() const { return failure; }

    /// A whole number within the bounds.
    int integer(const QString& key, int min = -1, int max = kMaxIndex);
    double number(const QString& key);
    QString text(const QString& key);
    bool flag(const QString& key);
    /// A missing key gives the fallback; a present one must be a boolean.
    bool flag(const QString& key, bool fallback);
    QStringList texts(const QString& key);
    /// An attribute or property name: an XML name.
    QString name(const QString& key);
    /// XML text whose root element has one of the names.
    XmlNode element(const QString& key, const QStringList& rootNames);
    QList<XmlNode> elements(const QString& key, const QStringList& rootNames);
    QJsonArray array(const QString& key);
    /// A nested record; null is allowed where `optional` is true and gives an empty record.
    QJsonObject record(const QString& key, bool optional = false);
    bool has(const QString& key) const { return fields.contains(key) && !fields.value(key).isNull(); }

    /// Checks of values that are not top-level fields.
    int integerValue(const QJsonValue& value, const QString& what, int min = -1, int max = kMaxIndex);
    double numberValue(const QJsonValue& value, const QString& what);
    QString nameValue(const QJsonValue& value, const QString& what);
    XmlNode elementValue(const QJsonValue& value, const QString& what, const QStringList& rootNames);
    void fail(const QString& why);

    static constexpr int kMaxIndex = 1 << 20;
    /// The longest XML text a payload may carry.
    static constexpr qsizetype kMaxXmlText = 8 << 20;

private:
    QJsonValue field(const QString& key);

    QJsonObject fields;
    QString failure;
};

/// Whether the text is an XML name, as attribute and property names must be.
bool isXmlName(const QString& text);

namespace Payload {
QJsonArray texts(const QStringList& list);
QString xmlText(const XmlNode& element);
} // namespace Payload
