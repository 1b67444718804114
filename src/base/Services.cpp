#include "base/Services.h"

namespace {
Services* innermost = nullptr;
}

Services::Services()
    : outer(innermost)
{
    innermost = this;
}

Services::~Services()
{
    // Later services may use earlier ones while they go, so destroy newest first.
    while (!entries.empty())
        entries.pop_back();
    innermost = outer;
}

Services& Services::current()
{
    Q_ASSERT_X(innermost, "Services::current", "no application services exist");
    return *innermost;
}

bool Services::exists()
{
    return innermost != nullptr;
}
