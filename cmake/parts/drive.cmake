# The program that plays journeys. It also holds the screens that exist only for them.

sortie_sources(drive_sources tools/drive)
sortie_sources(test_screens tests/screens)
sortie_program(sortie-drive SOURCES ${drive_sources} ${test_screens} WHOLE client sandbox)
target_precompile_headers(sortie-drive PRIVATE ${SORTIE_COMMON_HEADERS})
file(RELATIVE_PATH tests_from_program ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/tests)
set_source_files_properties(tools/drive/main.cpp PROPERTIES
    COMPILE_DEFINITIONS SORTIE_TESTS_FROM_PROGRAM="${tests_from_program}" SKIP_PRECOMPILE_HEADERS ON)
