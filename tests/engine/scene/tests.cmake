ih_test(test_engine_scene
    SOURCES ${IH_TEST_DIR}/lifecycle_test.cpp ${IH_TEST_DIR}/transform_test.cpp
            ${IH_TEST_DIR}/scene_manager_test.cpp
    LIBS engine)
