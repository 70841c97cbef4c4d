ih_test(test_game_world
    SOURCES ${IH_TEST_DIR}/ground_test.cpp
            ${IH_TEST_DIR}/walls_roads_test.cpp ${IH_TEST_DIR}/furniture_test.cpp
            ${IH_TEST_DIR}/scenery_test.cpp ${IH_TEST_DIR}/area_world_test.cpp
            ${IH_TEST_DIR}/engine_parts_test.cpp
    LIBS game)
