#pragma once

#include "toolkit/UIComponent.h"

#include <QPointer>

class UIComponent;

/// The white veil of an open scope: it lies over the controls of the screen or group whose scope it belongs to,
/// under the group being edited. A double tap on it closes that scope; a press clears the selection. The canvas
/// knows it by its name, "nestedScopeBackgroudComponent".
class ScopeEditContainer : public UIComponent {
    Q_OBJECT
public:
    explicit ScopeEditContainer(QGraphicsItem* parent = nullptr);

    /// The screen or group view whose `showModalBG (false)` the veil calls.
    void setScopeTarget(UIComponent* value) { target = value; }
    /// The group or master view being edited.
    void setUiScopeEditor(UIComponent* value) { editor = value; }

    /// Forgets both views and stops listening.
    void removeAllItems();

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointer<UIComponent> target;
    QPointer<UIComponent> editor;
    int doubleTapListener = 0;
    int pressListener = 0;
};
