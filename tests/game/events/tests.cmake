ih_test(test_game_events
    SOURCES ${IH_TEST_DIR}/patrol_test.cpp ${IH_TEST_DIR}/portal_test.cpp
    LIBS game)
