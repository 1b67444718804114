#include "toolkit/CoveredViews.h"

#include "toolkit/StackLog.h"
#include "toolkit/SubtreePicture.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <QGraphicsView>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace {

bool passEnabled = true;
const CoveredViews* current = nullptr;
int coveredInLastPass = 0;

// The scene widens what it tests an item's bounds with by this much for antialiasing.
constexpr int kAntialiasMargin = 2;
// In device pixels: a paint smaller than a square of some 45 pixels a side draws every view it meets.
constexpr qint64 kLeastArea = 2048;
// A paint of more rectangles than this finds its views by its bounds, and tests them there.
constexpr int kMostPaintRects = 8;
// How many of the largest opaque rectangles a paint tries before its bitmap.
constexpr size_t kLargestKept = 8;

/// Whether device bounds lie where integer pixels reach: a control placed far away, or at a place that is not a
/// number, is neither passed over nor counted as covering.
bool inPixels(const QRectF& rect)
{
    constexpr double limit = 1 << 24;
    return QRectF(-limit, -limit, 2 * limit, 2 * limit).contains(rect);
}

/// The whole device pixels that lie inside the rectangle with a pixel to spare on every side: an opaque pixel
/// measured at one zoom is known opaque at another only where the fill reaches past the pixel all round.
QRect innerPixels(const QRectF& rect)
{
    const int left = int(std::ceil(rect.left())) + 1;
    const int top = int(std::ceil(rect.top())) + 1;
    const int right = int(std::floor(rect.right())) - 1;
    const int bottom = int(std::floor(rect.bottom())) - 1;
    return right > left && bottom > top ? QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) : QRect();
}

quint64 spanMask(int from, int to)
{
    // Bits [from, to) of one word, with 0 <= from < to <= 64.
    const quint64 upTo = to == 64 ? ~quint64(0) : (quint64(1) << to) - 1;
    return upTo & ~((quint64(1) << from) - 1);
}

} // namespace

CoveredViews::Coverage::Coverage(const QRect& boundsIn, const QRegion& exposed)
    : bounds(boundsIn)
    , words((boundsIn.width() + 63) / 64)
    , bits(size_t(words) * size_t(std::max(0, boundsIn.height())), ~quint64(0))
{
    // Outside the paint nothing is drawn: it counts as covered. Inside, nothing is yet.
    for (const QRect& rect : exposed) {
        const QRect inside = rect & bounds;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            quint64* row = bits.data() + size_t(y - bounds.top()) * size_t(words);
            const int from = inside.left() - bounds.left();
            const int to = inside.right() + 1 - bounds.left();
            for (int word = from / 64; word * 64 < to; ++word)
                row[word] &= ~spanMask(std::max(from - word * 64, 0), std::min(to - word * 64, 64));
        }
    }
    if (exposed.rectCount() <= kMostPaintRects)
        pieces.assign(exposed.begin(), exposed.end());
    else
        pieces.push_back(bounds);
}

template <class Visit> bool CoveredViews::Coverage::eachPiece(const QRect& rect, Visit&& visit) const
{
    for (const QRect& piece : pieces) {
        const QRect part = rect & piece & bounds;
        if (!part.isEmpty() && !visit(part))
            return false;
    }
    return true;
}

bool CoveredViews::Coverage::covers(const QRect& rect) const
{
    return eachPiece(rect, [this](const QRect& part) {
        return std::any_of(largest.begin(), largest.end(), [&](const QRect& solid) { return solid.contains(part); })
            || bitsCover(part);
    });
}

void CoveredViews::Coverage::add(const QRect& rect)
{
    eachPiece(rect, [this](const QRect& part) {
        setBits(part);
        return true;
    });
    // Kept in full, not cut to the paint: a rectangle that holds a view's piece holds it wherever it lies.
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    if (largest.size() < kLargestKept) {
        largest.push_back(rect);
        return;
    }
    const auto smallest = std::min_element(
        largest.begin(), largest.end(), [&](const QRect& a, const QRect& b) { return area(a) < area(b); });
    if (area(*smallest) < area(rect))
        *smallest = rect;
}

