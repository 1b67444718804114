#include "DocumentFixture.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PropertyOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"
#include "toolkit/CoveredViews.h"
#include "toolkit/SubtreePicture.h"

#include <QPainter>

namespace {

/// Whether two pictures of one size differ in any pixel.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// Controls stacked deep: a list, a table and fields under two large buttons, a label on top of them, and one
// button reaching out from under the others.
constexpr PlacedControl kStackedControls[] = {
    {"c0", "List", {40, 40, 200, 160}},
    {"c1", "TextInput", {60, 60, 150, 30}},
    {"c2", "Table/DataGrid", {80, 90, 220, 120}},
    {"c3", "Button", {100, 110, 90, 30}},
    {"c4", "Button", {30, 30, 300, 220}},
    {"c5", "TextInput", {50, 60, 200, 40}},
    {"c6", "Button", {40, 50, 260, 180}},
    {"c7", "Label", {70, 120, 120, 25}},
    {"c8", "Button", {250, 200, 150, 80}},
};

/// A screen open in the editor whose canvas is taken with the covering pass on or off.
class CoveringCanvas : public DocumentEditing {
protected:
    explicit CoveringCanvas(std::span<const PlacedControl> controls)
        : DocumentEditing(screenOf(controls))
    {
    }
    ~CoveringCanvas() override { CoveredViews::setEnabled(true); }

    QImage canvas(bool covering)
    {
        CoveredViews::setEnabled(covering);
        const QImage image = surface()->grab().toImage();
        CoveredViews::setEnabled(true);
        return image;
    }
};

/// A screen whose controls lie several deep: a paint passes over those that opaque ones above cover whole, and
/// must give the very pixels that drawing all of them gives, whatever changed since the last paint.
class CoveredControls : public CoveringCanvas {
protected:
    CoveredControls()
        : CoveringCanvas(kStackedControls)
    {
    }

