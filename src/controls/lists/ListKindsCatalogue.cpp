/*
 * Registers the list family by name: the list controls, their row controls and the skins that draw
 * them. A static table pairs each control's factory function with its skin's factory function, and
 * install() hands that table to the control factory. It then adds two row skins and the drop-down
 * pictures to process-wide registries, so the call also changes state outside the factory passed
 * in.
 */
#include "controls/core/ControlFactory.h"
#include "controls/lists/ListKinds.h"
#include "controls/lists/ListRows.h"
#include "controls/lists/ListRowSkins.h"
#include "controls/lists/ListSkins.h"
#include "controls/lists/WFDropDownList.h"
#include "skinning/PictureRegistry.h"
#include "toolkit/StyleManager.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeFormSkin;
using ControlKinds::makeSkin;

// In each entry className repeats the type given to make, and skinClass is that name plus "Skin";
// keep the three in step when adding a kind. Entries built with makeFormSkin share WFListKindSkin
// and differ only in the ListForms argument, while the others have a skin class of their own. The
// array has static storage, so references to its entries stay valid until the program ends.
const ControlKind kListKinds[] = {
    {.className = "WFList", .create = make<WFList>, .skinClass = "WFListSkin", .createSkin = makeSkin<WFListSkin>},
    {.className = "WFCheckBoxGroup",
        .create = make<WFCheckBoxGroup>,
        .skinClass = "WFCheckBoxGroupSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::checkBoxGroup>},
    {.className = "WFRadioButtonGroup",
        .create = make<WFRadioButtonGroup>,
        .skinClass = "WFRadioButtonGroupSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::radioButtonGroup>},
    {.className = "WFMenuBar",
        .create = make<WFMenuBar>,
        .skinClass = "WFMenuBarSkin",
        .createSkin = makeSkin<WFMenuBarSkin>},
    {.className = "WFMenu",
        .create = make<WFMenu>,
        .skinClass = "WFMenuSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::menu>},
    {.className = "WFTree",
        .create = make<WFTree>,
        .skinClass = "WFTreeSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::tree>},
    {.className = "WFIPhoneMenu",
        .create = make<WFIPhoneMenu>,
        .skinClass = "WFIPhoneMenuSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::phoneMenu>},
    {.className = "WFTabBar",
        .create = make<WFTabBar>,
        .skinClass = "WFTabBarSkin",
        .createSkin = makeSkin<WFTabBarSkin>},
    {.className = "WFAlphaNumericHorizontal",
        .create = make<WFAlphaNumericHorizontal>,
        .skinClass = "WFAlphaNumericHorizontalSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::indexAcross>},
    {.className = "WFAlphaNumericVertical",
        .create = make<WFAlphaNumericVertical>,
        .skinClass = "WFAlphaNumericVerticalSkin",
        .createSkin = makeFormSkin<WFListKindSkin, ListForms::indexDown>},
    {.className = "WFLinkBarButton",
        .create = make<WFLinkBarButton>,
        .skinClass = "WFLinkBarButtonSkin",
        .createSkin = makeSkin<WFLinkBarButtonSkin>},
    {.className = "WFTabBarButton",
        .create = make<WFTabBarButton>,
        .skinClass = "WFTabBarButtonSkin",
        .createSkin = makeSkin<WFTabBarButtonSkin>},
    {.className = "WFDropDownList",
        .create = make<WFDropDownList>,
        .skinClass = "WFDropDownListSkin",
        .createSkin = makeSkin<WFDropDownListSkin>},
    {.className = "WFMenuButton",
        .create = make<WFMenuButton>,
        .skinClass = "WFMenuButtonSkin",
        .createSkin = makeSkin<WFMenuButtonSkin>},
};

} // namespace

namespace ListKinds {

void install(ControlFactory& factory)
{
    // Covers the skins named in the table; the two registered next belong to no entry there.
    factory.registerKinds(kListKinds);
    // Tree and phone menu rows are WFMenuButton objects wearing another skin, as the casts in
    // these skins' setItem() show. They therefore need a skin name but no control kind.
    StyleManager::instance().registerSkin(u"WFTreeButtonSkin"_qs, makeSkin<WFTreeButtonSkin>);
    StyleManager::instance().registerSkin(u"WFIPhoneMenuButtonSkin"_qs, makeSkin<WFIPhoneMenuButtonSkin>);
    WFDropDownList::registerPictures(PictureRegistry::instance());
}

} // namespace ListKinds
