/*
 * Routes label editing to the functions held in the current Services, falling back to
 * `LabelEditor` for whichever of the two is empty.
 */
#include "skinning/LabelEditorHook.h"

#include "skinning/wiki/LabelEditor.h"

#include "base/Services.h"

namespace {

/// The installed editor, one per application.
struct InstalledEditor {
    LabelEditorHook::Opener open;
    LabelEditorHook::Closer close;
};

InstalledEditor& installed()
{
    return Services::current().get<InstalledEditor>();
}

} // namespace

namespace LabelEditorHook {

void install(Opener open, Closer close)
{
    // Replaces both functions together; installing empty ones brings the in-place editor back.
    installed() = {std::move(open), std::move(close)};
}

void open(const Request& request)
{
    if (const Opener& opener = installed().open)
        opener(request);
    else
        LabelEditor::open(request);
}

void close(UIComponent* control)
{
    // `installed()` needs the Services, so a close that arrives without them does nothing, not
    // even the fallback.
    if (!Services::exists())
        return;
    if (const Closer& closer = installed().close)
        closer(control);
    else
        LabelEditor::close(control);
}

} // namespace LabelEditorHook
