# Fails when a fuzz executable does not carry its own copy of the decoders it is meant to test.
# The targets exist to run stb_image and stb_truetype compiled with their instrumentation; when
# the linker leaves a decoder symbol undefined, the executable calls the system's uninstrumented
# libstb.so instead and the run tests nothing of what it claims.
#
#     cmake -DNM=<nm> -DTARGET=<executable> "-DSYMBOLS=<sym;...>" -P check_own_decoders.cmake
execute_process(COMMAND ${NM} ${TARGET} OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${TARGET}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(bad "")
foreach(sym ${SYMBOLS})
    set(defined FALSE)
    foreach(l ${lines})
        if(l MATCHES "^[0-9a-fA-F]+ [TtWi] ${sym}$")
            set(defined TRUE)
            break()
        endif()
    endforeach()
    if(NOT defined)
        list(APPEND bad ${sym})
    endif()
endforeach()
# Any decoder symbol left to a shared library (image writing is not decoding).
foreach(l ${lines})
    if(l MATCHES "^ +U (stbi_|stbtt_|stbrp_)" AND NOT l MATCHES " U stbi_write_")
        string(STRIP "${l}" l)
        list(APPEND bad "${l}")
    endif()
endforeach()
if(bad)
    string(REPLACE ";" "\n  " bad "${bad}")
    message(FATAL_ERROR "${TARGET} does not carry its own decoders:\n  ${bad}")
endif()
