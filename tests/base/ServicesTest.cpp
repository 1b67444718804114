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
        EXPECT_EQ(Counter::instance().value, 5);
    }
    Services again;
    EXPECT_EQ(Counter::instance().value, 0);
}
