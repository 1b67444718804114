#include "FuzzEntries.h"

#include "skinning/Fonts.h"
#include "skinning/wiki/WikiText.h"

void FuzzEntries::wikitext(const QByteArray& bytes)
{
    static const bool fonts = Fonts::registerApplicationFonts();
    Q_UNUSED(fonts);
    // The first byte picks the wrapping width, so that the layout is tried both free and narrow.
    const double width = bytes.isEmpty() ? qQNaN() : double(quint8(bytes.front()));
    const QString text = QString::fromUtf8(bytes.mid(1));
    WikiText::parse(text);
    WikiText::format(text);
    const TextFormat base;
    WikiText::measure(text, base);
    WikiText::measure(text, base, width);
    WikiText::firstLineWidth(text, base);
}