    static void layer(const char* id, const char* how, const char* index)
    {
        run<LayerChangeOperation>(0, QStringList{QString::fromLatin1(id)},
            QList<PropertyChangeRecord>{
                {.prop = QString::fromLatin1(how), .value = QString::fromLatin1(index), .type = {}}},
            QString());
    }
    static void style(const char* id, const char* name, const char* value)
    {
        run<StyleChangeOperation>(0, QStringList{QString::fromLatin1(id)},
            QList<PropertyChangeRecord>{
                {.prop = QString::fromLatin1(name), .value = QString::fromLatin1(value), .type = {}}});
    }
};

TEST_P(CoveredControls, PassesOverCoveredControlsWithTheSamePixelsAfterEveryChange)
{
    settle();
    // The first paint makes the pictures that tell what is opaque.
    canvas(true);
    canvas(true);
    ASSERT_GT(CoveredViews::lastCoveredCount(), 0) << "the deepest controls lie under opaque buttons";
    // In the table's header, under both large buttons.
    auto underButtons
        = [this](const QImage& image) { return image.pixel(pixelOf(QPointF(270, 105)) * image.devicePixelRatio()); };

    const std::pair<const char*, std::function<void()>> edits[] = {
        {"shown", [] {}},
        // The covering buttons let what lies under them show through: one whole, the other's skin as when
        // disabled.
        {"made translucent",
            [this] {
                view("c6")->setOpacity(0.5);
                for (QGraphicsItem* part : view("c4")->childItems())
                    part->setOpacity(0.5);
            }},
        {"made opaque again",
            [this] {
                view("c6")->setOpacity(1);
                for (QGraphicsItem* part : view("c4")->childItems())
                    part->setOpacity(1);
            }},
        {"restyled", [] { style("c6", "backgroundColor", "16711680"); }},
        {"moved out from under",
            [] {
                run<MoveOperation>(QStringList{"c6"}, QList<QPointF>{{420, 300}}, 0);
            }},
        // A covered button comes out into the open.
        {"moved into the open",
            [] {
                run<MoveOperation>(QStringList{"c3"}, QList<QPointF>{{450, 40}}, 0);
            }},
        // The button that now covers the others alone shrinks.
        {"resized",
            [] {
                run<ScaleOperation>(QStringList{"c4"}, QList<QRectF>{{30, 30, 120, 90}}, 0);
            }},
        {"text edited", [] { run<TextChangeOperation>(0, QStringList{"c3"}, u"Covered no more"_qs, u"label"_qs); }},
        {"removed", [] { run<DeleteControlOperation>(0, QStringList{"c4"}); }},
        {"undone",
            [] {
                for (int i = 0; i < 5; ++i)
                    UndoRedoManager::instance().undo();
            }},
        // The list from under all of them comes on top; the button that covered most goes under all.
        {"brought to the front", [] { layer("c0", "bringToFront", "9"); }},
        {"sent to the back", [] { layer("c4", "sendToBack", "0"); }},
        {"zoomed", [this] { editor().setZoomPage(1.37); }},
        {"zoomed out", [this] { editor().setZoomPage(0.6); }},
        // The covering buttons' own fills made translucent, the items of their pictures kept as they were.
        {"fills made translucent",
            [this] {
                for (const char* id : {"c4", "c6"}) {
                    for (QGraphicsItem* part : view(id)->childItems()) {
                        if (auto* skin = dynamic_cast<UIComponent*>(part)) {
                            skin->setStyle(u"backgroundAlpha"_qs, 0.3);
                            skin->update();
                        }
                    }
                }
            }},
    };
    for (const auto& [what, edit] : edits) {
        const QImage before = canvas(true);
        edit();
        // Drawn at once, before the scene has told anything of the change, and once it has.
        EXPECT_TRUE(samePixels(canvas(true), canvas(false))) << what << ", at once";
        const int coveredAtOnce = CoveredViews::lastCoveredCount();
        settle();
        EXPECT_TRUE(samePixels(canvas(true), canvas(false))) << what;
        // Once more, with every picture made since the change.
        EXPECT_TRUE(samePixels(canvas(true), canvas(false))) << what << ", drawn again";
        const std::string_view name(what);
        if (name == "made translucent" || name == "fills made translucent") {
            EXPECT_NE(underButtons(canvas(true)), underButtons(before)) << what << ": what they covered shows";
        }
        if (name == "zoomed" || name == "zoomed out") {
            EXPECT_GT(coveredAtOnce, 0) << what << ": what is known opaque holds at the new zoom";
        }
    }
}

// On a surface of two device pixels a point, a picture is made of twice the pixels; what it fills opaquely is
// still known in the control's own coordinates, so it covers nothing beside the control.
TEST_P(CoveredControls, KnowsWhereAPictureIsOpaqueOnASurfaceOfDensePixels)
{
    settle();
    UIComponent* button = view("c8");
    const QRectF place = button->sceneBoundingRect();
    QImage image((place.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    button->scene()->render(&painter, QRectF(QPointF(0, 0), place.size()), place);
    painter.end();
    int measured = 0;
    for (const QGraphicsItem* part : button->childItems()) {
        const auto* picture = dynamic_cast<const SubtreePicture*>(part->graphicsEffect());
        const std::optional<QRectF> opaque = picture ? picture->opaqueArea() : std::nullopt;
        if (!opaque || opaque->isEmpty())
            continue;
        ++measured;
        EXPECT_TRUE(part->boundingRect().adjusted(-1, -1, 1, 1).contains(*opaque))
            << "opaque " << opaque->x() << "," << opaque->y() << " " << opaque->width() << "x" << opaque->height()
            << " in bounds of " << part->boundingRect().width() << "x" << part->boundingRect().height();
        EXPECT_GT(opaque->width() * opaque->height(), part->boundingRect().width() * part->boundingRect().height() / 2)
            << "a button's fill is most of it";
    }
    EXPECT_GT(measured, 0) << "the button's skin is drawn from a picture with an opaque fill";
}

// A control that the surface's edge cuts is drawn from a picture of its own; on a surface of two device pixels a
// point, that picture holds as many pixels as the surface, and the half that shows is as sharp as the control
// drawn whole.
TEST_P(CoveredControls, DrawsAControlCutByTheEdgeAsSharpOnASurfaceOfDensePixels)
{
    settle();
    const QRectF place = view("c8")->sceneBoundingRect();
    const auto drawn = [&](const QRectF& source) {
        QImage image((source.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        view("c8")->scene()->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
        return image;
    };
    // The scene's own pictures were made for the canvas, of one device pixel a point.
    for (QGraphicsItem* part : view("c8")->childItems())
        part->update();
    const QImage whole = drawn(place);
    const QRectF right = place.adjusted(place.width() / 2, 0, 0, 0);
    const QImage cut = drawn(right);
    const QImage shownHalf = whole.copy(QRect(QPoint(whole.width() - cut.width(), 0), cut.size()));
    int differing = 0;
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            const QRgb a = cut.pixel(x, y);
            const QRgb b = shownHalf.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << cut.width() * cut.height() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, CoveredControls, ::testing::Values(1, 2));

// Two buttons side by side and a large one beside them: nothing overlaps until a move puts one under another.
constexpr PlacedControl kSideBySide[] = {
    {"b0", "Button", {40, 40, 100, 40}},
    {"b1", "Button", {160, 40, 100, 40}},
    {"big", "Button", {300, 40, 240, 160}},
};

class ControlsSideBySide : public CoveringCanvas {
protected:
    ControlsSideBySide()
        : CoveringCanvas(kSideBySide)
    {
    }
};

// Controls that overlap no other can neither be covered nor cover one, and the pass leaves them alone; a move
// that stacks one under another, or takes it out again, must be seen at once.
TEST_P(ControlsSideBySide, FindsAControlCoveredOnlyWhileAMoveLeavesItUnderAnother)
{
    const auto moved = [](const char* id, QPointF to) {
        return [id, to] { run<MoveOperation>(QStringList{QString::fromLatin1(id)}, QList<QPointF>{to}, 0); };
    };
    const auto undone = [] { UndoRedoManager::instance().undo(); };
    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"side by side", [] {}, 0},
        {"moved under the large one", moved("b0", {340, 80}), 1},
        {"moved beside it again", moved("b0", {40, 120}), 0},
        {"undone", undone, 1},
        {"the large one moved away", moved("big", {40, 300}), 0},
        {"undone", undone, 1},
    };
    for (const auto& [what, step, covered] : steps) {
        step();
        settle();
        // The first paint makes the pictures that tell what is opaque.
        canvas(true);
        const QImage passed = canvas(true);
        EXPECT_EQ(CoveredViews::lastCoveredCount(), covered) << what;
        EXPECT_TRUE(samePixels(passed, canvas(false))) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, ControlsSideBySide, ::testing::Values(1));

} // namespace
