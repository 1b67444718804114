/*
 * Builds events around a payload behind a shared pointer, which copies and clones have in common.
 */
#include "base/UIEvent.h"

UIEvent::UIEvent(QString type, bool bubbles, bool cancelable, QVariant data)
    : type(std::move(type))
    , bubbles(bubbles)
    , cancelable(cancelable)
    , payload(std::make_shared<Payload>(Payload{std::move(data)}))
{
}

QVariant UIEvent::field(const QString& name) const
{
    return payload->value.toMap().value(name);
}

void UIEvent::setField(const QString& name, const QVariant& value)
{
    // A bare value such as a number converts to an empty map, so it is dropped here.
    QVariantMap record = payload->value.toMap();
    record.insert(name, value);
    payload->value = record;
}

UIEvent UIEvent::clone() const
{
    UIEvent copy(type, bubbles, cancelable);
    // Replaces the payload the constructor just made, so later writes reach both events.
    copy.payload = payload;
    return copy;
}

QString UIEvent::toString() const
{
    auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("[ComponentEvent type=\"%1\" bubbles=%2 cancelable=%3]")
        .arg(type, flag(bubbles), flag(cancelable));
}
