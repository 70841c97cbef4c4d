# Runs ${CMD} (a ;-list) and checks its exit status (RC) and that its stdout+stderr matches
# every regex in MATCH (a ;-list, optional).
# A run starts from an empty data folder (CLEAN), so that an earlier run's save cannot leak in.
if(CLEAN)
    file(REMOVE_RECURSE ${CLEAN})
endif()
# PRE (optional) runs first in the same folder and must succeed: a test can play, then resume.
if(PRE)
    execute_process(COMMAND ${PRE} RESULT_VARIABLE prc OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
    if(NOT prc STREQUAL "0")
        message(FATAL_ERROR "the first run failed with status ${prc}")
    endif()
endif()
execute_process(COMMAND ${CMD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT rc STREQUAL "${RC}")
    message(FATAL_ERROR "exit status ${rc}, expected ${RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(re ${MATCH})
    if(NOT "${out}${err}" MATCHES "${re}")
        message(FATAL_ERROR "output does not match '${re}'\nstdout:\n${out}\nstderr:\n${err}")
    endif()
endforeach()
