#include "controls/markup/MarkupSkins.h"

#include "base/Numbers.h"
#include "controls/markup/MarkupKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/GraphicsUtil.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double kFree = SkinUtil::kFree;
// A comment's tape shrunk narrower than this is left out.
constexpr double kSmallestTape = 20;

/// The connector's head: 15 long, 10 wide, its back notched a fifth of its length.
const ArrowStyle kHead{
    .headWidth = 10, .headLength = 15, .shaftThickness = 2, .shaftPosition = 0.2, .edgeControlPosition = 0.5};
/// How far a sketched stroke may reach past the box it is drawn in.
constexpr double kSketchReach = 2;
/// Where a head that spreads past that reach is brought back to: its fill's smoothed edge reaches half a pixel
/// further.
constexpr double kHeadReach = kSketchReach - 0.5;

/// The shift along one axis that brings a span drawn from `low` to `high` back within a box of that length and
/// the sketch's reach around it, with room for the smoothed edge, or centres it in the box when it is too long
/// for that. A span within the reach stays where it is.
double shiftInto(double low, double high, double length)
{
    if (low >= -kSketchReach && high <= length + kSketchReach)
        return 0;
    if (high - low > length + 2 * kHeadReach)
        return length / 2 - (low + high) / 2;
    return low < -kSketchReach ? -kHeadReach - low : length + kHeadReach - high;
}

/// How far the tip of the arrow from `from` to `tip` must move for its head to lie within the box, as the pen
/// draws it: a head on a corner that runs along an edge spreads half its width past it.
QPointF shiftOfTip(const QPointF& from, const QPointF& tip, const QPointF& control, const QSizeF& box)
{
    const ArrowTrace trace = GraphicsUtil::drawArrow(from, tip, control, kHead);
    if (trace.isLine || trace.path.isEmpty())
        return {};
    const QRectF drawn = SketchPen(Qt::black, kHead.shaftThickness).path(trace.path).boundingRect();
    return {shiftInto(drawn.left(), drawn.right(), box.width()), shiftInto(drawn.top(), drawn.bottom(), box.height())};
}

void recolour(ThemePiece* piece, const QVariant& color, const QVariant& alpha)
{
    if (!piece)
        return;
    const double opacity = alpha.isValid() ? Numbers::finite(alpha.toDouble(), 1) : 1.0;
    piece->setColorTransform(ColorUtil::colorTransform(SkinUtil::isColorValid(color) ? color : QVariant(0), opacity));
}

/// Turns a piece half round about its own middle, for the brace that stands on the far side.
void turnHalf(ThemePiece* piece, bool turned, double width, double height)
{
    piece->setTransformOriginPoint(width / 2, height / 2);
    piece->setRotation(turned ? 180 : 0);
}

} // namespace

// Arrow.

WFArrowSkin::WFArrowSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
    // A head is kept within the reach of a sketched stroke past the box; its smoothed edge reaches a little
    // further.
    setPaintMargin(kSketchReach + 1);
}

ArrowLine WFArrowSkin::line(double width, double height, const QString& direction, const QString& curvature)
{
    double bend = 0;
    if (curvature == u"concave")
        bend = 0.2;
    else if (curvature == u"convex")
        bend = -0.2;
    const double ix = width == 10 ? 5 : 0;
    const double iy = height == 10 ? 5 : 0;
    ArrowLine result;
    if (direction == u"top") {
        result.start = {ix, iy};
        result.end = {width - ix, height - iy};
    } else if (direction == u"bottom") {
        result.start = {width - ix, iy};
        result.end = {ix, height - iy};
    } else {
        result.start = {0, 0};
        result.end = {width, height};
    }
    const QPointF& s = result.start;
    const QPointF& e = result.end;
    QPointF mid = (s + e) / 2;
    // Across the chord by the bend times its length; a positive bend lifts the middle towards the top.
    if (s.x() > e.x())
        mid += QPointF(-(e.y() - s.y()) * bend, (e.x() - s.x()) * bend);
    else
        mid += QPointF((e.y() - s.y()) * bend, -(e.x() - s.x()) * bend);
    result.control = {std::clamp(mid.x(), 0.0, std::max(0.0, width)), std::clamp(mid.y(), 0.0, std::max(0.0, height))};
    return result;
}

QColor WFArrowSkin::arrowColor() const
{
    const QVariant color = getStyle(u"arrowColor"_qs);
    if (!color.isValid() || !SkinUtil::isColorValid(color))
        return Qt::black;
    const double alpha = Numbers::finite(styleNumber(u"arrowAlpha"_qs, 1), 1);
    return ColorUtil::toQColor(SkinUtil::colorValue(color), std::clamp(alpha, 0.0, 1.0));
}

bool WFArrowSkin::headAtEnd(bool atEnd) const
{
    auto* host = dynamic_cast<WFArrow*>(hostComponent());
    if (!host)
        return false;
    const QString direction = styleText(u"direction"_qs);
    // The right-hand head points at the end that lies on the right, whichever way the line runs.
    const bool right = atEnd == (direction == u"top");
    return (direction == u"top" || direction == u"bottom") && (right ? host->rightArrow() : host->leftArrow());
}

