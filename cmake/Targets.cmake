# The kinds of target that the project has.

set(SORTIE_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)

# sortie_sources(VARIABLE FOLDER): every source file below the folder.
function(sortie_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

function(sortie_common target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt)
endfunction()

# sortie_library(NAME SOURCES...)
function(sortie_library name)
    add_library(${name} STATIC ${ARGN})
    sortie_common(${name})
    target_link_libraries(${name} PUBLIC checked)
    target_precompile_headers(${name} PRIVATE ${SORTIE_COMMON_HEADERS})
endfunction()

# sortie_program(NAME SOURCES ... WHOLE ...). Screens, messages and handlers register themselves and nothing refers to
# them, so the libraries under WHOLE are linked in full.
function(sortie_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;WHOLE")
    add_executable(${name} ${arg_SOURCES})
    sortie_common(${name})
    foreach(library IN LISTS arg_WHOLE)
        target_link_options(${name} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${library}>,--no-whole-archive")
    endforeach()
    target_link_libraries(${name} PRIVATE ${arg_WHOLE} client)
    add_dependencies(${name} content)
endfunction()

# sortie_tool(NAME SOURCES...): a program of the content build. It is optimised and unsanitized in every preset, and
# has the engine's core and file routines.
function(sortie_tool name)
    add_executable(${name} ${ARGN})
    sortie_common(${name})
    target_compile_options(${name} PRIVATE -O2 -g0 -Wno-restrict)
    target_link_libraries(${name} PRIVATE tool-core Threads::Threads)
endfunction()

sortie_sources(core_sources engine/core)
add_library(tool-core STATIC ${core_sources} ${CMAKE_SOURCE_DIR}/engine/io/Files.cpp)
sortie_common(tool-core)
target_compile_options(tool-core PRIVATE -O2 -g0 -Wno-restrict)
