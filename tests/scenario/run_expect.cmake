# Runs ${CMD} (a ;-list) and checks its exit status (RC) and that its stdout+stderr matches
# every regex in MATCH (a ;-list, optional).
# A run starts from an empty data folder (CLEAN), so that an earlier run's save cannot leak in.
if(CLEAN)
    file(REMOVE_RECURSE ${CLEAN})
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
