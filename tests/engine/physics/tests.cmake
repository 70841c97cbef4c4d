ih_test(test_engine_physics
    SOURCES ${IH_TEST_DIR}/rigidbody_test.cpp ${IH_TEST_DIR}/contacts_test.cpp
            ${IH_TEST_DIR}/queries_test.cpp ${IH_TEST_DIR}/vehicle_test.cpp
            ${IH_TEST_DIR}/sleep_test.cpp ${IH_TEST_DIR}/moved_bodies_test.cpp
    LIBS engine)
