/*
 * Checks that strokes and fills served from kept pictures equal directly drawn ones pixel for
 * pixel. The expected image is drawn with the cache switched off, then the same drawing is
 * repeated three times with it on: the first draws, the second keeps a picture, and the third is
 * the first that can use it. Equal pixels alone would not show that the cache took part, so the
 * tests also watch the hit counter. Pictures, switch and counter are shared by the whole process,
 * which is why the fixture resets the first two and the tests compare counts before and after.
 */
#include "skinning/StrokeCache.h"
#include "skinning/SketchPen.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// A background with translucent and opaque parts, so that blending shows wherever it differs.
void paintBackground(QPainter& painter, const QSize& size)
{
    // The two fills overlap to give three grounds: translucent red at the top left, nothing at the
    // top right, and opaque green across the bottom half.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 30, 30, 120));
    painter.fillRect(QRect(0, size.height() / 2, size.width(), size.height() / 2), QColor(20, 230, 30));
}

using Draw = std::function<void(QPainter&)>;

// Starts from a fresh image and the same background on every call, so the results of several
// rounds can be compared with one expected image.
QImage drawnOn(QImage::Format format, const QSize& size, const Draw& draw)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBackground(painter, size);
    draw(painter);
    return image;
}

/// The same drawing with the kept pictures off, as a plain stroke gives it.
QImage direct(QImage::Format format, const QSize& size, const Draw& draw)
{
    // The cache is on again when this returns, whatever it was before, so callers need not restore
    // it.
    StrokeCache::setEnabled(false);
    QImage image = drawnOn(format, size, draw);
    StrokeCache::setEnabled(true);
    return image;
}

class StrokeCacheTest : public ::testing::Test {
protected:
    // Pictures kept by an earlier test could serve the first stroke of this one and spoil the hit
    // counts. Clearing does not reset the counter, so tests work with differences.
    StrokeCacheTest() { StrokeCache::clear(); }
    ~StrokeCacheTest() override
    {
        // Covers a test that ends while the switch is off.
        StrokeCache::setEnabled(true);
        StrokeCache::clear();
    }
};

/// Three strokes of the outline on one white pixmap: the later ones from the kept picture, when it is kept.
QImage strokedThriceOnAPixmap(const QSize& size, const Draw& draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int round = 0; round < 3; ++round) {
        // The drawings combine their transform with the painter's, so without save and restore it
        // would add up: an offset of 10.37 would become 20.74 in the second round.
        painter.save();
        draw(painter);
        painter.restore();
    }
    painter.end();
    return pixmap.toImage();
}

// Compares one drawing under one set of hints, first on images and then on a pixmap. The overload
// without hints calls this once for each set.
void expectSamePixels(const SketchPen& pen, const QPainterPath& traced, const QTransform& transform, const QSize& size,
    const char* what, QPainter::RenderHints hints)
{
    const Draw draw = [&](QPainter& painter) {
        painter.setRenderHints(hints);
        // Combines with the current transform instead of replacing it, so the painter's own state
        // still counts.
        painter.setTransform(transform, true);
        pen.stroke(painter, traced);
    };
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage expected = direct(format, size, draw);
        // Read for each format, because pictures kept for the first format may already serve the
        // second.
        const long long hitsBefore = StrokeCache::hits();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(drawnOn(format, size, draw), expected) << what << ", round " << round;
        }
        // One hit in three rounds is enough; which round it falls in depends on what was kept
        // before.
        EXPECT_GT(StrokeCache::hits(), hitsBefore) << what;
    }
    StrokeCache::setEnabled(false);
    // The pixmap needs an expected image of its own: three strokes on top of each other darken
    // soft edges more than a single stroke does.
    const QImage expected = strokedThriceOnAPixmap(size, draw);
    StrokeCache::setEnabled(true);
    EXPECT_EQ(strokedThriceOnAPixmap(size, draw), expected) << what << " on a pixmap";
}

