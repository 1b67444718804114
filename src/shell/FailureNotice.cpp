/*
 * Looks the failure type up in a fixed table and falls back to the notice of a missing connection
 * when the network is down.
 */
#include "shell/FailureNotice.h"

namespace {

struct Mapping {
    const char* type;
    const char* key;
    FailureNotice::Option option;
};

// A duplicate sign-in ends the session just as a time-out does, and offers the same way back in.
constexpr Mapping kServerFailures[] = {
    {.type = "constraintViolation", .key = "serverconstraint", .option = FailureNotice::Option::Cancel},
    {.type = "serverFailure", .key = "serverfailure", .option = FailureNotice::Option::None},
    {.type = "sessionTimeOut", .key = "serversession", .option = FailureNotice::Option::Login},
    {.type = "duplicateLogin", .key = "serversession", .option = FailureNotice::Option::Login},
};

} // namespace

std::optional<FailureNotice> failureNotice(const QString& type, const QString& message, bool isNetStatus)
{
    for (const Mapping& mapping : kServerFailures) {
        // The match is exact and case-sensitive, and the table is tried before the connection
        // test.
        if (type == QLatin1String(mapping.type))
            return FailureNotice{.key = QLatin1String(mapping.key), .message = message, .option = mapping.option};
    }
    // An empty type counts as a connection failure. With isNetStatus false it gives the connection
    // notice, without the caller's message; with true it gives none, as an unknown type does.
    const bool connection = type.isEmpty() || type == QLatin1String("internetConnectionFailure");
    if (connection && !isNetStatus)
        return FailureNotice{.key = QStringLiteral("nointernetconnection"), .message = {}, .option = {}};
    return std::nullopt;
}
