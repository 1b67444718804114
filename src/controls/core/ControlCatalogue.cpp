#include "controls/core/ControlFactory.h"

#include "controls/core/WFBase.h"

namespace {

/// Kinds drawn by a skin of the framework's own, for holders and tests of the protocol.
const ControlKind kCoreKinds[] = {
    {.className = "WFSimpleControlBase", .create = []() -> WFBase* { return new WFSimpleControlBase; }},
};

} // namespace

namespace ControlCatalogue {

void install()
{
    ControlFactory& factory = ControlFactory::instance();
    factory.registerKinds(kCoreKinds);
}

} // namespace ControlCatalogue