bool CoveredViews::Coverage::bitsCover(const QRect& rect) const
{
    const int from = rect.left() - bounds.left();
    const int to = rect.right() + 1 - bounds.left();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const quint64* row = bits.data() + size_t(y - bounds.top()) * size_t(words);
        for (int word = from / 64; word * 64 < to; ++word) {
            const quint64 mask = spanMask(std::max(from - word * 64, 0), std::min(to - word * 64, 64));
            if ((row[word] & mask) != mask)
                return false;
        }
    }
    return true;
}

void CoveredViews::Coverage::setBits(const QRect& rect)
{
    const int from = rect.left() - bounds.left();
    const int to = rect.right() + 1 - bounds.left();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        quint64* row = bits.data() + size_t(y - bounds.top()) * size_t(words);
        for (int word = from / 64; word * 64 < to; ++word)
            row[word] |= spanMask(std::max(from - word * 64, 0), std::min(to - word * 64, 64));
    }
}

CoveredViews::CoveredViews(const QGraphicsView& view, const QRegion& exposed)
    : outer(current)
{
    current = this;
    const auto* scene = qobject_cast<const UIScene*>(view.scene());
    if (!passEnabled || !scene || exposed.isEmpty())
        return;
    const QList<UIComponent*> stacks = scene->coverStacks();
    if (stacks.isEmpty())
        return;
    // Device pixels of the viewport: a fractional ratio widens the paint, which only covers fewer views.
    const double ratio = view.viewport()->devicePixelRatioF();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    if (ratio == 1) {
        deviceExposed = exposed;
    } else {
        for (const QRect& rect : exposed)
            deviceExposed += toDevice.mapRect(QRectF(rect)).toAlignedRect();
    }
    deviceBounds = deviceExposed.boundingRect();
    // A small paint meets few views; finding which of them are covered would cost more than drawing them.
    qint64 area = 0;
    for (const QRect& rect : std::as_const(deviceExposed))
        area += qint64(rect.width()) * rect.height();
    if (area < kLeastArea)
        return;
    for (const UIComponent* stack : stacks) {
        if (stack->isVisible())
            passStack(stack, stack->deviceTransform(view.viewportTransform()) * toDevice);
    }
    std::sort(covered.begin(), covered.end());
    coveredInLastPass = int(covered.size());
}

CoveredViews::~CoveredViews()
{
    current = outer;
}

namespace {

// The side of a cell of the grid that finds a stack's views under a paint, in the stack's coordinates.
constexpr double kCell = 128;
// A view that spans more cells than this is tried by every paint.
constexpr qint64 kMostCells = 64;

/// A stack's views that may be passed over or cover others, front to back, with their bounds in the stack's
/// coordinates and a grid that finds those under a paint: kept while the stack's children keep their order
/// (`StackLog`), the places of those that moved worked out again, so that a paint visits only the views it may
/// meet, not every view of a large screen.
class StackViews {
public:
    struct View {
        const QGraphicsItem* item;
        QRectF bounds;
    };

    /// Brought up to date with the stack's log.
    void update(const UIComponent& stack, const StackLog& log);
    /// False when a view stacks behind the stack, out of the children's order: then nothing is passed over.
    bool inOrder() const { return ordered; }
    const std::vector<View>& views() const { return list; }
    /// What all the views take in, in the stack's coordinates: a paint that misses it passes the stack by.
    QRectF reach() const { return all; }
    /// The indices, front to back, of the views whose bounds may meet one of `rects`, and maybe a few more.
    void meeting(const std::vector<QRectF>& rects, std::vector<int>& found) const;
    /// Whether some view's bounds overlap another's. A view that overlaps none can neither be covered nor cover
    /// one: a grid of controls side by side has nothing for the pass to find.
    bool anyOverlap() const { return overlaps > 0; }
    bool overlapsAnother(int index) const { return overlapsOf[size_t(index)] > 0; }

private:
    using Cells = std::pair<QPoint, QPoint>;
    void rebuild(const UIComponent& stack);
    static std::optional<Cells> cellsOf(const QRectF& bounds);
    static quint64 key(int x, int y) { return (quint64(quint32(x)) << 32) | quint32(y); }
    /// Adds to `into` the views filed under `cells`.
    void addFiled(const Cells& cells, std::vector<int>& into) const;
    /// Adds the views filed everywhere to `into`, and leaves each view in it once, in order.
    void finishCandidates(std::vector<int>& into) const;
    void place(int index);
    void unplace(int index);
    /// Counts the overlaps of the view at `index` with those placed, by `step` (1 when it is placed, -1 when it
    /// is taken out).
    void countOverlaps(int index, int step);

