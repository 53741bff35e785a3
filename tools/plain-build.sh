#!/usr/bin/env bash
# Builds every target, the tests too, in a plain configuration: no unity batches, no sanitizers. The test
# command's unity build compiles a dozen sources as one, so a source that leans on what an earlier one of
# its batch included still compiles there; here each source compiles on its own. Run it after adding or
# moving includes, or a source to a target.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"

build="$root/build/plain"
cmake -S "$root" -B "$build" -G Ninja -DMD3_TESTS=ON -DMD3_UNITY=OFF
cmake --build "$build" -j "${MD3_JOBS:-$(nproc)}"
