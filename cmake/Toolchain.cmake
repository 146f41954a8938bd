set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find the baked assets relative to themselves, in ../assets and ../content.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave out members on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports impossible overlaps inside std::string's operator+ when optimising.
    add_compile_options(-Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The cache is shared by work trees; a file edited while it compiles must not be kept under its old contents, so
    # the cache's check of files newer than the compile stays on.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linked by everything but the baker, which has to stay fast in every preset.
add_library(sanitizers INTERFACE)
if(TONVALE_SANITIZE)
    target_compile_options(sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(TONVALE_FUZZ)
    # Warnings are GCC's business. rapidjson's stacks add offsets to a null pointer before their first allocation.
    target_compile_options(sanitizers INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=pointer-overflow -w)
endif()

set(TONVALE_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h>)

# Every source below `folder` (default: the current one) except main.cpp.
function(tonvale_sources result)
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARGN} "*.cpp" OUTPUT_VARIABLE pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the current folder, whose headers are included relative to that folder.
function(tonvale_library name)
    tonvale_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC sanitizers)
    target_precompile_headers(${name} PRIVATE ${TONVALE_COMMON_HEADERS})
endfunction()
