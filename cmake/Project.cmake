# Shared build settings and the helpers every folder uses to declare its
# libraries and tests. Sources are picked up by folder, so adding a file
# needs no edit here.

set(KG_WARNINGS -Wall -Wextra -Woverloaded-virtual)
if(KG_WERROR)
  list(APPEND KG_WARNINGS -Werror)
endif()

# Source paths are written into the binaries relative to the source root
# ("Classes/services/android/SystemFunctionJNI.cpp" in a log line and in the
# debug information), wherever the tree was built. The compiler may be handed
# them absolute or, through a compiler cache's base folder, relative to the
# build folder: both forms are mapped. A compiler cache leaves the maps out of
# its key, so KG_MAPPED_SOURCE_PATHS keeps objects built without them apart.
file(RELATIVE_PATH kg_source_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/)
string(REGEX REPLACE "/+$" "" kg_source_from_build "${kg_source_from_build}")
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${kg_source_from_build}/=)
add_compile_definitions(KG_MAPPED_SOURCE_PATHS)

if(KG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build gives every library coverage feedback (engine, game, host),
# so the fuzzer sees the code its input reaches, wherever that lives.
if(KG_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KG_FUZZ needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# kg_warnings(target): the project's warning set on a target of our own.
function(kg_warnings target)
  target_compile_options(${target} PRIVATE ${KG_WARNINGS})
endfunction()

# kg_sources(out dir...): every .cpp below the given folders.
function(kg_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# kg_test(name DIR dir LABEL label LIBS libs...): one GoogleTest executable for
# the tests of a folder; every test carries the folder's label.
function(kg_test name)
  cmake_parse_arguments(T "" "DIR;LABEL" "LIBS" ${ARGN})
  kg_sources(srcs ${T_DIR})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  kg_warnings(${name})
  # Fixture files are found from the test's own folder, not from __FILE__ (which
  # a compiler cache or a relative build may shorten).
  target_compile_definitions(${name} PRIVATE KG_TEST_SOURCE_DIR="${T_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# kg_library(name DIRS dirs... [EXCLUDE dirs...] DEPS libs...): a static library
# of every source below the folders (less those below EXCLUDE); an interface
# library while the folders are still empty, so dependants link to it either way.
function(kg_library name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;INCLUDES" ${ARGN})
  kg_sources(srcs ${L_DIRS})
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    kg_warnings(${name})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    target_include_directories(${name} PUBLIC ${L_INCLUDES})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    target_include_directories(${name} INTERFACE ${L_INCLUDES})
  endif()
endfunction()
