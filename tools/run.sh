#!/usr/bin/env bash
# Builds the game (Release) with its sample data folder and starts it. The program takes its data
# folder from the folder it lies in, so it runs from wherever it is started.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)" --target marrowdeep3

exec "$build/game/marrowdeep3" "$@"
