#include "base/Services.h"

#include <atomic>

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
    // Later services may use earlier ones while they go, so destroy newest first. A service that asks
    // for one already gone gets a fresh one, which is appended and destroyed in turn; each entry is
    // taken out of the list before it is destroyed, so that appending meanwhile is safe.
    while (!entries.empty()) {
        Entry last = std::move(entries.back());
        entries.pop_back();
        bySlot[last.slot] = nullptr;
    }
    innermost = outer;
}

std::size_t Services::nextSlot()
{
    static std::atomic<std::size_t> count{0};
    return count++;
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
