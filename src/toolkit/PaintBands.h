#pragma once

#include <QRect>
#include <QRegion>

#include <algorithm>

/// Splits a paint into bands of rows that the raster engine fills at once.
///
/// Qt's raster engine hands a fill or a copy of 96 device rows or more to its thread pool in pieces, and waits for
/// them. Over the thin strips of a pan or a move, or a tall picture of which a paint shows a column, waking the pool
/// costs more than the fill itself; within fewer rows, it is done in the painting thread.
namespace PaintBands {

/// The most device rows of a band.
constexpr int kRows = 64;

/// Rows of a widget's pixels that make a band at this pixel ratio.
inline int widgetRows(double ratio)
{
    return std::max(1, int(kRows / ratio));
}

/// Calls `draw` for each band of `rect`, top to bottom, of at most `rows` rows; they neither overlap nor leave a gap.
template <class Draw> void each(const QRect& rect, int rows, Draw&& draw)
{
    for (int top = rect.top(); top <= rect.bottom(); top += rows)
        draw(QRect(rect.left(), top, rect.width(), std::min(rows, rect.bottom() + 1 - top)));
}

/// The same for each rectangle of `region`.
template <class Draw> void each(const QRegion& region, int rows, Draw&& draw)
{
    for (const QRect& rect : region)
        each(rect, rows, draw);
}

} // namespace PaintBands
