/*
 * Finds an entry by a linear search for its exact, case-sensitive name; this table decides which
 * targets the regression runner accepts.
 */
#include "FuzzEntries.h"

FuzzEntries::Entry FuzzEntries::byName(const QString& name)
{
    static const struct {
        const char* name;
        Entry entry;
    } entries[] = {{"package", package}, {"content", content}, {"bmml", bmml}, {"wikitext", wikitext},
        {"replies", replies}, {"messages", messages}};
    for (const auto& known : entries) {
        if (name == QLatin1String(known.name))
            return known.entry;
    }
    return nullptr;
}
