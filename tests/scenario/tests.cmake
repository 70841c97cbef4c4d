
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

# A bad option value reaches the real exit status (the whole table is in tests/app/options_test.cpp).
ih_cli_test(cli_bad_seconds_nan 2 ARGS --headless --seconds nan
            MATCH "ironhive: --seconds needs a number of seconds from 0 to 1000000, not 'nan'")
ih_cli_test(cli_bad_input_script_dir 2 ARGS --headless --input-script /tmp
            MATCH "ironhive: --input-script needs a script file; '/tmp' is a directory")
ih_cli_test(cli_bad_quality 2 ARGS --headless --quality ultra-mega
            MATCH "ironhive: unknown quality level 'ultra-mega' [(]one of: ")

# The closing summary names the district, the fight, the car's health, the revive point and how
# many areas this process opened; --dump-ui lists what the interface shows, buttons marked.
ih_cli_test(cli_summary_fields 0 ARGS --headless --seconds 2 --dump-ui
            MATCH "district=1 fight=none health=[0-9]+ revive_point=0 areas_opened=1"
                  "\nui: cvsUi/btnMenuMain rect=5,655,110,45 button\n"
                  "\nui: cvsUi/btnMenuMain/txtLabel rect=45,655,75,40 text=\"Menu\"\n")
# The races decide every 2 game seconds once their clocks run; the player has only his car.
ih_cli_test(cli_summary_units_decisions 0 ARGS --headless --seconds 8
            MATCH " units=1/[0-9]+ decisions=[1-9][0-9]*")

# Three shots of the second missile count its button down; the market button opens the market,
# two more are bought for one of the third amount, and the summary and save show both.
ih_cli_test(cli_fire_and_buy 0
            ARGS --headless --district 1 --seconds 4 --input-script
                 ${IH_TEST_DIR}/scripts/fire_and_buy.txt --dump-ui
            MATCH "Click_Purchase 11 302" "ammo=-1,35,11,0,0 amounts=300,2,0"
                  "\nui: cvsUi/pnlPlayerConsole/pnlPlayerFire_302/txtCount rect=[0-9,]+ text=\"11\"\n"
                  "\nui: cvsUi/pnlPlayerPrice/pnlPlayerPrice_1003/txtValue rect=[0-9,]+ text=\"0\"\n")

# The big minimap: the map button opens it over everything, with its close and info buttons;
# its close button shuts it (Escape then opens the menu); Escape shuts it first, and only the
# next Escape opens the menu.
ih_cli_test(cli_big_map_open 0
            ARGS --headless --district 1 --seconds 2 --input-script
                 ${IH_TEST_DIR}/scripts/big_map_open.txt --dump-ui
            MATCH "\nui: cvsUi/pnlMiniMap_Big rect=0,0,1280,720\n"
                  "\nui: cvsUi/pnlMiniMap_Big/btnClose rect=20,70,50,50 button\n"
                  "\nui: cvsUi/pnlMiniMap_Big/btnToggleDesc rect=20,155,60,60 button\n"
                  "\nui: cvsUi/goMiniMapBigCorner_West rect=0,0,2,720\n")
ih_cli_test(cli_big_map_close_button 0
            ARGS --headless --district 1 --seconds 3 --input-script
                 ${IH_TEST_DIR}/scripts/big_map_close_button.txt --dump-ui
            MATCH "\nui: cvsUi/pnlMenuMain rect=490,135,300,450\n")
ih_cli_test(cli_big_map_escape 0
            ARGS --headless --district 1 --seconds 3 --input-script
                 ${IH_TEST_DIR}/scripts/big_map_escape.txt --dump-ui
            MATCH "\nui: cvsUi/pnlMenuMain rect=490,135,300,450\n")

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
# The main menu opened at second 1 is still open at the end: the summary says the game is paused.
ih_cli_test(cli_menu_paused 0 ARGS --headless --seconds 3 --input-script ${IH_SCRIPTS}/menu_open.script
            MATCH "summary: game_seconds=3 .* paused=1")
# --autoplay: the computer dismisses the goal card and drives the car of the small test district
# 903 (one launcher) from the start to the win, through the helm and the fire buttons, presses the next game in the
# result dialog and goes on into district 1; each decision is one log line.
ih_cli_test(cli_autoplay_wins 0 GOAL_CARD
            ARGS --headless --autoplay --district 903 --seconds 45 --frame-time 0.1
            MATCH "bot: district 903 entered at second 0" "bot: hunt second 0 at [(]80, 30[)]"
                  "bot: strike second [0-9]+ unit 1 kind 2 "
                  "FinishFight ccvFightResult: 11"
                  "bot: district 903 won in [0-9]+ game seconds, 0 deaths, 0 revives"
                  "FightResult ShowComp ccvNextId: 1" "bot: next second [0-9]+"
                  "bot: district 1 entered at second 0" "district=1 fight=none .* bot=[a-z]+")
