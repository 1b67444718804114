#pragma once

#include "toolkit/UIComponent.h"

#include <QList>
#include <QPair>

class SkinnableComponent;

/// The look of a skinnable component: its parts and its states.
///
/// The host attaches the skin, which then answers every style with the host's (after its own), builds its
/// children in `createChildren` and declares the parts that the host receives by name. The host sets the
/// skin's state whenever its own state changes. The skin fills the host's rectangle.
class UISkin : public UIComponent {
    Q_OBJECT
public:
    explicit UISkin(QGraphicsItem* parent = nullptr);

    SkinnableComponent* hostComponent() const;

    QString currentState() const { return strState; }
    /// Applies a state; the same state again changes nothing.
    void setCurrentState(const QString& state);

    /// The parts in the order they were declared.
    const QList<QPair<QString, QGraphicsItem*>>& parts() const { return declaredParts; }
    QGraphicsItem* part(const QString& name) const;

protected:
    /// Builds the skin's children and declares its parts; runs once, when the host attaches the skin.
    virtual void createChildren() { }
    virtual void stateChanged(const QString& previous, const QString& current);
    /// Makes a child a part of that name; a later declaration of the name replaces the earlier.
    void declarePart(const QString& name, QGraphicsItem* item);

private:
    friend class SkinnableComponent;
    void attachTo(SkinnableComponent* host);

    QPointer<SkinnableComponent> host;
    QString strState;
    QList<QPair<QString, QGraphicsItem*>> declaredParts;
};
