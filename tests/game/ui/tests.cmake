ih_test(test_game_ui SOURCES ${IH_TEST_DIR}/helm_test.cpp ${IH_TEST_DIR}/console_fit_test.cpp ${IH_TEST_DIR}/console_panels_test.cpp ${IH_TEST_DIR}/camera_test.cpp
        ${IH_TEST_DIR}/ui_root_test.cpp ${IH_TEST_DIR}/area_script_test.cpp
        ${IH_TEST_DIR}/price_test.cpp ${IH_TEST_DIR}/minimap_missions_test.cpp
        ${IH_TEST_DIR}/minimap_test.cpp ${IH_TEST_DIR}/minimap_area_test.cpp
        ${IH_TEST_DIR}/menu_test.cpp ${IH_TEST_DIR}/screen_dimmer_test.cpp
        ${IH_TEST_DIR}/minimap_labels_test.cpp ${IH_TEST_DIR}/aim_guide_test.cpp
        ${IH_TEST_DIR}/fight_result_event_test.cpp ${IH_TEST_DIR}/phone_layout_test.cpp
        LIBS ironhive_app)
ih_test(test_game_ui_pixels
    SOURCES ${IH_TEST_DIR}/ui_screenshot_test.cpp ${IH_TEST_DIR}/../../engine/render/lsan_suppressions.cpp
    LIBS game)
if(TARGET assets)
    add_dependencies(test_game_ui_pixels assets)
endif()

ih_test(test_game_console
    SOURCES ${IH_TEST_DIR}/fire_buttons_test.cpp ${IH_TEST_DIR}/market_test.cpp ${IH_TEST_DIR}/unit_cards_test.cpp
    LIBS ironhive_app)
