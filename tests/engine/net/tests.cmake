ih_test(test_engine_net SOURCES ${IH_TEST_DIR}/http_client_test.cpp LIBS engine PkgConfig::HTTPLIB)
