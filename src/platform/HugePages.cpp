#include "platform/HugePages.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <cerrno>
#include <cstdio>
#include <cstring>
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

/// The process's private memory that no file backs, in stretches of at least a huge page: the heap, and what the
/// C library maps apart for large blocks and for other threads' heaps.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> privateMemory()
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> found;
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return found;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long long from = 0;
        unsigned long long to = 0;
        unsigned long long offset = 0;
        unsigned long long inode = 0;
        char perms[8] = {};
        char device[16] = {};
        int read = 0;
        if (std::sscanf(line, "%llx-%llx %7s %llx %15s %llu %n", &from, &to, perms, &offset, device, &inode, &read) < 6)
            continue;
        const char* name = line + read;
        const bool unnamed = *name == '\0' || *name == '\n';
        if (std::strcmp(perms, "rw-p") == 0 && inode == 0 && (unnamed || std::strncmp(name, "[heap]", 6) == 0)
            && to - from >= kSize)
            found.emplace_back(std::uintptr_t(from), std::uintptr_t(to));
    }
    std::fclose(maps);
    return found;
}

/// The pages of the process in memory, 0 when they cannot be read.
long residentPages()
{
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident;
}

void gatherWhileRunning(const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any woken;
    // Waits a quarter of a second, or less when the thread is to stop; false then.
    const auto rest = [&] {
        std::unique_lock lock(mutex);
        return !woken.wait_for(lock, stop, std::chrono::milliseconds(250), [&] { return stop.stop_requested(); });
    };
    // The huge pages' worth gathered, by address, kept while their stretch stays mapped.
    std::vector<std::uintptr_t> gathered;
    bool gatheredAny = false;
    std::uintptr_t seen = heapEnd();
    // The heap's end and the memory in use at the last pass: until the heap moves or another huge page's worth
    // is written, a pass would find what the last one found, and would ask the kernel again for the huge pages it
    // could not find then, copying 2 MB for each, four times a second. Memory written within the heap (a stretch
    // only partly written at the last pass, filled since) counts as well as the heap growing.
    std::uintptr_t passedAt = 0;
    long passedResident = 0;
    int quiet = 0;
    while (rest()) {
        const std::uintptr_t end = heapEnd();
        const bool grew = growing(seen, end);
        seen = end;
        quiet = grew ? 0 : quiet + 1;
        if (quiet < 2)
            continue;
        const long resident = residentPages();
        if (end == passedAt && resident < passedResident + long(kSize / kPage))
            continue;
        passedAt = end;
        passedResident = resident;
        std::vector<std::uintptr_t> now;
        bool refused = false;
        for (const auto& [from, to] : privateMemory()) {
            for (std::uintptr_t at = alignUp(from);
                 at + kSize <= to && !growing(end, heapEnd()) && !stop.stop_requested(); at += kSize) {
                if (std::binary_search(gathered.begin(), gathered.end(), at)) {
                    now.push_back(at);
                    continue;
                }
                const int done = gatherOne(reinterpret_cast<void*>(at));
                refused = refused || done < 0;
                if (done > 0)
                    now.push_back(at);
            }
        }
        gatheredAny = gatheredAny || !now.empty();
        // A kernel that refuses every stretch cannot gather pages at all.
        if (refused && !gatheredAny)
            return;
        std::sort(now.begin(), now.end());
        gathered.swap(now);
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

Gatherer::Gatherer()
{
    if (const char* off = std::getenv("PLANDRA_NO_HUGE_PAGES"); (off && *off) || !supported())
        return;
    thread = std::jthread(gatherWhileRunning);
}

#else

int gather(void*, void*)
{
    return -1;
}

Gatherer::Gatherer() = default;

#endif

// The thread's own end asks it to stop and joins it.
Gatherer::~Gatherer() = default;

} // namespace HugePages
