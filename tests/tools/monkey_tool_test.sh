#!/usr/bin/env bash
# tools/monkey names what it finds, with the seed and the command that plays it again: a soft lock
# (a walkthrough line that cannot pass), a hang (past the time limit), a crash (a signal, or a
# sanitizer's report whatever the status), and passes a run that stops where no walkthrough is.
set -euo pipefail
source_dir=$1
game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

monkey() { python3 "$source_dir/tools/monkey" 1 --first 7 --device desktop --jobs 1 "$@" > "$work/out" 2>&1; }
expect_found() {  # kind, text the report must hold, monkey's arguments...
    local kind=$1 text=$2
    shift 2
    if monkey "$@"; then cat "$work/out"; fail "$kind: tools/monkey passed"; fi
    grep -q "^$kind *seed 7 desktop from splash_screen: .*$text" "$work/out" || { cat "$work/out"; fail "$kind not reported with '$text'"; }
    grep -q "again: .*--monkey 7 --device desktop" "$work/out" || { cat "$work/out"; fail "$kind: no command to play it again"; }
}

mkdir -p "$work/stops" "$work/locks" "$work/hangs"
echo "until requested == scene_menu_utama within 12" > "$work/stops/splash_screen.txt"
cp "$work/stops/splash_screen.txt" "$work/locks/"
echo "until visible Button_that_is_not_there within 1" > "$work/locks/scene_menu_utama.txt"
for i in $(seq 40); do echo "wait 3600"; done > "$work/hangs/splash_screen.txt"

monkey --game "$game" --walkthroughs "$work/stops" || { cat "$work/out"; fail "a run that stops at a scene with no walkthrough is no failure"; }
grep -q "1 x desktop from splash_screen: autoplay stopped in \"scene_menu_utama\"" "$work/out" || { cat "$work/out"; fail "where it stopped"; }

expect_found "soft lock" "scene_menu_utama.txt:1: until visible Button_that_is_not_there" --game "$game" --walkthroughs "$work/locks"
grep -q -- "--walkthroughs $work/locks" "$work/out" || fail "the command to play it again lacks the walkthroughs"
expect_found "hang" "no end within 1 s" --game "$game" --walkthroughs "$work/hangs" --timeout 1

printf '#!/bin/sh\nkill -SEGV $$\n' > "$work/segv"
printf '#!/bin/sh\necho "==9==ERROR: AddressSanitizer: heap-use-after-free" >&2\nexit 1\n' > "$work/asan"
chmod +x "$work/segv" "$work/asan"
expect_found "crash" "signal SIGSEGV" --game "$work/segv"
expect_found "crash" "AddressSanitizer: heap-use-after-free" --game "$work/asan"
echo "tools/monkey reports soft locks, hangs and crashes"
