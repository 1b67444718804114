/*
 * Passes stored control text to the wiki converter and returns its result.
 */
#include "skinning/WikiTextHook.h"

#include "skinning/wiki/WikiText.h"

namespace WikiTextHook {

FormattedText format(const QString& storedText)
{
    return WikiText::format(storedText);
}

} // namespace WikiTextHook
