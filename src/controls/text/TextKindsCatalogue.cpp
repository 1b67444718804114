/*
 * Puts the five text controls and their skins in one static table and hands it to the factory in a
 * single call.
 */
#include "controls/text/TextKindsCatalogue.h"

#include "controls/core/ControlFactory.h"
#include "controls/text/TextKinds.h"
#include "controls/text/TextSkins.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// An entry ties a control's class name and maker to the class name and maker of its skin. A
// further text kind needs an entry here for install to pass it on.
const ControlKind kTextKinds[] = {
    {.className = "WFLabel", .create = make<WFLabel>, .skinClass = "WFLabelSkin", .createSkin = makeSkin<WFLabelSkin>},
    {.className = "WFTitle", .create = make<WFTitle>, .skinClass = "WFTitleSkin", .createSkin = makeSkin<WFTitleSkin>},
    {.className = "WFSubTitle",
        .create = make<WFSubTitle>,
        .skinClass = "WFSubTitleSkin",
        .createSkin = makeSkin<WFSubTitleSkin>},
    {.className = "WFParagraph",
        .create = make<WFParagraph>,
        .skinClass = "WFParagraphSkin",
        .createSkin = makeSkin<WFParagraphSkin>},
    {.className = "WFLink", .create = make<WFLink>, .skinClass = "WFLinkSkin", .createSkin = makeSkin<WFLinkSkin>},
};

} // namespace

namespace TextKindsCatalogue {

void install(ControlFactory& factory)
{
    factory.registerKinds(kTextKinds);
}

} // namespace TextKindsCatalogue
