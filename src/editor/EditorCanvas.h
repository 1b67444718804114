#pragma once

#include "toolkit/SceneHost.h"

#include <optional>

class Editor;

/// The canvas widget: the scene host of the shown screen, whose single finger (or mouse) goes to the editor.
/// The wheel and two fingers moved together pan, Ctrl+wheel and two fingers spread or closed pinch; only a user
/// who may edit pans, and not in sketch mode. The editor hears when a pan or pinch starts and ends.
class EditorCanvas final : public SceneHost {
    Q_OBJECT
public:
    EditorCanvas(Editor& editor, UIScene* scene);

Q_SIGNALS:
    void gestureStarted();

protected:
    bool mayPan() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Has the view drop the mouse event that it would replay over the scene at each scroll.
    void forgetPointer();
    /// Whether a press that a finger made completes a double tap with the tap before it.
    bool isSecondTap(const QMouseEvent* event) const;

    Editor& editor;
    bool pressed = false;
    /// The last tap of a finger: where and when it lifted.
    std::optional<std::pair<QPointF, quint64>> lastTap;
};
