#pragma once

#include "toolkit/UIComponent.h"

/// The comment marker of the preview: a 27 x 27 picture whose tap sends the bubbling "commentIndicatorDisplay"
/// with the thread's `refID` as data. Also pinned to points of a screen.
class WFCommentIndicator : public UIComponent {
    Q_OBJECT
public:
    explicit WFCommentIndicator(QGraphicsItem* parent = nullptr);

    QString strID() const { return id_; }
    void setStrID(const QString& id) { id_ = id; }
    /// Stops listening and removes the picture.
    void removeAllItems();

private:
    QString id_;
    int tapListener = 0;
};
