ih_test(test_game_core
    SOURCES ${IH_TEST_DIR}/lowpoly_test.cpp ${IH_TEST_DIR}/time_organizer_test.cpp ${IH_TEST_DIR}/core_frame_test.cpp
            ${IH_TEST_DIR}/pauser_test.cpp ${IH_TEST_DIR}/area_events_test.cpp
    LIBS game)

ih_test(test_game_fight SOURCES ${IH_TEST_DIR}/fight_end_test.cpp
        ${IH_TEST_DIR}/unknown_district_test.cpp
        ${IH_TEST_DIR}/lost_car_save_test.cpp ${IH_TEST_DIR}/area_marks_test.cpp ${IH_TEST_DIR}/quit_game_test.cpp
        ${IH_TEST_DIR}/two_games_test.cpp
        LIBS ironhive_app)

ih_test(test_game_objectgen
    SOURCES ${IH_TEST_DIR}/object_generator_test.cpp ${IH_TEST_DIR}/general_test.cpp
    LIBS game)

ih_test(test_game_user SOURCES ${IH_TEST_DIR}/user_test.cpp ${IH_TEST_DIR}/player_ammo_test.cpp
        ${IH_TEST_DIR}/player_helm_test.cpp LIBS game)