# --autoplay wins district 1 itself: past the drones and launchers of the road, into the fort,
# where the one deciding launcher falls to the Mad-50 from beyond its hold.
ih_cli_test(cli_autoplay_wins_district_1 0
            ARGS --headless --autoplay --district 1 --seed 5 --seconds 600 --frame-time 0.1
            MATCH "bot: district 1 entered at second 0" "bot: strike second [0-9]+ unit 36 kind 2 "
                  "bot: district 1 won in [0-9]+ game seconds")
set_tests_properties(cli_autoplay_wins_district_1 PROPERTIES TIMEOUT 240)
# Without --autoplay nobody drives and the summary says so.
ih_cli_test(cli_autoplay_off 0 ARGS --headless --seconds 1 MATCH " bot=off")
# The developer menu behind the main menu's invisible entry: a forced win, and a car left
# with 5 health for the next hit ("Lost Game" does not end the fight by itself).
ih_cli_test(cli_dev_menu_win 0 ARGS --headless --district 1 --seconds 3 --input-script
            ${IH_SCRIPTS}/dev_menu_win.script MATCH " fight=won ")
ih_cli_test(cli_dev_menu_lost 0 ARGS --headless --district 1 --seconds 3 --input-script
            ${IH_SCRIPTS}/dev_menu_lost.script MATCH " fight=none health=5 .* paused=0")
# The goal card: the first opening of a district shows it over the paused game with the goal
# line and the number of commanders left; Enter, a tap anywhere or Escape dismisses it (Escape
# opens no menu behind it), and the save remembers it, so that the next start goes straight on.
ih_cli_test(cli_goal_card_pauses 0 GOAL_CARD ARGS --headless --district 1 --seconds 2 --dump-ui
            MATCH "\nui: cvsUi/pnlGoalCard/btnClose rect=0,0,1280,720 button\n"
                  "\nui: cvsUi/pnlGoalCard/pnlBox/txtGoal rect=[0-9,]+ text=\"Destroy the enemy commander to win"
                  "\nui: cvsUi/pnlGoalInfo/txtGoal rect=[0-9,]+ text=\"Destroy the enemy commanders: 1 left\"\n"
                  "game_second=0 .* paused=1 .* goal=1")
foreach(way enter tap escape)
    ih_cli_test(cli_goal_card_${way} 0 GOAL_CARD ARGS --headless --district 1 --seconds 3
                --input-script ${IH_SCRIPTS}/goal_card_${way}.txt
                MATCH "game_second=2 .* paused=0 .* goal=1")
endforeach()
ih_cli_test(cli_goal_card_remembered 0 GOAL_CARD
            PRE --headless --district 1 --seconds 1 --input-script ${IH_SCRIPTS}/goal_card_enter.txt
            ARGS --headless --district 1 --seconds 2 --language turkish --dump-ui
            MATCH "game_second=1 .* paused=0 .* goal=1"
                  "\nui: cvsUi/pnlGoalInfo/txtGoal rect=[0-9,]+ text=\"Düşman komutanlarını yok et: 1 kaldı\"\n")
ih_cli_test(cli_goal_card_saved 0 GOAL_CARD
            PRE --headless --district 2 --seconds 1 --input-script ${IH_SCRIPTS}/goal_card_enter.txt
            ARGS --print-save MATCH "\nGoalCardsSeen=2\n")
# A signal to end (a shutdown, Ctrl+C, a closed terminal) saves the district in play once, as
# Quit Game does, and the game ends with status 0: after a win, the next district resumes at
# the revive point it reached, at the game second of the signal (SIGINT and SIGHUP: the same
# in the first district, a few seconds in).
foreach(sig TERM INT HUP)
    set(quick quick)
    if(sig STREQUAL TERM)
        set(quick "")
    endif()
    add_test(NAME cli_quit_by_sig${sig}
             COMMAND ${IH_TEST_DIR}/quit_by_signal.sh $<TARGET_FILE:ironhive>
                     ${CMAKE_CURRENT_BINARY_DIR}/quit-by-sig${sig} ${sig} ${quick})
    set_tests_properties(cli_quit_by_sig${sig} PROPERTIES TIMEOUT 240)
endforeach()

# Holding J for five seconds fires the first missile again and again at its gun's interval
# (at least 4 of the 35 the district starts with; a tap fires one, as cli_fire_and_buy shows).
ih_cli_test(cli_hold_to_fire 0
            ARGS --headless --district 1 --seconds 7 --input-script
                 ${IH_TEST_DIR}/scripts/hold_to_fire.txt
            MATCH "ammo=-1,([0-9]|[12][0-9]|3[01]),12,")
