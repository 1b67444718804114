/*
 * Draws synthetic mouse strokes on a bare widget, against a clock that the tests step by hand, and
 * checks the stroke recogniser, the sketch driver on top of it and the help panel. GestureBench
 * turns point lists into press, move and release events; StrokeMaker and helpGestures() supply
 * randomised point lists together with the control each should give. A verdict comes only once the
 * stroke window has run out after the last release, so tests advance the clock by that window
 * before they look at results. The generators have fixed seeds, which makes a run repeatable with
 * the same standard library.
 */
#include "editor/gesture/Gesture.h"
#include "base/Constants.h"
#include "base/Services.h"
#include "components/AppSkinButton.h"
#include "editor/gesture/GestureClock.h"
#include "editor/gesture/GesturesHelpList.h"
#include "editor/gesture/MouseGesture.h"
#include "editor/gesture/SketchInkLayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace {

using Stroke = QList<QPointF>;
using Strokes = QList<Stroke>;

QList<int> codes(std::initializer_list<int> list)
{
    return QList<int>(list);
}

/// A zone with a recogniser (or the whole sketch driver) on it, fed real mouse events on a stepped clock.
class GestureBench {
public:
    GestureBench()
        : zone(new QWidget)
    {
        zone->resize(1280, 800);
    }

    // Follows Qt's convention for mouse events: a move names no button of its own but reports the
    // left one as held, and a release names the left button but reports none held. sendEvent()
    // delivers synchronously and does not need the zone to be shown, so the receiver has dealt
    // with the event when this returns.
    void send(QEvent::Type type, const QPointF& at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, zone->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(zone.get(), &event);
    }

    /// Draws one stroke through the points, a move event every 8 ms, plus jitter of the given size. The hand
    /// keeps its speed along curves and slows down into sharp corners, as hands do.
    void drawStroke(const Stroke& stroke, double speed, double jitter, std::mt19937& random)
    {
        std::normal_distribution<double> noise(0, jitter);
        // Press and release land exactly on the first and last point; jitter is added to the moves
        // only.
        send(QEvent::MouseButtonPress, stroke.first());
        constexpr int kFrame = 8;
        // The two ends of a stroke never count as corners. The remainder folds the turn into -180
        // to 180 degrees: going right and then down gives angles 0 and 270, a difference of 270
        // that folds to -90, so it is a corner. The steps of a 36-part circle turn by about 10
        // degrees and are not.
        auto isCorner = [&](qsizetype i) {
            if (i <= 0 || i + 1 >= stroke.size())
                return false;
            const QLineF in(stroke[i - 1], stroke[i]);
            const QLineF out(stroke[i], stroke[i + 1]);
            const double turn = std::abs(std::remainder(out.angle() - in.angle(), 360.0));
            return turn > 45;
        };
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QPointF from = stroke[i - 1];
            const QPointF to = stroke[i];
            const double length = QLineF(from, to).length();
            double done = 0;
            // A segment of zero length, from a repeated point, skips the loop, so there is no
            // division by zero below and no event for it.
            while (done < length) {
                const double nearStart = isCorner(i - 1) ? done : 1e9;
                const double nearEnd = isCorner(i) ? length - done : 1e9;
                // 1e9 stands for no corner at that end. Within 40 pixels of a corner the speed
                // falls in proportion to the distance, down to a quarter: 20 pixels away it is
                // half, and from 10 pixels inwards it stays at 0.25, so the hand never stalls.
                const double slowing = std::clamp(std::min(nearStart, nearEnd) / 40, 0.25, 1.0);
                // At 600 pixels per second a full frame covers 600 * 8 / 1000 = 4.8 pixels, and
                // 1.2 right at a corner. The floor of one pixel bounds the number of events at
                // slow speeds, and the cap at length makes the last step end on the target point.
                done = std::min(length, done + std::max(1.0, speed * slowing * kFrame / 1000));
                // Time moves on before the event is sent, so the receiver sees the clock at the
                // moment the new position is reached.
                clock.advance(kFrame);
                const QPointF at = from + (to - from) * (done / length);
                send(QEvent::MouseMove, at + QPointF(noise(random), noise(random)));
            }
        }
        clock.advance(kFrame);
        send(QEvent::MouseButtonRelease, stroke.last());
    }

    /// Starts the sketch driver on the zone, with an ink layer of its own there; answers that layer.
    SketchInkLayer* start(Gesture& sketch)
    {
        auto* inkLayer = new SketchInkLayer(zone.get());
        // The driver gets the bench's clock, so it too runs only when a test advances it. It is
        // initialised before its events are switched on.
        sketch.init(zone.get(), inkLayer, &clock);
        sketch.addEvents();
        return inkLayer;
    }

    // Recognisers and sketch drivers hold pointers to the zone and the clock, so a test declares
    // its bench first; locals are destroyed in reverse order, and the bench then outlives them.
    std::unique_ptr<QWidget> zone;
    SteppedGestureClock clock;
};

