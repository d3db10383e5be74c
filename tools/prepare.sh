# Shared by ./play and ./check: installs what is missing and builds a preset.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this is no Debian system; install the equivalents of tools/packages.txt and use CMake directly"
    local missing=() package as_root=()
    while read -r package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done <tools/packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || fail "could not update the package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null || fail "could not configure the $preset build"
    cmake --build --preset "$preset" --target "${@:-all}" || fail "the $preset build failed"
}
