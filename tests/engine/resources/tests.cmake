ih_test(test_engine_resources
    SOURCES ${IH_TEST_DIR}/resources_test.cpp ${IH_TEST_DIR}/template_test.cpp
            ${IH_TEST_DIR}/png_check_test.cpp ${IH_TEST_DIR}/asset_manifest_test.cpp
    LIBS engine)
