#pragma once

#include "components/PopupEffect.h"

#include <QWidget>

class QPainter;

/// The frame that the workspace's pop-up menus share (the File and View menus, the component search, the
/// selection-mode menu): a white rounded rectangle around a dark blue body, with a soft shadow that the overlay
/// layer paints.
class WorkspacePopup : public QWidget, public ShadowedPopup {
public:
    explicit WorkspacePopup(QWidget* parent = nullptr);

    const PopupShadow& popupShadow() const override { return shadow; }
    /// Paints the frame over `rect`.
    static void paintFrame(QPainter& painter, const QRect& rect);

protected:
    /// The shadow falls down and to the right unless a popup says otherwise.
    void setShadowOffset(const QPointF& offset) { shadow.offset = offset; }
    void paintEvent(QPaintEvent* event) override;

private:
    PopupShadow shadow;
};
