/*
 * Keeps a table of named text styles and turns an entry into a font or applies it to a widget.
 * Lookups read the table at the time of the call, so fonts handed out before scaleFonts keep their
 * old size.
 */
#include "components/AppStyleSheet.h"

#include "base/Services.h"
#include "components/BWStyleFactory.h"

#include <QWidget>

#include <cmath>

namespace {

const QString kDefaultStyle = QStringLiteral("default");

// Sizes at scale factor 1. The colourless styles only set a size and leave the colour to the view.
std::vector<TextStyle> initialStyles()
{
    return {
        {.name = kDefaultStyle, .pixelSize = 12, .color = QColor(QRgb(0x333333))},
        {.name = BWStyleFactory::STYLE_WHITE_CONTENT, .pixelSize = 12, .color = QColor(QRgb(0xFFFFFF))},
        {.name = BWStyleFactory::STYLE_BLACK_CONTENT, .pixelSize = 12, .color = QColor(QRgb(0x000000))},
        {.name = BWStyleFactory::STYLE_GREY_CONTENT, .pixelSize = 12, .color = QColor(QRgb(0x6B6E75))},
        {.name = QStringLiteral("propContent"), .pixelSize = 14, .color = QColor(QRgb(0x333333))},
        {.name = BWStyleFactory::STYLE_NORMAL_TITLE, .pixelSize = 14, .color = QColor(QRgb(0x2B2D31)), .bold = true},
        {.name = QStringLiteral("titleContent"), .pixelSize = 16, .color = QColor(QRgb(0x2B2D31)), .bold = true},
        {.name = QStringLiteral("font14"), .pixelSize = 14, .color = QColor()},
        {.name = QStringLiteral("font18"), .pixelSize = 18, .color = QColor()},
        {.name = QStringLiteral("font20"), .pixelSize = 20, .color = QColor()},
    };
}

} // namespace

AppStyleSheet& AppStyleSheet::instance()
{
    return Services::current().get<AppStyleSheet>();
}

AppStyleSheet::AppStyleSheet()
    : styles(initialStyles())
{
}

TextStyle AppStyleSheet::style(const QString& name) const
{
    // The first entry of that name wins. An unknown name falls back to the front entry, so the
    // default style has to stay first in the initial list; the table is never empty.
    for (const TextStyle& entry : styles) {
        if (entry.name == name)
            return entry;
    }
    return styles.front();
}

QFont AppStyleSheet::font(const QString& name) const
{
    const TextStyle found = style(name);
    QFont font(family());
    font.setPixelSize(found.pixelSize);
    font.setBold(found.bold);
    return font;
}

void AppStyleSheet::apply(QWidget* widget, const QString& name) const
{
    if (!widget)
        return;
    widget->setFont(font(name));
    const TextStyle found = style(name);
    // A style without a colour leaves the palette alone. Otherwise three roles are set, because
    // labels, fields and buttons each take their text colour from a different one.
    if (found.color.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, found.color);
        palette.setColor(QPalette::Text, found.color);
        palette.setColor(QPalette::ButtonText, found.color);
        widget->setPalette(palette);
    }
}

void AppStyleSheet::scaleFonts(double scale)
{
    // Changes the table in place, so calls add up: 12 at scale 1.5 becomes 18, and a second call
    // would make it 27. Fractions are dropped: 14 at 1.25 gives 17.
    for (TextStyle& entry : styles)
        entry.pixelSize = static_cast<int>(std::floor(entry.pixelSize * scale));
}
