#include "platform/HugePages.h"

#include <gtest/gtest.h>

// The setting goes after whatever tunables the user gave, and never twice: a restart that found it missing again
// would start itself for ever.
TEST(HugePages, AddsTheSettingOnceAfterTheTunablesGiven)
{
    const struct {
        const char* given;
        const char* wanted;
    } cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", ""},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", ""},
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HugePages::tunablesWithHugePages(c.given), QByteArray(c.wanted)) << c.given;
}
