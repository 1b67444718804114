// Preloaded into a program, counts the calls that change files under one folder (opening for writing, writing,
// syncing, truncating, renaming, linking, unlinking, making and removing folders) and kills the process with
// SIGKILL on entering the chosen one, before the call runs: what a device that loses power or a system that
// ends the process leaves at that moment.
//
//   KILL_STEPS_UNDER=FOLDER   only calls on paths that begin with it count (a descriptor counts by its path)
//   KILL_STEPS_AT=N           the call to stop at, from 1; none runs to the end
//   KILL_STEPS_LOG=FILE       one line for each counted call: its number, its kind and its paths

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Settings {
    const char* under = nullptr;
    long at = -1;
    int log = -1;
};

const Settings& settings()
{
    static const Settings read = [] {
        Settings s;
        s.under = std::getenv("KILL_STEPS_UNDER");
        if (const char* at = std::getenv("KILL_STEPS_AT"))
            s.at = std::atol(at);
        // The log is written with raw system calls, so that it never counts itself.
        if (const char* log = std::getenv("KILL_STEPS_LOG"))
            s.log = int(syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        return s;
    }();
    return read;
}

long counted = 0;

bool isUnder(const char* path)
{
    const char* under = settings().under;
    return path && under && std::strncmp(path, under, std::strlen(under)) == 0;
}

void step(const char* kind, const char* path, const char* other = nullptr)
{
    if (!isUnder(path) && !isUnder(other))
        return;
    ++counted;
    const Settings& s = settings();
    if (s.log >= 0) {
        char line[4200];
        const int length = std::snprintf(line, sizeof line, "%ld %s %s%s%s\n", counted, kind, path ? path : "",
            other ? " " : "", other ? other : "");
        if (length > 0)
            syscall(SYS_write, s.log, line, size_t(std::min<int>(length, int(sizeof line) - 1)));
    }
    if (counted == s.at)
        syscall(SYS_kill, getpid(), SIGKILL);
}

/// The path a descriptor stands for, or null.
const char* pathOf(int fd, char* buffer, size_t size)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, buffer, size - 1);
    if (length < 0)
        return nullptr;
    buffer[length] = '\0';
    return buffer;
}

void stepOnDescriptor(const char* kind, int fd)
{
    if (fd <= 2)
        return;
    char buffer[4096];
    step(kind, pathOf(fd, buffer, sizeof buffer));
}

bool writes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

template <typename Function> Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The step of every open that may write, then the real open, after the folder descriptor of the `at` forms.
/// Only the variadic wrappers themselves can read the mode, so they pass it on.
template <typename Real, typename... Folder>
int countedOpen(Real* real, const char* path, int flags, mode_t mode, Folder... folder)
{
    if (writes(flags))
        step("open", path);
    return real(folder..., path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = mode_t(va_arg(arguments, int));
    va_end(arguments);
    static auto* const real = next<int(const char*, int, ...)>("open");
    return countedOpen(real, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = mode_t(va_arg(arguments, int));
    va_end(arguments);
    static auto* const real = next<int(const char*, int, ...)>("open64");
    return countedOpen(real, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = mode_t(va_arg(arguments, int));
    va_end(arguments);
    static auto* const real = next<int(int, const char*, int, ...)>("openat");
    return countedOpen(real, path, flags, mode, folder);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = mode_t(va_arg(arguments, int));
    va_end(arguments);
    static auto* const real = next<int(int, const char*, int, ...)>("openat64");
    return countedOpen(real, path, flags, mode, folder);
}

ssize_t write(int fd, const void* data, size_t size)
{
    stepOnDescriptor("write", fd);
    static auto* const real = next<ssize_t(int, const void*, size_t)>("write");
    return real(fd, data, size);
}

int fsync(int fd)
{
    stepOnDescriptor("fsync", fd);
    static auto* const real = next<int(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd)
{
    stepOnDescriptor("fdatasync", fd);
    static auto* const real = next<int(int)>("fdatasync");
    return real(fd);
}

int ftruncate(int fd, off_t length)
{
    stepOnDescriptor("ftruncate", fd);
    static auto* const real = next<int(int, off_t)>("ftruncate");
    return real(fd, length);
}

int rename(const char* from, const char* to)
{
    step("rename", from, to);
    static auto* const real = next<int(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    step("rename", from, to);
    static auto* const real = next<int(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    step("rename", from, to);
    static auto* const real = next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    step("link", from, to);
    static auto* const real = next<int(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    step("unlink", path);
    static auto* const real = next<int(const char*)>("unlink");
    return real(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    step("unlink", path);
    static auto* const real = next<int(int, const char*, int)>("unlinkat");
    return real(folder, path, flags);
}

int mkdir(const char* path, mode_t mode)
{
    step("mkdir", path);
    static auto* const real = next<int(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int rmdir(const char* path)
{
    step("rmdir", path);
    static auto* const real = next<int(const char*)>("rmdir");
    return real(path);
}

} // extern "C"
