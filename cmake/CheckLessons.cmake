# Fails when a row of the built tutorial table names a screen that no source file registers.
# cmake -DTABLE=... -DSOURCES=... -P CheckLessons.cmake

file(GLOB_RECURSE sources ${SOURCES}/*.cpp ${SOURCES}/*.h)
set(registered "")
foreach(source IN LISTS sources)
    file(READ ${source} code)
    string(REGEX MATCHALL "(ScreenEntry<[^>]+> [A-Za-z]+{[ \n]*|screenName = )\"[A-Za-z0-9_]+\"" entries "${code}")
    string(APPEND registered "${entries}")
endforeach()

file(READ ${TABLE} table)
string(REGEX MATCH "^[^\n]*" header "${table}")
string(REGEX REPLACE "widgetClass.*" "" columns_before "${header}")
string(REGEX REPLACE "[^\t]+" "[^\t\n]*" cells_before "${columns_before}")
string(REGEX MATCHALL "\n${cells_before}\"[A-Za-z0-9_]*" rows "${table}")
foreach(row IN LISTS rows)
    string(REGEX MATCH "[0-9]+" id "${row}")
    string(REGEX REPLACE ".*\"" "" screen "${row}")
    if(NOT registered MATCHES "\"${screen}\"")
        message(FATAL_ERROR "table guide, row ${id}, column widgetClass: no screen ${screen} is built")
    endif()
endforeach()
