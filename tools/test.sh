#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Rendering tests need an X display: when none is set, a private Xvfb server is started for the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"

build="$root/build/test"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
jobs=${MD3_JOBS:-$(nproc)}
# Line tables are all the sanitizers need for their reports; full debug information only slows the build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMD3_SANITIZE=ON -DMD3_TESTS=ON -DMD3_UNITY=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build "$build" -j "$jobs"
# The batches hide a source that leans on what an earlier source of its batch included: each source and
# header is also parsed on its own (one that passed before, with all it includes unchanged, is skipped).
"$root/tools/check-includes.py" "$build" --jobs "$jobs"

display=()
[[ -n "${DISPLAY:-}" ]] || display=("$root/tests/support/OwnDisplay.sh")

# Sound tests use OpenAL Soft's null output, so "an output device exists" does not depend on the machine.
export ALSOFT_DRIVERS=null
# The suites that play the real game programs (LONG in tests/CMakeLists.txt) take minutes of real time
# each but little processor time, their programs resting between frames: they run beside a full load of
# short suites, as many at once as MD3_GAME_SUITES says (by default 4, fewer where memory is short: a
# sanitized game program takes up to about 2 GB).
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$(( ${available_kb:-0} / 2500000 ))
default_games=$(( by_memory < 4 ? (by_memory < 2 ? 2 : by_memory) : 4 ))
games=${MD3_GAME_SUITES:-$default_games}
resources="$build/test-resources.json"
cat >"$resources" <<EOF
{ "version": { "major": 1, "minor": 0 },
  "local": [ { "cores": [ { "id": "0", "slots": $jobs } ], "game_programs": [ { "id": "0", "slots": $games } ] } ] }
EOF
cd "$build"
"${display[@]}" ctest --output-on-failure -j "$((jobs + games))" --resource-spec-file "$resources" --timeout 600
