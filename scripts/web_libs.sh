# Sourced by scripts/web: the libraries the web build links, built with emscripten from Debian's own
# source packages, once, into a cache keyed by the packages' and emscripten's versions.

# Source packages and the versions built; the cache folder is named after them.
WEB_SOURCES=(bullet libsdl2 sqlite3 libsndfile)
WEB_CACHE="${IRONHIVE_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/ironhive-web}"

# Adds a deb-src entry for the system's Debian suites when there is none, so that
# `apt-get source` finds the packages.
ensure_deb_src() {
    if grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    echo "adding a deb-src entry for bookworm main" >&2
    as_root tee /etc/apt/sources.list.d/ironhive-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update
}

# source_version NAME: the version `apt-get source` fetches.
source_version() {
    apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# Sets WEB_LIBS to the cache folder (include/, lib/) and builds what it lacks.
ensure_web_libs() {
    ensure_deb_src
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    local key="emscripten-$(emcc -dumpversion)"
    local name ver
    for name in "${WEB_SOURCES[@]}"; do
        ver="$(source_version "$name")"
        if [[ -z "$ver" ]]; then
            echo "no source package $name (is deb-src set up?)" >&2
            return 1
        fi
        key+="-$name-${ver//[:~]/_}"
    done
    WEB_LIBS="$WEB_CACHE/$key"
    [[ -f "$WEB_LIBS/.complete" ]] && return 0
    echo "building the web libraries into $WEB_LIBS" >&2
    rm -rf "$WEB_LIBS"
    mkdir -p "$WEB_LIBS/src"
    for name in "${WEB_SOURCES[@]}"; do
        fetch_source "$name"
    done
    build_bullet
    build_sdl2
    build_sqlite
    build_sndfile
    touch "$WEB_LIBS/.complete"
}

# fetch_source NAME: unpacks Debian's source package NAME (its patches applied) into src/NAME.
fetch_source() {
    local dl="$WEB_LIBS/src/dl-$1"
    mkdir -p "$dl"
    (cd "$dl" && apt-get source --download-only "$1" >/dev/null)
    dpkg-source --no-check -x "$dl"/*.dsc "$WEB_LIBS/src/$1" >/dev/null
}

build_bullet() {
    emcmake cmake -S "$WEB_LIBS/src/bullet" -B "$WEB_LIBS/src/bullet-build" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_LIBS" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF \
        -DINSTALL_LIBS=ON >/dev/null
    cmake --build "$WEB_LIBS/src/bullet-build" -j "$JOBS"
    cmake --install "$WEB_LIBS/src/bullet-build" >/dev/null
}

build_sdl2() {
    emcmake cmake -S "$WEB_LIBS/src/libsdl2" -B "$WEB_LIBS/src/libsdl2-build" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_LIBS" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
    cmake --build "$WEB_LIBS/src/libsdl2-build" -j "$JOBS"
    cmake --install "$WEB_LIBS/src/libsdl2-build" >/dev/null
}

# The game's sounds are WAV: none of the external codecs.
build_sndfile() {
    emcmake cmake -S "$WEB_LIBS/src/libsndfile" -B "$WEB_LIBS/src/libsndfile-build" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_LIBS" -DBUILD_SHARED_LIBS=OFF \
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF >/dev/null
    cmake --build "$WEB_LIBS/src/libsndfile-build" -j "$JOBS"
    cmake --install "$WEB_LIBS/src/libsndfile-build" >/dev/null
}

# Debian ships SQLite's source tree: its configure and make write the single-file form natively.
build_sqlite() {
    local src="$WEB_LIBS/src/sqlite3" out="$WEB_LIBS/src/sqlite3-build"
    mkdir -p "$out" "$WEB_LIBS/include" "$WEB_LIBS/lib"
    (cd "$out" && "$src/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION
    emar rcs "$WEB_LIBS/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$WEB_LIBS/include/"
}

# Chromium (Debian's) and puppeteer-core (npm, into tests/web/node_modules from its lockfile).
ensure_browser_test_tools() {
    if ! command -v npm >/dev/null; then
        ensure_packages <(echo npm)
    fi
    if [[ ! -d "$ROOT/tests/web/node_modules/puppeteer-core" ]]; then
        (cd "$ROOT/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2)
    fi
}
