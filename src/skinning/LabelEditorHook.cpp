#include "skinning/LabelEditorHook.h"

namespace {

LabelEditorHook::Opener& opener()
{
    static LabelEditorHook::Opener value;
    return value;
}

LabelEditorHook::Closer& closer()
{
    static LabelEditorHook::Closer value;
    return value;
}

} // namespace

namespace LabelEditorHook {

void install(Opener open, Closer close)
{
    opener() = std::move(open);
    closer() = std::move(close);
}

void open(const Request& request)
{
    if (opener())
        opener()(request);
}

void close(UIComponent* control)
{
    if (closer())
        closer()(control);
}

} // namespace LabelEditorHook
