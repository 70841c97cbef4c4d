# `cmake --install` into a fresh prefix: the installed game finds its assets with no option.
add_test(NAME install_runs
         COMMAND ${IH_TEST_DIR}/install_check.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/install-prefix)
