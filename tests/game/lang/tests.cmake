ih_test(test_game_lang SOURCES ${IH_TEST_DIR}/lang_test.cpp ${IH_TEST_DIR}/unit_names_test.cpp
        LIBS game)
