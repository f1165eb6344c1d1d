# The Debian packages that Quellmire needs. Sourced by play.sh and test.sh.

game_packages=(
    g++ cmake ninja-build ccache mold
    qt6-base-dev qt6-qpa-plugins libxcb1-dev pkg-config qt6-multimedia-dev qt6-translations-l10n libgl-dev fonts-vlgothic
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    xvfb xauth xdotool x11-xkb-utils openbox imagemagick dbus-daemon at-spi2-core python3-dbus libglib2.0-bin
    qt6-gtk-platformtheme
)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; assuming that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
