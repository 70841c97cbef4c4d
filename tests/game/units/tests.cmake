ih_test(test_game_units
    SOURCES ${IH_TEST_DIR}/units_registry_test.cpp ${IH_TEST_DIR}/units_assembly_test.cpp
            ${IH_TEST_DIR}/driving_test.cpp ${IH_TEST_DIR}/district_drive_test.cpp
    LIBS game)
