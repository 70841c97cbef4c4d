ih_test(test_game_aim
    SOURCES ${IH_TEST_DIR}/targeting_test.cpp ${IH_TEST_DIR}/guns_test.cpp
    LIBS game)
