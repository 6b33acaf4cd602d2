#!/usr/bin/env bash
# tools/format on a small tree of its own: a check passes on formatted files, fails and names a
# misformatted one without touching it, and formatting makes the check pass again.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/tools" "$work/engine"
cp "$source_dir/.clang-format" "$work/"
cp "$source_dir/tools/format" "$work/tools/"
cd "$work"
git init -q -b main .
git config user.email test@localhost
git config user.name test

cat > engine/tidy.cpp <<'CPP'
#include "engine/tidy.h"

namespace vid {

int tidy(int x) {
    if (x < 0) return -x;
    return x;
}

}  // namespace vid
CPP
git add -A && git commit -qm tidy
tools/format --check >out.txt 2>&1 || fail "the check refuses a formatted tree: $(cat out.txt)"

printf 'namespace vid {\nint  messy( int x ){\n  return x*2;}\n}\n' > engine/messy.cpp
cp engine/messy.cpp messy.orig
if tools/format --check >out.txt 2>&1; then fail "the check passes a misformatted file"; fi
grep -q 'engine/messy.cpp' out.txt || fail "the check does not name the file: $(cat out.txt)"
grep -q 'engine/tidy.cpp' out.txt && fail "the check names a formatted file: $(cat out.txt)"
cmp -s engine/messy.cpp messy.orig || fail "the check changed the file"
if tools/format --check --changed >/dev/null 2>&1; then fail "the check of changed files passes a new misformatted file"; fi

tools/format
cmp -s engine/messy.cpp messy.orig && fail "formatting the changed files left the file as it was"
tools/format --check >out.txt 2>&1 || fail "the check refuses the tree after formatting: $(cat out.txt)"
echo ok
