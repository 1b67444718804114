#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>
#include <unordered_map>

/// While one lives, the pictures that a paint makes are drawn on surfaces that it keeps, one for each size of
/// picture, each with a painter begun once, and copied off them: beginning a painter begins a raster engine, which
/// a picture drawn on a device of its own pays for every time and keeps for as long as it lives. A surface of the
/// picture's own size draws the same pixels as a device of its own: its edges are the picture's, and it is cleared
/// before each picture.
///
/// One lives through a paint of a shown view whose scene has told its pictures of every change below them, so that
/// the pictures made then serve until the scene tells of the next.
class PictureSurfaces final {
public:
    PictureSurfaces();
    ~PictureSurfaces();
    PictureSurfaces(const PictureSurfaces&) = delete;
    PictureSurfaces& operator=(const PictureSurfaces&) = delete;

    /// Whether one lives.
    static bool isActive();

    /// A transparent picture of `pixels` device pixels at `ratio`, drawn by `paint` with the render hints given:
    /// on a kept surface while a `PictureSurfaces` lives, on one of its own otherwise. `paint` leaves the painter's
    /// state as it found it.
    static QPixmap draw(
        const QSize& pixels, double ratio, QPainter::RenderHints hints, const std::function<void(QPainter&)>& paint);

private:
    struct Surface {
        QImage image;
        QPainter painter;
    };

    Surface& surfaceFor(const QSize& pixels, double ratio);

    const PictureSurfaces* outer;
    /// By their size in device pixels.
    std::unordered_map<quint64, std::unique_ptr<Surface>> surfaces;
};
