#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Works without standard input; uses sudo only when not root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-quicksand
    zlib1g-dev libssl-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev rapidjson-dev
    xvfb clang-19 libclang-rt-19-dev clang-format python3 ccache
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo -n"
$sudo apt-get update </dev/null
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
