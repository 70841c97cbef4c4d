ih_test(test_game_fight SOURCES ${IH_TEST_DIR}/fight_end_test.cpp LIBS ironhive_app)
