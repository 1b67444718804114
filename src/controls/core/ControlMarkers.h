#pragma once

#include <QPointer>
#include <QString>

class QGraphicsItem;
class SkinnableComponent;
class UIComponent;
class WFCommentIndicator;

/// The markers that preview shows above and left of a control view: the comment marker of the thread on it and,
/// beside it, the marker of a view that carries an action. They stand in the view's skin, or in the view itself
/// where the skin clips its parts, so a marker is made only while the view has a skin, and `clear` must run
/// before the skin goes.
class ControlMarkers {
public:
    explicit ControlMarkers(SkinnableComponent& view);

    /// Shows the comment marker for the thread `refId`.
    void showComment(const QString& refId);
    void removeComment();
    void setActionShown(bool shown);
    /// Removes both markers.
    void clear();
    /// Puts the shown markers side by side; the view's layout pass calls it.
    void place();

private:
    QGraphicsItem* holder() const;
    /// Moves the action marker beside the comment marker until the next layout pass places both.
    void arrange();

    SkinnableComponent& view;
    QPointer<WFCommentIndicator> comment;
    QPointer<UIComponent> action;
};
