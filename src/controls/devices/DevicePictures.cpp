/*
 * Draws the device frames and keyboards with a sketch pen and registers each picture under its
 * theme name. Both frames go through one routine, fed by a table of measures in the picture's own
 * units that PictureGrid maps onto the target box. The keyboards go through another, fed by rows
 * of weighted keys, so that each row fills the width whatever its number of keys. Seeds set here
 * start from fixed numbers on each draw, so a repaint uses the same ones.
 */
#include "controls/devices/DevicePictures.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/Fonts.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <vector>

namespace {

const QColor kBody(0xF2, 0xF2, 0xF2);
const QColor kKeyboardGround(0xDD, 0xDF, 0xE3);

/// Where the screen of each device lies inside its upright picture, and the details around it.
struct DeviceDrawing {
    // The measures below are in units of this size, not in pixels of the box drawn to.
    QSizeF native;
    QRectF screen;
    double cornerRadius;
    QPointF camera;
    double cameraRadius;
    QRectF speaker; ///< empty for none
    QPointF homeButton;
    double homeRadius;
};

// The parts must fit around each other: the screen leaves 27 on both sides (27 + 228 + 27 = 282)
// and ends at 425, above the home button, whose top is at 467 - 24 = 443.
constexpr DeviceDrawing kPhone{.native = {282, 510},
    .screen = {27, 83, 228, 342},
    .cornerRadius = 40,
    .camera = {141, 26},
    .cameraRadius = 4,
    .speaker = {116, 48, 50, 7},
    .homeButton = {141, 467},
    .homeRadius = 24};

// This native size is larger than the tablet control's 700 x 910; the grid scales the drawing to
// the box. The screen ends at 118 + 1025 = 1143, above the button's top at 1162.
constexpr DeviceDrawing kTablet{.native = {945, 1260},
    .screen = {88, 118, 768, 1025},
    .cornerRadius = 64,
    .camera = {472.5, 60},
    .cameraRadius = 8,
    .speaker = {},
    .homeButton = {472.5, 1200},
    .homeRadius = 38};

/// The body with the screen cut out, so what lies under the picture shows through the screen.
void device(QPainter& painter, const QRectF& box, const DeviceDrawing& drawing)
{
    const PictureGrid grid{box, drawing.native};
    SketchPen pen(Qt::black, 2);
    // The inset of 2 on each side leaves room for the outline: the phone's body spans 2 to 280 of
    // its 282 units.
    const QPainterPath body = pen.roundedRect(
        grid.rect(2, 2, drawing.native.width() - 4, drawing.native.height() - 4), grid.length(drawing.cornerRadius));
    const QRectF screen
        = grid.rect(drawing.screen.x(), drawing.screen.y(), drawing.screen.width(), drawing.screen.height());
    // Under the odd-even rule a point inside both the body and the screen counts as outside, which
    // makes the hole. With the winding rule the screen could be painted over.
    QPainterPath ground = body;
    ground.addRect(screen);
    ground.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ground, kBody);
    pen.stroke(painter, body);

    pen.setWidth(1.5);
    pen.setSeed(0x5EEF);
    pen.drawRect(painter, screen);
    const double camera = grid.length(drawing.cameraRadius);
    const QPointF cameraAt = grid(drawing.camera.x(), drawing.camera.y());
    pen.drawEllipse(painter, QRectF(cameraAt - QPointF(camera, camera), QSizeF(2 * camera, 2 * camera)));
    // The tablet's speaker is an empty rectangle and is skipped here.
    if (!drawing.speaker.isEmpty()) {
        const QRectF speaker
            = grid.rect(drawing.speaker.x(), drawing.speaker.y(), drawing.speaker.width(), drawing.speaker.height());
        pen.drawRoundedRect(painter, speaker, speaker.height() / 2);
    }
    const double home = grid.length(drawing.homeRadius);
    const QPointF homeAt = grid(drawing.homeButton.x(), drawing.homeButton.y());
    // One path serves both the fill and the stroke, so the white area ends exactly at the uneven
    // line.
    const QPainterPath button = pen.ellipse(QRectF(homeAt - QPointF(home, home), QSizeF(2 * home, 2 * home)));
    SketchPen::fill(painter, button, Qt::white);
    pen.stroke(painter, button);
    // Half the side of the square on the button. At the phone's native size the radius of 24 gives
    // 8.64, so a square of 17.28 with corners of about 3.
    const double inner = home * 0.36;
    pen.drawRoundedRect(painter, QRectF(homeAt - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner)), inner * 0.35);
}

