ih_test(test_engine_platform SOURCES ${IH_TEST_DIR}/platform_test.cpp LIBS engine)
