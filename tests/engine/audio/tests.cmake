ih_test(test_engine_audio SOURCES ${IH_TEST_DIR}/audio_test.cpp LIBS engine)
