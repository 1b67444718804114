/*
 * Checks the geometry of arrows, rounded boxes and line crossings by coordinates worked out by
 * hand. The shapes come back as painter paths, whose elements are read by index, so the tests also
 * fix the order in which a path is built. Computed points are compared with a small tolerance.
 */
#include "skinning/GraphicsUtil.h"

#include <gtest/gtest.h>

namespace {

// A curve takes up three elements, two control points and its end, so element 3 is where an
// arrow's first shaft curve ends.
QPointF at(const QPainterPath& path, int element)
{
    return path.elementAt(element);
}

void expectNear(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

} // namespace

TEST(GraphicsUtil, ArrowHeadTakesItsSizeFromTheStyle)
{
    // Elements: S1, the shaft's curve (three), the first barb, ...
    const ArrowTrace byDefault = GraphicsUtil::drawArrow(QPointF(0, 0), QPointF(100, 0), QPointF(50, 0));
    ASSERT_FALSE(byDefault.isLine);
    // The shaft starts 1 to the side of the base line, half its default thickness of 2. The
    // default head is 10 long and 10 wide, which puts the barb at (90, -5).
    expectNear(at(byDefault.path, 0), QPointF(0, -1));
    expectNear(at(byDefault.path, 4), QPointF(90, -5));
    EXPECT_NEAR(byDefault.path.boundingRect().height(), 10, 1e-6);
    EXPECT_NEAR(byDefault.path.boundingRect().right(), 100, 1e-6);

    const ArrowTrace skin
        = GraphicsUtil::drawArrow(QPointF(0, 0), QPointF(100, 0), QPointF(50, 0), {.headWidth = 10, .headLength = 15});
    expectNear(at(skin.path, 4), QPointF(85, -5));
    // A straight arrow's shaft meets the head's straight back on the base line ...
    expectNear(at(skin.path, 3), QPointF(85, -1));
    // ... and a notched head's back edges meet the shaft further forward.
    const ArrowTrace notched = GraphicsUtil::drawArrow(
        QPointF(0, 0), QPointF(100, 0), QPointF(50, 0), {.headWidth = 10, .headLength = 15, .shaftPosition = 0.2});
    // The notch lies 0.2 x 15 = 3 ahead of the barbs, at (88, 0). The back edge from (85, -5) to
    // there reaches y = -1 after four fifths of the way: 85 + 0.8 x 3 = 87.4.
    expectNear(at(notched.path, 3), QPointF(87.4, -1));
}

TEST(GraphicsUtil, ShortOrEmptyArrowsAreALineOrNothing)
{
    // The ends are 12 apart, less than the head's 15, so only a line of the shaft's thickness
    // remains.
    const ArrowTrace shortArrow = GraphicsUtil::drawArrow(
        QPointF(0, 0), QPointF(12, 0), QPointF(6, 4), {.headLength = 15, .shaftThickness = 3});
    EXPECT_TRUE(shortArrow.isLine);
    EXPECT_EQ(shortArrow.lineWidth, 3);
    EXPECT_EQ(shortArrow.path.currentPosition(), QPointF(12, 0));

    EXPECT_TRUE(GraphicsUtil::drawArrow(QPointF(5, 5), QPointF(5, 5), QPointF(9, 9)).path.isEmpty());
}

TEST(GraphicsUtil, CurvedBoxStartsAndEndsOnTheLeftEdge)
{
    QPainterPath square;
    GraphicsUtil::curvedBox(square, 3, 4, 20, 10, 0);
    EXPECT_EQ(at(square, 0), QPointF(3, 4));
    EXPECT_EQ(square.currentPosition(), QPointF(3, 4));
    EXPECT_EQ(square.boundingRect(), QRectF(3, 4, 20, 10));

    QPainterPath rounded;
    // The distance is 10 x (1 - 1 / sqrt 2) = 2.92893; from the bottom edge at 50 that gives
    // 47.07107.
    GraphicsUtil::curvedBox(rounded, 0, 0, 100, 50, 10);
    // Each corner's two curves meet on its diagonal, 2.92893 in from both edges.
    expectNear(at(rounded, 4), QPointF(2.92893, 47.07107));
    expectNear(rounded.currentPosition(), QPointF(0, 10));
}

TEST(GeomUtil, LinesCrossUnlessParallel)
{
    using GeomUtil::getLineIntersection;
    EXPECT_FALSE(getLineIntersection({0, 0}, {5, 0}, {0, 2}, {5, 2}));
    EXPECT_FALSE(getLineIntersection({1, 0}, {1, 5}, {2, 7}, {2, 1}));
    // Two equal points give no direction, so there is no crossing.
    EXPECT_FALSE(getLineIntersection({3, 3}, {3, 3}, {4, 0}, {4, 9}));
    // The lines run on past their points: (3, 3) lies beyond (1, 1). The vertical line is tried in
    // both positions.
    expectNear(*getLineIntersection({3, 0}, {3, 9}, {0, 0}, {1, 1}), QPointF(3, 3));
    expectNear(*getLineIntersection({0, 0}, {1, 1}, {3, 0}, {3, 9}), QPointF(3, 3));
    // y = x / 2 meets y = 4 - x at x = 8 / 3.
    expectNear(*getLineIntersection({0, 0}, {4, 2}, {0, 4}, {4, 0}), QPointF(8.0 / 3, 4.0 / 3));
}
