#include "skinning/WikiTextHook.h"

namespace WikiTextHook {

FormattedText format(const QString& storedText)
{
    FormattedText result;
    result.text = storedText;
    result.text.replace(u"\r\n"_qs, u"\n"_qs);
    result.text.replace(u'\r', u'\n');
    return result;
}

} // namespace WikiTextHook
