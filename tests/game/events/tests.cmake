ih_test(test_game_events
    SOURCES ${IH_TEST_DIR}/patrol_test.cpp ${IH_TEST_DIR}/portal_test.cpp
            ${IH_TEST_DIR}/match_test.cpp ${IH_TEST_DIR}/gift_test.cpp
    LIBS game)

ih_test(test_game_events_run SOURCES ${IH_TEST_DIR}/revive_points_test.cpp ${IH_TEST_DIR}/area_events_run_test.cpp LIBS ironhive_app)

# The summary line counts the area's matches won of all, gifts taken and live patrol vehicles.
ih_cli_test(cli_summary_events 0 ARGS --headless --district 931 --seconds 3 --frame-time 0.25
            MATCH " matches=0/1 gifts=0 patrols=0")
