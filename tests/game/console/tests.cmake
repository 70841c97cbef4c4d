ih_test(test_game_console
    SOURCES ${IH_TEST_DIR}/fire_buttons_test.cpp ${IH_TEST_DIR}/market_test.cpp ${IH_TEST_DIR}/unit_cards_test.cpp
    LIBS ironhive_app)