    quint64 order = 0;
    quint64 changes = 0;
    bool ordered = true;
    std::vector<View> list;
    QRectF all;
    std::unordered_map<const QGraphicsItem*, int> indexOf;
    std::unordered_map<quint64, std::vector<int>> grid;
    /// Views too large for the grid, or too far away for it.
    std::vector<int> everywhere;
    /// How many placed views each view's bounds overlap, and how many such pairs there are.
    std::vector<char> placed;
    std::vector<int> overlapsOf;
    qint64 overlaps = 0;
    std::vector<int> nearby;
};

std::optional<StackViews::Cells> StackViews::cellsOf(const QRectF& bounds)
{
    if (!inPixels(bounds))
        return std::nullopt;
    const QPoint from(int(std::floor(bounds.left() / kCell)), int(std::floor(bounds.top() / kCell)));
    const QPoint to(int(std::floor(bounds.right() / kCell)), int(std::floor(bounds.bottom() / kCell)));
    if (qint64(to.x() - from.x() + 1) * (to.y() - from.y() + 1) > kMostCells)
        return std::nullopt;
    return Cells(from, to);
}

void StackViews::addFiled(const Cells& cells, std::vector<int>& into) const
{
    for (int x = cells.first.x(); x <= cells.second.x(); ++x) {
        for (int y = cells.first.y(); y <= cells.second.y(); ++y) {
            const auto cell = grid.find(key(x, y));
            if (cell != grid.end())
                into.insert(into.end(), cell->second.begin(), cell->second.end());
        }
    }
}

void StackViews::finishCandidates(std::vector<int>& into) const
{
    into.insert(into.end(), everywhere.begin(), everywhere.end());
    std::sort(into.begin(), into.end());
    into.erase(std::unique(into.begin(), into.end()), into.end());
}

void StackViews::countOverlaps(int index, int step)
{
    const QRectF& bounds = list[size_t(index)].bounds;
    nearby.clear();
    const std::optional<Cells> cells = cellsOf(bounds);
    if (!cells) {
        nearby.resize(list.size());
        std::iota(nearby.begin(), nearby.end(), 0);
    } else {
        addFiled(*cells, nearby);
        finishCandidates(nearby);
    }
    for (const int other : nearby) {
        // Only those placed count: a view is counted against the others as it is placed, and after it is taken out.
        if (other == index || !placed[size_t(other)] || !bounds.intersects(list[size_t(other)].bounds))
            continue;
        overlapsOf[size_t(index)] += step;
        overlapsOf[size_t(other)] += step;
        overlaps += step;
    }
}

void StackViews::place(int index)
{
    countOverlaps(index, 1);
    placed[size_t(index)] = 1;
    const std::optional<Cells> cells = cellsOf(list[size_t(index)].bounds);
    if (!cells) {
        everywhere.push_back(index);
        return;
    }
    for (int x = cells->first.x(); x <= cells->second.x(); ++x)
        for (int y = cells->first.y(); y <= cells->second.y(); ++y)
            grid[key(x, y)].push_back(index);
}

void StackViews::unplace(int index)
{
    placed[size_t(index)] = 0;
    const std::optional<Cells> cells = cellsOf(list[size_t(index)].bounds);
    if (!cells) {
        std::erase(everywhere, index);
    } else {
        for (int x = cells->first.x(); x <= cells->second.x(); ++x)
            for (int y = cells->first.y(); y <= cells->second.y(); ++y)
                std::erase(grid[key(x, y)], index);
    }
    countOverlaps(index, -1);
}

void StackViews::update(const UIComponent& stack, const StackLog& log)
{
    if (order == log.lastOrderChange() && changes == log.lastChange())
        return;
    std::vector<const QGraphicsItem*> moved;
    if (order != log.lastOrderChange() || !log.movedSince(changes, moved)) {
        rebuild(stack);
    } else {
        for (const QGraphicsItem* view : moved) {
            const auto found = indexOf.find(view);
            if (found == indexOf.end())
                continue;
            const QTransform toStack = view->itemTransform(&stack);
            if (toStack.type() > QTransform::TxScale) {
                rebuild(stack);
                break;
            }
            unplace(found->second);
            list[size_t(found->second)].bounds = toStack.mapRect(view->boundingRect());
            place(found->second);
            all |= list[size_t(found->second)].bounds;
        }
    }
    order = log.lastOrderChange();
    changes = log.lastChange();
}

void StackViews::rebuild(const UIComponent& stack)
{
    ordered = true;
    list.clear();
    all = QRectF();
    indexOf.clear();
    grid.clear();
    everywhere.clear();
    overlaps = 0;
    const QList<QGraphicsItem*> children = stack.childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const QGraphicsItem* view = *it;
        const QGraphicsItem::GraphicsItemFlags flags = view->flags();
        if ((flags & QGraphicsItem::ItemStacksBehindParent)
            || (view->zValue() < 0 && (stack.flags() & QGraphicsItem::ItemNegativeZStacksBehindParent))) {
            ordered = false;
            list.clear();
            indexOf.clear();
            return;
        }
        // Only views whose bounds hold their children contain them in their shape.
        if (!(flags & QGraphicsItem::ItemContainsChildrenInShape) || !view->isVisible())
            continue;
        const QTransform toStack = view->itemTransform(&stack);
        if (toStack.type() <= QTransform::TxScale) {
            list.push_back({view, toStack.mapRect(view->boundingRect())});
            all |= list.back().bounds;
            indexOf.emplace(view, int(list.size()) - 1);
        }
    }
    placed.assign(list.size(), 0);
    overlapsOf.assign(list.size(), 0);
    for (int i = 0; i < int(list.size()); ++i)
        place(i);
}

