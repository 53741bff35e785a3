#!/usr/bin/env bash
# Builds the game (Release) and starts it on the sample data folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"

game="$build/bin/Marrowdeep3"
if [[ ! -x "$game" ]]; then
  echo "The game program is not built yet: the engine libraries exist, the program that runs them does not." >&2
  exit 1
fi
exec "$game" "$@"
