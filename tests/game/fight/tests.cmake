ih_test(test_game_fight SOURCES ${IH_TEST_DIR}/fight_end_test.cpp
        ${IH_TEST_DIR}/revive_points_test.cpp ${IH_TEST_DIR}/unknown_district_test.cpp
        ${IH_TEST_DIR}/lost_car_save_test.cpp
        LIBS ironhive_app)
