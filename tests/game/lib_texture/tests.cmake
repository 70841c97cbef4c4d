ih_test(test_game_lib_texture SOURCES ${IH_TEST_DIR}/Lib_Texture_test.cpp LIBS game)
