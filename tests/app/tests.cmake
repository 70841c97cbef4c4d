# The benchmark line's fields, offscreen (no display needed); its option checks are in
# options_test.cpp.
ih_cli_test(cli_benchmark_offscreen 0 ARGS --benchmark 1 --offscreen --size 320x180 --quality low
            MATCH "benchmark: fps=[0-9.]+ median_ms=[0-9.]+ p95_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ frames=[1-9][0-9]* quality=Low renderer=.+ start_s=[0-9]+[.][0-9]+ cpu_ms=[0-9]+[.][0-9]+ long_frames=[0-9]+")
ih_test(test_app_quality_choice SOURCES ${IH_TEST_DIR}/quality_choice_test.cpp LIBS ironhive_app)

# `cmake --install` into a fresh prefix: the installed game finds its assets with no option.
add_test(NAME install_runs
         COMMAND ${IH_TEST_DIR}/install_check.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/install-prefix)

ih_test(test_app_options SOURCES ${IH_TEST_DIR}/options_test.cpp ${PROJECT_SOURCE_DIR}/app/options.cpp
        LIBS engine)
ih_test(test_app_game_start SOURCES ${IH_TEST_DIR}/game_start_test.cpp LIBS ironhive_app)

ih_test(test_app_save_store SOURCES ${IH_TEST_DIR}/save_store_test.cpp LIBS ironhive_app)
# Developer mode and a test district save into a store of their own: the player's save is
# never written (the run before left no save of the player's), and --print-save --dev shows
# the developer's.
ih_cli_test(cli_dev_leaves_the_player_save 0 PRE --headless --dev --seconds 9 ARGS --print-save
            MATCH "there is no save at [^\n]*/prefs.sqlite" "\nDistrictSaved=0\n")
ih_cli_test(cli_test_district_leaves_the_player_save 0 PRE --headless --district 903 --seconds 9
            ARGS --print-save MATCH "there is no save at [^\n]*/prefs.sqlite" "\nDistrictSaved=0\n")
ih_cli_test(cli_dev_store_prints 0 PRE --headless --dev --seconds 9 ARGS --print-save --dev
            MATCH "\nDistrictSaved=1\n" "\nDistrictId=932\n")

ih_test(test_app_adaptive_quality SOURCES ${IH_TEST_DIR}/adaptive_quality_test.cpp
        ${PROJECT_SOURCE_DIR}/app/adaptive_quality.cpp LIBS engine)

# A window played and quit from the main menu under Xvfb: in the sanitizer build the leak
# checker runs at the exit, and the game must end with status 0.
find_program(IH_XVFB_RUN xvfb-run)
if(IH_XVFB_RUN)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/window-quit)
    add_test(NAME window_play_and_quit
             COMMAND ${CMAKE_COMMAND}
                     "-DCMD=${IH_XVFB_RUN};-a;-s;-screen 0 1280x720x24;$<TARGET_FILE:ironhive>;--data-dir;${dir};--config-dir;${dir};--skip-goal-card;--input-script;${PROJECT_SOURCE_DIR}/tests/scenario/scripts/menu_quit.script"
                     -DRC=0 -DCLEAN=${dir} "-DMATCH=quit requested from the main menu"
                     -P ${IH_RUN_EXPECT})
    set_tests_properties(window_play_and_quit PROPERTIES TIMEOUT 120)
endif()

add_test(NAME print_save_creates_nothing
         COMMAND ${CMAKE_COMMAND} -DIRONHIVE=$<TARGET_FILE:ironhive>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/print_save_creates_nothing
                 -P ${IH_TEST_DIR}/print_save_creates_nothing.cmake)

# A screenshot that cannot be written is a failure, never "screenshot: ..." with status 0.
if(EXISTS /dev/full)
    ih_cli_test(cli_screenshot_full_disk 1 ARGS --screenshot /dev/full --frames 1 --size 64x36
                MATCH "ironhive: cannot write the screenshot /dev/full: No space left on device")
endif()

# A folder that is not the game's asset folder (no manifest from the generator) is refused with
# one line and status 2, not played with every resource missing.
ih_cli_test(cli_assets_missing 2 ARGS --assets /nonexistent/ironhive-assets --headless --seconds 1
            MATCH "^ironhive: the asset folder /nonexistent/ironhive-assets does not exist or is not a folder\n$")
ih_cli_test(cli_assets_not_the_games 2 ARGS --assets ${CMAKE_CURRENT_BINARY_DIR} --headless
            --seconds 1 MATCH "is not the game's asset folder [(]it has no readable assets.manifest[)]")
