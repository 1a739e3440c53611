# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-adds would make a seeded game differ from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
# g++ 12 raises these inside the standard library's own inlined code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

option(MERGEYARD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(MERGEYARD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment on a page of its own: with them packed, mold 1.10 can start the read-only-after-relocation range
    # on an unmapped page, and the program then fails to load.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
