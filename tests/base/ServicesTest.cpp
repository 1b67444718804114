/*
 * Checks that Services::current() reaches the innermost living Services object: a nested scope
 * builds its own Counter, and the outer one is current again afterwards. The private constructors
 * and destructors leave creation and destruction to Services, their friend.
 */
#include "base/Services.h"

#include <gtest/gtest.h>

namespace {

class Counter {
public:
    static Counter& instance() { return Services::current().get<Counter>(); }
    int value = 0;

private:
    friend class ::Services;
    Counter() = default;
};

} // namespace

TEST(Services, EachApplicationGetsFreshState)
{
    {
        Services app;
        Counter::instance().value = 5;
        EXPECT_EQ(&Counter::instance(), &Counter::instance());
        {
            Services test;
            EXPECT_EQ(Counter::instance().value, 0);
        }
        // The inner Services has gone, so the lookup reaches the outer Counter, still at 5.
        EXPECT_EQ(Counter::instance().value, 5);
    }
    Services again;
    EXPECT_EQ(Counter::instance().value, 0);
}

namespace {

int livingCounters = 0;

class Tracked {
public:
    static Tracked& instance() { return Services::current().get<Tracked>(); }

private:
    friend class ::Services;
    Tracked() { ++livingCounters; }
    ~Tracked() { --livingCounters; }
};

/// Made first, so destroyed last; asks for a service that is already gone while it goes.
class LateUser {
public:
    static LateUser& instance() { return Services::current().get<LateUser>(); }

private:
    friend class ::Services;
    LateUser() = default;
    ~LateUser() { Tracked::instance(); }
};

} // namespace

TEST(Services, AServiceAskedForWhileTheApplicationEndsIsDestroyedToo)
{
    {
        Services app;
        LateUser::instance();
        Tracked::instance();
    }
    // Tracked counts 1, 0, then 1 again when LateUser's destructor asks for it, and must return to
    // 0.
    EXPECT_EQ(livingCounters, 0);
}
