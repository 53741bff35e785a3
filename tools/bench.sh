#!/usr/bin/env bash
# Runs both frame benchmarks (the engine's and SFML's) for every row of the README's table, several times
# each, pinned to two cores, and prints the medians as a Markdown table. The layers row also runs the fill
# limit: the same layers drawn straight through OpenGL.
#
#   tools/bench.sh                     # Release build in build/release, 3 runs, cores 2 and 3
#   RUNS=5 CPUS=0,1 tools/bench.sh
#   BUILD=/tmp/old/build/release NO_BUILD=1 tools/bench.sh   # programs built elsewhere
#
# Needs an X display: without DISPLAY a private Xvfb server is started for the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build/release}
runs=${RUNS:-3}
cpus=${CPUS:-2,3}

if [[ -z "${NO_BUILD:-}" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "${MD3_JOBS:-3}" --target frame_benchmark frame_benchmark_sfml >/dev/null
fi

xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  for n in $(seq 90 140); do
    [[ -e "/tmp/.X11-unix/X$n" || -e "/tmp/.X$n-lock" ]] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do [[ -e "/tmp/.X11-unix/X$n" ]] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
fi

# name|options|frames
rows=(
  "1 sprite (empty frame)|--sprites 1|1000"
  "200 sprites, 4 textures|--sprites 200|300"
  "2000 sprites, 4 textures|--sprites 2000|60"
  "2000 sprites, interleaved|--sprites 2000 --interleave|60"
  "5000 sprites of 16 x 16, 8 textures, interleaved|--sprites 5000 --size 16 --textures 8 --interleave|60"
  "4 full-screen layers|--sprites 0 --layers 4|30"
)

# Frames per second of one run.
fps() { taskset -c "$cpus" "$@" 2>/dev/null | sed -n 's/.*: \([0-9.]*\) frames per second.*/\1/p'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Medians of $runs runs, cores $cpus, $(date -u '+%Y-%m-%d %H:%M UTC')."
echo
echo "| scene | engine fps (ms) | SFML fps (ms) | engine / SFML | fill limit fps (ms) | engine / limit |"
echo "|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
  IFS='|' read -r name options frames <<<"$row"
  engine=() sfml=() limit=()
  for _ in $(seq 1 "$runs"); do
    # shellcheck disable=SC2086
    engine+=("$(fps "$build/bin/frame_benchmark" $options --frames "$frames")")
    # shellcheck disable=SC2086
    sfml+=("$(fps "$build/bin/frame_benchmark_sfml" $options --frames "$frames")")
    if [[ "$options" == *--layers* ]]; then
      # shellcheck disable=SC2086
      limit+=("$(fps "$build/bin/frame_benchmark_sfml" $options --gl --frames "$frames")")
    fi
  done
  e=$(median "${engine[@]}") s=$(median "${sfml[@]}")
  l=""
  [[ ${#limit[@]} -gt 0 ]] && l=$(median "${limit[@]}")
  awk -v name="$name" -v e="$e" -v s="$s" -v l="$l" 'BEGIN {
    line = sprintf("| %s | %.1f (%.2f) | %.1f (%.2f) | %.2f |", name, e, 1000 / e, s, 1000 / s, e / s)
    if (l != "") line = line sprintf(" %.1f (%.2f) | %.2f |", l, 1000 / l, e / l)
    else line = line " | |"
    print line
  }'
done

# The real scene: the sample data's main menu through the screen manager, in the game's own window (the
# engine only: SFML has no counterpart of the game's screens).
if [[ -z "${NO_BUILD:-}" ]]; then
  cmake --build "$build" -j "${MD3_JOBS:-3}" --target frame_benchmark_menu >/dev/null
fi
if [[ -x "$build/bin/frame_benchmark_menu" ]]; then
  menu=() window=""
  for _ in $(seq 1 "$runs"); do
    line=$(taskset -c "$cpus" "$build/bin/frame_benchmark_menu" --frames 200 2>/dev/null)
    window=$(sed -n 's/.* in a \([0-9]* x [0-9]*\) window.*/\1/p' <<<"$line")
    menu+=("$(sed -n 's/.*: \([0-9.]*\) frames per second.*/\1/p' <<<"$line")")
  done
  m=$(median "${menu[@]}")
  awk -v m="$m" -v w="$window" 'BEGIN { printf("| main menu (game screens, %s window) | %.1f (%.2f) | | | | |\n", w, m, 1000 / m) }'
fi

# A hidden-object scene: the sample data's plain scene on the game screen, set up as the scene loading
# screen sets it up.
if [[ -z "${NO_BUILD:-}" ]]; then
  cmake --build "$build" -j "${MD3_JOBS:-3}" --target frame_benchmark_scene >/dev/null
fi
if [[ -x "$build/bin/frame_benchmark_scene" ]]; then
  scene=() window=""
  for _ in $(seq 1 "$runs"); do
    line=$(taskset -c "$cpus" "$build/bin/frame_benchmark_scene" --frames 200 2>/dev/null)
    window=$(sed -n 's/.* in a \([0-9]* x [0-9]*\) window.*/\1/p' <<<"$line")
    scene+=("$(sed -n 's/.*: \([0-9.]*\) frames per second.*/\1/p' <<<"$line")")
  done
  m=$(median "${scene[@]}")
  awk -v m="$m" -v w="$window" 'BEGIN { printf("| hidden-object scene ConcessionStand (game screen, %s window) | %.1f (%.2f) | | | | |\n", w, m, 1000 / m) }'
fi

# The park map scrolling: the sample data's park screen, its camera sweeping across the map.
if [[ -z "${NO_BUILD:-}" ]]; then
  cmake --build "$build" -j "${MD3_JOBS:-3}" --target frame_benchmark_park >/dev/null
fi
if [[ -x "$build/bin/frame_benchmark_park" ]]; then
  park=() window=""
  for _ in $(seq 1 "$runs"); do
    line=$(taskset -c "$cpus" "$build/bin/frame_benchmark_park" --frames 200 2>/dev/null)
    window=$(sed -n 's/.* in a \([0-9]* x [0-9]*\) window.*/\1/p' <<<"$line")
    park+=("$(sed -n 's/.*: \([0-9.]*\) frames per second.*/\1/p' <<<"$line")")
  done
  m=$(median "${park[@]}")
  awk -v m="$m" -v w="$window" 'BEGIN { printf("| park map scrolling (game screens, %s window) | %.1f (%.2f) | | | | |\n", w, m, 1000 / m) }'
fi