ArrowLine WFArrowSkin::drawnLine() const
{
    ArrowLine at = line(width(), height(), styleText(u"direction"_qs), styleText(u"curvature"_qs));
    const QSizeF box(width(), height());
    const bool atEnd = headAtEnd(true);
    const bool atStart = headAtEnd(false);
    // The tips move little, so the heads keep their bearing; the pen's wobble follows the whole line, so both
    // settle together.
    for (int pass = 0; pass < 4; ++pass) {
        const QPointF endShift = atEnd ? shiftOfTip(at.start, at.end, at.control, box) : QPointF();
        const QPointF startShift = atStart ? shiftOfTip(at.end, at.start, at.control, box) : QPointF();
        if (endShift.isNull() && startShift.isNull())
            break;
        at.end += endShift;
        at.start += startShift;
    }
    return at;
}

QList<QPainterPath> WFArrowSkin::headOutlines() const
{
    const ArrowLine at = drawnLine();
    QList<QPainterPath> outlines;
    if (headAtEnd(true))
        outlines.append(GraphicsUtil::drawArrow(at.start, at.end, at.control, kHead).path);
    if (headAtEnd(false))
        outlines.append(GraphicsUtil::drawArrow(at.end, at.start, at.control, kHead).path);
    outlines.removeIf([](const QPainterPath& path) { return path.isEmpty(); });
    return outlines;
}

QPainterPath WFArrowSkin::heads() const
{
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QPainterPath& head : headOutlines())
        outline.addPath(head);
    return outline;
}

void WFArrowSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    update();
}

void WFArrowSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = dynamic_cast<WFArrow*>(hostComponent());
    if (!host)
        return;
    const QColor color = arrowColor();
    const QString direction = styleText(u"direction"_qs);
    const ArrowLine at = drawnLine();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    SketchPen pen(color, kHead.shaftThickness);
    if (!host->leftArrow() && !host->rightArrow()) {
        QPainterPath curve(at.start);
        curve.quadTo(at.control, at.end);
        pen.drawPath(*painter, curve);
        painter->restore();
        return;
    }
    if (direction == u"top" || direction == u"bottom") {
        const ArrowTrace trace = GraphicsUtil::drawArrow(at.start, at.end, at.control, kHead);
        if (trace.isLine) {
            // Shorter than its head: a plain line, still in the arrow's own colour.
            pen.setWidth(trace.lineWidth);
            pen.drawPath(*painter, trace.path);
        } else {
            // Both heads fill as one outline, so that where their shafts overlap the alpha does not add up.
            QPainterPath drawn;
            drawn.setFillRule(Qt::WindingFill);
            for (const QPainterPath& head : headOutlines())
                drawn.addPath(pen.path(head));
            SketchPen::fill(*painter, drawn, color);
        }
    }
    painter->restore();
}

// Curly braces.

void WFCurlyBraceSkin::removeAllItems()
{
    WFLabelBaseSkin::removeAllItems();
    piece = nullptr;
}

void WFHCurlyBraceSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setStyle(u"textAlign"_qs, u"center"_qs);
        label->setLeft(2);
        label->setRight(2);
        label->setTop(15);
        label->setBottom(0);
    }
    updateSkin();
}

void WFHCurlyBraceSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    piece = SkinUtil::applySkin(this, piece, u"SkinHCurlyBrace"_qs, 0, kFree, kFree, 0, 0);
    invalidateDisplayList();
}

void WFHCurlyBraceSkin::updateDisplayList(double width, double height)
{
    recolour(piece, getStyle(u"braceColor"_qs), getStyle(u"braceAlpha"_qs));
    const QString direction = styleText(u"curlyDirection"_qs);
    CustomLabel* label = labelDisplay();
    const double own = piece ? piece->measuredHeight() : 0;
    if (piece && label && (direction == u"top" || direction == u"bottom")) {
        const bool bottom = direction == u"bottom";
        // A brace lower than its picture is squeezed into its height.
        const double across = std::min(own, height);
        piece->setTop(bottom ? height - across : 0);
        piece->setBottom(own > height ? 0 : kFree);
        turnHalf(piece, bottom, width, across);
        label->setVerticalAlign(CustomLabel::VerticalAlign::Top);
        // Text stands against the brace: from 15 down under it, or ending 15 above it.
        label->setTop(bottom ? kFree : 15);
        label->setBottom(bottom ? 15 : kFree);
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
}

void WFVCurlyBraceSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setStyle(u"textAlign"_qs, u"left"_qs);
        label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
        label->setTop(2);
        label->setBottom(2);
    }
    updateSkin();
}

void WFVCurlyBraceSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    piece = SkinUtil::applySkin(this, piece, u"SkinVCurlyBrace"_qs, 0, 0, 0, kFree, kFree);
    invalidateDisplayList();
}

