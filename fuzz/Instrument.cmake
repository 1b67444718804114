# Coverage and sanitizer instrumentation of every library for the libFuzzer targets. Only clang has libFuzzer.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PLANDRA_FUZZ needs clang++ (CMAKE_CXX_COMPILER=clang++)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
# Clang warns about things GCC does not; the fuzz build reports them without stopping.
list(APPEND PLANDRA_WARNINGS -Wno-error)
