# The program that plays journeys, and the benchmarks, which steer the client with the same commands.

sortie_sources(drive_sources tools/drive)
list(FILTER drive_sources EXCLUDE REGEX "/tools/drive/main\\.cpp$")
sortie_library(drive ${drive_sources})
target_link_libraries(drive PUBLIC sandbox)

# The driver also holds the screens that exist only for journeys.
sortie_sources(test_screens tests/screens)
# The leak check leaves out what the tests leave out.
sortie_program(sortie-drive SOURCES tools/drive/main.cpp tests/support/LeakChecks.cpp ${test_screens} WHOLE client sandbox drive)
target_precompile_headers(sortie-drive PRIVATE ${SORTIE_COMMON_HEADERS})
file(RELATIVE_PATH tests_from_program ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/tests)
set_source_files_properties(tools/drive/main.cpp PROPERTIES
    COMPILE_DEFINITIONS SORTIE_TESTS_FROM_PROGRAM="${tests_from_program}")

find_package(benchmark REQUIRED)
sortie_sources(bench_sources tools/bench)
# It plays the journeys too, so it holds their screens.
sortie_program(sortie-bench SOURCES ${bench_sources} ${test_screens} WHOLE client sandbox drive)
target_link_libraries(sortie-bench PRIVATE benchmark::benchmark)
target_precompile_headers(sortie-bench PRIVATE ${SORTIE_COMMON_HEADERS})
set_source_files_properties(tools/bench/Journeys.cpp PROPERTIES
    COMPILE_DEFINITIONS SORTIE_TESTS_FROM_PROGRAM="${tests_from_program}" SKIP_PRECOMPILE_HEADERS ON)
