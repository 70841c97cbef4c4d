# The golden run of every playable district: a fixed seed, the fixed drive of drive_and_fire.txt
# and a fixed number of game seconds; the closing summary line and the save must match the
# district's record district_<id>.golden (the compared fields are described in golden_run.sh).
# `scripts/golden` rewrites the records after an intended change and prints what changed.
foreach(id 1 2 3)
    add_test(NAME golden_district_${id}
             COMMAND ${IH_TEST_DIR}/golden_run.sh $<TARGET_FILE:ironhive>
                     ${IH_TEST_DIR}/district_${id}.golden ${CMAKE_CURRENT_BINARY_DIR}/golden-${id}
                     --headless --skip-goal-card --district ${id} --seed 7 --seconds 15
                     --frame-time 0.1
                     --input-script ${IH_TEST_DIR}/drive_and_fire.txt)
    set_tests_properties(golden_district_${id} PROPERTIES LABELS golden)
endforeach()
