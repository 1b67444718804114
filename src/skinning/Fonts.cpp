/*
 * Loads the compiled-in fonts and points both handwriting names at Comic Neue, once per run.
 */
#include "skinning/Fonts.h"

#include "skinning/Resources.h"

#include <QFont>
#include <QFontDatabase>

namespace {

constexpr const char* kFontFiles[] = {
    ":/fonts/ComicNeue-Regular.otf",
    ":/fonts/ComicNeue-Bold.otf",
    ":/fonts/Roboto-Regular.ttf",
    ":/fonts/Roboto-Medium.ttf",
    ":/fonts/Roboto-Bold.ttf",
};

const QString kComicNeue = u"Comic Neue"_qs;

} // namespace

bool Fonts::registerApplicationFonts()
{
    // Keeps the first outcome, so later calls report the same failure.
    static bool registered = false;
    static bool complete = false;
    if (registered)
        return complete;
    registered = true;
    // The ":/" paths below resolve only once the resources are loaded.
    SkinningResources::ensureLoaded();

    complete = true;
    for (const char* file : kFontFiles) {
        // A failed file does not stop the others.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            complete = false;
    }
    for (const QString& family : {kHandwriting, kHandwritingEditable})
        QFont::insertSubstitution(family, kComicNeue);
    return complete;
}
