ih_test(test_game_events
    SOURCES ${IH_TEST_DIR}/patrol_test.cpp ${IH_TEST_DIR}/portal_test.cpp
            ${IH_TEST_DIR}/match_test.cpp ${IH_TEST_DIR}/gift_test.cpp
    LIBS game)

ih_test(test_game_events_run SOURCES ${IH_TEST_DIR}/area_events_run_test.cpp LIBS ironhive_app)
