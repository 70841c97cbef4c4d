# Fails when a file under engine/ includes a game header, a file under game/ includes a
# platform library (or the engine's private JSON library) directly, a file of the simulation
# (every folder of game/ but ui and bot, the composition root's two files aside) includes an
# interface header (game/ui) or the computer driver's (game/bot), or the asset generator or the unit model
# table it links includes anything of the game but the table and its data headers (or anything
# of the engine). The compiler enforces all but the second too: each include root holds only
# what its library may see (ih_include_root; the simulation builds as game_sim).
set(bad "")
# Every include of one of FILES that names a header matching PATTERN (the part after
# `#include "` or `<`) is a break of the boundary.
macro(reject_includes pattern)
    foreach(f ${ARGN})
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
        if(lines)
            list(APPEND bad "${f}: ${lines}")
        endif()
    endforeach()
endmacro()
file(GLOB_RECURSE engine_files ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp)
reject_includes("game/" ${engine_files})
file(GLOB_RECURSE game_files ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
reject_includes("(SDL|GL|EGL|epoxy|AL/|btBullet|Bullet|bullet|sqlite3|curl/|sndfile|nlohmann/)"
                ${game_files})
# The composition root (game/core/GameScenes.h says so) is the one place below the interface
# that builds it.
set(composition_root ${ROOT}/game/core/AppCore.cpp ${ROOT}/game/core/GameScenes.cpp)
file(GLOB game_parts LIST_DIRECTORIES true RELATIVE ${ROOT}/game ${ROOT}/game/*)
list(REMOVE_ITEM game_parts ui bot)
foreach(part ${game_parts})
    if(NOT IS_DIRECTORY ${ROOT}/game/${part})
        continue()
    endif()
    file(GLOB_RECURSE sim_files ${ROOT}/game/${part}/*.h ${ROOT}/game/${part}/*.cpp
         ${ROOT}/game/${part}/*.def)
    list(REMOVE_ITEM sim_files ${composition_root})
    reject_includes("game/(ui|bot)/" ${sim_files})
endforeach()
file(GLOB_RECURSE generator_files ${ROOT}/tools/assetgen/*.h ${ROOT}/tools/assetgen/*.cpp)
list(APPEND generator_files ${ROOT}/game/units/UnitModels.cpp ${ROOT}/game/units/UnitModelEntry.h)
foreach(f ${generator_files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](engine|app)/")
    file(STRINGS ${f} game_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]game/")
    foreach(l ${game_lines})
        if(NOT l MATCHES "game/(units/UnitModelEntry\\.h|rules/GameEnums\\.h|rules/data/)")
            list(APPEND lines "${l}")
        endif()
    endforeach()
    if(lines)
        list(APPEND bad "${f}: ${lines}")
    endif()
endforeach()
if(bad)
    string(REPLACE ";" "\n" msg "${bad}")
    message(FATAL_ERROR "layer boundary broken:\n${msg}")
endif()
message(STATUS "layer boundary holds")
