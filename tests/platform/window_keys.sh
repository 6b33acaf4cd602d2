#!/bin/sh
# Plays the main menu in a real window and presses keys into it the way a player does (xdotool):
# F11 to fullscreen, F12 for a picture, F11 back, then closes the window as the desktop would.
# Usage: window_keys.sh VIDIRU DIR  (run under Xvfb; DIR receives trace.log, store.json, pics/)
set -u
game=$1 dir=$2
log=$dir/trace.log

# Waits up to 20 s for a line of the trace log.
wait_for() {
  n=0
  until grep -q "$1" "$log" 2>/dev/null; do
    n=$((n + 1))
    [ $n -gt 200 ] && { echo "never saw: $1"; kill -TERM "$pid"; exit 1; }
    sleep 0.1
  done
}

XDG_PICTURES_DIR=$dir/pics "$game" --scene scene_menu_utama --store "$dir/store.json" --size 900x600 \
  --frames 7200 --log "$log" &
pid=$!
window=$(xdotool search --sync --name '^vidiru$' | head -n 1)
wait_for 'window: windowed 900x600'
xdotool windowfocus --sync "$window" key F11
wait_for 'window: fullscreen'
xdotool key F12
wait_for 'screenshot: '
xdotool key F11
n=0
until [ "$(grep -c 'window: windowed 900x600' "$log")" -ge 2 ]; do
  n=$((n + 1))
  [ $n -gt 200 ] && { echo "the window did not go back to 900x600"; kill -TERM "$pid"; exit 1; }
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
echo "game exited with $?"
