/*
 * Turns an element's attributes into typed values, keeping their order. Accepted names go through
 * `propertyValue`, which knows booleans; the others go through `styleValue`, where "true" stays
 * text.
 */
#include "model/AdvancedProperties.h"

#include "base/Numbers.h"

namespace {

QVariant propertyValue(const QString& text)
{
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    // Emptiness is tested first, so an empty property stays text whatever `isNumeric` makes of it.
    if (text.isEmpty() || !Numbers::isNumeric(text))
        return text;
    return Numbers::parse(text);
}

QVariant styleValue(const QString& text)
{
    return Numbers::isNumeric(text) ? QVariant(Numbers::parse(text)) : QVariant(text);
}

} // namespace

QList<AdvancedPropertyValue> readAdvancedProperties(const XmlNode& advanced, const QStringList& acceptedProperties)
{
    QList<AdvancedPropertyValue> values;
    if (!advanced)
        return values;
    for (const auto& [name, text] : advanced.attributes()) {
        if (acceptedProperties.contains(name))
            values.append({name, propertyValue(text), AdvancedPropertyValue::Target::Property});
        else
            values.append({name, styleValue(text), AdvancedPropertyValue::Target::Style});
    }
    return values;
}