void WFVCurlyBraceSkin::updateDisplayList(double width, double height)
{
    recolour(piece, getStyle(u"braceColor"_qs), getStyle(u"braceAlpha"_qs));
    const QString direction = styleText(u"curlyDirection"_qs);
    CustomLabel* label = labelDisplay();
    auto* host = hostComponent();
    const double own = piece ? piece->measuredWidth() : 0;
    if (piece && label && host && (direction == u"left" || direction == u"right")) {
        const bool right = direction == u"right";
        // A brace narrower than its picture is squeezed into its width.
        const double across = std::min(own, width);
        piece->setLeft(right ? width - across : 0);
        piece->setRight(own > width ? 0 : kFree);
        turnHalf(piece, right, across, height);
        label->setStyle(u"textAlign"_qs, right ? u"right"_qs : u"left"_qs);
        host->setStyle(u"paddingLeft"_qs, right ? 2.0 : 15.0);
        host->setStyle(u"paddingRight"_qs, right ? 15.0 : 2.0);
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
}

// Tool tip and callout.

void WFToolTipSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay())
        label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    updateSkin();
}

void WFToolTipSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    auto* host = dynamic_cast<WFToolTip*>(hostComponent());
    if (!host || host->tooltipDirection().isEmpty())
        return;
    const QString direction = host->tooltipDirection();
    border = SkinUtil::applySkin(this, border, u"SkinToolTipBorder"_qs + direction, 0);
    fill = SkinUtil::applySkin(this, fill, u"SkinToolTip"_qs + direction, 0);
    invalidateDisplayList();
}

void WFToolTipSkin::updateDisplayList(double width, double height)
{
    const BGValues values = SkinUtil::getBGValues(this);
    if (fill)
        fill->setColorTransform(ColorUtil::colorTransform(double(values.backgroundColor), values.backgroundAlpha));
    if (border)
        border->setColorTransform(ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha));
    auto* host = dynamic_cast<WFToolTip*>(hostComponent());
    const QString direction = host ? host->tooltipDirection() : QString();
    if (CustomLabel* label = labelDisplay()) {
        const bool up = direction == u"NW" || direction == u"NE";
        const bool down = direction == u"SW" || direction == u"SE";
        label->setTop(up ? 15 : 4);
        label->setBottom(down ? 14 : 2);
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
}

// Callout.

void WFCalloutSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setVerticalAlign(CustomLabel::VerticalAlign::Top);
        label->setTop(10);
        label->setBottom(10);
    }
    updateSkin();
}

void WFCalloutSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    fill = SkinUtil::applySkin(this, fill, u"SkinCallout"_qs, 0);
    border = SkinUtil::applySkin(this, border, u"SkinCalloutBorder"_qs, 1);
    invalidateDisplayList();
}

void WFCalloutSkin::updateDisplayList(double width, double height)
{
    const BGValues values = SkinUtil::getBGValues(this);
    recolour(fill, double(values.backgroundColor), getStyle(u"backgroundAlpha"_qs));
    recolour(border, double(values.borderColor), getStyle(u"borderAlpha"_qs));
    WFLabelBaseSkin::updateDisplayList(width, height);
}

// Comment.

WFCommentSkin::WFCommentSkin(QGraphicsItem* parent)
    : WFLabelBaseSkin(parent)
{
    setHasContents(true);
}

void WFCommentSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setStyle(u"textAlign"_qs, u"left"_qs);
        label->setVerticalAlign(CustomLabel::VerticalAlign::Top);
        label->setEdges(40, 2, 5, 5);
    }
    updateSkin();
}

void WFCommentSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    tape = SkinUtil::applySkin(this, tape, u"SkinComment"_qs, -1, 0, kFree, kFree, kFree);
    tape->setHorizontalCenter(0);
    invalidateDisplayList();
}

void WFCommentSkin::updateDisplayList(double width, double height)
{
    // The tape keeps its own size over a note that can hold it; a smaller note gets a tape shrunk to fit, and one
    // too small for a tape that can still be told for one gets none.
    if (tape && tape->measuredWidth() > 0 && tape->measuredHeight() > 0) {
        const double scale
            = std::max(0.0, std::min({1.0, width / tape->measuredWidth(), height / tape->measuredHeight()}));
        const double tapeWidth = tape->measuredWidth() * scale;
        const double tapeHeight = tape->measuredHeight() * scale;
        if (tape->width() != tapeWidth || tape->height() != tapeHeight)
            tape->setSize(tapeWidth, tapeHeight);
        tape->setVisible(tapeWidth >= kSmallestTape);
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
    update();
}

void WFCommentSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (height() <= 20)
        return;
    const BGValues values = SkinUtil::getBGValues(this);
    painter->fillRect(QRectF(0, 20, width(), height() - 20),
        ColorUtil::toQColor(values.backgroundColor, Numbers::finite(values.backgroundAlpha, 1)));
}

void WFCommentSkin::removeAllItems()
{
    WFLabelBaseSkin::removeAllItems();
    tape = nullptr;
}
