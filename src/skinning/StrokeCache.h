#pragma once

#include <QRectF>

#include <functional>

class QBrush;
class QPainter;
class QPainterPath;
class QPen;

/// Strokes and fills outlines exactly as `QPainter::strokePath` and `fillPath` with antialiasing do, more
/// cheaply when the same outline comes again.
///
/// A mockup draws the same outlines over and over: every button of a size has the same border, every row of a
/// list the same lines. Rasterising an outline costs far more than blending its pixels, and the rasteriser gives
/// the same coverage for an outline moved by whole device pixels. So the second time that an outline is drawn at
/// one scale, sub-pixel offset, pen or brush and colour, its pixels are drawn once into a small picture, which
/// that drawing and every later one blends at its place. Only where that blend is known to give the very pixels
/// of a direct drawing: raster painting into a 32-bit image, an opaque solid colour, full opacity, source-over, a
/// transform without rotation, a clip that cuts the picture along whole pixels or not at all, and a stroke wider
/// than one device pixel (thinner ones take the rasteriser's cosmetic path, which is not moved by whole pixels
/// alike).
namespace StrokeCache {

/// Strokes `outline` with `pen`, antialiased, leaving the painter's state as it was.
void stroke(QPainter& painter, const QPainterPath& outline, const QPen& pen);

/// Fills `outline` with `brush`, antialiased, leaving the painter's state as it was.
void fill(QPainter& painter, const QPainterPath& outline, const QBrush& brush);

/// Strokes `outline` with `pen`, antialiased, moved to the nearest quarter of a device pixel and blended from a
/// picture of it there, made the first time, for outlines drawn so small that the move cannot be seen: a stroke
/// thinner than a device pixel is rasterised a pixel at a time, where the picture's pixels are copied a row at a
/// time. The same outline at the same scale and quarter pixel gives the same pixels wherever it lands, with the
/// kept pictures on or off. False, drawing nothing, for an outline larger than 64 x 64 device pixels or one that a
/// picture cannot give, as for `stroke`.
bool strokeSmall(QPainter& painter, const QPainterPath& outline, const QPen& pen);

/// An outline that its drawer tells apart by a key of its own, so that its kept picture is found without the
/// outline: `key` names one exact outline, `extent` is the bounding rectangle of its control points, and `make`
/// builds it, which is done only when its picture is drawn.
struct KnownOutline {
    quint64 key;
    QRectF extent;
    std::function<QPainterPath()> make;
};

/// `strokeSmall` for an outline known by its key; the same pixels as for the outline that `make` builds.
bool strokeSmall(QPainter& painter, const KnownOutline& outline, const QPen& pen);

/// Turns the kept pictures off and on; off, every stroke is rasterised where it is drawn. For comparisons.
void setEnabled(bool enabled);
bool isEnabled();

/// How many strokes were blended from a kept picture since the start.
long long hits();

/// Forgets every kept picture.
void clear();

} // namespace StrokeCache
