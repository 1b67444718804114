#pragma once

#include <QDateTime>

/// The current time in milliseconds since 1970-01-01 UTC: the cache-busting request parameter and the
/// modification stamp.
class TimeStamp {
public:
    static qint64 getTimeStamp() { return QDateTime::currentMSecsSinceEpoch(); }

    TimeStamp() = delete;
};
