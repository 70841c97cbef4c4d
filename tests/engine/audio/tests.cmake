ih_test(test_engine_audio SOURCES ${IH_TEST_DIR}/audio_test.cpp LIBS engine)
target_link_libraries(test_engine_audio PRIVATE PkgConfig::SNDFILE)
