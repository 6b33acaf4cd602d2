#!/bin/sh
# Leaves the main menu standing in a real window for a few seconds, presses F12 once the fade from
# black is over (a frame with nothing new to draw), and lets the game end by itself.
# Usage: window_still.sh VIDIRU DIR  (run under Xvfb; DIR receives trace.log, store.json, pics/)
set -u
game=$1 dir=$2
log=$dir/trace.log

XDG_PICTURES_DIR=$dir/pics "$game" --scene scene_menu_utama --store "$dir/store.json" --size 900x600 \
  --frames 300 --log "$log" &
pid=$!
window=$(xdotool search --sync --name '^vidiru$' | head -n 1)
n=0
until grep -q 'first frame shown' "$log" 2>/dev/null; do
  n=$((n + 1))
  [ $n -gt 200 ] && { echo "no first frame"; kill -TERM "$pid"; exit 1; }
  sleep 0.1
done
sleep 2.5
xdotool windowfocus --sync "$window" key F12
wait "$pid"
echo "game exited with $?"
