# Precompiled headers hold third-party headers only, so that editing ours never rebuilds them.
set(EMBER_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional>
  <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)
set(EMBER_VECTOR_HEADERS <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

function(ember_precompiled name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${EMBER_COMMON_HEADERS} ${ARGN})
endfunction()

ember_precompiled(ember-pch ${EMBER_VECTOR_HEADERS})
ember_precompiled(ember-server-pch <nlohmann/json.hpp>)
ember_precompiled(ember-test-pch ${EMBER_VECTOR_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# Each precompiled header must see the definitions that its users' libraries add.
target_link_libraries(ember-test-pch PRIVATE GTest::gmock)
target_link_libraries(ember-server-pch PRIVATE ember-server-dependencies)

# Shared by the two functions below. FOLDERS are searched for sources (main.cpp belongs to a program),
# LINKS are passed on to dependants, USES stay private.
function(ember_target name kind)
  cmake_parse_arguments(ARG "" "PCH" "FOLDERS;SOURCES;LINKS;USES" ${ARGN})
  set(sources ${CMAKE_BINARY_DIR}/ember-pch.cpp)

  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_SOURCES)
    file(GLOB found CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT found)
      return()
    endif()
    list(APPEND sources ${found})
  endif()
  if(kind STREQUAL "program")
    add_executable(${name} ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH ember-pch)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_LINKS} PRIVATE ${ARG_USES})
  if(ARG_PCH STREQUAL "OWN")
    # For targets whose libraries add definitions that a shared precompiled header can't carry.
    target_precompile_headers(${name} PRIVATE ${EMBER_COMMON_HEADERS} ${EMBER_VECTOR_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  endif()
endfunction()

function(ember_library name)
  ember_target(${name} library ${ARGN})
endfunction()

function(ember_program name)
  ember_target(${name} program ${ARGN})
endfunction()
