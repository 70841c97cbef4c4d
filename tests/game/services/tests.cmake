ih_test(test_game_services
        SOURCES ${IH_TEST_DIR}/sounds_test.cpp ${IH_TEST_DIR}/ads_test.cpp
                ${IH_TEST_DIR}/analytic_test.cpp
        LIBS game PkgConfig::HTTPLIB)
if(TARGET assets)
    add_dependencies(test_game_services assets)
endif()
