ih_test(test_game_bot SOURCES ${IH_TEST_DIR}/bot_brain_test.cpp ${IH_TEST_DIR}/bot_shopping_test.cpp
        LIBS game)
