#pragma once

#include <QString>

/// Ids of screens, controls, groups, master components, comments and added pictures.
class GUID {
public:
    /// "_TQBK_" and 26 lower-case hexadecimal digits of a SHA-1 digest over the time, the device, a random
    /// number and a per-run counter: 32 characters in all.
    static QString create();
    /// An id of the same form from a counter of the caller's own, which it raises: the BMML converter counts
    /// its ids apart from the document's.
    static QString create(quint64& counter);

    /// How many ids this run has made; the counter behind `create` starts at 0 with every run.
    static quint64 counter();

    GUID() = delete;
};
