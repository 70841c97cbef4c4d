ih_test(test_engine_platform SOURCES ${IH_TEST_DIR}/platform_test.cpp
        ${IH_TEST_DIR}/bounded_file_test.cpp ${IH_TEST_DIR}/exit_signals_test.cpp
        ${IH_TEST_DIR}/atomic_file_test.cpp ${IH_TEST_DIR}/log_test.cpp LIBS engine)
