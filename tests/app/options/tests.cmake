ih_test(test_app_options SOURCES ${IH_TEST_DIR}/options_test.cpp ${PROJECT_SOURCE_DIR}/app/options.cpp
        LIBS engine)
