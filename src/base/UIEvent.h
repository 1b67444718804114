#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

/// The event object that bubbles through the scene: a name, the bubbling and cancel flags, and a free payload.
///
/// Copies share the payload: a field set through a copy is seen through every other copy, as listeners of a
/// re-sent event expect. The scene sets `target` and `currentTarget` while it delivers the event; a listener
/// stops the event with `stopPropagation` (the remaining ancestors) or `stopImmediatePropagation` (also the
/// remaining listeners of the current one).
class UIEvent {
public:
    explicit UIEvent(QString type, bool bubbles = false, bool cancelable = false, QVariant data = {});

    QString type;
    bool bubbles = false;
    bool cancelable = false;

    /// The payload: a bare value, or a record (a `QVariantMap`) whose fields `field` and `setField` reach.
    QVariant data() const { return payload->value; }
    void setData(const QVariant& value) { payload->value = value; }
    bool hasData() const { return payload->value.isValid(); }
    QVariant field(const QString& name) const;
    /// Sets one field of the record; a payload that is not a record becomes one.
    void setField(const QString& name, const QVariant& value);

    /// A new event with the same name and flags that shares this one's payload; the delivery state is fresh.
    UIEvent clone() const;
    /// A diagnostic text naming the type and flags, never shown to users.
    QString toString() const;

    QPointer<QObject> target;
    QPointer<QObject> currentTarget;

    void stopPropagation() { propagationStopped = true; }
    void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
    bool isPropagationStopped() const { return propagationStopped; }
    bool isImmediatePropagationStopped() const { return immediateStopped; }

    /// Only honoured for a cancelable event.
    void preventDefault()
    {
        if (cancelable)
            defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented; }

    /// Whether both hold the very same payload.
    bool sharesDataWith(const UIEvent& other) const { return payload == other.payload; }

private:
    struct Payload {
        QVariant value;
    };
    std::shared_ptr<Payload> payload;
    bool propagationStopped = false;
    bool immediateStopped = false;
    bool defaultPrevented = false;
};
