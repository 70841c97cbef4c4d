ih_test(test_game_races
    SOURCES ${IH_TEST_DIR}/races_test.cpp ${IH_TEST_DIR}/missions_test.cpp
            ${IH_TEST_DIR}/district_missions_test.cpp ${IH_TEST_DIR}/district_goal_test.cpp
    LIBS ironhive_app)
