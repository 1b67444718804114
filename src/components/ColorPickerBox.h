#pragma once

#include "components/MoreColorPicker.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AppSkinStepper;
class AppSkinTabBar;
class AppSkinTextInput;
class ColorItem;
class QLabel;
class StandardColorPicker;

/// The colour picker popup: the tabs "Standard" (a palette) and "More Colors" (area and hue bar), a preview,
/// a hexadecimal entry and an optional "Alpha:" stepper. It changes only its own values until it emits.
///
/// Enter anywhere in it commits the hex entry; Escape asks to close without applying.
class ColorPickerBox : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* ALIGN_LEFT_TOP = "leftTop";
    static constexpr const char* ALIGN_LEFT_BOTTOM = "leftBottom";
    static constexpr const char* ALIGN_RIGHT_TOP = "rightTop";
    static constexpr const char* ALIGN_RIGHT_BOTTOM = "rightBottom";
    /// Its fixed size, in units.
    static constexpr int kWidth = 260;
    static constexpr int kHeight = 415;

    explicit ColorPickerBox(QWidget* parent = nullptr);
    ~ColorPickerBox() override;

    quint32 selectedColor() const { return color; }
    /// Stores the colour and shows it in the preview and the hex field.
    void setSelectedColor(quint32 color);
    std::optional<double> selectedAlpha() const { return alpha; }
    /// Stores an alpha from 0 to 1 and sets the stepper to it; NaN is ignored.
    void setSelectedAlpha(double alpha);
    bool showOpacity() const { return boolShowOpacity; }
    void setShowOpacity(bool show);
    /// Shows a colour in the preview and the hex field without choosing it.
    void previewSelectedColor(quint32 color);

    /// Stops reacting; after it nothing is emitted, also not when the hex field loses the focus.
    void removeEvents();

    // Reached by the swatch's host and by tests.
    AppSkinTabBar* tabBar() const { return btnBar; }
    StandardColorPicker* palette() const { return uiStandardColorItem; }
    MoreColorPicker* moreColors() const { return uiMoreColorItem; }
    ColorItem* preview() const { return uiColorPreview; }
    AppSkinTextInput* hexField() const { return txtColorVal; }
    AppSkinStepper* alphaStepper() const { return nsOpacity; }

    /// The hex field's text of a colour: upper-case digits without leading zeros.
    static QString hexText(quint32 color);

Q_SIGNALS:
    /// A colour was chosen: apply `selectedColor` and close.
    void colorChanged();
    /// Apply `selectedColor` and stay open.
    void applyColorChange();
    /// The stepper changed `selectedAlpha`.
    void alphaChanged();
    /// Close without applying.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTab(int index);
    void buildMoreColors();
    void discardMoreColors();
    void paletteTapped(quint32 color);
    void hexEdited(const QString& text);
    void commitHex();
    void setHexLook(bool focused);
    void showColor(quint32 color);

    quint32 color = 0;
    std::optional<double> alpha;
    bool boolShowOpacity = true;
    bool listening = true;

    AppSkinTabBar* btnBar = nullptr;
    StandardColorPicker* uiStandardColorItem = nullptr;
    QPointer<MoreColorPicker> uiMoreColorItem;
    ColorItem* uiColorPreview = nullptr;
    QLabel* lblHash = nullptr;
    AppSkinTextInput* txtColorVal = nullptr;
    QLabel* lblOpacity = nullptr;
    AppSkinStepper* nsOpacity = nullptr;
};
