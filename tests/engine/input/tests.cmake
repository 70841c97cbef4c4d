ih_test(test_engine_input SOURCES ${IH_TEST_DIR}/input_test.cpp
        ${IH_TEST_DIR}/input_script_test.cpp ${IH_TEST_DIR}/input_sdl_test.cpp
        LIBS engine SDL2::SDL2)