/// Draws the outline at the transform into a 32-bit image of each kind and onto a pixmap, three times over so
/// that the later ones come from the kept picture, and expects each pixel as a direct stroke draws it, whatever
/// hints the painter has.
void expectSamePixels(
    const SketchPen& pen, const QPainterPath& traced, const QTransform& transform, const QSize& size, const char* what)
{
    // No hints, antialiasing alone, and antialiasing with smooth pixmaps. The last matters because
    // a kept picture is drawn as a picture, where smoothing could blur it, while a direct stroke
    // is not.
    for (const QPainter::RenderHints hints : {QPainter::RenderHints(), QPainter::RenderHints(QPainter::Antialiasing),
             QPainter::Antialiasing | QPainter::SmoothPixmapTransform}) {
        SCOPED_TRACE(testing::Message() << "hints " << int(hints));
        expectSamePixels(pen, traced, transform, size, what, hints);
    }
}

} // namespace

TEST_F(StrokeCacheTest, KeptStrokesGiveTheDirectPixelsAtEveryScaleAndOffset)
{
    const SketchPen pen;
    const SketchPen blue(QColor(30, 90, 200), 2.5);
    const struct {
        const char* what;
        // Held by reference, so the pens must outlive the table. The outlines are traced by the
        // same pen that strokes them.
        const SketchPen& pen;
        QPainterPath traced;
        QTransform transform;
    } cases[] = {
        {"a button at a whole pixel", pen, pen.roundedRect(QRectF(0.75, 0.75, 53.5, 22.5), 3), QTransform()},
        {"a button between pixels", pen, pen.roundedRect(QRectF(0.75, 0.75, 53.5, 22.5), 3),
            QTransform::fromTranslate(10.37, 5.81)},
        {"zoomed in", pen, pen.ellipse(QRectF(2, 3, 40, 30)), QTransform(2, 0, 0, 2, 3, 7)},
        {"zoomed to 130 %", pen, pen.rect(QRectF(1, 1, 70, 40)), QTransform(1.3, 0, 0, 1.3, 12.6, 3.9)},
        {"zoomed out, still wider than a pixel", pen, pen.line(QPointF(2, 2), QPointF(120, 40)),
            QTransform(0.7, 0, 0, 0.7, 4.2, 1.1)},
        {"stretched, wide and coloured", blue, blue.arc(QRectF(5, 5, 60, 60), 30, 200),
            QTransform(2.7, 0, 0, 1.2, 2.5, 0.25)},
        {"at a negative offset", blue, blue.rect(QRectF(10, 10, 50, 30)), QTransform::fromTranslate(-13.4, -8.6)},
        {"over the image's edge", pen, pen.ellipse(QRectF(0, 0, 80, 60)), QTransform::fromTranslate(170.5, 90)},
    };
    // The 200 by 120 image is smaller than some cases reach: the last ellipse runs to x = 250.5
    // and y = 150, and the one at a negative offset begins near x = -3.4. Strokes cut by the
    // image's edge are thus compared too.
    for (const auto& c : cases)
        expectSamePixels(c.pen, c.traced, c.transform, QSize(200, 120), c.what);
}

TEST_F(StrokeCacheTest, AnotherShapePenOrPlaceNeverTakesAKeptPicture)
{
    SketchPen pen;
    const QPainterPath box = pen.roundedRect(QRectF(1, 1, 50, 20), 3);
    const QTransform at = QTransform::fromTranslate(4, 4);
    // Fills the cache with the button first, so that each change below meets a kept picture it
    // could wrongly take.
    expectSamePixels(pen, box, at, QSize(160, 90), "the kept button");

    SketchPen reseeded;
    // The seed shapes the traced outline, so this pen traces a button of its own below. The wider
    // and the red pen reuse the first outline, which leaves width or colour as the only
    // difference.
    reseeded.setSeed(SketchPen::kDefaultSeed + 1);
    SketchPen wider(Qt::black, 2);
    SketchPen red(Qt::red);
    const struct {
        const char* what;
        const SketchPen& pen;
        QPainterPath traced;
        QTransform transform;
    } changes[] = {
        {"larger", pen, pen.roundedRect(QRectF(1, 1, 52, 20), 3), at},
        {"traced with another seed", reseeded, reseeded.roundedRect(QRectF(1, 1, 50, 20), 3), at},
        {"wider", wider, box, at},
        {"in another colour", red, box, at},
        {"zoomed", pen, box, QTransform(1.5, 0, 0, 1.5, 4, 4)},
        {"moved by part of a pixel", pen, box, QTransform::fromTranslate(4.25, 4)},
        {"moved by whole pixels", pen, box, QTransform::fromTranslate(40, 30)},
    };
    // An offset of 4.25 puts the soft edges elsewhere than 4 does and needs other pixels, while
    // (40, 30) differs from (4, 4) by whole pixels only. The check is the same for both: the
    // result must equal a direct stroke.
    for (const auto& c : changes)
        expectSamePixels(c.pen, c.traced, c.transform, QSize(160, 90), c.what);
}

