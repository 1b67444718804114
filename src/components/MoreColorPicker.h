#pragma once

#include <QImage>
#include <QWidget>

#include <array>

/// The "More Colors" page of the colour picker: a colour area (saturation across, value up) and a hue bar
/// beside it. Dragging either previews continuously; the end of each drag asks to apply the colour, and a
/// double tap on the area applies it and asks to close.
class MoreColorPicker : public QWidget {
    Q_OBJECT

public:
    explicit MoreColorPicker(QWidget* parent = nullptr);

    /// Takes a 24-bit colour and shows it; emits nothing.
    void setColorRGB(quint32 color);
    quint32 getColorRGB() const;

    double hue = 0;
    double saturation = 1;
    /// HSV value: the largest of the three components.
    double lightness = 1;
    double numRedValue = 1;
    double numGreenValue = 0;
    double numBlueValue = 0;

    // The conversions, all components from 0 to 1.
    static quint32 rgb2int(double r, double g, double b);
    /// (h, s, v) of the hexcone model; a tie for the largest component goes to red, then green.
    static std::array<double, 3> rgb2hsl(double r, double g, double b);
    /// (r, g, b); the hue counts modulo 1.
    static std::array<double, 3> hsl2rgb(double h, double s, double v);

    /// The colour area and the hue bar, in this widget's coordinates.
    QRectF areaRect() const;
    QRectF barRect() const;
    /// Where the area's marker and the bar's handles point.
    QPointF markerPosition() const;
    qreal handleY() const;

Q_SIGNALS:
    /// The colour changed under the finger, or a drag ended.
    void moreColorItemChanged(quint32 color);
    /// A drag ended: apply the colour and stay open.
    void applyColorChange();
    /// A double tap on the area: apply the colour and close.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Area, Bar };

    void setRGBvalues();
    void setHSLvalues();
    void followArea(const QPointF& pos);
    void followBar(const QPointF& pos);
    void renderBar();

    Drag drag = Drag::None;
    bool listening = true;
    QImage bar;
};
