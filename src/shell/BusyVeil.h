#pragma once

#include <QWidget>

class QLabel;
class QTimer;

/// The busy overlay: a white veil with a turning indicator and a message line, over the whole window.
class BusyVeil final : public QWidget {
    Q_OBJECT

public:
    explicit BusyVeil(QWidget* parent = nullptr);

    /// Shows the indicator and the veil; a non-empty message replaces the message line's text.
    void showBusy(const QString& message);
    bool isIndicatorShown() const { return indicatorShown; }
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect indicatorRect() const;

    QLabel* line = nullptr;
    QTimer* spin = nullptr;
    bool indicatorShown = false;
    int angle = 0;
};