TEST_F(StrokeCacheTest, ClipsCutKeptStrokesAsTheyCutDirectOnes)
{
    const SketchPen pen;
    const QPainterPath box = pen.roundedRect(QRectF(0.75, 0.75, 80, 40), 3);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(10, 0, 60, 45));
    const struct {
        const char* what;
        std::function<void(QPainter&)> clip;
        // Whether a kept picture may serve under this clip. It may when the clip comes down to
        // whole pixels, and not when the clip covers pixels in part or consists of several
        // rectangles.
        bool kept;
    } cases[] = {
        {"a clip that holds the stroke", [](QPainter& p) { p.setClipRect(QRect(-5, -5, 100, 60)); }, true},
        {"a clip on whole pixels through it", [](QPainter& p) { p.setClipRect(QRect(0, 0, 40, 30)); }, true},
        {"a clip path on whole pixels through it",
            [](QPainter& p) {
                QPainterPath path;
                // Spans x from 20 to 50 and y from 0 to 50. The painter is moved by a whole (5,
                // 5), so the edges stay on whole pixels.
                path.addRect(QRectF(20, 0, 30, 50));
                p.setClipPath(path);
            },
            true},
        {"a clip rectangle between pixels, which the rasteriser rounds to whole ones",
            [](QPainter& p) { p.setClipRect(QRectF(0.5, 0.3, 40.4, 30.6)); }, true},
        {"a clip path between pixels through it",
            [](QPainter& p) {
                QPainterPath path;
                // Edges at 20.5 and 0.25 cover pixels in part. Unlike the clip rectangle above, a
                // path is not rounded, so the stroke has to be drawn directly.
                path.addRect(QRectF(20.5, 0.25, 30, 50));
                p.setClipPath(path);
            },
            false},
        {"an elliptic clip through it", [&ellipse](QPainter& p) { p.setClipPath(ellipse); }, false},
        {"a clip region through it",
            [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 30, 50) + QRegion(50, 10, 40, 40)); }, false},
    };
    for (const auto& c : cases) {
        const Draw draw = [&](QPainter& painter) {
            // Moving comes before clipping, so the clips are given in the same coordinates as the
            // box.
            painter.translate(5, 5);
            c.clip(painter);
            pen.stroke(painter, box);
        };
        const QImage expected = direct(QImage::Format_ARGB32_Premultiplied, QSize(120, 70), draw);
        const long long hitsBefore = StrokeCache::hits();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(120, 70), draw), expected) << c.what;
        }
        // Compares two booleans, so an unexpected hit fails as much as a missing one. All cases
        // stroke the same box at the same place, so a picture is already kept when the refused
        // clips come up.
        EXPECT_EQ(StrokeCache::hits() > hitsBefore, c.kept) << c.what;
    }
}

