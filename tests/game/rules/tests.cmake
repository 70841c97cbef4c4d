ih_test(test_game_rules
        SOURCES ${IH_TEST_DIR}/market_test.cpp ${IH_TEST_DIR}/amounts_test.cpp
                ${IH_TEST_DIR}/tools_test.cpp ${IH_TEST_DIR}/tools_parse_test.cpp
                ${IH_TEST_DIR}/paths_test.cpp ${IH_TEST_DIR}/unit_model_table_test.cpp
        LIBS game)

ih_test(test_game_catalogue SOURCES ${IH_TEST_DIR}/catalogue_assets_test.cpp LIBS game)
if(TARGET assets)
    add_dependencies(test_game_catalogue assets)
endif()

ih_test(test_game_lib_texture SOURCES ${IH_TEST_DIR}/Lib_Texture_test.cpp LIBS game)
