/*
 * Lists seven button controls in a constant table that pairs each class name with a function that
 * makes the control, and each skin name with one that makes the skin. The table is private to this
 * unit; `install` is the one way to it, and hands it whole to the factory it is given.
 */
#include "controls/buttons/ButtonKinds.h"

#include "controls/buttons/ButtonVariants.h"
#include "controls/buttons/ButtonVariantSkins.h"
#include "controls/buttons/WFButton.h"
#include "controls/buttons/WFButtonSkin.h"
#include "controls/core/ControlFactory.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// A new button kind needs an entry here with both its control and its skin. The entries only name
// the make functions, so filling the table builds no control.
const ControlKind kButtonKinds[] = {
    {.className = "WFButton",
        .create = make<WFButton>,
        .skinClass = "WFButtonSkin",
        .createSkin = makeSkin<WFButtonSkin>},
    {.className = "WFToggleButton",
        .create = make<WFToggleButton>,
        .skinClass = "WFToggleButtonSkin",
        .createSkin = makeSkin<WFToggleButtonSkin>},
    {.className = "WFCheckBox",
        .create = make<WFCheckBox>,
        .skinClass = "WFCheckBoxSkin",
        .createSkin = makeSkin<WFCheckBoxSkin>},
    {.className = "WFRadioButton",
        .create = make<WFRadioButton>,
        .skinClass = "WFRadioButtonSkin",
        .createSkin = makeSkin<WFRadioButtonSkin>},
    {.className = "WFMultilineButton",
        .create = make<WFMultilineButton>,
        .skinClass = "WFMultilineButtonSkin",
        .createSkin = makeSkin<WFMultilineButtonSkin>},
    {.className = "WFPointyButton",
        .create = make<WFPointyButton>,
        .skinClass = "WFPointyButtonSkin",
        .createSkin = makeSkin<WFPointyButtonSkin>},
    {.className = "WFSwitch",
        .create = make<WFSwitch>,
        .skinClass = "WFSwitchSkin",
        .createSkin = makeSkin<WFSwitchSkin>},
};

} // namespace

namespace ButtonKinds {

void install(ControlFactory& factory)
{
    factory.registerKinds(kButtonKinds);
}

} // namespace ButtonKinds
