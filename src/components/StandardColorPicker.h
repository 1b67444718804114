#pragma once

#include <QWidget>

/// One square of colour, outlined: an entry of the palette, or the popup's preview.
class ColorItem : public QWidget {
    Q_OBJECT

public:
    explicit ColorItem(int index = 0, QWidget* parent = nullptr);

    int index() const { return intIndex; }
    quint32 color() const { return rgb; }
    void setColor(quint32 color);

Q_SIGNALS:
    /// The square was tapped.
    void tapped(quint32 color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int intIndex = 0;
    quint32 rgb = 0;
    QColor borderColor;
    bool pressed = false;
};

/// The palette of the "Standard" tab: 42 fixed colours, 6 to a row, 40 units apart, outlines meeting.
class StandardColorPicker : public QWidget {
    Q_OBJECT

public:
    explicit StandardColorPicker(QWidget* parent = nullptr);

    static constexpr int kColumns = 6;
    static constexpr int kRows = 7;
    static const quint32 kColors[kColumns * kRows];

    ColorItem* item(int index) const;

Q_SIGNALS:
    /// An entry was tapped.
    void standardColorItemMouseClick(quint32 color);
};
