ih_test(test_game_catalogue SOURCES ${IH_TEST_DIR}/catalogue_assets_test.cpp LIBS game)
if(TARGET assets)
    add_dependencies(test_game_catalogue assets)
endif()
