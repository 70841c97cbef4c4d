ih_test(test_engine_store
        SOURCES ${IH_TEST_DIR}/sqlite_store_test.cpp ${IH_TEST_DIR}/damaged_store_test.cpp
                ${IH_TEST_DIR}/prefs_store_test.cpp
        LIBS engine SQLite::SQLite3)
