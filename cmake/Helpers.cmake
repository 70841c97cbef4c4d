# ih_collect(VAR DIR PART...): appends the sources listed in DIR/PART/files.cmake for every PART.
# A files.cmake sets IH_FILES to its sources, relative to its own folder.
function(ih_collect var dir)
    set(all ${${var}})
    foreach(part ${ARGN})
        set(IH_FILES)
        include(${dir}/${part}/files.cmake OPTIONAL)
        foreach(f ${IH_FILES})
            list(APPEND all ${dir}/${part}/${f})
        endforeach()
    endforeach()
    set(${var} ${all} PARENT_SCOPE)
endfunction()

# ih_include_root(TARGET SCOPE PATH...): gives TARGET an include folder of its own in the build
# tree holding only a link to each PATH (a folder or a single file) of the repository, so that
# `#include "PATH/..."` works and no other part of the repository is reachable through it: the
# engine's users see engine/ alone, and an engine file that includes a game header does not
# compile.
function(ih_include_root target scope)
    ih_include_root_in(${target} ${scope} ${target} ${ARGN})
endfunction()

# ih_include_root_in(TARGET SCOPE ROOT PATH...): the same in the folder include/ROOT of the build
# tree, for a target that needs two roots (one for itself, one for its users).
function(ih_include_root_in target scope rootname)
    set(root ${CMAKE_BINARY_DIR}/include/${rootname})
    file(MAKE_DIRECTORY ${root})
    foreach(path ${ARGN})
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# ih_test(NAME SOURCES... LIBS libs...): one GoogleTest executable registered with CTest.
function(ih_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    # Tests reach their shared fixtures (tests/...) and the app's headers besides their libraries'.
    ih_include_root(${name} PRIVATE tests app)
    add_test(NAME ${name} COMMAND ${name})
    # Each test executable keeps its saves and log in a folder of its own under the build tree,
    # never in the user's home.
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "IRONHIVE_ASSETS=${CMAKE_BINARY_DIR}/assets;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;HOME=${home}")
endfunction()
