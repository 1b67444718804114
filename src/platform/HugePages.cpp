#include "platform/HugePages.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace HugePages {

namespace {

constexpr char kName[] = "glibc.malloc.hugetlb";

} // namespace

QByteArray tunablesWithHugePages(const QByteArray& current)
{
    const QByteArray setting = QByteArray(kName) + '=';
    for (const QByteArray& tunable : current.split(':')) {
        if (tunable.startsWith(setting))
            return {};
    }
    const QByteArray wanted = setting + '1';
    return current.isEmpty() ? wanted : current + ':' + wanted;
}

void restartWithHugePages(char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    if (const char* off = std::getenv("PLANDRA_NO_HUGE_PAGES"); off && *off)
        return;
    // Under valgrind the process image is the tool's, which a restart would run without it.
    if (const char* preload = std::getenv("LD_PRELOAD"); preload && std::strstr(preload, "vgpreload"))
        return;
    const char* given = std::getenv("GLIBC_TUNABLES");
    const bool wasGiven = given != nullptr;
    const QByteArray current(given ? given : "");
    const QByteArray tunables = tunablesWithHugePages(current);
    if (tunables.isEmpty())
        return;
    if (setenv("GLIBC_TUNABLES", tunables.constData(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again (no /proc, say): carry on as it is, with the tunables as they were.
    if (wasGiven)
        setenv("GLIBC_TUNABLES", current.constData(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

} // namespace HugePages
