#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, and checks that it answers the mouse and ends cleanly.
# Usage: tests/window_test.sh BUILD_FOLDER
set -euo pipefail
game=$1/tulvex
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# The display's and the graphics driver's libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "window test: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# Expects the game to give up with one line that holds the word.
expect_refusal() {
  local word=$1
  shift
  timeout 60 "$game" --documents "$work/client" "$@" >"$work/log" 2>&1 && fail "it started without its $word"
  [[ $(wc -l <"$work/log") == 1 ]] && grep -qi "$word" "$work/log" || fail "no clear sentence about the $word"
}

# Tries the command until it succeeds, for a minute.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

picture() { xwd -silent -id "$window" | tail -c 1000000 | cksum; }
find_window() { window=$(xdotool search --onlyvisible --name '^Tulvex$'); }
changed() { [[ $(picture) != "$before" ]]; }
# Longer than the logo shows, so this is the page of notices, which waits for a tap.
at_rest() { before=$(picture) && sleep 4 && ! changed; }

expect_refusal display
expect_refusal settings --settings "$work/none.json"
echo '<fontconfig/>' >"$work/fonts.conf"
FONTCONFIG_FILE=$work/fonts.conf expect_refusal font

Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
eventually test -s "$work/display" || fail "the virtual display did not start"
export DISPLAY=:$(<"$work/display")
"$game" --documents "$work/client" --server 127.0.0.1:1 >"$work/log" 2>&1 &
game_id=$!

eventually find_window || fail "no window opened"
eventually at_rest || fail "the picture never came to rest"
xdotool mousemove --window "$window" 320 600 click 1
eventually changed || fail "a click changed nothing"
kill "$game_id"
wait "$game_id" || fail "the game did not end cleanly"
echo "window test: ok"
