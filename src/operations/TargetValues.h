#pragma once

#include <QHash>
#include <QString>

/// The values that one run of an operation gave its targets, kept per target: what each target held before the
/// run, and what each is to take in the next run. After `reverse` the next run gives every target its own value
/// back, not one value for all.
template <class Value> class TargetValues {
public:
    /// What the target takes in this run: its own value after a reverse, else the operation's one value.
    Value valueFor(const QString& id, const Value& value) const { return next.contains(id) ? next.value(id) : value; }
    /// Keeps what the target held before this run.
    void replaced(const QString& id, const Value& before) { running.insert(id, before); }
    /// Ends the run: what it replaced is kept for a reverse, and the next run starts from the one value again.
    void finishRun()
    {
        kept = running;
        running.clear();
        next.clear();
    }
    /// Makes the next run give each target what the last run replaced.
    void reverse() { next = kept; }

private:
    QHash<QString, Value> running;
    QHash<QString, Value> kept;
    QHash<QString, Value> next;
};
