#include "DocumentFixture.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"

#include <QGraphicsScene>

#include <optional>

namespace {

constexpr PlacedControl kControlsOfKinds[] = {
    {"c0", "Button", {20, 20, 90, 30}},
    {"c1", "Label", {60, 35, 120, 25}},
    {"c2", "TextInput", {30, 80, 150, 30}},
    {"c3", "CheckBox", {200, 30, 110, 25}},
    {"c4", "Dropdown List", {210, 70, 140, 30}},
    {"c5", "List", {40, 130, 160, 150}},
    {"c6", "Table/DataGrid", {170, 160, 260, 140}},
    {"c7", "Tree", {450, 40, 150, 180}},
    {"c8", "Tabs Bar", {380, 250, 260, 40}},
    {"c9", "Charts - BarChart", {100, 320, 200, 130}},
    {"c10", "Paragraph", {350, 330, 220, 100}},
};

/// A screen of many kinds, overlapping, whose controls draw from pictures of their parts. A picture is blended
/// once where its parts were blended one by one, so a channel may come out one step apart where parts overlap.
class CanvasPictures : public DocumentEditing {
protected:
    CanvasPictures()
        : DocumentEditing(screenOf(kControlsOfKinds))
    {
    }
    QImage canvas() { return surface()->grab().toImage(); }
    /// The canvas as it looks with every control drawing its parts directly.
    QImage drawnDirectly()
    {
        const QList<UIComponent*> views = controlViews();
        for (UIComponent* view : views)
            view->setChildrenFromPictures(false);
        settle();
        const QImage image = canvas();
        for (UIComponent* view : views)
            view->setChildrenFromPictures(true);
        settle();
        return image;
    }
    QList<UIComponent*> controlViews()
    {
        QList<UIComponent*> views;
        for (QGraphicsItem* item : editor().canvas()->scene()->items()) {
            QGraphicsObject* object = item->toGraphicsObject();
            auto* view = object ? qobject_cast<UIComponent*>(object) : nullptr;
            if (view && view->boundsHoldChildren())
                views.append(view);
        }
        return views;
    }
};

TEST_P(CanvasPictures, ControlsLookAsDrawnDirectlyAfterEveryKindOfEdit)
{
    // Every control, the tabs bar too: a container, whose nested views keep pictures of their own.
    ASSERT_EQ(controlViews().size(), 11);
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"shown", [] {}},
        {"moved",
            [] {
                run<MoveOperation>(QStringList{"c0", "c6"}, QList<QPointF>{{33, 41}, {150, 190}}, 0);
            }},
        {"resized",
            [] {
                run<ScaleOperation>(QStringList{"c5"}, QList<QRectF>{{40, 130, 210, 90}}, 0);
            }},
        {"restyled",
            [] {
                run<StyleChangeOperation>(0, QStringList{"c1"},
                    QList<PropertyChangeRecord>{{.prop = "color", .value = "16711680", .type = {}}});
            }},
        {"text edited", [] { run<TextChangeOperation>(0, QStringList{"c0"}, u"Another label"_qs, u"label"_qs); }},
        {"removed", [] { run<DeleteControlOperation>(0, QStringList{"c8"}); }},
        {"undone", [] { UndoRedoManager::instance().undo(); }},
        {"undone again", [] { UndoRedoManager::instance().undo(); }},
        {"undone twice more",
            [] {
                UndoRedoManager::instance().undo();
                UndoRedoManager::instance().undo();
            }},
        {"zoomed", [this] { editor().setZoomPage(1.5); }},
        // The canvas's edges cut through the tree, the tab bar and the chart; their pictures must come in whole.
        {"panned",
            [this] {
                const QPointF before = editor().canvas()->scrollPosition();
                editor().canvas()->panBy(QPointF(90, 70));
                EXPECT_NE(editor().canvas()->scrollPosition(), before);
            }},
        {"moved when zoomed",
            [] {
                run<MoveOperation>(QStringList{"c7"}, QList<QPointF>{{447.5, 43.25}}, 0);
            }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        settle();
        // The window's repaints draw the pictures that the canvas's own pass makes; a grab draws the scene's.
        const std::optional<QImage> window = editor().canvas()->shownPixels();
        const QImage shown = canvas();
        ASSERT_TRUE(window) << what;
        EXPECT_EQ(window->convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32)) << what;
        EXPECT_LE(largestDifference(shown, drawnDirectly()), 1) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, CanvasPictures, ::testing::Values(1, 2));

constexpr PlacedControl kSqueezedKinds[] = {
    {"c0", "Pagination", {40, 30, 90, 20}},
    {"c1", "Tag Cloud", {60, 90, 120, 50}},
};

/// Controls squeezed smaller than their parts, which cut them at their edges.
class SqueezedPictures : public DocumentEditing {
protected:
    SqueezedPictures()
        : DocumentEditing(screenOf(kSqueezedKinds))
    {
    }
};

TEST_P(SqueezedPictures, TheWindowShowsWhatTheScenesOwnPicturesShow)
{
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"shown", [] {}},
        {"moved by a fraction",
            [] {
                run<MoveOperation>(QStringList{"c0", "c1"}, QList<QPointF>{{41.3, 30.6}, {60.7, 91.4}}, 0);
            }},
        {"zoomed", [this] { editor().setZoomPage(1.37); }},
        {"panned", [this] { editor().canvas()->panBy(QPointF(3, 7)); }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        settle();
        const std::optional<QImage> window = editor().canvas()->shownPixels();
        ASSERT_TRUE(window) << what;
        EXPECT_EQ(window->convertToFormat(QImage::Format_RGB32),
            surface()->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << what;
    }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, SqueezedPictures, ::testing::Values(1, 2));

} // namespace
