# cmake -DSITE=... -DPAGE=... -DGAME=... -DASSETS=... -P make_site.cmake: fills the web folder
# with the page (PAGE), the linked game (GAME/ironhive.js, .wasm, .data) and the icons, and
# stamps the service worker with the build's version, so that a new build replaces the cached
# files of the last one.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB page ${PAGE}/*)
file(COPY ${page} DESTINATION ${SITE})
foreach(f ironhive.js ironhive.wasm ironhive.data)
    file(COPY ${GAME}/${f} DESTINATION ${SITE})
endforeach()
file(COPY_FILE ${ASSETS}/Meshes/Units/Units/Vehicles/Cars/Car_01/Car_01a_Icon_01.png
     ${SITE}/icon.png)
foreach(size 192 512)
    file(COPY_FILE ${ASSETS}/AppIcons/AppIcon_${size}.png ${SITE}/icon-${size}.png)
endforeach()
set(version "")
foreach(f ironhive.js ironhive.wasm ironhive.data index.html manifest.webmanifest icon.png
         icon-192.png icon-512.png)
    file(SHA256 ${SITE}/${f} sum)
    string(APPEND version ${sum})
endforeach()
string(SHA256 version "${version}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SITE}/sw.js worker)
string(REPLACE "@BUILD_VERSION@" "${version}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
