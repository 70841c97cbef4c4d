ih_test(test_game_units
    SOURCES ${IH_TEST_DIR}/units_registry_test.cpp ${IH_TEST_DIR}/units_assembly_test.cpp
            ${IH_TEST_DIR}/driving_test.cpp ${IH_TEST_DIR}/district_drive_test.cpp
            ${IH_TEST_DIR}/buildings_test.cpp ${IH_TEST_DIR}/assembled_models_test.cpp
            ${IH_TEST_DIR}/contact_log_test.cpp
    LIBS ironhive_app)
# The assembled models are checked on the generated resources.
add_dependencies(test_game_units assets)

# --district ID from the command line: that district opens fresh, whatever the save says.
ih_cli_test(cli_district_fresh_over_save 0 PRE --headless --seconds 9
            ARGS --headless --district 2 --seconds 2
            MATCH "ccvDistrictId: 2 ccvIsLoadFromPlayerPrefs: False" "game_seconds=2")
ih_cli_test(cli_district_unknown 2 ARGS --headless --district 999
            MATCH "ironhive: no district with id 999")

ih_test(test_game_aim
    SOURCES ${IH_TEST_DIR}/targeting_test.cpp ${IH_TEST_DIR}/guns_test.cpp
    LIBS game)

ih_test(test_game_ammo
    SOURCES ${IH_TEST_DIR}/ammo_test.cpp ${IH_TEST_DIR}/damage_test.cpp
            ${IH_TEST_DIR}/aim_assist_test.cpp ${IH_TEST_DIR}/player_input_test.cpp
    LIBS game)
