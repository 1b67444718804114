#pragma once

#include <cstddef>
#include <thread>

/// A large document keeps its views spread over hundreds of megabytes, and every paint of the canvas reads a little of
/// every control's on the screen: in pages of 4 KB the processor spends much of a paint finding those pages. The heap
/// is therefore gathered into huge pages of 2 MB, but only after it has been written: a thread of its own waits until
/// the heap has stopped growing for a moment (an open has finished building, say), then has the kernel copy each 2 MB
/// of the process's private memory (the heap, and what the C library maps apart for large blocks) that is wholly in
/// memory into one huge page; it looks again once the heap has moved or 2 MB more are in memory. A huge page taken
/// while the heap grows would cost the open its whole first touch at once, 2 MB a fault, and where the machine's memory
/// is lent by a host that takes back what lies free, several milliseconds a fault; the copy costs that thread instead.
/// Only memory that is already there is gathered, so the process grows by nothing. Nothing happens where the kernel
/// cannot gather pages on request (before Linux 6.1, or with huge pages switched off), or with `PLANDRA_NO_HUGE_PAGES`
/// set.
namespace HugePages {

/// The thread that gathers the heap and the rest of the private memory, from its making to its end; make one, first
/// thing in `main`, so that it ends last. Its end stops the thread and waits for it, so that no pass is under way
/// while the process exits.
class Gatherer {
public:
    Gatherer();
    ~Gatherer();
    Gatherer(const Gatherer&) = delete;
    Gatherer& operator=(const Gatherer&) = delete;

private:
    std::jthread thread;
};

/// Gathers each 2 MB of [`begin`, `end`), aligned to 2 MB, whose pages are all in memory into one huge page;
/// returns how many were gathered or found gathered already, or -1 where the kernel cannot gather them.
int gather(void* begin, void* end);

/// The size of a huge page.
constexpr std::size_t kSize = std::size_t(2) << 20;

} // namespace HugePages
