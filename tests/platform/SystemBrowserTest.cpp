/*
 * Checks how a browser list becomes a command: the entry before the first separating colon is
 * used, quotes hold a path with spaces together, and the page replaces %s or is appended where
 * there is none.
 */
#include "platform/SystemBrowser.h"

#include <gtest/gtest.h>

TEST(SystemBrowser, ReadsTheBrowserListAsXdgOpenDoes)
{
    // The space and the colon in the address must not split it: it stays one argument.
    const QString page = QStringLiteral("https://h/a?b=c&d=e f");
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("firefox"), {QStringLiteral("firefox"), page}},
        {QStringLiteral("\"/opt/my browser/run\" --new-window %s:lynx"),
            {QStringLiteral("/opt/my browser/run"), QStringLiteral("--new-window"), page}},
        {QStringLiteral("open --url=%s"), {QStringLiteral("open"), QStringLiteral("--url=") + page}},
        {QStringLiteral(""), {}},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(SystemBrowser::command(list, page), expected) << list.toStdString();
}
