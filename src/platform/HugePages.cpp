#include "platform/HugePages.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace HugePages {

#if defined(__linux__)

namespace {

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

constexpr std::uintptr_t kPage = 4096;

std::uintptr_t alignUp(std::uintptr_t at)
{
    return (at + kSize - 1) & ~(kSize - 1);
}

std::uintptr_t alignDown(std::uintptr_t at)
{
    return at & ~(kSize - 1);
}

/// Whether every page of the huge page's worth at `at` is in memory.
bool wholeInMemory(void* at)
{
    unsigned char pages[kSize / kPage];
    if (mincore(at, kSize, pages) != 0)
        return false;
    for (const unsigned char page : pages) {
        if (!(page & 1))
            return false;
    }
    return true;
}

/// 1 when the huge page's worth at `at` is one huge page now, 0 when it is not (not all in memory, or the kernel
/// found no huge page free), -1 when the kernel cannot gather pages at all.
int gatherOne(void* at)
{
    if (!wholeInMemory(at))
        return 0;
    if (madvise(at, kSize, MADV_COLLAPSE) == 0)
        return 1;
    return errno == EINVAL ? -1 : 0;
}

/// The first line of `path`, empty when it cannot be read. Read with the C library: this runs before the
/// application object exists and on the thread below, where a Qt object made first would make that thread the
/// application's main one.
std::string firstLine(const char* path)
{
    std::string line;
    if (FILE* file = std::fopen(path, "r")) {
        char buffer[1024];
        if (std::fgets(buffer, sizeof buffer, file))
            line = buffer;
        std::fclose(file);
    }
    return line;
}

/// Where the heap begins: the 47th field of the process's status line, after the name in parentheses.
std::uintptr_t heapStart()
{
    const std::string line = firstLine("/proc/self/stat");
    const std::size_t closed = line.rfind(')');
    if (closed == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(closed + 1));
    std::string field;
    for (int i = 3; i <= 47 && fields >> field; ++i) {
        if (i == 47)
            return std::uintptr_t(std::strtoull(field.c_str(), nullptr, 10));
    }
    return 0;
}

std::uintptr_t heapEnd()
{
    return std::uintptr_t(syscall(SYS_brk, 0));
}

/// Whether the machine's huge pages are the size gathered here and can be had at all.
bool supported()
{
    return sysconf(_SC_PAGESIZE) == long(kPage)
        && std::strtoull(firstLine("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size").c_str(), nullptr, 10) == kSize;
}

/// Whether the heap grew by more than a trickle between two looks: while an open writes its views, a copy of
/// what it writes would hold it up at each huge page.
bool growing(std::uintptr_t before, std::uintptr_t now)
{
    return now > before + kSize / 2;
}

void gatherWhileRunning()
{
    const std::uintptr_t start = heapStart();
    if (start == 0)
        return;
    std::vector<bool> gathered;
    std::uintptr_t seen = heapEnd();
    int quiet = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::uintptr_t end = heapEnd();
        const bool grew = growing(seen, end);
        seen = end;
        quiet = grew ? 0 : quiet + 1;
        if (quiet < 2 || end <= start)
            continue;
        const std::uintptr_t first = alignUp(start);
        gathered.resize(end > first ? (alignDown(end) - first) / kSize : 0);
        for (std::size_t i = 0; i < gathered.size() && !growing(end, heapEnd()); ++i) {
            if (gathered[i])
                continue;
            const int done = gatherOne(reinterpret_cast<void*>(first + i * kSize));
            if (done < 0)
                return;
            gathered[i] = done > 0;
        }
    }
}

} // namespace

int gather(void* begin, void* end)
{
    int gathered = 0;
    for (std::uintptr_t at = alignUp(std::uintptr_t(begin)); at + kSize <= std::uintptr_t(end); at += kSize) {
        const int done = gatherOne(reinterpret_cast<void*>(at));
        if (done < 0)
            return -1;
        gathered += done;
    }
    return gathered;
}

void start()
{
    if (const char* off = std::getenv("PLANDRA_NO_HUGE_PAGES"); (off && *off) || !supported())
        return;
    std::thread(gatherWhileRunning).detach();
}

#else

int gather(void*, void*)
{
    return -1;
}

void start() { }

#endif

} // namespace HugePages
