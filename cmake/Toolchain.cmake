# Compiler settings. They are the same for every target, so that all can share one precompiled header.

option(VELMORA_WERROR "Treat warnings as errors" OFF)
option(VELMORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VELMORA_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)
option(VELMORA_BATCHES "Compile the tests and the larger tools eight files at a time (CMake's unity build)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# A library's files need not wait for the libraries below it to be archived.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
# Thin archives only name their objects, which saves copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Wrapping integers and unfused floats make the game's arithmetic the same in every build.
add_compile_options(-fwrapv -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# The release build lays out its code by what an idle frame runs, so that a frame brings back fewer lines and pages
# of code: each function has a section of its own (the preset's -ffunction-sections), and lld, which takes an order
# of symbols as Debian's mold does not yet, places those of cmake/frame-order.txt (scripts/frame-order remakes it)
# first and together. A name it does not find is skipped; without lld or the file the build links as any other.
find_program(VELMORA_LLD ld.lld)
set(VELMORA_CODE_ORDER ${CMAKE_CURRENT_LIST_DIR}/frame-order.txt)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND VELMORA_LLD AND EXISTS ${VELMORA_CODE_ORDER})
  add_link_options(-fuse-ld=lld LINKER:--symbol-ordering-file=${VELMORA_CODE_ORDER} LINKER:--no-warn-symbol-ordering)
  # A new order links every program again.
  function(velmora_relink_on_order folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VELMORA_CODE_ORDER})
      endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS folders)
      velmora_relink_on_order(${subfolder})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmora_relink_on_order ${PROJECT_SOURCE_DIR})
else()
  add_link_options(-fuse-ld=mold)
endif()
# Some thirty test programs link the whole client. Outside the release build the libraries are shared, so that each
# program holds only its own files and a build folder fits beside others on one disk; the release build links them
# into the programs as players get them.
add_link_options(-Wl,--compress-debug-sections=zlib)
if(CMAKE_BUILD_TYPE STREQUAL "Release" OR VELMORA_FUZZ)
  set(VELMORA_LIBRARY_KIND STATIC)
else()
  set(VELMORA_LIBRARY_KIND SHARED)
  # Every file, a program's own among them, so that all share one precompiled header.
  add_compile_options(-fPIC)
  add_link_options(-no-pie)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # With optimisation, GCC 12 raises these inside the standard library's own strings, vectors and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(VELMORA_WERROR)
  add_compile_options(-Werror)
endif()
if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,null,alignment
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMORA_FUZZ)
  # Some libraries' flags bring -pthread, and clang refuses a precompiled header that was made without it.
  add_compile_options(-fsanitize=fuzzer-no-link -pthread)
endif()

# Paths are hashed relative to the checkout, so every checkout on the machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(velmora_ccache_settings CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang writes the checkout's path into a precompiled header, so every file that uses one would differ from one
    # checkout to the next. ccache hashes a sum of what the header is made of in its place (velmora_pch_sum), which is
    # enough: the headers in it are among each file's dependencies, and their contents are hashed as such.
    list(APPEND velmora_ccache_settings CCACHE_PCH_EXTSUM=1)
    # And the header is named by a plain -include, which ccache takes relative to the checkout as it does not an
    # argument given through -Xclang; clang finds the precompiled header beside it.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${velmora_ccache_settings} ${CCACHE})
  # A batch of the release build includes its files by their paths in this checkout. The depend mode hashes the
  # batch's own text, so a second checkout would miss; the preprocessor's mode finds the same batch in every checkout.
  list(REMOVE_ITEM velmora_ccache_settings CCACHE_DEPEND=1)
  set(velmora_ccache_batches env ${velmora_ccache_settings} ${CCACHE})
endif()
