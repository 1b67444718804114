/*
 * Fills a control factory with the makers of the core kind and of the other control families.
 * Control starts in the factory: its constructor calls registerAll, which registers the core table
 * and then hands the same factory to one family after another. Nothing is kept here, so what was
 * registered lives in the factory and the style manager.
 */
#include "controls/core/ControlFactory.h"

#include "controls/bars/BarKinds.h"
#include "controls/buttons/ButtonKinds.h"
#include "controls/calendars/CalendarKinds.h"
#include "controls/containers/ContainerKinds.h"
#include "controls/core/WFBase.h"
#include "controls/devices/DeviceKinds.h"
#include "controls/fields/FieldKinds.h"
#include "controls/forms/FormKinds.h"
#include "controls/forms/ShapeKinds.h"
#include "controls/lists/ListKinds.h"
#include "controls/markup/MarkupKinds.h"
#include "controls/media/MediaKinds.h"
#include "controls/player/PlayerKinds.h"
#include "controls/scroll/ScrollBarKinds.h"
#include "controls/tables/TableKinds.h"
#include "controls/text/TextKindsCatalogue.h"
#include "controls/windows/WindowKinds.h"

namespace {

/// Kinds drawn by a skin of the framework's own, for holders and tests of the protocol.
const ControlKind kCoreKinds[] = {
    {.className = "WFSimpleControlBase", .create = []() -> WFBase* { return new WFSimpleControlBase; }},
};

} // namespace

namespace ControlCatalogue {

// Asking for the instance is enough, because constructing the factory already runs registerAll;
// registering here as well would do the work twice.
void install()
{
    ControlFactory::instance();
}

void registerAll(ControlFactory& factory)
{
    // Order matters if two tables share a class name: the later insert replaces the earlier maker.
    factory.registerKinds(kCoreKinds);
    ButtonKinds::install(factory);
    TextKindsCatalogue::install(factory);
    ListKinds::install(factory);
    ContainerKinds::install(factory);
    MediaKinds::install(factory);
    ScrollKinds::install(factory);
    TableKinds::install(factory);
    WindowKinds::install(factory);
    FieldKinds::install(factory);
    FormKinds::install(factory);
    DeviceKinds::install(factory);
    BarKinds::install(factory);
    CalendarKinds::install(factory);
    ShapeKinds::install(factory);
    PlayerKinds::install(factory);
    MarkupKinds::install(factory);
}

} // namespace ControlCatalogue
