#!/usr/bin/env bash
# Builds the reply-decoding fuzzer with clang++ and runs it for a bounded time.
#   tests/fuzz/run.sh [seconds]   (default 60)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzzing skipped" >&2
  exit 0
fi
build="${VELMAR_FUZZ_BUILD_DIR:-$here/../../build/fuzz}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELMAR_JOBS:-2}"
work="$(mktemp -d)"
cp "$here"/corpus/* "$work"/ 2>/dev/null || true
"$build/fuzz_reply_decoding" -max_total_time="$seconds" -print_final_stats=1 "$work"
rm -rf "$work"
