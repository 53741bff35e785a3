#!/usr/bin/env bash
# OwnDisplay.sh <program> [<argument>...]: runs a program on an X server of its own (Xvfb, 1920 x 1080),
# gone when the program ends; its exit status is the program's. tools/test.sh runs ctest this way when
# no display is set. The suites that move the display's pointer or react to it (POINTER in
# tests/CMakeLists.txt) each run this way, so that they run beside each other and beside the other window
# tests: a display has one pointer, and a window that lies under another test's pointer gets its moves.
set -u
display_file=$(mktemp)
# Xvfb picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 1 300); do
  [[ -s "$display_file" ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$display_file")
if [[ -z "$number" ]]; then
  echo "OwnDisplay.sh: no X server of its own came up (Xvfb)" >&2
  exit 1
fi
export DISPLAY=":$number"
"$@"
