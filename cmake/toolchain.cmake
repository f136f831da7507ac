# Language level, warnings, sanitizers, and the three things that keep builds short: ccache, mold and one shared
# precompiled header.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(TEATABLE_WERROR "Treat warnings as errors" $ENV{CI})
option(TEATABLE_SANITIZE "Build with ASan and UBSan" OFF)

# Options are given as designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -pthread)
# This one takes the sources of a unit (see folders.cmake) for headers.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 reports overlapping and overrunning copies inside its own std::string when it optimises "text" + string.
  add_compile_options(-Wno-restrict "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow>")
endif()
if(TEATABLE_WERROR)
  add_compile_options(-Werror)
endif()
if(TEATABLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_IGNOREOPTIONS=-ffile-prefix-map=* CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
# Every file name that a build writes into its objects (assertions, test failures, debug lines) is relative to the
# checkout, so that an object that ccache serves to a second checkout names that checkout's files, not the first's;
# ccache leaves the map, which names the checkout, out of what it compares.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# add_precompiled(NAME HEADER...): a target whose precompiled header others take with use_precompiled.
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

function(use_precompiled target name)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM ${name})
endfunction()
