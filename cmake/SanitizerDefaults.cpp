// The sanitizers' defaults for every program of a sanitized build. ASAN_OPTIONS still overrides each of them.

/// No tracking of dynamic thread-local blocks. glibc takes such a block from malloc; when one lands 16 bytes past
/// a page boundary, LeakSanitizer mistakes the allocator's chunk header before it for an older glibc's own header,
/// and at exit its tracer reads the range that header seems to name and dies of a segmentation fault. The JPEG
/// library that Qt's image plugin loads has such a block, so this struck by chance in any run that read a picture.
/// Nothing is lost: on Linux the leak check takes every block the dynamic linker allocates as reachable, and so
/// scans these blocks anyway.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
