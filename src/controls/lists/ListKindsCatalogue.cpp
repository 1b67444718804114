#include "controls/core/ControlFactory.h"
#include "controls/lists/ListKinds.h"
#include "controls/lists/ListRows.h"
#include "controls/lists/ListSkins.h"
#include "controls/lists/WFDropDownList.h"
#include "skinning/PictureRegistry.h"
#include "toolkit/StyleManager.h"

namespace {

template <class View> WFBase* make()
{
    return new View;
}

template <class Skin> UISkin* makeSkin()
{
    return new Skin;
}

const ControlKind kListKinds[] = {
    {.className = "WFList", .create = make<WFList>, .skinClass = "WFListSkin", .createSkin = makeSkin<WFListSkin>},
    {.className = "WFCheckBoxGroup",
        .create = make<WFCheckBoxGroup>,
        .skinClass = "WFCheckBoxGroupSkin",
        .createSkin = makeSkin<WFCheckBoxGroupSkin>},
    {.className = "WFRadioButtonGroup",
        .create = make<WFRadioButtonGroup>,
        .skinClass = "WFRadioButtonGroupSkin",
        .createSkin = makeSkin<WFRadioButtonGroupSkin>},
    {.className = "WFMenuBar",
        .create = make<WFMenuBar>,
        .skinClass = "WFMenuBarSkin",
        .createSkin = makeSkin<WFMenuBarSkin>},
    {.className = "WFMenu", .create = make<WFMenu>, .skinClass = "WFMenuSkin", .createSkin = makeSkin<WFMenuSkin>},
    {.className = "WFTree", .create = make<WFTree>, .skinClass = "WFTreeSkin", .createSkin = makeSkin<WFTreeSkin>},
    {.className = "WFIPhoneMenu",
        .create = make<WFIPhoneMenu>,
        .skinClass = "WFIPhoneMenuSkin",
        .createSkin = makeSkin<WFIPhoneMenuSkin>},
    {.className = "WFTabBar",
        .create = make<WFTabBar>,
        .skinClass = "WFTabBarSkin",
        .createSkin = makeSkin<WFTabBarSkin>},
    {.className = "WFAlphaNumericHorizontal",
        .create = make<WFAlphaNumericHorizontal>,
        .skinClass = "WFAlphaNumericHorizontalSkin",
        .createSkin = makeSkin<WFAlphaNumericHorizontalSkin>},
    {.className = "WFAlphaNumericVertical",
        .create = make<WFAlphaNumericVertical>,
        .skinClass = "WFAlphaNumericVerticalSkin",
        .createSkin = makeSkin<WFAlphaNumericVerticalSkin>},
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
    factory.registerKinds(kListKinds);
    StyleManager::instance().registerSkin(u"WFTreeButtonSkin"_qs, makeSkin<WFTreeButtonSkin>);
    StyleManager::instance().registerSkin(u"WFIPhoneMenuButtonSkin"_qs, makeSkin<WFIPhoneMenuButtonSkin>);
    WFDropDownList::registerPictures(PictureRegistry::instance());
}

} // namespace ListKinds
