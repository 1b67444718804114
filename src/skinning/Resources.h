#pragma once

/// The glyphs and fonts compiled into this library.
namespace SkinningResources {

/// Makes them reachable under ":/glyphs" and ":/fonts"; a static library must ask for that once.
void ensureLoaded();

} // namespace SkinningResources
