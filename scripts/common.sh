# Sourced by the other scripts: the Debian 12 packages, and how to install and build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

play_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    zlib1g-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libcairo2-dev libfontconfig-dev fonts-quicksand fonts-noto-core fonts-wqy-microhei
    libsqlite3-dev libcurl4-openssl-dev ca-certificates rapidjson-dev libtinyxml2-dev
    libfmt-dev libspdlog-dev libcli11-dev default-jdk-headless
    librsvg2-dev libfluidsynth-dev musescore-general-soundfont libmp3lame-dev libebur128-dev libpulse-dev
)
test_packages=(
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev clang-format aubio-tools python3 xvfb xauth xdotool x11-apps
    pulseaudio pulseaudio-utils
)
package_packages=(dpkg-dev lintian desktop-file-utils appstream)
fuzz_packages=(clang libclang-rt-dev)

say() {
    printf '\033[1m==> %s\033[0m\n' "$*"
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        say "Not a Debian system: make sure that you have the equivalents of $*"
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Missing packages; run this as root (su -), then try again:"
            printf 'apt-get install -y --no-install-recommends %s\n' "${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]; further options for CMake come from the array `configure_options`.
build() {
    say "Building ($1)"
    cmake -S "$root" --preset "$1" --log-level=WARNING "${configure_options[@]}" >/dev/null
    cmake --build "$root/build/$1" --target "${2:-all}"
}
