#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

/// One attribute of a control's `advancedproperties`, sorted for the view that reads it.
struct AdvancedPropertyValue {
    enum class Target { Property, Style };
    QString name;
    QVariant value;
    Target target = Target::Style;
};

/// Reads the `advancedproperties` of a control element. Only the names that the kind accepts become
/// properties ("true" and "false" as booleans, an empty or non-numeric text as text, else a number); every
/// other name becomes a style (a number when numeric, else the text), so a document never reaches a
/// member that the kind did not offer.
QList<AdvancedPropertyValue> readAdvancedProperties(const XmlNode& advanced, const QStringList& acceptedProperties);
