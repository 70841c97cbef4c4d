ih_test(test_game_persistence
        SOURCES ${IH_TEST_DIR}/pref_codecs_test.cpp ${IH_TEST_DIR}/pref_damaged_test.cpp
                ${IH_TEST_DIR}/player_prefs_test.cpp ${IH_TEST_DIR}/player_prefs_process_test.cpp
        LIBS game)
