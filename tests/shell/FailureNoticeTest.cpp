/*
 * Runs a table of failed replies through failureNotice and checks whether a notification comes out
 * and, if so, its key, message and offered option. The reply's type picks the outcome. The net
 * flag decides only for a lost connection and for a reply without a type: both give a notice
 * offline and none online.
 */
#include "shell/FailureNotice.h"

#include <gtest/gtest.h>

TEST(FailureNotice, MapsEachFailedReplyToItsNotification)
{
    using Option = FailureNotice::Option;
    struct Case {
        const char* type;
        const char* message;
        bool net;
        const char* key; ///< null: no notification
        const char* shown;
        Option option;
    };
    const Case cases[] = {
        {"constraintViolation", "Name taken", true, "serverconstraint", "Name taken", Option::Cancel},
        {"serverFailure", "", false, "serverfailure", "", Option::None},
        {"sessionTimeOut", "Expired", true, "serversession", "Expired", Option::Login},
        {"duplicateLogin", "Signed in elsewhere", true, "serversession", "Signed in elsewhere", Option::Login},
        {"internetConnectionFailure", "No route", false, "nointernetconnection", "", Option::None},
        {"internetConnectionFailure", "No route", true, nullptr, "", Option::None},
        {"", "<html>proxy</html>", false, "nointernetconnection", "", Option::None},
        {"", "<html>proxy</html>", true, nullptr, "", Option::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.net ? " online" : " offline"));
        const std::optional<FailureNotice> notice
            = failureNotice(QString::fromLatin1(c.type), QString::fromLatin1(c.message), c.net);
        // Presence is asserted, so a mismatch ends the test here. Past the next check, c.key is
        // therefore never null when it is turned into a string.
        ASSERT_EQ(notice.has_value(), c.key != nullptr);
        if (!notice)
            continue;
        EXPECT_EQ(notice->key, QLatin1String(c.key));
        EXPECT_EQ(notice->message, QLatin1String(c.shown));
        EXPECT_EQ(notice->option, c.option);
    }
}
