ih_test(test_game_ammo
    SOURCES ${IH_TEST_DIR}/ammo_test.cpp ${IH_TEST_DIR}/damage_test.cpp
    LIBS game)
