#pragma once

#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "ui/props/AdvancedPropertyItem.h"

#include <QSlider>

#include <optional>

/// Whether an edit also presses the buttons that take a control's icon or picture away.
enum class Removals { Skip, Press };

/// Makes the user's edit of an advanced editor: another row, the other state, another colour or number, and with
/// `Removals::Press` the removal of the icon or the picture. Returns the advanced property that the edit changes,
/// or nothing for editors that open a chooser instead.
inline std::optional<QString> editAdvancedOnce(AdvancedPropertyItem& item, Removals removals)
{
    QWidget* editor = item.editor();
    if (auto* bar = qobject_cast<AppSkinButtonBar*>(editor)) {
        bar->button((bar->selectedIndex() + 1) % int(bar->items().size()))->click();
    } else if (auto* dropDown = qobject_cast<CustomDropDown*>(editor)) {
        dropDown->setSelectedIndex((dropDown->selectedIndex() + 1) % int(dropDown->dataProvider().size()));
        Q_EMIT dropDown->customDropDownSelected(dropDown->selectedItem());
    } else if (auto* picker = qobject_cast<CustomColorPicker*>(editor)) {
        picker->setSelectedColor(picker->selectedColor() == 0x123456 ? 0x654321 : 0x123456);
        Q_EMIT picker->colorChanged();
    } else if (auto* slider = qobject_cast<QSlider*>(editor)) {
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
        Q_EMIT slider->sliderReleased();
    } else if (auto* stepper = qobject_cast<AppSkinStepper*>(editor)) {
        stepper->setValue(stepper->value() == stepper->maximum() ? stepper->minimum() : stepper->maximum());
    } else if (auto* button = qobject_cast<AppSkinButton*>(editor)) {
        if (item.kind() == AdvancedPropertyItem::Kind::Toggle) {
            button->click();
        } else if (removals == Removals::Press
            && (item.property() == u"deleteicon" || item.property() == u"deleteimage")) {
            button->click();
            return item.property() == u"deleteicon" ? QStringLiteral("icon") : QStringLiteral("path");
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return item.property();
}
