# Shared by scripts/play and scripts/test: package set-up and build helpers.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# ensure_packages [LIST]: installs every package of LIST (default scripts/packages.txt) that is
# missing (apt-get update once, then install).
ensure_packages() {
    local list="${1:-$ROOT/scripts/packages.txt}"
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$list"
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "installing: ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# as_root COMMAND...: runs COMMAND as root (through sudo when not root).
as_root() {
    if [[ "$(id -u)" != 0 ]]; then
        sudo "$@"
    else
        "$@"
    fi
}

# build_test_tree [cmake args...]: the sanitizer build CI tests (build/test), built, with the
# sanitizers' options exported.
build_test_tree() {
    configure_and_build "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug -DIRONHIVE_SANITIZE=ON \
        -DIRONHIVE_TESTS=ON -DIRONHIVE_BENCH=ON -DIRONHIVE_WERROR=ON "$@"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
}

# configure_and_build BUILD_DIR [cmake args...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}