TEST_F(StrokeCacheTest, StrokesThatBlendOtherwiseAreDrawnDirectly)
{
    // A temporary pen with the default seed traces the outline; the pens in the table only stroke
    // it.
    const QPainterPath box = SketchPen().rect(QRectF(2, 2, 60, 30));
    const struct {
        const char* what;
        // Held by value, unlike in the tables above, because the pens are created inside the
        // table.
        SketchPen pen;
        std::function<void(QPainter&)> setUp;
    } cases[] = {
        {"a translucent pen", SketchPen(QColor(0, 0, 0, 128)), [](QPainter&) {}},
        {"half opacity", SketchPen(), [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", SketchPen(),
            [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"a rotation", SketchPen(), [](QPainter& p) { p.rotate(30); }},
        {"a pen one pixel wide", SketchPen(Qt::black, 1), [](QPainter&) {}},
        {"a pen thinner than a pixel once zoomed out", SketchPen(), [](QPainter& p) { p.scale(0.5, 0.5); }},
    };
    for (const auto& c : cases) {
        const Draw draw = [&](QPainter& painter) {
            // Moving first keeps the rotated box inside the image, since it then turns around (20,
            // 10) and not around the corner.
            painter.translate(20, 10);
            c.setUp(painter);
            c.pen.stroke(painter, box);
        };
        const QImage expected = direct(QImage::Format_ARGB32_Premultiplied, QSize(100, 80), draw);
        const long long hitsBefore = StrokeCache::hits();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(100, 80), draw), expected) << c.what;
        }
        // No round may hit. Even a result with the right pixels fails here if it came from a kept
        // picture.
        EXPECT_EQ(StrokeCache::hits(), hitsBefore) << c.what;
    }
}

TEST_F(StrokeCacheTest, KeepsPicturesOnlyForOutlinesDrawnAgain)
{
    const SketchPen pen;
    const QPainterPath box = pen.rect(QRectF(1, 1, 40, 20));
    const Draw draw = [&](QPainter& painter) { pen.stroke(painter, box); };
    // The counter runs on across tests, so the expectations are relative to this value.
    const long long start = StrokeCache::hits();
    drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(50, 30), draw);
    drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(50, 30), draw);
    EXPECT_EQ(StrokeCache::hits(), start) << "the first two strokes draw, the second keeps its picture";
    drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(50, 30), draw);
    EXPECT_EQ(StrokeCache::hits(), start + 1);
    StrokeCache::clear();
    // After clearing, the outline counts as new, so this stroke is a first one again and adds no
    // hit.
    drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(50, 30), draw);
    EXPECT_EQ(StrokeCache::hits(), start + 1) << "forgotten";
}

TEST_F(StrokeCacheTest, KeptFillsGiveTheDirectPixelsAndOtherBrushesDrawDirectly)
{
    const SketchPen pen;
    // The gradient runs across nearly the whole box, so its colour changes from pixel to pixel.
    QLinearGradient gradient(0, 0, 60, 0);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::blue);
    const struct {
        const char* what;
        QPainterPath traced;
        QBrush brush;
        QTransform transform;
        // Opaque single-colour brushes are served from the cache at any of these scales and
        // offsets. Translucent and gradient brushes must not be.
        bool kept;
    } cases[] = {
        {"a white box", pen.roundedRect(QRectF(1, 1, 60, 25), 3), QBrush(Qt::white), QTransform(), true},
        {"a grey box between pixels", pen.rect(QRectF(1, 1, 60, 25)), QBrush(QColor(0xCC, 0xCC, 0xCC)),
            QTransform(1.3, 0, 0, 1.3, 7.45, 2.2), true},
        {"a dot zoomed in", pen.ellipse(QRectF(2, 2, 9, 9)), QBrush(Qt::black), QTransform(2, 0, 0, 2, 9, 9), true},
        {"a translucent box", pen.rect(QRectF(1, 1, 60, 25)), QBrush(QColor(0, 0, 255, 90)), QTransform(), false},
        {"a gradient", pen.rect(QRectF(1, 1, 60, 25)), QBrush(gradient), QTransform(), false},
    };
    for (const auto& c : cases) {
        const Draw draw = [&](QPainter& painter) {
            painter.setTransform(c.transform, true);
            // Filling needs no pen object; the pen above only traces the outlines.
            SketchPen::fill(painter, c.traced, c.brush);
        };
        const QImage expected = direct(QImage::Format_ARGB32_Premultiplied, QSize(110, 60), draw);
        const long long hitsBefore = StrokeCache::hits();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(drawnOn(QImage::Format_ARGB32_Premultiplied, QSize(110, 60), draw), expected) << c.what;
        }
        EXPECT_EQ(StrokeCache::hits() > hitsBefore, c.kept) << c.what;
    }
}
