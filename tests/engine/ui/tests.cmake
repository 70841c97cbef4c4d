ih_test(test_engine_ui SOURCES ${IH_TEST_DIR}/layout_test.cpp ${IH_TEST_DIR}/hit_test.cpp
        ${IH_TEST_DIR}/text_test.cpp ${IH_TEST_DIR}/elements_test.cpp LIBS engine)