// Keyboards.

enum class Glyph { Text, Shift, Back, Return, Hide, Gap };

// A key's weight is its share of the row's width, relative to the other keys in that row. The text
// is drawn for Glyph::Text alone.
struct Key {
    QString text;
    double weight;
    Glyph glyph = Glyph::Text;
};

using KeyRow = std::vector<Key>;

// Makes one key of weight 1 for each Latin-1 character; callers add the wider keys and gaps
// afterwards.
std::vector<KeyRow> letterRows(const char* first, const char* second, const char* third)
{
    auto keys = [](const char* letters) {
        KeyRow row;
        for (const char* c = letters; *c; ++c)
            row.push_back({QString(QLatin1Char(*c)), 1});
        return row;
    };
    return {keys(first), keys(second), keys(third)};
}

// Each row adds up to a weight of 10, so a letter key is equally wide in all of them: the second
// row has 0.5 + 9 + 0.5, the third 1.3 + 0.2 + 7 + 0.2 + 1.3. A changed weight has to be balanced
// within its row.
std::vector<KeyRow> phoneKeys()
{
    std::vector<KeyRow> rows = letterRows("QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM");
    rows[1].insert(rows[1].begin(), {QString(), 0.5, Glyph::Gap});
    rows[1].push_back({QString(), 0.5, Glyph::Gap});
    rows[2].insert(rows[2].begin(), {{QString(), 1.3, Glyph::Shift}, {QString(), 0.2, Glyph::Gap}});
    rows[2].insert(rows[2].end(), {{QString(), 0.2, Glyph::Gap}, {QString(), 1.3, Glyph::Back}});
    rows.push_back({{u"123"_qs, 2.5}, {u"space"_qs, 5}, {u"return"_qs, 2.5}});
    return rows;
}

// Here each row adds up to 11.5, for example 10 + 1.5 in the first and 0.35 + 9 + 2.15 in the
// second.
std::vector<KeyRow> tabletKeys()
{
    std::vector<KeyRow> rows = letterRows("QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM,.");
    rows[0].push_back({QString(), 1.5, Glyph::Back});
    rows[1].insert(rows[1].begin(), {QString(), 0.35, Glyph::Gap});
    rows[1].push_back({u"return"_qs, 2.15});
    rows[2].insert(rows[2].begin(), {QString(), 1.1, Glyph::Shift});
    rows[2].push_back({QString(), 1.4, Glyph::Shift});
    // The key of weight 6.8 has no text but is still a Glyph::Text key, so it is drawn as a blank
    // key, whereas a Gap draws nothing.
    rows.push_back({{u".?123"_qs, 1.6}, {QString(), 6.8}, {u".?123"_qs, 1.6}, {QString(), 1.5, Glyph::Hide}});
    return rows;
}

void glyph(QPainter& painter, const QRectF& key, Glyph kind, const SketchPen& pen)
{
    // Symbols are laid out around the key's centre in multiples of s, so they scale with the
    // shorter side. A 20 x 30 key gives s = 5.6, and the Back shape reaches 1.3 s = 7.28 to the
    // left, inside the half width of 10.
    const double s = std::min(key.width(), key.height()) * 0.28;
    const QPointF c = key.center();
    switch (kind) {
    case Glyph::Shift:
        pen.drawPolyline(painter,
            QPolygonF({c + QPointF(0, -s), c + QPointF(s, 0), c + QPointF(s * 0.45, 0), c + QPointF(s * 0.45, s),
                c + QPointF(-s * 0.45, s), c + QPointF(-s * 0.45, 0), c + QPointF(-s, 0)}),
            true);
        break;
    case Glyph::Back:
        pen.drawPolyline(painter,
            QPolygonF({c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.5, -s * 0.7), c + QPointF(s * 1.1, -s * 0.7),
                c + QPointF(s * 1.1, s * 0.7), c + QPointF(-s * 0.5, s * 0.7)}),
            true);
        pen.drawLine(painter, c + QPointF(-s * 0.1, -s * 0.3), c + QPointF(s * 0.6, s * 0.3));
        pen.drawLine(painter, c + QPointF(s * 0.6, -s * 0.3), c + QPointF(-s * 0.1, s * 0.3));
        break;
    case Glyph::Hide: {
        const QRectF board(c.x() - s * 1.2, c.y() - s * 0.9, s * 2.4, s * 1.3);
        pen.drawRect(painter, board);
        pen.drawLine(painter, QPointF(board.left() + s * 0.5, board.bottom() - s * 0.35),
            QPointF(board.right() - s * 0.5, board.bottom() - s * 0.35));
        pen.drawPolyline(painter,
            QPolygonF({c + QPointF(-s * 0.4, s * 0.65), c + QPointF(0, s * 1.0), c + QPointF(s * 0.4, s * 0.65)}));
        break;
    }
    default:
        break;
    }
}

