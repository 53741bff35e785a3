#!/usr/bin/env bash
# Times CI the way it runs: .ci/run on a fresh clone of HEAD, pinned to two cores, once with an empty
# compiler cache (cold) and once more in a second fresh clone with the cache the first run left (warm).
#   tools/ci-time.sh            # cores 0 and 1
#   CORES=2,3 tools/ci-time.sh  # other cores
#   tools/ci-time.sh warm       # one fresh clone with this machine's own compiler cache, as CI runs here
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=${CORES:-0,1}
work=$(mktemp -d /tmp/md3-ci-time.XXXXXX)
trap 'rm -rf "$work"' EXIT
[[ "${1:-}" == warm ]] || export CCACHE_DIR="$work/ccache"

run() {
  local name=$1
  git clone -q "$root" "$work/$name"
  local start=$SECONDS failed=""
  (cd "$work/$name" && CI=true taskset -c "$cores" bash .ci/run >"$work/$name.log" 2>&1) || failed=yes
  local took=$((SECONDS - start))
  if [[ -n "$failed" ]]; then
    # A failed run still has its times; its whole output is kept to see why it failed.
    cp "$work/$name.log" "/tmp/md3-ci-time-$name.log"
    echo "$name run failed (its output: /tmp/md3-ci-time-$name.log); its end:"; tail -15 "$work/$name.log"
  fi
  local tests
  tests=$(grep -E '^Total Test time' "$work/$name.log" | grep -oE '[0-9.]+ sec' || true)
  printf '%-5s %3d min %02d s, of which tests %s  (%s)\n' "$name" $((took / 60)) $((took % 60)) \
    "${tests:-?}" "$(grep -E 'tests passed' "$work/$name.log" | tail -1)"
}

echo "CI time on cores $cores, commit $(git -C "$root" rev-parse --short HEAD):"
if [[ "${1:-}" == warm ]]; then
  run warm
else
  run cold
  run warm
fi
