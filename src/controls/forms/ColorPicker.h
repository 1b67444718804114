#pragma once

#include "controls/core/WFBase.h"
#include "skinning/BaseSkins.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class ColorItem;
class PropertyIcon;

/// The popup of a mockup's colour picker: 42 fixed colours and an eyedropper that picks any colour shown in the
/// window. It lives in the overlay layer in window pixels. `colorChanged` says that a new colour was chosen (or
/// Enter pressed), `closeRequested` that Escape was pressed, `colorPicked` that the eyedropper picked with a
/// press outside the popup.
class WFColorPickerBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 130;
    /// The palette's 151 and a row below it for the eyedropper, so that it covers no colour.
    static constexpr int kHeight = 151 + 26;
    static constexpr int kCell = 20;

    explicit WFColorPickerBox(QWidget* parent = nullptr);
    ~WFColorPickerBox() override;

    quint32 selectedColor() const { return color; }
    void setSelectedColor(quint32 value) { color = value & 0xFFFFFF; }
    double selectedAlpha() const { return alpha; }
    /// A value that is not a number keeps the alpha it had.
    void setSelectedAlpha(double value);
    bool pickerEnabled() const { return boolPicker; }
    /// Switches the eyedropper: on, it takes one snapshot of the whole window and follows the pointer outside
    /// the popup; off, it lets go of both.
    void setPickerEnabled(bool value);
    ColorItem* cell(int index) const;
    PropertyIcon* pickerToggle() const { return toggle; }

Q_SIGNALS:
    void colorChanged();
    void closeRequested();
    void colorPicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellTapped(quint32 value);
    void pickAt(const QPoint& global);

    quint32 color = 0;
    double alpha = 1;
    bool boolPicker = false;
    QImage snapshot;
    QList<ColorItem*> cells;
    PropertyIcon* toggle = nullptr;
};

/// The swatch of a mockup's colour picker: a rectangle of `selectedColor` at `selectedAlpha` framed in light
/// grey. Once armed, a tap opens a popup beside it on the side `align` names; the colour chosen there shows on
/// the swatch (`colorChanged`) and closes the popup.
class WFCustomColorPicker : public UIComponent {
    Q_OBJECT
public:
    explicit WFCustomColorPicker(QGraphicsItem* parent = nullptr);
    ~WFCustomColorPicker() override;

    quint32 selectedColor() const { return color; }
    void setSelectedColor(quint32 value);
    double selectedAlpha() const { return alpha; }
    void setSelectedAlpha(double value);
    /// "leftTop", "leftBottom", "rightTop" or "rightBottom".
    QString align = u"leftBottom"_qs;

    void addEvents();
    /// Switches an open popup's eyedropper off and closes it; taps stop opening popups.
    void removeEvents();
    WFColorPickerBox* popup() const { return box; }
    /// Where a popup of that size opens for a swatch whose top-left corner is at `corner` in the window.
    static QPoint placement(const QPoint& corner, int swatchWidth, const QSize& popupSize, const QString& align);
    /// Closes the open popup; refused while its eyedropper is on.
    void removeColorPicker();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// The swatch over white, framed in light grey; the sketch theme's colour picker picture is an empty one.
    static void drawSwatch(QPainter& painter, const QRectF& box, const QColor& fill);

Q_SIGNALS:
    void colorChanged();

private:
    void openPopup();
    void applySelectedColor();

    quint32 color = 0;
    double alpha = 1;
    int tapListener = 0;
    QPointer<WFColorPickerBox> box;
};

/// "Color Picker": a swatch in the stored "backgroundColor"; in preview a tap opens the colour popup, and what
/// is chosen there recolours the swatch only, never the document. Edit mode shows the stored colour again.
class WFColorPicker : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
    WFCustomColorPicker* swatch() const { return picker; }
    void removeAllItems() override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void modeChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<WFCustomColorPicker> picker;
    QVariant savedBackground;
};

/// The colour picker's skin: only the group `content` over the whole control, which holds the swatch.
class WFColorPickerSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;

protected:
    void createChildren() override;
};
