# Sourced by ./play and ./check, from the project's root. Each step does nothing when its work is already done.

FONT_PACKAGE=@expo-google-fonts/nunito@0.4.2
FONT_SHA256=0587c2bb273575fcd9238db5ea4405a65cb4f7ae8fcadfbef059c1b16ef8e773

install_packages() {
    local wanted missing=() package root=()
    wanted=$(sed 's/#.*//' tools/setup/packages.txt)
    # npm only fetches the font, and any copy of it will do.
    command -v npm >/dev/null || have_font || wanted+=" npm"
    for package in $wanted; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that you have what tools/setup/packages.txt lists." >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

have_font() {
    [[ -s build/fonts/Nunito-Bold.ttf && -s build/fonts/Nunito-Black.ttf ]]
}

fetch_font() {
    have_font && return 0
    local scratch archive
    scratch=$(mktemp -d)
    if archive=$(cd "$scratch" && npm pack --silent --ignore-scripts "$FONT_PACKAGE") &&
        sha256sum --check --status <<<"$FONT_SHA256  $scratch/$archive"; then
        tar -xzf "$scratch/$archive" -C "$scratch"
        install -D -m 644 "$scratch/package/700Bold/Nunito_700Bold.ttf" build/fonts/Nunito-Bold.ttf
        install -D -m 644 "$scratch/package/900Black/Nunito_900Black.ttf" build/fonts/Nunito-Black.ttf
    else
        echo "The game's font could not be fetched or verified; the system font stands in for it." >&2
    fi
    rm -rf "$scratch"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    fetch_font
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
