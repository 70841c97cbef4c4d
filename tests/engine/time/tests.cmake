ih_test(test_engine_time SOURCES ${IH_TEST_DIR}/time_test.cpp LIBS engine)
