#include "platform/HugePages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>

namespace {

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

/// The huge pages, in kB, of the mapping that holds `at`, or of the one named `name`.
long hugeKbOf(std::uintptr_t at, const QByteArray& name = {})
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (dash > 0 && space > dash) {
            bool ok = false;
            const std::uintptr_t from = line.left(dash).toULongLong(&ok, 16);
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = ok && (name.isEmpty() ? from <= at && at < to : line.trimmed().endsWith(name));
        } else if (inside && line.startsWith("AnonHugePages:")) {
            return line.mid(14).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

int pagesInMemory(char* at, std::size_t size)
{
    std::vector<unsigned char> pages(size / 4096);
    if (mincore(at, size, pages.data()) != 0)
        return -1;
    int count = 0;
    for (const unsigned char page : pages)
        count += page & 1;
    return count;
}

/// Whether the kernel has no huge page free to gather a stretch into just now (a loaded host's memory lies in
/// pieces): a stretch written whole, asked to be gathered directly, is refused for want of memory.
bool noHugePageFree()
{
    constexpr std::size_t huge = HugePages::kSize;
    void* mapped = mmap(nullptr, 2 * huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return true;
    char* at = reinterpret_cast<char*>((std::uintptr_t(mapped) + huge - 1) & ~std::uintptr_t(huge - 1));
    for (std::size_t i = 0; i < huge; i += 4096)
        at[i] = 1;
    const bool refused = madvise(at, huge, MADV_COLLAPSE) != 0 && (errno == ENOMEM || errno == EAGAIN);
    munmap(mapped, 2 * huge);
    return refused;
}

} // namespace

// Only a stretch that is all in memory is gathered, its bytes kept; a stretch written in part, or not at all,
// stays as it was, so that gathering never makes the process larger.
TEST(HugePages, GathersOnlyWhatIsWhollyInMemoryAndKeepsItsBytes)
{
    constexpr std::size_t huge = HugePages::kSize;
    void* mapped = mmap(nullptr, 4 * huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    std::unique_ptr<void, void (*)(void*)> unmap(mapped, [](void* at) { munmap(at, 4 * huge); });
    char* base = reinterpret_cast<char*>((std::uintptr_t(mapped) + huge - 1) & ~std::uintptr_t(huge - 1));
    for (std::size_t i = 0; i < huge; i += 4096)
        base[i] = char(i / 4096);
    for (std::size_t i = 0; i < huge / 2; i += 4096)
        base[huge + i] = 1;

    const int gathered = HugePages::gather(base, base + 3 * huge);
    if (gathered < 0)
        GTEST_SKIP() << "this kernel gathers no huge pages on request";
    if (gathered == 0 && noHugePageFree())
        GTEST_SKIP() << "the kernel has no huge page free just now";
    EXPECT_EQ(gathered, 1);
    EXPECT_EQ(hugeKbOf(std::uintptr_t(base)), long(huge / 1024));
    for (std::size_t i = 0; i < huge; i += 4096)
        ASSERT_EQ(base[i], char(i / 4096)) << i;
    EXPECT_EQ(pagesInMemory(base + huge, huge), int(huge / 4096 / 2));
    EXPECT_EQ(pagesInMemory(base + 2 * huge, huge), 0);
}

// The thread started with the process gathers the heap once it stops growing.
TEST(HugePages, GathersTheHeapOnceItRests)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps small blocks out of the heap";
#endif
    if (qEnvironmentVariableIsSet("PLANDRA_NO_HUGE_PAGES"))
        GTEST_SKIP() << "huge pages switched off";
    {
        // The kernel may not gather at all: a probe on a mapping of its own says whether it does.
        void* probe = mmap(nullptr, 2 * HugePages::kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        char* at = static_cast<char*>(probe);
        for (std::size_t i = 0; i < 2 * HugePages::kSize; i += 4096)
            at[i] = 1;
        const int gathered = HugePages::gather(at, at + 2 * HugePages::kSize);
        munmap(probe, 2 * HugePages::kSize);
        if (gathered <= 0)
            GTEST_SKIP() << "this kernel gathers no huge pages on request";
    }
    // Small blocks come from the heap itself, not from mappings of their own.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 12 * 1024; ++i) {
        blocks.emplace_back(new char[1000]);
        std::fill_n(blocks.back().get(), 1000, char(i));
    }
    const HugePages::Gatherer gatherer;
    QElapsedTimer waited;
    waited.start();
    while (hugeKbOf(0, "[heap]") < long(HugePages::kSize / 1024) && waited.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_GE(hugeKbOf(0, "[heap]"), long(HugePages::kSize / 1024));
    for (int i = 0; i < int(blocks.size()); i += 97)
        ASSERT_EQ(blocks[size_t(i)][999], char(i));
}

#endif
