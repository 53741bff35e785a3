#!/usr/bin/env bash
# Long fuzzing runs of the file readers (not part of the test suite, which only replays the saved inputs).
#
#   tools/fuzz.sh [HARNESS ...]     every harness when none is named (names as in tests/fuzz/)
#
# Builds the harnesses with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz, then runs each for RUNS inputs (default 1000000) starting from its seed corpus and its kept
# regressions. New interesting inputs go to build/fuzz/corpus/HARNESS; crashes, hangs and leaks are written
# to build/fuzz/findings/HARNESS. JOBS harnesses run at once (default: half the cores); the build uses
# BUILD_JOBS compile jobs (default: half the cores). A harness folder may hold a file "fuzz.options" with
# more libFuzzer flags, one per line (for example -max_len=65536), and a dictionary "HARNESS.dict", which is
# passed with -dict. NO_BUILD=1 runs the harnesses as they were last built.
#
# Every finding is mended in its reader, and its input is kept in tests/fuzz/HARNESS/regressions/, which the
# ordinary test suite replays (ctest -R fuzz_).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"
command -v clang++ >/dev/null || apt-get install -y clang
build="$root/build/fuzz"
runs=${RUNS:-1000000}
half=$(( ($(nproc) + 1) / 2 ))
jobs=${JOBS:-$half}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [[ -z "${NO_BUILD:-}" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMD3_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
  cmake --build "$build" -j "${BUILD_JOBS:-$half}"
fi

if [[ $# -eq 0 ]]; then
  set -- $(cd "$root/tests/fuzz" && for d in */; do [[ -d "$d" ]] && echo "${d%/}"; done)
fi

run_one() {
  local name=$1 dir="$root/tests/fuzz/$1"
  local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/findings/$name.log"
  mkdir -p "$corpus" "$findings"
  local seeds=() options=()
  [[ -d "$dir/corpus" ]] && seeds+=("$dir/corpus")
  [[ -d "$dir/regressions" ]] && seeds+=("$dir/regressions")
  [[ -f "$dir/fuzz.options" ]] && mapfile -t options < <(grep -v '^\s*\(#\|$\)' "$dir/fuzz.options")
  [[ -f "$dir/$name.dict" ]] && options+=("-dict=$dir/$name.dict")
  local start=$SECONDS
  if "$build/bin/fuzz_$name" "$corpus" "${seeds[@]}" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb=1024 -artifact_prefix="$findings/" -print_final_stats=1 "${options[@]}" >"$log" 2>&1; then
    local executed
    executed=$(grep -E 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "$name: $executed inputs in $((SECONDS - start)) s, nothing found"
  else
    echo "$name: FOUND something after $((SECONDS - start)) s, see $log and $findings/"
    return 1
  fi
}

status=0
running=0
for name in "$@"; do
  run_one "$name" &
  running=$((running + 1))
  if (( running >= jobs )); then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while (( running > 0 )); do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
