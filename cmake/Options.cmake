set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Every preset shares one set of baked assets.
set(TRESSIVAL_ASSETS_DIR ${PROJECT_SOURCE_DIR}/build/assets)

# No fused multiply-add: coin sums are single precision and must agree on every processor.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# A node whose `init` takes arguments hides the plain one on purpose.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)

# Layers are linked whole; this drops again what nothing reaches.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)

option(TRESSIVAL_TESTS "Also build the tests, the developers' tools and the library for a Java host" ON)

set(TRESSIVAL_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")
if(TRESSIVAL_SANITIZERS)
    add_compile_options(-fsanitize=${TRESSIVAL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TRESSIVAL_SANITIZERS})
endif()

# The cache serves precompiled headers, and the sources that use them, once told that only the headers' contents
# matter; these hold no macros of their own and no times.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

set(TRESSIVAL_PRECOMPILE OFF CACHE BOOL "Precompile the standard headers: half the compiler's work from cold")
