#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sample data need, only those missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 ccache mold
  googletest libgtest-dev libgmock-dev
  libsfml-dev libx11-dev libxrandr-dev libxtst-dev libopenal-dev libsndfile1-dev libstb-dev libjpeg-dev
  libogg-dev libtheora-dev libvorbis-dev
  libtinyxml-dev librapidxml-dev libutfcpp-dev libloki-dev
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
