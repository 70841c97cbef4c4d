ih_test(test_game_rules
        SOURCES ${IH_TEST_DIR}/market_test.cpp ${IH_TEST_DIR}/amounts_test.cpp
                ${IH_TEST_DIR}/tools_test.cpp ${IH_TEST_DIR}/tools_parse_test.cpp
                ${IH_TEST_DIR}/paths_test.cpp
        LIBS game)
