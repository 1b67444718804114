#pragma once

#include <QString>

#include <optional>

/// The notification that a failed server reply turns into.
struct FailureNotice {
    enum class Option { None, Cancel, Login };

    QString key; ///< of the alert table
    QString message; ///< empty: the table's message
    Option option = Option::None;
};

/// Maps the type and message of a failed reply to its notification; none when the user is not told, as for
/// a connection failure while the network counts as reachable.
std::optional<FailureNotice> failureNotice(const QString& type, const QString& message, bool isNetStatus);
