# The data directory as a hostile or careless user leaves it: a second game on it, a game killed
# while it held it, and a directory the game may not write to. IRONHIVE is the game, WORK a
# scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/config)
set(game ${IRONHIVE} --data-dir ${WORK}/data --config-dir ${WORK}/config --skip-goal-card)

function(expect what rc out err code)
    if(NOT rc STREQUAL "${code}")
        message(FATAL_ERROR "${what}: exit ${rc}, expected ${code}\nstdout:\n${out}\nstderr:\n${err}")
    endif()
endfunction()

# A second instance: one clear line and status 1 while another process holds the directory.
execute_process(COMMAND flock -o ${WORK}/data ${game} --headless --seconds 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect("second instance" "${rc}" "${out}" "${err}" 1)
if(NOT err STREQUAL "ironhive: another game is running on the data directory ${WORK}/data\n")
    message(FATAL_ERROR "second instance said:\n${err}")
endif()

# A game killed while it plays leaves nothing that stops the next one.
execute_process(COMMAND timeout -s KILL 2 ${game} --headless --seconds 100000
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
# (What the killed game saved depends on how far it got: the next run starts from no save.)
file(REMOVE ${WORK}/data/prefs.sqlite ${WORK}/data/prefs.sqlite-wal ${WORK}/data/prefs.sqlite-shm)
execute_process(COMMAND ${game} --headless --seconds 9
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect("after a killed game" "${rc}" "${out}" "${err}" 0)

# A read-only data directory with a save in it: the district is resumed and played without
# saving, with one warning; --print-save reads the save. Root ignores file permissions, so the
# game then runs as the unprivileged user "nobody".
execute_process(COMMAND chmod -R a-w ${WORK}/data)
execute_process(COMMAND chmod -R a+rwx ${WORK}/config)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as "")
if(uid STREQUAL "0")
    set(as setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(COMMAND ${as} ${game} --headless --seconds 3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
execute_process(COMMAND chmod -R u+w ${WORK}/data)
expect("read-only data directory" "${rc}" "${out}" "${err}" 0)
string(REGEX MATCHALL "cannot be written" warnings "${err}")
list(LENGTH warnings count)
if(NOT count EQUAL 1 OR NOT err MATCHES "ccvIsLoadFromPlayerPrefs: True"
   OR NOT out MATCHES "game_second=8 " OR err MATCHES "error")
    message(FATAL_ERROR "read-only data directory:\nstdout:\n${out}\nstderr:\n${err}")
endif()
execute_process(COMMAND chmod -R a-w ${WORK}/data)
execute_process(COMMAND ${as} ${game} --print-save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
execute_process(COMMAND chmod -R u+w ${WORK}/data)
expect("--print-save of a read-only save" "${rc}" "${out}" "${err}" 0)
if(NOT out MATCHES "\nDistrictSaved=1\n" OR NOT out MATCHES "\nLAVSecond=6\n"
   OR NOT out MATCHES "\nGameGuid=[0-9a-f-]+\n")
    message(FATAL_ERROR "--print-save of a read-only save:\n${out}\n${err}")
endif()
message(STATUS "data directory checks hold")
