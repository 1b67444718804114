#pragma once

#include "ui/props/PropertiesSection.h"

class AppSkinButton;
class AppSkinSlider;
class CustomColorPicker;
class QCheckBox;
class QLabel;

// The three small sections of the standard stack: grid, border and image.

/// "Grid": shown for the screen while the editor grid is visible; "Snap to Grid" lets the user switch the
/// canvas's snapping off and on again. Showing another screen or switching the grid sets snapping back to the
/// grid's visibility.
class GridProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit GridProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;

    QCheckBox* snapToGrid() const { return chkSnapToGrid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblHeader = nullptr;
    QCheckBox* chkSnapToGrid = nullptr;
};

/// "Border": colour and opacity of one control's border; each change is one undoable operation.
class BorderProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit BorderProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    int sectionHeight() const override;

    CustomColorPicker* colorPicker() const { return cpBorderColor; }
    AppSkinSlider* opacitySlider() const { return hslOpacity; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setStyle(const QString& prop, const QString& value);

    QLabel* lblHeader = nullptr;
    CustomColorPicker* cpBorderColor = nullptr;
    AppSkinSlider* hslOpacity = nullptr;
};

/// "Image": tiling, the sketch look and cropping of one image control that shows a picture.
class ImageProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit ImageProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;

    AppSkinButton* tileToggle() const { return btnTile; }
    AppSkinButton* sketchToggle() const { return btnSketch; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAdvanced(const QString& prop, const QString& value);

    QLabel* lblHeader = nullptr;
    AppSkinButton* btnTile = nullptr;
    AppSkinButton* btnSketch = nullptr;
    AppSkinButton* btnCrop = nullptr;
};
