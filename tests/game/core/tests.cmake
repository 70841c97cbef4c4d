ih_test(test_game_core
    SOURCES ${IH_TEST_DIR}/time_organizer_test.cpp ${IH_TEST_DIR}/core_frame_test.cpp
            ${IH_TEST_DIR}/pauser_test.cpp
    LIBS game)
