#include "controls/buttons/ButtonKinds.h"

#include "controls/buttons/WFButton.h"
#include "controls/buttons/WFButtonSkin.h"
#include "controls/core/ControlFactory.h"

namespace {

const ControlKind kButtonKinds[] = {
    {.className = "WFButton",
        .create = []() -> WFBase* { return new WFButton; },
        .skinClass = "WFButtonSkin",
        .createSkin = []() -> UISkin* { return new WFButtonSkin; }},
};

} // namespace

namespace ButtonKinds {

void install(ControlFactory& factory)
{
    factory.registerKinds(kButtonKinds);
}

} // namespace ButtonKinds
