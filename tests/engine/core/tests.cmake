ih_test(test_engine_core SOURCES ${IH_TEST_DIR}/engine_reset_test.cpp LIBS engine)
