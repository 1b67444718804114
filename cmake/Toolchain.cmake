# Compiler cache, linker and warnings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

set(PLANDRA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false positives inside Qt's own inline code.
    list(APPEND PLANDRA_WARNINGS -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow -Wno-error=array-bounds)
endif()

if(PLANDRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Every program links the sanitizers' defaults; the library is an archive, so each link asks for them by name.
    add_library(plandra_sanitizer_defaults STATIC ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
    set_target_properties(plandra_sanitizer_defaults PROPERTIES AUTOMOC OFF AUTORCC OFF)
    add_link_options(LINKER:--undefined=__asan_default_options)
    link_libraries(plandra_sanitizer_defaults)
endif()

add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
