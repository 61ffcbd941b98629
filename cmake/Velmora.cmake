# The functions that the folders' CMakeLists.txt are written in. Sources are found by folder.

set(VELMORA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
include_directories(src tools ${VELMORA_GENERATED_DIR})

# Only system headers are precompiled: they never change, and the result is the same in every checkout.
set(velmora_common_headers
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <list> <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector> <tsl/ordered_map.h> <tsl/ordered_set.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/vec4.hpp>)
# GLM's vectors start at zero, and its rotations and matrices at identity, in every file: the precompiled header
# reads GLM before any of ours, so the choice cannot wait for engine/scene/Math.h.
add_compile_definitions(_REENTRANT GLM_FORCE_CTOR_INIT)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
# velmora_pch_sum(target headers...): what ccache hashes for clang's precompiled header of the target (see Toolchain.cmake).
function(velmora_pch_sum target)
  if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    string(SHA256 sum "${CMAKE_CXX_COMPILER_VERSION};${ARGN}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${sum}\n")
  endif()
endfunction()
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${velmora_common_headers})
velmora_pch_sum(precompiled ${velmora_common_headers})
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE ${velmora_common_headers} <gmock/gmock.h> <gtest/gtest.h>)
velmora_pch_sum(precompiled_tests ${velmora_common_headers} <gmock/gmock.h> <gtest/gtest.h>)

# Adds those of the folders (or patterns) that have a CMakeLists.txt, once each.
function(velmora_add_folders)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      if(NOT folder IN_LIST added)
        list(APPEND added ${folder})
        add_subdirectory(${folder})
      endif()
    endforeach()
  endforeach()
endfunction()

add_library(sanitizer_support INTERFACE)
if(VELMORA_SANITIZE)
  target_sources(sanitizer_support INTERFACE ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
endif()

# velmora_batches(target): with VELMORA_BATCHES, CMake compiles the target's sources eight to a file, so that a clean
# build reads the shared headers once for eight files in place of once for each. A change to one file compiles its
# batch again, so only tests and tools are batched, never src/. A batched file keeps its own names in
# `inline namespace VELMORA_UNITY_ID {`: the name is empty, so anonymous, where the file is compiled alone, and in a
# batch CMake names it after the file, so that two files' own names do not meet. Being inline, it leaves those names
# in sight of the files after it in the batch, as an anonymous namespace would; a file whose own names would meet
# another's there is compiled alone, named in cmake/compiled-alone.txt, which scripts/lint keeps.
add_compile_definitions(VELMORA_UNITY_ID=)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compiled-alone.txt velmora_compiled_alone REGEX "^[^#]")
list(TRANSFORM velmora_compiled_alone REPLACE "[ \t].*$" "")
list(TRANSFORM velmora_compiled_alone PREPEND ${PROJECT_SOURCE_DIR}/)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/compiled-alone.txt)
function(velmora_batches target)
  if(NOT VELMORA_BATCHES)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8
                                             UNITY_BUILD_UNIQUE_ID VELMORA_UNITY_ID)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source IN_LIST velmora_compiled_alone)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  # A batch names its files by their paths in this checkout: see velmora_ccache_batches.
  if(velmora_ccache_batches)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${velmora_ccache_batches}")
  endif()
endfunction()

