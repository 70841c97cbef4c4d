ih_test(test_game_ui SOURCES ${IH_TEST_DIR}/helm_test.cpp ${IH_TEST_DIR}/camera_test.cpp
        ${IH_TEST_DIR}/ui_root_test.cpp ${IH_TEST_DIR}/area_script_test.cpp LIBS game)
