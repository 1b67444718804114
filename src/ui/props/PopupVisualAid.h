#pragma once

#include <QWidget>

class QLabel;

/// A hint bubble above the edit toolbar that offers the way out of a special state (a selected group, a
/// locked selection, the multiple selection mode) with one tap anywhere on it.
class PopupVisualAid final : public QWidget {
    Q_OBJECT

public:
    explicit PopupVisualAid(const QString& text, double shadowAngle = -45, QWidget* parent = nullptr);

    QString msgMode() const;
    /// Sets the text and sizes the bubble to it.
    void setMsgMode(const QString& text);
    double numShadowAngle() const { return shadowAngle; }
    void setNumShadowAngle(double degrees);

Q_SIGNALS:
    /// The bubble was tapped.
    void resetDefaultMode();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* lblMessage = nullptr;
    double shadowAngle = -45;
};
