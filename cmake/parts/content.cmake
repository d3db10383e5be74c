# The tables and texts of res/ (docs/tables.md).

sortie_sources(content_sources tools/content)
list(FILTER content_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(content-build STATIC ${content_sources})
sortie_common(content-build)
target_compile_options(content-build PRIVATE -O1 -g0)
sortie_tool(sortie-content tools/content/main.cpp)
target_link_libraries(sortie-content PRIVATE content-build)

file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/res/tables/*.table ${CMAKE_SOURCE_DIR}/res/texts/*.txt)
# Changes only when a source comes or goes, which no time stamp would show.
file(CONFIGURE OUTPUT table-sources.txt CONTENT "${table_sources}")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tables.stamp
    COMMAND sortie-content build ${CMAKE_SOURCE_DIR}/res ${SORTIE_RES} ${CMAKE_BINARY_DIR}/pictures.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tables.stamp
    DEPENDS sortie-content ${table_sources} ${CMAKE_BINARY_DIR}/table-sources.txt
    COMMENT "Building tables and texts")
add_custom_target(tables DEPENDS ${CMAKE_BINARY_DIR}/tables.stamp)
add_dependencies(content tables)

# Some pictures are drawn from the built tables, so they can only be looked for afterwards.
add_custom_target(check-pictures COMMAND sortie-content check-pictures ${SORTIE_RES} ${CMAKE_BINARY_DIR}/pictures.txt
    COMMENT "Looking for the pictures that the tables name")
add_dependencies(check-pictures tables art resources)
add_dependencies(content check-pictures)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/lessons.stamp
    COMMAND ${CMAKE_COMMAND} -DTABLE=${SORTIE_RES}/tables/DB_Tempguide.tsv -DSOURCES=${CMAKE_SOURCE_DIR}/src
        -P ${CMAKE_SOURCE_DIR}/cmake/CheckLessons.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/lessons.stamp
    DEPENDS ${CMAKE_BINARY_DIR}/tables.stamp
    COMMENT "Looking for the screens that the lessons name")
add_custom_target(check-lessons DEPENDS ${CMAKE_BINARY_DIR}/lessons.stamp)
add_dependencies(check-lessons tables)
add_dependencies(content check-lessons)
