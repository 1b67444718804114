#pragma once

#include "ui/props/PropertiesSection.h"

class AppSkinButton;
class AppSkinButtonBar;
class AppSkinStepper;
class CustomColorPicker;
class QLabel;

/// "Text": underline, font size, text colour and horizontal alignment of the targets' text, and the help on
/// the text markup. It also opens for a single group or master instance, whose text style passes to its
/// members. Each change is one undoable operation on every target.
class TextProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit TextProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    int sectionHeight() const override;
    /// Commits a size still being typed, to the targets that the panel holds now.
    void commitPendingEdits() override;

    AppSkinButton* underlineToggle() const { return btnTextUnderline; }
    AppSkinStepper* sizeStepper() const { return nsTextSize; }
    CustomColorPicker* colorPicker() const { return cpTextColor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTextStyleChange(const QString& prop, const QString& value);
    bool anyHas(QStringView attribute) const;
    bool rowShown() const;

    QLabel* lblHeader = nullptr;
    AppSkinButton* btnTextUnderline = nullptr;
    AppSkinStepper* nsTextSize = nullptr;
    CustomColorPicker* cpTextColor = nullptr;
    AppSkinButton* btnWikiHelp = nullptr;
    AppSkinButtonBar* btnBarTextAlign = nullptr;
};
