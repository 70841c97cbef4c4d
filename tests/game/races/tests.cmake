ih_test(test_game_races SOURCES ${IH_TEST_DIR}/races_test.cpp LIBS game)
