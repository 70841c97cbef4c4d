# The benchmark line's fields, offscreen (no display needed); its option checks are in
# options_test.cpp.
ih_cli_test(cli_benchmark_offscreen 0 ARGS --benchmark 1 --offscreen --size 320x180 --quality low
            MATCH "benchmark: fps=[0-9.]+ median_ms=[0-9.]+ p95_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ frames=[1-9][0-9]* quality=Low renderer=.+ start_s=[0-9]+[.][0-9]+ cpu_ms=[0-9]+[.][0-9]+")
ih_test(test_app_quality_choice SOURCES ${IH_TEST_DIR}/quality_choice_test.cpp LIBS ironhive_app)

# `cmake --install` into a fresh prefix: the installed game finds its assets with no option.
add_test(NAME install_runs
         COMMAND ${IH_TEST_DIR}/install_check.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/install-prefix)

ih_test(test_app_options SOURCES ${IH_TEST_DIR}/options_test.cpp ${PROJECT_SOURCE_DIR}/app/options.cpp
        LIBS engine)
