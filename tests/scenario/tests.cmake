
ih_cli_test(cli_headless_seconds 0 ARGS --headless --seconds 12 --seed 5
            MATCH "summary: game_seconds=12 frames=[0-9]+ wall_s=[0-9.]+" "game_second=11")
ih_cli_test(cli_headless_frame_time 0 ARGS --headless --seconds 3 --frame-time 0.25
            MATCH "game_seconds=3 frames=(9|1[0-9]) ")
ih_cli_test(cli_dev_mode 0 ARGS --headless --dev --seconds 1
            MATCH "ccvDistrictId: 932 ccvIsLoadFromPlayerPrefs: False")
# Auto-save at game second 6 of the first area; the next start resumes the district there.
ih_cli_test(cli_resume_from_save 0 PRE --headless --seconds 9 ARGS --headless --seconds 2
            MATCH "ccvIsLoadFromPlayerPrefs: True" "game_second=7")
ih_cli_test(cli_help 0 ARGS --help MATCH "usage: ironhive" "--headless")
ih_cli_test(cli_version 0 ARGS --version MATCH "ironhive 2021_11_02__v_1_1_39")
ih_cli_test(cli_bad_option 2 ARGS --fly MATCH "ironhive: unknown option '--fly'")
ih_cli_test(cli_bad_value 2 ARGS --headless --seconds ten MATCH "--seconds needs a number")
ih_cli_test(cli_frame_time_too_long 2 ARGS --headless --frame-time 0.5 MATCH "at most 0.333")
ih_cli_test(cli_missing_value 2 ARGS --seed MATCH "option --seed needs a value")

# The main menu's quit saves the area as not finished and ends the run with status 0, long
# before the seconds asked for.
set(IH_SCRIPTS ${IH_TEST_DIR}/scripts)
ih_cli_test(cli_menu_quit 0 ARGS --headless --seconds 60 --input-script ${IH_SCRIPTS}/menu_quit.script
            MATCH "summary: game_seconds=[1-3] " "paused=0" "quit requested from the main menu")
ih_cli_test(cli_menu_quit_saves 0 PRE --headless --seconds 60 --input-script
            ${IH_SCRIPTS}/menu_quit.script ARGS --print-save MATCH "DistrictSaved=1")
ih_cli_test(cli_bad_language 2 ARGS --headless --language french MATCH "--language needs system")
# No X or Wayland server: one line naming the way out, status 1, at once.
set(nodisplay ${CMAKE_CURRENT_BINARY_DIR}/cli-no_display)
add_test(NAME cli_no_display
         COMMAND ${CMAKE_COMMAND}
                 "-DCMD=${CMAKE_COMMAND};-E;env;--unset=DISPLAY;--unset=WAYLAND_DISPLAY;--unset=SDL_VIDEODRIVER;$<TARGET_FILE:ironhive>;--data-dir;${nodisplay};--config-dir;${nodisplay}"
                 -DRC=1 -DCLEAN=${nodisplay}
                 "-DMATCH=no display to open a window on.*--headless.*--screenshot" -P ${IH_RUN_EXPECT})
set_tests_properties(cli_no_display PROPERTIES TIMEOUT 20)
