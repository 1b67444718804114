#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class ColorPickerBox;

/// The colour swatch of the property panels: shows a colour and, once armed with `addEvents`, opens the colour
/// picker popup beside itself when tapped.
///
/// `colorChanged` means that the user chose a colour other than the one shown, `alphaChanged` that the user
/// changed the alpha; the host reads `selectedColor` or `selectedAlpha` and makes the operation. Setting
/// either from code emits nothing.
class CustomColorPicker : public QWidget {
    Q_OBJECT

public:
    explicit CustomColorPicker(QWidget* parent = nullptr);
    ~CustomColorPicker() override;

    quint32 selectedColor() const { return color; }
    void setSelectedColor(quint32 color);
    double selectedAlpha() const { return alpha; }
    void setSelectedAlpha(double alpha);
    bool showOpacity() const { return boolShowOpacity; }
    /// Also shows or hides the alpha stepper of an open popup.
    void setShowOpacity(bool show);
    /// "leftTop", "leftBottom", "rightTop" or "rightBottom": the side of the swatch the popup opens on.
    QString align = QStringLiteral("leftBottom");
    /// The area, in the window's coordinates, that the popup must stay inside.
    std::optional<QRect> rectBound;

    /// From now on a tap opens the popup.
    void addEvents();
    /// Stops reacting to taps at once and closes an open popup, without applying it, right after.
    void removeEvents();

    /// The open popup, or null.
    ColorPickerBox* popup() const { return uiColorPickerBox; }
    /// Where a popup of `size` opens for a swatch at `swatch` (both in window coordinates).
    static QPoint placement(
        const QRect& swatch, const QSize& size, const QString& align, const std::optional<QRect>& bound);

Q_SIGNALS:
    void colorChanged();
    void alphaChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openPopup();
    void placePopup();
    void closePopup();
    void applyColor(bool close);

    quint32 color = 0;
    double alpha = 1;
    bool boolShowOpacity = true;
    bool armed = false;
    bool pressed = false;
    QPointer<ColorPickerBox> uiColorPickerBox;
    QMetaObject::Connection layerConnections[2];
};
