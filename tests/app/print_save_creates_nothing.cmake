# ironhive --print-save only reads: a data directory that does not exist is not made (nor its
# log), and a store it reads gets no journal or index beside it. IRONHIVE is the game, WORK a
# scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${IRONHIVE} --data-dir ${WORK}/missing --print-save
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR EXISTS ${WORK}/missing)
    message(FATAL_ERROR "--print-save of a missing data directory (${rc}): ${err}")
endif()
execute_process(COMMAND ${IRONHIVE} --data-dir ${WORK}/data --config-dir ${WORK}/data
                        --skip-goal-card --headless --seconds 9
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
file(GLOB before ${WORK}/data/*)
execute_process(COMMAND ${IRONHIVE} --data-dir ${WORK}/data --print-save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB after ${WORK}/data/*)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\nDistrictSaved=1\n" OR NOT before STREQUAL after)
    message(FATAL_ERROR "--print-save of a save (${rc}):\n${out}\n${err}\nbefore: ${before}\nafter: ${after}")
endif()
message(STATUS "print-save creates nothing")
