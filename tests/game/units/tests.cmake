ih_test(test_game_units
    SOURCES ${IH_TEST_DIR}/units_registry_test.cpp ${IH_TEST_DIR}/units_assembly_test.cpp
            ${IH_TEST_DIR}/driving_test.cpp ${IH_TEST_DIR}/district_drive_test.cpp
            ${IH_TEST_DIR}/buildings_test.cpp
    LIBS game)

# --district ID from the command line: that district opens fresh, whatever the save says.
set(IH_RUN_EXPECT ${PROJECT_SOURCE_DIR}/tests/scenario/run_expect.cmake)
set(dir ${CMAKE_CURRENT_BINARY_DIR}/cli-district)
add_test(NAME cli_district_fresh_over_save
         COMMAND ${CMAKE_COMMAND}
                 "-DCMD=$<TARGET_FILE:ironhive>;--data-dir;${dir};--headless;--district;2;--seconds;2"
                 "-DPRE=$<TARGET_FILE:ironhive>;--data-dir;${dir};--headless;--seconds;9"
                 -DRC=0 -DCLEAN=${dir}
                 "-DMATCH=ccvDistrictId: 2 ccvIsLoadFromPlayerPrefs: False;game_seconds=2"
                 -P ${IH_RUN_EXPECT})
add_test(NAME cli_district_unknown
         COMMAND ${CMAKE_COMMAND}
                 "-DCMD=$<TARGET_FILE:ironhive>;--data-dir;${dir}-unknown;--headless;--district;999"
                 -DRC=2 -DCLEAN=${dir}-unknown "-DMATCH=ironhive: no district with id 999"
                 -P ${IH_RUN_EXPECT})
