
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
# The benchmark line's fields, offscreen (no display needed), and its option checks.
ih_cli_test(cli_benchmark_offscreen 0 ARGS --benchmark 1 --offscreen --size 320x180 --quality low
            MATCH "benchmark: fps=[0-9.]+ median_ms=[0-9.]+ p95_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ frames=[1-9][0-9]* quality=Low renderer=.+ start_s=[0-9]+[.][0-9]+")
ih_cli_test(cli_benchmark_bad_seconds 2 ARGS --benchmark 0 MATCH "--benchmark needs seconds above 0")
ih_cli_test(cli_offscreen_needs_benchmark 2 ARGS --offscreen MATCH "--offscreen needs --benchmark")
ih_cli_test(cli_benchmark_not_headless 2 ARGS --benchmark 5 --headless MATCH "cannot run with --headless")
