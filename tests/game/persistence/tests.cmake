ih_test(test_game_persistence
        SOURCES ${IH_TEST_DIR}/pref_codecs_test.cpp ${IH_TEST_DIR}/pref_damaged_test.cpp
                ${IH_TEST_DIR}/player_prefs_test.cpp ${IH_TEST_DIR}/player_prefs_process_test.cpp
                ${IH_TEST_DIR}/player_settings_test.cpp ${IH_TEST_DIR}/save_version_test.cpp
        LIBS game)
target_compile_definitions(test_game_persistence PRIVATE IH_SAVE_FIXTURES="${IH_TEST_DIR}/data")

# A stored save of an older version resumes its district in the whole game.
ih_test(test_game_save_resume SOURCES ${IH_TEST_DIR}/save_resume_test.cpp LIBS ironhive_app)
target_compile_definitions(test_game_save_resume PRIVATE IH_SAVE_FIXTURES="${IH_TEST_DIR}/data")

# ironhive --print-save: the registered keys in order with their defaults, without creating a
# store; a damaged store is reported and left as it is.
add_test(NAME print_save
         COMMAND ${CMAKE_COMMAND} -DIRONHIVE=$<TARGET_FILE:ironhive>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/print_save_check
                 -P ${IH_TEST_DIR}/print_save_check.cmake)

# One game per data directory (a lock the system drops with the process) and a read-only one.
add_test(NAME data_dir_lock_and_read_only
         COMMAND ${CMAKE_COMMAND} -DIRONHIVE=$<TARGET_FILE:ironhive>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/data_dir_check
                 -P ${IH_TEST_DIR}/data_dir_check.cmake)