# velmora_library(name [BATCHES] [PUBLIC libraries...] [PRIVATE libraries...] [SOURCES generated files...])
# Builds every .cpp below the current folder except main.cpp; a tool's library may be built in batches. The matching
# folder of tests/, if there is one, becomes the program <name>_tests.
function(velmora_library name)
  cmake_parse_arguments(ARG "BATCHES" "" "PUBLIC;PRIVATE;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} ${VELMORA_LIBRARY_KIND} ${sources} ${ARG_SOURCES})
  if(ARG_BATCHES)
    velmora_batches(${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  # What a library links privately, the programs above it link too, as they would a static library's.
  foreach(private IN LISTS ARG_PRIVATE)
    target_link_libraries(${name} INTERFACE "$<LINK_ONLY:${private}>")
  endforeach()
  target_precompile_headers(${name} REUSE_FROM precompiled)

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  velmora_takes_views(${name} ${folder})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  velmora_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${folder})
endfunction()

# velmora_takes_views(target folder): the libraries from core/ up, and their tests, may include the templates'
# views (tools/pack/CMakeLists.txt), so they compile after the views are written. The packer, which writes them,
# links only libraries below core/.
function(velmora_takes_views target folder)
  string(REGEX REPLACE "^(src|tests)/" "" layer ${folder})
  set(above FALSE)
  foreach(candidate IN LISTS VELMORA_LAYERS)
    if(candidate STREQUAL "core")
      set(above TRUE)
    endif()
    if(above AND (layer STREQUAL candidate OR layer MATCHES "^${candidate}/"))
      add_dependencies(${target} template_views)
      return()
    endif()
  endforeach()
endfunction()

# velmora_executable(name libraries...): the current folder's main.cpp, built into bin/.
function(velmora_executable name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE sanitizer_support)
endfunction()

# Files under <folder>/support become the library <library>_test_support, which the tests of higher folders can link.
# A CMakeLists.txt in the folder may add libraries and dependencies to either target.
function(velmora_tests library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${folder}/support/*.cpp)
  set(libraries ${library} test_support)
  if(support)
    list(REMOVE_ITEM sources ${support})
    add_library(${library}_test_support STATIC ${support})
    velmora_batches(${library}_test_support)
    target_link_libraries(${library}_test_support PUBLIC ${libraries})
    target_precompile_headers(${library}_test_support REUSE_FROM precompiled_tests)
    set(libraries ${library}_test_support)
  endif()
  if(sources)
    add_executable(${library}_tests ${sources})
    velmora_batches(${library}_tests)
    target_link_libraries(${library}_tests PRIVATE ${libraries} test_main sanitizer_support)
    target_precompile_headers(${library}_tests REUSE_FROM precompiled_tests)
    velmora_gtest(${library}_tests)
  endif()
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  foreach(target IN ITEMS ${library}_tests ${library}_test_support)
    if(TARGET ${target})
      velmora_takes_views(${target} ${relative})
    endif()
  endforeach()
endfunction()

# velmora_gtest(program): the tests of a gtest program. A long program can be cut into shards that ctest runs side
# by side, each shard every n-th test: set_target_properties(app_tests PROPERTIES TEST_SHARDS 8) in its tests folder.
# The entries are made once every folder has been read, so that the property may be set after the program.
function(velmora_gtest program)
  get_target_property(folder ${program} BINARY_DIR)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                                          CALL velmora_gtest_entries [[${program}]] [[${folder}]])")
endfunction()

function(velmora_gtest_entries program folder)
  get_target_property(shards ${program} TEST_SHARDS)
  if(NOT shards)
    add_test(NAME ${program} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY ${folder})
    return()
  endif()
  foreach(shard RANGE 1 ${shards})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${program}/${shard} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY ${folder})
    # A fresh checkout has no timings yet: the shards of the longest programs start first.
    set_tests_properties(${program}/${shard} PROPERTIES COST ${shards}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# velmora_fuzz(name source libraries...): the program fuzz_<name>, from a file that defines LLVMFuzzerTestOneInput.
# Without libFuzzer it is a test that mutates the files of tests/fuzz/seeds/<name> for a moment.
function(velmora_fuzz name source)
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN} test_support)
  if(VELMORA_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(fuzz_${name} PRIVATE fuzz_main)
    target_precompile_headers(fuzz_${name} REUSE_FROM precompiled)
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/${name})
  endif()
  add_dependencies(fuzzers fuzz_${name})
endfunction()
add_custom_target(fuzzers)

# velmora_bench(name source libraries...): the program bench_<name>, which prints "figure value" lines.
function(velmora_bench name source)
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${source})
  target_link_libraries(bench_${name} PRIVATE ${ARGN} test_support benchmark::benchmark)
  target_precompile_headers(bench_${name} REUSE_FROM precompiled)
  add_dependencies(benchmarks bench_${name})
endfunction()
add_custom_target(benchmarks)

# Includes every .cmake file of the current folder: one for each fuzz target or benchmark.
macro(velmora_include_all)
  file(GLOB includes CONFIGURE_DEPENDS *.cmake)
  foreach(file IN LISTS includes)
    include(${file})
  endforeach()
endmacro()
