#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class PayloadReader;

/// One change handed to a property, layer or advanced-property operation: record i belongs to target i.
struct PropertyChangeRecord {
    QString prop;
    QString value;
    QString type; ///< for advanced properties: "property", "style", "image" or "icon"
    /// For advanced properties and styles: the attribute goes, as the element had none; `value` is then empty.
    bool absent = false;

    QJsonObject toJson() const;
    friend bool operator==(const PropertyChangeRecord&, const PropertyChangeRecord&) = default;
};

namespace PropertyChangeRecords {
QJsonArray toJson(const QList<PropertyChangeRecord>& records);
/// Reads a list of records; every `prop` must be an XML name.
QList<PropertyChangeRecord> read(PayloadReader& reader, const QString& key);
} // namespace PropertyChangeRecords
