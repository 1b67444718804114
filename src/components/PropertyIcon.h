#pragma once

#include "components/AppSkin.h"

#include <QWidget>

/// A selectable tile, drawn dark or light; its owner sets the size and connects to `clicked`.
class PropertyIcon : public QWidget {
    Q_OBJECT

public:
    explicit PropertyIcon(QWidget* parent = nullptr);

    bool isSelected() const { return selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selected = false;
    bool pressed = false;
};

/// Shows one picture at the application's scale and is exactly as large as it; the whole holder, not only the
/// picture's opaque pixels, takes taps (`clicked`).
class CustomIcon : public QWidget {
    Q_OBJECT

public:
    explicit CustomIcon(QWidget* parent = nullptr);

    const AppSkin::Icon& icon() const { return picture; }
    /// Shows the picture scaled by the scale factor and takes its scaled size; a null icon shows nothing.
    void setIcon(const AppSkin::Icon& icon);

    /// A picture of the application's registry by name; a null icon when there is none.
    static AppSkin::Icon fromRegistry(const QString& name);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppSkin::Icon picture;
    bool pressed = false;
};
