ih_test(test_game_user SOURCES ${IH_TEST_DIR}/user_test.cpp LIBS game)