// The defaults mean that no match arrived, so a test can tell silence from a match at cost 0.
struct Verdict {
    bool matched = false;
    QString datas;
    uint cost = 0;
};

/// Listens to one capture's verdict.
Verdict verdictOf(MouseGesture& recogniser, const std::function<void()>& draw)
{
    Verdict verdict;
    const auto matched
        = QObject::connect(&recogniser, &MouseGesture::gestureMatch, [&](const QString& datas, uint cost) {
              verdict = {true, datas, cost};
          });
    // The connection exists only while draw runs, so draw must itself advance the clock past the
    // stroke window, or the verdict is missed. If several matches arrive, the last one overwrites
    // the others.
    draw();
    // The lambda refers to a local variable and must not stay connected after this function
    // returns.
    QObject::disconnect(matched);
    return verdict;
}

} // namespace

// Codes run clockwise on screen from 0 at the right, because y grows downwards: (0,10) points down
// and is 2, (10,-10) points up and right and is 7.
TEST(GestureRecogniser, CodesStepsBySector)
{
    const struct {
        int dx, dy, code;
    } cases[]
        = {{10, 0, 0}, {10, 10, 1}, {0, 10, 2}, {-10, 10, 3}, {-10, 0, 4}, {-10, -10, 5}, {0, -10, 6}, {10, -10, 7},
            // Sector edges: 24.3 degrees still belongs to 0, -22.5 to 7's neighbour 0; 67.5 starts 2.
            {100, 45, 0}, {100, 46, 1}, {100, -41, 0}, {100, -42, 7}, {41, 100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MouseGesture::directionCode(c.dx, c.dy), c.code) << c.dx << "," << c.dy;
}

// The expected costs add up when each captured code but the last is charged its steps round the
// circle of eight from the template code it is aligned with. For "2" against 6, 6, 6 two codes
// remain, each 4 steps away, giving 8. For "04" the lone 2 in the middle lies 2 steps from either
// neighbour, giving 2. A capture of one code has nothing left to align with "0642".
TEST(GestureRecogniser, AlignsTemplatesIgnoringTheLastCode)
{
    const struct {
        QString templ;
        QList<int> captured;
        int cost;
    } cases[] = {
        {"0642", codes({0, 0, 6, 6, 4, 4, 2, 2, 2}), 0},
        {"0642", codes({0, 6, 4, 2}), 2},
        {"0642", codes({0}), MouseGesture::kNoAlignment},
        {"0642", {}, MouseGesture::kNoAlignment},
        {".", {}, 0},
        {".", codes({0, 1}), MouseGesture::kNoAlignment},
        {"04", codes({0, 0, 2, 4, 4}), 2},
        {"2", codes({6, 6, 6}), 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MouseGesture::costLeven(MouseGesture::parseMoves(c.templ), c.captured), c.cost)
            << c.templ.toStdString();
}

TEST(GestureRecogniser, JoinsStrokesWithinTheWindowAndReportsEachStep)
{
    GestureBench bench;
    MouseGesture recogniser(bench.zone.get(), &bench.clock);
    recogniser.addGesture("LINE", "0");
    recogniser.addGesture("SAME", "0");
    // The middle code is the jump between the strokes: from the end of the first at (400,300) to
    // the start of the second at (250,150) is up and left, code 5. Across, jump and down therefore
    // read 0, 5, 2, and drawing the strokes from other ends would need another template.
    recogniser.addMultipleGesture("CROSS", "052");
    QSignalSpy starts(&recogniser, &MouseGesture::startCapture);
    QSignalSpy stops(&recogniser, &MouseGesture::stopCapture);
    QSignalSpy ticks(&recogniser, &MouseGesture::capturing);
    QSignalSpy misses(&recogniser, &MouseGesture::noMatch);
    std::mt19937 random(1);
    const Stroke across{{100, 300}, {400, 300}};
    const Stroke down{{250, 150}, {250, 450}};

    auto cross = [&](int pause) {
        return verdictOf(recogniser, [&] {
            bench.drawStroke(across, 600, 0, random);
            bench.clock.advance(pause);
            bench.drawStroke(down, 600, 0, random);
            bench.clock.advance(MouseGesture::kStrokeWindow);
        });
    };
    // The first registered of two equal templates wins.
    const Verdict line = verdictOf(recogniser, [&] {
        bench.drawStroke(across, 600, 0, random);
        bench.clock.advance(MouseGesture::kStrokeWindow);
    });
    EXPECT_EQ(line.datas, "LINE");
    EXPECT_EQ(line.cost, 0u);
    EXPECT_EQ(starts.count(), 1);
    // Stops come once per stroke and once more when the capture closes: 1 + 1 here, and 2 + 1 for
    // the cross below, which brings the total to 5.
    EXPECT_EQ(stops.count(), 2);
    const int ticksPerLine = int(ticks.count());
    // The line takes 300 pixels at 600 per second, 500 ms, and the window adds 500 ms; at one tick
    // per 20 ms that is at least 50 ticks.
    EXPECT_GE(ticksPerLine, (300 * 1000 / 600 + 500) / 20);

    EXPECT_EQ(cross(300).datas, "CROSS");
    EXPECT_EQ(starts.count(), 3);
    // The flag is false for a stroke that joins a capture already under way, here the second
    // stroke of the cross.
    EXPECT_FALSE(starts.last().at(0).toBool());
    EXPECT_EQ(stops.count(), 5);

    // Apart, they are two single-stroke captures: the line, then a vertical stroke that nothing matches.
    std::vector<QString> verdicts;
    // Collects every match instead of using verdictOf(), which would keep only the last and hide a
    // wrong extra one.
    const auto record = QObject::connect(
        &recogniser, &MouseGesture::gestureMatch, [&](const QString& datas, uint) { verdicts.push_back(datas); });
    bench.drawStroke(across, 600, 0, random);
    // Longer than the stroke window, so the first capture closes and gives its verdict before the
    // second stroke begins.
    bench.clock.advance(600);
    bench.drawStroke(down, 600, 0, random);
    bench.clock.advance(MouseGesture::kStrokeWindow);
    QObject::disconnect(record);
    EXPECT_EQ(verdicts, std::vector<QString>{"LINE"});
    // The count covers the whole test, so it also shows that the line and the cross above raised
    // no miss.
    EXPECT_EQ(misses.count(), 1);
    EXPECT_FALSE(bench.clock.isSampling());
}

TEST(GestureRecogniser, TapsAndFarTemplatesGiveNoMatch)
{
    GestureBench bench;
    MouseGesture recogniser(bench.zone.get(), &bench.clock);
    recogniser.addGesture("UP", "6");
    QSignalSpy misses(&recogniser, &MouseGesture::noMatch);
    std::mt19937 random(2);

    // A stroke of 5 pixels counts as a tap. The 499 ms and the 1 ms after it pin the verdict to
    // exactly 500 ms after the release, neither earlier nor later.
    bench.drawStroke({{300, 300}, {304, 303}}, 100, 0, random);
    bench.clock.advance(499);
    EXPECT_EQ(misses.count(), 0);
    bench.clock.advance(1);
    EXPECT_EQ(misses.count(), 1);

    // A re-scoring function replaces the cost of a considered template; above 20 it is not accepted.
    recogniser.addGesture("RESCORED", "0",
        [](const MouseGesture::MatchRecord& record) { return record.rect.width() > 250 ? 25 : record.cost + 1; });
    auto across = [&](double length) {
        return verdictOf(recogniser, [&] {
            bench.drawStroke({{100, 100}, {100 + length, 100}}, 400, 0, random);
            bench.clock.advance(MouseGesture::kStrokeWindow);
        });
    };
    // A width of 300 is above 250, so the function returns 25, which is over the limit of 20, and
    // the capture ends as a miss. At 200 wide it returns the plain cost of 0 plus 1, which is
    // accepted and reported as 1.
    EXPECT_FALSE(across(300).matched);
    EXPECT_EQ(misses.count(), 2);
    const Verdict shorter = across(200);
    EXPECT_EQ(shorter.datas, "RESCORED");
    EXPECT_EQ(shorter.cost, 1u);

    recogniser.removeEvents();
    bench.drawStroke({{300, 300}, {300, 100}}, 400, 0, random);
    bench.clock.advance(MouseGesture::kStrokeWindow);
    EXPECT_EQ(misses.count(), 2);
    EXPECT_FALSE(recogniser.isCapturing());
}

TEST(SketchMode, RefinesLabelsBySizeOfTheInk)
{
    const struct {
        const char* label;
        QSizeF ink;
        const char* refined;
    } cases[] = {
        {"SQUARE", {150, 160}, "LARGESQUARE"},
        {"SQUARE", {150, 200}, "LARGERECTANGLE"},
        {"SQUARE", {60, 70}, "SMALLSQUARE"},
        {"SQUARE", {60, 90}, "SMALLRECTANGLE"},
        {"SQUARE", {101, 99}, "SMALLSQUARE"},
        {"SQUARE", {24, 24}, "TOOSMALL"},
        {"LIST", {300, 101}, "PARAGRAPH"},
        {"LIST", {300, 100}, "LIST"},
        {"CIRCLE", {24.5, 20}, "TOOSMALL"},
        {"CIRCLE", {25, 20}, "CIRCLE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gesture::refineLabel(c.label, c.ink), c.refined) << c.label << c.ink.width() << "x" << c.ink.height();
}

namespace {

/// Random strokes of one help gesture: size, proportions, start corner and direction where a hand would vary them.
class StrokeMaker {
public:
    // Holds a reference to the caller's generator, which has to outlive it. Whoever else draws
    // from that generator shares the sequence, so one extra random call changes every shape made
    // afterwards.
    explicit StrokeMaker(std::mt19937& random)
        : random(random)
    {
    }

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool coin() { return std::bernoulli_distribution(0.5)(random); }

    /// A box from a random corner, either way round, ending a little short of or past its start.
    Stroke box(const QRectF& r)
    {
        const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        const int start = int(uniform(0, 4)) % 4;
        // A turn of 3 is one step back modulo 4, which avoids negative indexes. From start 1 it
        // visits corners 1, 0, 3, 2 and 1 again.
        const int turn = coin() ? 1 : 3;
        Stroke stroke;
        for (int i = 0; i <= 4; ++i)
            stroke.append(corners[(start + i * turn) % 4]);
        const QPointF last = stroke[3];
        // Shifts the end along the last side by -12 to +8 percent of its length: on a side of 100
        // pixels the stroke stops up to 12 short of its start or runs up to 8 past it.
        stroke.last() += (stroke.last() - last) * uniform(-0.12, 0.08);
        return stroke;
    }

    // Since y grows downwards, rising degrees run clockwise on screen and -90 is the top. The arc
    // is 36 straight pieces, 37 points, whatever its span, so a longer span means longer pieces.
    Stroke arc(const QPointF& centre, double radius, double startDegrees, bool clockwise, double spanDegrees)
    {
        Stroke stroke;
        const int n = 36;
        for (int i = 0; i <= n; ++i) {
            const double a = (startDegrees + (clockwise ? 1 : -1) * spanDegrees * i / n) * std::numbers::pi / 180;
            stroke.append(centre + QPointF(std::cos(a), std::sin(a)) * radius);
        }
        return stroke;
    }

    Stroke circle(const QPointF& centre, double radius)
    {
        // Starts near one of eight evenly spaced places, up to 15 degrees off. The span of 330 to
        // 375 degrees leaves a gap of up to 30 or overlaps by up to 15.
        const double start = 45 * int(uniform(0, 8)) + uniform(-15, 15) - 90;
        return arc(centre, radius, start, coin(), uniform(330, 375));
    }

    /// Horizontal lines across a box, left to right.
    void rows(Strokes& strokes, const QRectF& r, int count)
    {
        for (int i = 1; i <= count; ++i) {
            // Divides the box into count + 1 equal bands, so two lines in a box 180 high lie at 60
            // and 120 from the top, give or take 4. The box edges get no line.
            const double y = r.top() + r.height() * i / (count + 1) + uniform(-4, 4);
            strokes.append({{r.left() + uniform(-3, 3), y}, {r.right() + uniform(-3, 3), y + uniform(-4, 4)}});
        }
    }

    /// Vertical lines across a box, top to bottom.
    void columns(Strokes& strokes, const QRectF& r, int count)
    {
        for (int i = 1; i <= count; ++i) {
            const double x = r.left() + r.width() * i / (count + 1) + uniform(-4, 4);
            strokes.append({{x, r.top() + uniform(-3, 3)}, {x + uniform(-4, 4), r.bottom() + uniform(-3, 3)}});
        }
    }

    /// A box with that many lines across it, one way or the other.
    Strokes boxWithRows(const QRectF& r, int count)
    {
        // The box has to come first: strokes of one capture are read in sequence, the jumps
        // between them included, so another order gives other codes.
        Strokes strokes{box(r)};
        rows(strokes, r, count);
        return strokes;
    }
    Strokes boxWithColumns(const QRectF& r, int count)
    {
        Strokes strokes{box(r)};
        columns(strokes, r, count);
        return strokes;
    }

    /// A tab standing on a line from the origin: the tab goes out across and back, then the line runs on along,
    /// drawn from either end.
    Strokes tabOnALine(const QPointF& origin, const QPointF& along, const QPointF& across)
    {
        const double depth = uniform(30, 60);
        const double tab = uniform(60, 120);
        const double rest = uniform(150, 300);
        // With along (1,0), across (0,-1), origin (200,300), depth 40, tab 100 and rest 200, the
        // points are (200,300), (200,260), (300,260), (300,300) and (500,300). The reversed copy
        // runs the same outline from its far end.
        const Stroke s{origin, origin + across * depth, origin + across * depth + along * tab, origin + along * tab,
            origin + along * tab + along * rest};
        return Strokes{coin() ? s : Stroke(s.rbegin(), s.rend())};
    }

    QRectF rect(double w1, double w2, double h1, double h2)
    {
        // A braced list is evaluated from left to right, so x, y, width and height take their
        // random numbers in a fixed order.
        return {uniform(150, 300), uniform(100, 200), uniform(w1, w2), uniform(h1, h2)};
    }

    std::mt19937& random;
};

// The icon only labels the printed results; control is what a trial is compared with, and two
// entries may share one, as both arrows do. make returns new strokes on each call, in points at
// scale factor 1.
struct HelpGesture {
    const char* icon;
    const char* control;
    std::function<Strokes(StrokeMaker&)> make;
};

Stroke line(const QPointF& from, double length, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {from, from + QPointF(std::cos(a), std::sin(a)) * length};
}

const std::vector<HelpGesture>& helpGestures()
{
    // Button, Canvas, TextArea and Window are all a single box and differ only in size and
    // proportions. Their ranges therefore keep away from the limits that refineLabel() is tested
    // for above: button sides stay near 40 to 80, canvas sides start at about 140.
    static const std::vector<HelpGesture> gestures = {
        {"accordion_gest", "Accordion", [](StrokeMaker& m) { return m.boxWithRows(m.rect(120, 220, 150, 260), 2); }},
        {"arrow_gest", "Arrow",
            [](StrokeMaker& m) {
                // Drawn from either end. The tilt of up to 8 degrees stays well inside the sector
                // of its code, whose border next to code 0 lies beyond 22 degrees.
                return Strokes{line({500, 300}, m.uniform(120, 400), (m.coin() ? 0 : 180) + m.uniform(-8, 8))};
            }},
        {"varrow_gest", "Arrow",
            [](StrokeMaker& m) {
                return Strokes{line({500, 400}, m.uniform(120, 350), (m.coin() ? 90 : 270) + m.uniform(-8, 8))};
            }},
        {"breadcrumb_gest", "BreadCrumbs",
            [](StrokeMaker& m) {
                const double size = m.uniform(60, 150);
                const double gap = size * m.uniform(0.1, 0.4);
                const QPointF a(300, 200);
                // Each chevron is half as wide as it is high, so gap is the free space between the
                // tip of the first and the back of the second.
                const QPointF b = a + QPointF(size * 0.5 + gap, m.uniform(-5, 5));
                auto chevron = [&](const QPointF& at) {
                    return Stroke{at, at + QPointF(size * 0.5, size * 0.5), at + QPointF(0, size)};
                };
                return Strokes{chevron(a), chevron(b)};
            }},
        {"button_gest", "Button",
            [](StrokeMaker& m) {
                const double side = m.uniform(40, 80);
                return Strokes{m.box({300, 200, side + m.uniform(-5, 5), side})};
            }},
        {"buttonbar_gest", "Button Bar/Tab Bar",
            [](StrokeMaker& m) { return m.boxWithColumns(m.rect(200, 400, 50, 100), 2); }},
        {"canvas_gest", "Canvas",
            [](StrokeMaker& m) {
                const double side = m.uniform(140, 350);
                return Strokes{m.box({200, 100, side + m.uniform(-15, 15), side})};
            }},
        {"checkbox_gest", "CheckBox",
            [](StrokeMaker& m) {
                const double size = m.uniform(40, 120);
                const QPointF start(300, 300);
                const QPointF bottom = start + QPointF(size * m.uniform(0.25, 0.4), size * m.uniform(0.4, 0.6));
                return Strokes{{start, bottom, bottom + QPointF(size * m.uniform(0.5, 0.7), -size)}};
            }},
        {"combobox_gest", "Dropdown List",
            [](StrokeMaker& m) {
                const QRectF r = m.rect(180, 320, 40, 70);
                const double h = r.height();
                // For a box 50 high the small v starts 40 pixels from the right edge and 15 below
                // the top, dips by 20 and ends 15 pixels from the right edge, which keeps it
                // inside the box.
                const QPointF at(r.right() - h * 0.8, r.top() + h * 0.3);
                return Strokes{m.box(r), {at, at + QPointF(h * 0.25, h * 0.4), at + QPointF(h * 0.5, 0)}};
            }},
        {"image_gest", "Image",
            [](StrokeMaker& m) {
                const double h = m.uniform(80, 250);
                const QRectF r(200, 100, h * m.uniform(0.6, 1.7), h);
                const Stroke falling{r.topLeft(), r.bottomRight()};
                const Stroke rising
                    = m.coin() ? Stroke{r.topRight(), r.bottomLeft()} : Stroke{r.bottomLeft(), r.topRight()};
                // If the falling diagonal comes second, the other one is drawn from the top right
                // down, whichever direction was picked for rising.
                return m.coin() ? Strokes{falling, rising} : Strokes{{r.topRight(), r.bottomLeft()}, falling};
            }},
        {"label_gest", "Label",
            [](StrokeMaker& m) {
                const double h = m.uniform(60, 200);
                const QPointF top(300, 200);
                const QPointF corner = top + QPointF(m.uniform(-6, 6), h);
                return Strokes{{top, corner, corner + QPointF(h * m.uniform(0.5, 1), m.uniform(-6, 6))}};
            }},
        {"link_gest", "Link",
            [](StrokeMaker& m) {
                static const QPointF at[] = {{36, 24}, {30, 22}, {25, 25}, {23, 31}, {27, 37}, {33, 36}, {36, 31},
                    {37, 24}, {37, 33}, {40, 37}, {45, 35}, {50, 27}, {48, 17}, {40, 11}, {30, 11}, {18, 14}, {11, 24},
                    {12, 36}, {20, 46}, {32, 50}, {44, 46}};
                const double scale = m.uniform(2, 5);
                Stroke s;
                // The points span 11 to 50 units either way, so the scale makes the figure about
                // 78 to 195 pixels wide. Each point is moved by up to 0.8 units, which is 4 pixels
                // at scale 5.
                for (const QPointF& p : at)
                    s.append(QPointF(200, 100) + p * scale + QPointF(m.uniform(-2, 2), m.uniform(-2, 2)) * scale * 0.4);
                return Strokes{s};
            }},
        {"mediaplayer_gest", "Video Player",
            [](StrokeMaker& m) {
                const QRectF r = m.rect(200, 350, 140, 250);
                const QPointF c = r.center();
                const double t = r.height() * 0.25;
                // A triangle drawn down its left edge, out to the tip and back to the top. In a
                // box 200 high, t is 50: the corners lie 30 left of the centre and 50 above and
                // below it, and the tip 40 to the right.
                const QPointF top = c + QPointF(-t * 0.6, -t);
                return Strokes{m.box(r), {top, top + QPointF(0, 2 * t), c + QPointF(t * 0.8, 0), top}};
            }},
        {"menubar_gest", "Menu Bar", [](StrokeMaker& m) { return m.boxWithColumns(m.rect(250, 450, 40, 80), 3); }},
        {"paragragh_gest", "Paragraph",
            [](StrokeMaker& m) {
                const double w = m.uniform(150, 350);
                const double gap = m.uniform(20, 40);
                Strokes s;
                for (int i = 0; i < 4; ++i) {
                    const QPointF at(200 + m.uniform(-4, 4), 150 + gap * i);
                    s.append(line(at, i == 3 ? w * 0.6 : w, m.uniform(-3, 3)));
                }
                return s;
            }},
        {"piechart_gest", "Charts - PieChart",
            [](StrokeMaker& m) {
                return Strokes{m.circle({400, 300}, m.uniform(40, 150))};
            }},
        {"radio_gest", "RadioButton",
            [](StrokeMaker& m) {
                const double radius = m.uniform(40, 120);
                const QPointF c(400, 300);
                // The inner circle is a fifth to three tenths of the outer one but at least 14 in
                // radius: an outer radius of 40 at factor 0.2 would give only 8.
                return Strokes{m.circle(c, radius),
                    m.arc(c, std::max(14.0, radius * m.uniform(0.2, 0.3)), -90 + m.uniform(-20, 20), m.coin(), 340)};
            }},
        {"tabbar_gest", "Tabs Bar",
            [](StrokeMaker& m) {
                return m.tabOnALine({200, 300}, {1, 0}, {0, -1});
            }},
        {"table_gest", "Table/DataGrid",
            [](StrokeMaker& m) {
                const double size = m.uniform(80, 250);
                const QPointF c(400, 300);
                const Stroke across{c - QPointF(size / 2, m.uniform(-5, 5)), c + QPointF(size / 2, 0)};
                const Stroke down{c - QPointF(m.uniform(-5, 5), size / 2), c + QPointF(0, size / 2)};
                // In either order the jump from the end of one stroke to the start of the other
                // goes up and left, so the codes read 0, 5, 2 or 2, 5, 0.
                return m.coin() ? Strokes{across, down} : Strokes{down, across};
            }},
        {"textarea_gest", "TextArea", [](StrokeMaker& m) { return Strokes{m.box(m.rect(150, 300, 40, 85))}; }},
        {"textinput_gest", "TextInput",
            [](StrokeMaker& m) {
                const QRectF r = m.rect(180, 320, 35, 70);
                const double x = r.left() + m.uniform(12, 25);
                return Strokes{m.box(r), {{x, r.top() + r.height() * 0.12}, {x, r.bottom() - r.height() * 0.12}}};
            }},
        {"vmenubar_gest", "Menu", [](StrokeMaker& m) { return m.boxWithRows(m.rect(60, 120, 200, 350), 3); }},
        {"vtabbar_gest", "Vertical TabNavigator",
            [](StrokeMaker& m) {
                // The horizontal tab with its axes swapped: the line runs down and the tab stands
                // out to the right.
                return m.tabOnALine({200, 100}, {0, 1}, {1, 0});
            }},
        {"window_gest", "Window",
            [](StrokeMaker& m) {
                const double h = m.uniform(150, 300);
                // Wider than high by at least 60, so that the box is not taken for a square.
                return Strokes{m.box({150, 100, h + m.uniform(60, 200), h})};
            }},
    };
    return gestures;
}

/// A wobble of the hand: a slow drift of up to the amplitude along the stroke.
Stroke wobbled(const Stroke& stroke, double amplitude, std::mt19937& random)
{
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    const double px = phase(random), py = phase(random);
    Stroke out;
    for (qsizetype i = 0; i + 1 < stroke.size(); ++i) {
        const QPointF from = stroke[i];
        const QPointF to = stroke[i + 1];
        // Pieces are 12 pixels or a little longer: a segment of 100 pixels gives 8 of 12.5, and
        // one under 24 stays whole.
        const int pieces = std::max(1, int(QLineF(from, to).length() / 12));
        for (int k = 0; k < pieces; ++k) {
            const QPointF p = from + (to - from) * (double(k) / pieces);
            // The phase goes by the number of points put out so far, so the drift carries on
            // smoothly through corners. One full swing at 0.15 per point takes about 42 points.
            // The last point is added without drift.
            const double t = (out.size() + 1) * 0.15;
            out.append(p + QPointF(std::sin(t + px), std::cos(t * 0.7 + py)) * amplitude);
        }
    }
    out.append(stroke.last());
    return out;
}

} // namespace

TEST(SketchMode, EveryHelpGestureGivesItsControlNineTimesInTen)
{
    Services services;
    GestureBench bench;
    Gesture sketch;
    bench.start(sketch);
    QString recognised;
    QObject::connect(&sketch, &Gesture::gestureRecognised,
        [&](const QString& label, const QRectF&) { recognised = Gesture::defaultControlName(label); });

    std::mt19937 random(20261228);
    // The shapes, the wobble and the jitter all draw from this one generator, so adding a gesture
    // or a random call changes the trials that come after it.
    StrokeMaker maker(random);
    constexpr int kTrials = 100;
    for (const HelpGesture& gesture : helpGestures()) {
        std::map<QString, int> outcomes;
        int right = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            // Speeds of a slow careful hand to a quick one, in canvas pixels per second; both scale factors.
            const double scaleFactor = trial % 2 ? 2 : 1;
            const double speed = maker.uniform(250, 1400) * scaleFactor;
            // Line thickness and scale factor have to follow the strokes, whose points, speed,
            // wobble and jitter are all multiplied by the same factor.
            sketch.numLineThickness = 6 * scaleFactor;
            sketch.numScaleFactor = scaleFactor;
            // Reset for each trial, or a gesture that nothing matched would be scored with the
            // control of the trial before.
            recognised = QStringLiteral("(none)");
            const Strokes strokes = gesture.make(maker);
            for (qsizetype i = 0; i < strokes.size(); ++i) {
                Stroke scaled;
                for (const QPointF& p : strokes[i])
                    scaled.append(p * scaleFactor);
                bench.drawStroke(
                    wobbled(scaled, maker.uniform(0.5, 3) * scaleFactor, random), speed, 0.8 * scaleFactor, random);
                // Pauses of 60 to 350 ms stay below the stroke window, so the strokes of one
                // gesture join; after the last stroke the full window passes and brings the
                // verdict.
                bench.clock.advance(i + 1 < strokes.size() ? int(maker.uniform(60, 350)) : MouseGesture::kStrokeWindow);
            }
            // Dismiss the ink of a recognised gesture as the next press on the canvas would.
            bench.send(QEvent::MouseButtonPress, {5, 5});
            bench.send(QEvent::MouseButtonRelease, {5, 5});
            // The dismissing tap is a capture of its own. Its window has to run out, or the tap
            // would join the first stroke of the next trial.
            bench.clock.advance(MouseGesture::kStrokeWindow);
            ++outcomes[recognised];
            right += recognised == QLatin1String(gesture.control);
        }
        QString others;
        for (const auto& [control, count] : outcomes) {
            if (control != QLatin1String(gesture.control))
                others += QStringLiteral(" %1 x%2").arg(control).arg(count);
        }
        std::printf("%-18s %3d%%%s\n", gesture.icon, right * 100 / kTrials, qPrintable(others));
        // Whole-number form of 90 percent: with 100 trials, 90 right answers give 900 and pass,
        // and 89 give 890 and fail.
        EXPECT_GE(right * 10, kTrials * 9) << gesture.icon << ":" << others.toStdString();
    }
}

TEST(GestureHelp, ListsEveryGestureByNameAndClosesOnItsButton)
{
    Services services;
    GesturesHelpList panel(1);
    const QStringList names = panel.rowNames();
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.mid(0, 5), QStringList({"Accordion", "Arrow", "BreadCrumbs", "Button", "Button Bar/Tab Bar"}));
    EXPECT_LT(names.indexOf("Tab Bar"), names.indexOf("Table/DataGrid"));

    // A table without rows leaves the list as it was; rows without a known picture still show their names.
    panel.setDataProvider(XmlNode::element("wfgestureshelp"));
    EXPECT_EQ(panel.rowNames(), names);
    XmlNode table = XmlNode::element("wfgestureshelp");
    for (const char* name : {"Zeta", "Alpha"}) {
        XmlNode row = XmlNode::element("wfgesture");
        row.setAttribute("name", name);
        row.setAttribute("icon", name == QLatin1String("Zeta") ? "" : "no_such_picture");
        table.appendChild(row);
    }
    panel.setDataProvider(table);
    // The rows went in as Zeta, then Alpha, so this order shows that the panel sorts by name.
    EXPECT_EQ(panel.rowNames(), QStringList({"Alpha", "Zeta"}));

    QSignalSpy closes(&panel, &GesturesHelpList::closeRequested);
    panel.closeButton()->click();
    EXPECT_EQ(closes.count(), 1);
}

TEST(GestureHelp, RowsStayInsideTheNarrowPanel)
{
    Services services;
    GesturesHelpList panel(1);
    // The constant serves as the panel's width here, whatever its name says.
    panel.resize(Constants::INT_COMPONENTLIST_HEIGHT, 600);
    panel.show();
    const auto* list = panel.findChild<QListView*>("lstGestures");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(panel.rect().contains(list->geometry())) << list->geometry().width();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    // Both values are in viewport coordinates, and QRect::right() is the last column inside the
    // rectangle: in a viewport 200 wide a row may reach column 199.
    EXPECT_LE(row.right(), list->viewport()->width() - 1);
}

TEST(GestureHelp, TheHeaderTitleIsLightOnTheBlueStrip)
{
    Services services;
    GesturesHelpList panel(1);
    panel.resize(Constants::INT_COMPONENTLIST_HEIGHT, 600);
    panel.show();
    const QLabel* title = nullptr;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->text() == u"Gestures")
            title = label;
    }
    ASSERT_NE(title, nullptr);
    const QImage shot = panel.grab().toImage();
    // qGray weighs red, green and blue by 11, 16 and 5 out of 32, which makes this blue 139. The
    // darkest pixel may therefore go down to 129, leaving room for small rendering differences.
    const int strip = qGray(QColor::fromRgb(0x5A94DF).rgb());
    int lightest = 0;
    int darkest = 255;
    // bottom() and right() are the last row and column inside the geometry, hence the inclusive
    // comparisons. The lightest pixel shows that the text is drawn light, the darkest that nothing
    // dark lies over the strip.
    for (int y = title->y(); y <= title->geometry().bottom(); ++y) {
        for (int x = title->x(); x <= title->geometry().right(); ++x) {
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
    }
    EXPECT_GT(lightest, 230) << "the title shows light ink";
    EXPECT_GE(darkest, strip - 10) << "no dark ink on the strip";
}

TEST(SketchMode, AddsTheDefaultControlAtTheInkAndErasesTheInk)
{
    Services services;
    GestureBench bench;
    Gesture sketch;
    SketchInkLayer* inkLayer = bench.start(sketch);
    QList<SketchResult> added;
    QObject::connect(&sketch, &Gesture::controlRecognised, [&](const SketchResult& result) { added.append(result); });
    std::mt19937 random(3);
    // Each call is a complete capture, because the window runs out before it returns, so the
    // checks can follow at once.
    auto draw = [&](const Stroke& stroke) {
        bench.drawStroke(stroke, 500, 0, random);
        bench.clock.advance(MouseGesture::kStrokeWindow);
    };

    // A small square clockwise from its top-left corner: a Button with a fresh id, framed by the ink.
    draw({{200, 100}, {260, 100}, {260, 160}, {200, 160}, {200, 104}});
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].label, "SMALLSQUARE");
    EXPECT_EQ(added[0].control.attribute(u"name"), "Button");
    EXPECT_TRUE(added[0].control.attribute(u"id").startsWith("_TQBK_"));
    // The frame starts 3 pixels above and to the left of the drawn corner at (200,100).
    EXPECT_EQ(added[0].frame.topLeft(), QPointF(197, 97));
    EXPECT_TRUE(inkLayer->isEmpty());
    EXPECT_TRUE(sketch.recogniser()->isListening());

    // An unrecognised stroke, and one too small to place, leave nothing, not even ink.
    draw({{300, 300}, {400, 320}, {300, 340}, {400, 360}, {300, 380}});
    // A square of 15 pixels, below the limit of 25 on both sides, so its shape is one that fits
    // but its size is refused.
    draw({{500, 500}, {515, 500}, {515, 515}, {500, 515}, {500, 502}});
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(inkLayer->isEmpty());

    // The ink frame stays after a placement until the next press.
    draw({{200, 100}, {260, 100}, {260, 160}, {200, 160}, {200, 104}});
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(sketch.rectDraw().isValid());
    bench.send(QEvent::MouseButtonPress, {600, 10});
    EXPECT_FALSE(sketch.rectDraw().isValid());
    bench.send(QEvent::MouseButtonRelease, {600, 10});
    // Closes the capture that the dismissing press began, so that it does not run into the next
    // square.
    bench.clock.advance(MouseGesture::kStrokeWindow);

    // While a pan or pinch pauses the verdicts, a drawn square adds nothing.
    sketch.removeGestureEvents();
    draw({{200, 100}, {260, 100}, {260, 160}, {200, 160}, {200, 104}});
    EXPECT_EQ(added.size(), 2);
    sketch.addGestureEvents();
    draw({{200, 100}, {260, 100}, {260, 160}, {200, 160}, {200, 104}});
    // The count goes from 2 to exactly 3: the square drawn during the pause is not delivered late.
    EXPECT_EQ(added.size(), 3);
}
