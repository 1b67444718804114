#pragma once

#include <QElapsedTimer>
#include <QWidget>

/// The launch picture, unscaled in a frameless window of its own while the application starts. It stays at
/// least 200 ms, however quickly the first screen comes.
class SplashView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int MIN_SHOW_MS = 200;

    SplashView();

    /// Shows the picture centred on the screen of `over`.
    void showOver(const QWidget* over);
    /// Closes and deletes the window once it has been up for its minimum time.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QElapsedTimer shown;
};
