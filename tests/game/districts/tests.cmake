ih_test(test_game_districts
        SOURCES ${IH_TEST_DIR}/district_model_test.cpp
                ${IH_TEST_DIR}/district_registry_test.cpp
                ${IH_TEST_DIR}/district_content_test.cpp
                ${IH_TEST_DIR}/district_events_test.cpp
                ${IH_TEST_DIR}/district_map_test.cpp
                ${IH_TEST_DIR}/DistrictGeometry.cpp
        LIBS game)