// Needs at least one row, and a positive total weight in each, since both are divided by.
void keyboard(QPainter& painter, const QRectF& box, const std::vector<KeyRow>& rows)
{
    painter.fillRect(box, kKeyboardGround);
    const double margin = std::max(2.0, box.height() * 0.025);
    const double gap = std::max(2.0, box.width() * 0.012);
    // Four rows have three gaps between them. At 227 x 160 the margin is 4 and the gap about 2.72,
    // which leaves rows about 35.96 high.
    const double rowHeight = (box.height() - margin * 2 - gap * (rows.size() - 1)) / rows.size();
    SketchPen pen(Qt::black, 1.2);
    pen.setWobble(0.5);
    QFont font(Fonts::kHandwriting);
    // The floor of 6 keeps the pixel size positive and the text visible in a very small box.
    font.setPixelSize(std::max(6, int(rowHeight * 0.46)));
    painter.setFont(font);
    quint32 seed = 0x4B45;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double total = 0;
        for (const Key& key : rows[r])
            total += key.weight;
        // Each cell gives up one gap at its right, and the last one needs none, so one gap is
        // added back. For the phone, (227 - 8 + 2.72) / 10 is about 22.17, and the tenth key ends
        // at 223, exactly one margin from the edge.
        const double unit = (box.width() - margin * 2 + gap) / total;
        double x = box.left() + margin;
        const double y = box.top() + margin + r * (rowHeight + gap);
        for (const Key& key : rows[r]) {
            const QRectF cell(x, y, key.weight * unit - gap, rowHeight);
            // Advances before the Gap check, so a gap takes up its width although nothing is
            // drawn.
            x += key.weight * unit;
            if (key.glyph == Glyph::Gap)
                continue;
            // Each drawn key gets a seed of its own, so neighbouring outlines do not all repeat
            // one wobble.
            pen.setSeed(seed++);
            // The corner radius is capped at 4: a row height of 35.96 would otherwise give about
            // 6.5.
            const QPainterPath outline = pen.roundedRect(cell, std::min(4.0, rowHeight * 0.18));
            SketchPen::fill(painter, outline, Qt::white);
            pen.stroke(painter, outline);
            if (key.glyph == Glyph::Text) {
                // drawText uses the painter's own pen and not the sketch pen, so the colour is set
                // here.
                painter.setPen(Qt::black);
                painter.drawText(cell, Qt::AlignCenter, key.text);
            } else {
                glyph(painter, cell, key.glyph, pen);
            }
        }
    }
}

} // namespace

namespace DevicePictures {

// The frames have one upright picture each, the keyboards one for each orientation. The constants
// kPhone and kTablet outlive this call, so the lambdas can use them without a capture.
void registerAll(PictureRegistry& registry)
{
    registry.add(u"wf_iphone_sketchtheme"_qs,
        antialiasedPicture(kPhone.native, [](QPainter& p, const QRectF& box) { device(p, box, kPhone); }));
    registry.add(u"wf_ipad_sketchtheme"_qs,
        antialiasedPicture(kTablet.native, [](QPainter& p, const QRectF& box) { device(p, box, kTablet); }));
    struct Board {
        const char* name;
        QSizeF size;
        bool tablet;
    };
    const Board boards[] = {
        {.name = "wf_iphone_keyboard_portrait_sketchtheme", .size = {227, 160}, .tablet = false},
        {.name = "wf_iphone_keyboard_landscape_sketchtheme", .size = {344, 114}, .tablet = false},
        {.name = "wf_ipad_keyboard_portrait_sketchtheme", .size = {366, 136}, .tablet = true},
        {.name = "wf_ipad_keyboard_landscape_sketchtheme", .size = {472, 163}, .tablet = true},
    };
    for (const Board& board : boards) {
        // The flag is captured by value because boards ends with this call, while the drawing may
        // run later. The key rows are built anew on each draw.
        registry.add(QString::fromLatin1(board.name),
            antialiasedPicture(board.size, [tablet = board.tablet](QPainter& p, const QRectF& box) {
                keyboard(p, box, tablet ? tabletKeys() : phoneKeys());
            }));
    }
}

} // namespace DevicePictures
