ih_test(test_game_objectgen
    SOURCES ${IH_TEST_DIR}/object_generator_test.cpp ${IH_TEST_DIR}/general_test.cpp
    LIBS game)
