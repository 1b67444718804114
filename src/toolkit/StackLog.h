#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

class QGraphicsItem;

/// What changed among the children of a component whose children cover each other
/// (`UIComponent::setChildrenCoverEachOther`), so that `CoveredViews` keeps what it knows of them up to date
/// without visiting every child of a large screen after each step of a drag. Every change gets a stamp never
/// given before. A change of order (a child added, taken out or stacked anew, shown or hidden, transformed, or
/// its flags changed) makes all that is known of the stack stale; a child that only moved or changed its
/// bounds is logged, so that only its own place need be worked out again.
class StackLog final {
public:
    StackLog() { noteOrderChange(); }

    /// The stamp of the last change of any kind.
    quint64 lastChange() const { return last; }
    /// The stamp of the last change of order.
    quint64 lastOrderChange() const { return lastOrder; }

    void noteOrderChange();
    void noteMoved(const QGraphicsItem* child);
    /// Adds the children that moved after `stamp`, oldest first; false when the log no longer reaches back to
    /// it (a change of order since, or more moves than it keeps): then all is stale.
    bool movedSince(quint64 stamp, std::vector<const QGraphicsItem*>& moved) const;

private:
    quint64 last = 0;
    quint64 lastOrder = 0;
    /// Moves stamped up to this one are no longer logged.
    quint64 forgotten = 0;
    std::vector<std::pair<quint64, const QGraphicsItem*>> moves;
};
