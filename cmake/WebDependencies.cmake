# The web build's libraries (emscripten): Bullet, SDL2, SQLite and libsndfile built from Debian's
# source packages by scripts/web into IRONHIVE_WEB_PREFIX; OpenAL, WebGL 2 and the file system
# are emscripten's own. The header-only libraries (GLM, nlohmann-json, tinygltf, stb) are Debian's
# -dev packages, reached through a folder holding links to exactly those headers. Each library
# gets the target name the desktop build uses, so the layers' CMake files stay as they are.
set(IRONHIVE_WEB_PREFIX "" CACHE PATH "the web libraries built by scripts/web")
if(NOT EXISTS "${IRONHIVE_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "IRONHIVE_WEB_PREFIX must name the libraries scripts/web builds")
endif()

set(IH_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${IH_WEB_HEADERS})
foreach(path glm nlohmann fast_float tiny_gltf.h stb/stb_image.h stb/stb_image_write.h stb/stb_truetype.h
        stb/stb_rect_pack.h)
    get_filename_component(name ${path} NAME)
    file(CREATE_LINK /usr/include/${path} ${IH_WEB_HEADERS}/${name} SYMBOLIC)
endforeach()

function(ih_web_library name)
    cmake_parse_arguments(L "" "" "INCLUDE;LINK" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDE}"
                                             INTERFACE_LINK_LIBRARIES "${L_LINK}")
endfunction()

set(lib ${IRONHIVE_WEB_PREFIX}/lib)
# SDL2's own headers before the old SDL 1.3 ones emscripten puts on the include path.
ih_web_library(SDL2::SDL2 INCLUDE ${IRONHIVE_WEB_PREFIX}/include/SDL2 LINK ${lib}/libSDL2.a)
set_target_properties(SDL2::SDL2 PROPERTIES SYSTEM OFF)
ih_web_library(glm::glm INCLUDE ${IH_WEB_HEADERS})
ih_web_library(nlohmann_json::nlohmann_json INCLUDE ${IH_WEB_HEADERS})
ih_web_library(OpenAL::OpenAL LINK -lopenal)
ih_web_library(SQLite::SQLite3 INCLUDE ${IRONHIVE_WEB_PREFIX}/include LINK ${lib}/libsqlite3.a)
ih_web_library(PkgConfig::SNDFILE INCLUDE ${IRONHIVE_WEB_PREFIX}/include
               LINK ${lib}/libsndfile.a)
# WebGL 2 comes with emscripten's GLES 3 headers; there is no EGL and no epoxy.
ih_web_library(PkgConfig::EPOXY)
ih_web_library(OpenGL::EGL)
ih_web_library(Threads::Threads)
# The desktop links Debian's compiled libstb; here its implementations are compiled once.
set(stb_source ${CMAKE_BINARY_DIR}/web-stb.c)
file(WRITE ${stb_source}.in
     "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
     "#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb_rect_pack.h>\n"
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n")
configure_file(${stb_source}.in ${stb_source} COPYONLY)
add_library(web_stb STATIC ${stb_source})
target_include_directories(web_stb PUBLIC ${IH_WEB_HEADERS})
target_compile_options(web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS web_stb)

set(BULLET_INCLUDE_DIRS ${IRONHIVE_WEB_PREFIX}/include/bullet)
set(BULLET_LIBRARIES ${lib}/libBulletDynamics.a ${lib}/libBulletCollision.a
                     ${lib}/libLinearMath.a)
set(TINYGLTF_INCLUDE_DIR ${IH_WEB_HEADERS})
set(TINYGLTF_LIBRARY "")
set(CURL_INCLUDE_DIRS "")
