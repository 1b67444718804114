#pragma once

#include "skinning/WikiTextHook.h"
#include "toolkit/TextBlock.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>

/// The small wiki markup of control texts, turned into formatted runs of plain text.
///
/// Markers: "*bold*" and "[link]" after the start, "(", a blank, a tab, a line break or "]" ("[" too for bold);
/// "-disabled-" after the same characters as links; "&underline&" and "%underline%" anywhere, when a blank does
/// not follow the opening marker; "{color:#RRGGBB}text{color}" and "{size:N}text{size}" anywhere, in any letter
/// case. A marker's text is the shortest run up to its closing marker and never crosses a line break, except
/// that a bold, link or disabled run may hold a newline. Markers nest; the inner marker's values win. Every
/// character of the stored text that is not markup is shown as typed: nothing here is rich text or HTML.
namespace WikiText {

/// One stretch of shown text with one look. An invalid colour or a NaN size leaves the label's own.
struct Run {
    QString text = {};
    bool bold = false;
    bool underline = false;
    QColor color = {};
    double pixelSize = qQNaN();

    friend bool operator==(const Run& a, const Run& b);
};

inline constexpr QRgb kLinkColor = 0x085394;
inline constexpr QRgb kDisabledColor = 0x80808B;
/// Font sizes of the markup are held within these bounds.
inline constexpr double kMinPixelSize = 1;
inline constexpr double kMaxPixelSize = 400;

/// The shown text as runs, neighbours of the same look joined; a line break is "\n".
QList<Run> parse(const QString& storedText);

/// The shown text with the format ranges that give it its looks, ready for `TextBlock` and `CustomLabel`.
WikiTextHook::FormattedText format(const QString& storedText);

/// The size of the stored text shown in that base look: its widest line by its lines' height. Lines wrap at
/// `widthLimit` when it is a number.
QSizeF measure(const QString& storedText, const TextFormat& base, double widthLimit = qQNaN());
/// The right edge of the first shown line of the stored text in that base look.
double firstLineWidth(const QString& storedText, const TextFormat& base);

} // namespace WikiText
