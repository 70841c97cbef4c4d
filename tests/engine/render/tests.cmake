ih_test(test_engine_render
    SOURCES ${IH_TEST_DIR}/render_pixels_test.cpp ${IH_TEST_DIR}/ui_pixels_test.cpp
            ${IH_TEST_DIR}/material_test.cpp ${IH_TEST_DIR}/font_test.cpp
            ${IH_TEST_DIR}/steady_frame_test.cpp ${IH_TEST_DIR}/quality_pixels_test.cpp
            ${IH_TEST_DIR}/mip_chain_test.cpp ${IH_TEST_DIR}/draw_merge_test.cpp
            ${IH_TEST_DIR}/texture_limit_pixels_test.cpp ${IH_TEST_DIR}/capture_test.cpp
            ${IH_TEST_DIR}/lsan_suppressions.cpp
    LIBS engine)
# The effects in a process of their own (one more GL context in the one above trips the leak
# checker's thread tracer at exit).
ih_test(test_engine_effects
    SOURCES ${IH_TEST_DIR}/particles_test.cpp ${IH_TEST_DIR}/lsan_suppressions.cpp
    LIBS engine)
