#include "toolkit/StackLog.h"

namespace {

// A long drag moves a few views many times between two paints at most; past this the log starts over.
constexpr size_t kMostMoves = 512;

quint64 lastStamp = 0;

} // namespace

void StackLog::noteOrderChange()
{
    last = lastOrder = forgotten = ++lastStamp;
    moves.clear();
}

void StackLog::noteMoved(const QGraphicsItem* child)
{
    last = ++lastStamp;
    if (moves.size() >= kMostMoves) {
        forgotten = moves[moves.size() / 2].first;
        moves.erase(moves.begin(), moves.begin() + std::ptrdiff_t(moves.size() / 2 + 1));
    }
    moves.emplace_back(last, child);
}

bool StackLog::movedSince(quint64 stamp, std::vector<const QGraphicsItem*>& moved) const
{
    if (stamp < forgotten)
        return false;
    for (const auto& [when, child] : moves) {
        if (when > stamp)
            moved.push_back(child);
    }
    return true;
}
