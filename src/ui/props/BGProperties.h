#pragma once

#include "ui/props/PropertiesSection.h"

class AppSkinButton;
class AppSkinSlider;
class CustomColorPicker;
class QLabel;

/// "Background": colour and opacity of one control's or the screen's fill; for the screen also a plain white
/// fill, a picture and "Apply to all Screens". Every change is one undoable operation.
class BGProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit BGProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    int sectionHeight() const override;

    CustomColorPicker* colorPicker() const { return cpBGFillColor; }
    AppSkinSlider* opacitySlider() const { return hslOpacity; }
    AppSkinButton* noFillButton() const { return btnNoBG; }
    AppSkinButton* applyToAllButton() const { return btnApplyToAll; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setStyle(const QString& prop, const QString& value);
    void applyToAll();

    QLabel* lblHeader = nullptr;
    AppSkinButton* btnNoBG = nullptr;
    CustomColorPicker* cpBGFillColor = nullptr;
    AppSkinButton* btnImageBG = nullptr;
    AppSkinSlider* hslOpacity = nullptr;
    AppSkinButton* btnApplyToAll = nullptr;
    bool screenTarget = false;
    bool applyShown = false;
};