void StackViews::meeting(const std::vector<QRectF>& rects, std::vector<int>& found) const
{
    found.clear();
    for (const QRectF& rect : rects) {
        const std::optional<Cells> cells = inPixels(rect) ? cellsOf(rect) : std::nullopt;
        if (!cells) {
            // A paint as large as many cells meets most views: all are tried.
            found.resize(list.size());
            std::iota(found.begin(), found.end(), 0);
            return;
        }
        addFiled(*cells, found);
    }
    finishCandidates(found);
}

StackViews* stackViews(const UIComponent* stack)
{
    static std::unordered_map<const UIComponent*, StackViews> kept;
    const StackLog* log = stack->stackLog();
    if (!log)
        return nullptr;
    // A few screens are shown at a time, with the containers on them; the views of stacks gone are dropped now
    // and then. A stack made anew where one was starts with a log never seen, so what was kept is not taken
    // for its.
    if (kept.size() >= 4096 && !kept.contains(stack))
        kept.clear();
    StackViews& views = kept[stack];
    views.update(*stack, *log);
    return &views;
}

} // namespace

void CoveredViews::passStack(const UIComponent* stack, const QTransform& stackToDevice)
{
    if (stackToDevice.type() > QTransform::TxScale)
        return;
    const StackViews* views = stackViews(stack);
    if (!views || !views->inOrder() || !views->anyOverlap())
        return;
    const QRectF reach = stackToDevice.mapRect(views->reach());
    if (!inPixels(reach)
        || !deviceExposed.intersects(
            reach.toAlignedRect().adjusted(-kAntialiasMargin, -kAntialiasMargin, kAntialiasMargin, kAntialiasMargin)))
        return;
    std::optional<Coverage> coverage;
    const bool stackOpaque = stack->effectiveOpacity() >= 1;
    // The views that may meet the paint: their bounds, widened as the scene widens them, meet one of its
    // rectangles (a slanting pan paints two thin strips along two edges), or its bounds when it has many.
    const double margin = kAntialiasMargin + 1;
    const QTransform deviceToStack = stackToDevice.inverted();
    std::vector<QRectF> paint;
    auto addPaint = [&](const QRect& rect) {
        paint.push_back(deviceToStack.mapRect(QRectF(rect).adjusted(-margin, -margin, margin, margin)));
    };
    if (deviceExposed.rectCount() <= kMostPaintRects) {
        for (const QRect& rect : std::as_const(deviceExposed))
            addPaint(rect);
    } else {
        addPaint(deviceBounds);
    }
    std::vector<int> meeting;
    views->meeting(paint, meeting);
    // Front to back: each view is tested against what the views above it cover, then adds what it covers.
    for (const int index : meeting) {
        if (!views->overlapsAnother(index))
            continue;
        const StackViews::View& kept = views->views()[size_t(index)];
        const QRectF bounds = stackToDevice.mapRect(kept.bounds);
        if (!inPixels(bounds))
            continue;
        const QRect reach
            = bounds.toAlignedRect().adjusted(-kAntialiasMargin, -kAntialiasMargin, kAntialiasMargin, kAntialiasMargin);
        if (!deviceExposed.intersects(reach))
            continue;
        const QGraphicsItem* view = kept.item;
        const QGraphicsObject* object = view->toGraphicsObject();
        const auto* component = object ? qobject_cast<const UIComponent*>(object) : nullptr;
        // A view with an effect of its own may draw past its bounds, from what it holds; one whose bounds are
        // yet to be worked out again may draw past them.
        if (!component || !component->boundsHoldChildren() || component->heldBoundsPending() || view->graphicsEffect())
            continue;
        if (!coverage)
            coverage.emplace(deviceBounds, deviceExposed);
        if (coverage->covers(reach)) {
            covered.push_back(view);
            continue;
        }
        if (!stackOpaque || view->opacity() < 1)
            continue;
        const QTransform toDevice = view->itemTransform(stack) * stackToDevice;
        for (const QGraphicsItem* child : view->childItems()) {
            const auto* picture = dynamic_cast<const SubtreePicture*>(child->graphicsEffect());
            if (!picture || !picture->isEnabled() || !child->isVisible() || child->opacity() < 1
                || (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity))
                continue;
            const std::optional<QRectF> opaque = picture->opaqueArea();
            if (!opaque || opaque->isEmpty())
                continue;
            const QTransform childToDevice = child->itemTransform(view) * toDevice;
            if (childToDevice.type() > QTransform::TxScale)
                continue;
            const QRectF shown = childToDevice.mapRect(*opaque);
            const QRect inner = inPixels(shown) ? innerPixels(shown) : QRect();
            if (!inner.isEmpty())
                coverage->add(inner);
        }
    }
}

bool CoveredViews::isCovered(const QGraphicsItem* view)
{
    if (!current || current->covered.empty())
        return false;
    // A view nested in a covered one (in a container) is covered with it.
    for (const QGraphicsItem* at = view; at; at = at->parentItem()) {
        if (std::binary_search(current->covered.begin(), current->covered.end(), at))
            return true;
    }
    return false;
}

int CoveredViews::lastCoveredCount()
{
    return coveredInLastPass;
}

void CoveredViews::setEnabled(bool enabled)
{
    passEnabled = enabled;
}

bool CoveredViews::isEnabled()
{
    return passEnabled;
}
