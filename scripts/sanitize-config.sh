# Sourced by scripts/sanitize and scripts/fuzz-smoke: one instrumented build (build-san/) that
# serves both, with AddressSanitizer and UndefinedBehaviorSanitizer. With clang it also carries
# the fuzzer's coverage instrumentation and the fuzz target; without clang it is a gcc build
# without the fuzz target.
velmar_san_build="${VELMAR_SANITIZE_DIR:-$here/build-san}"
velmar_san_configure() {
  [ -f "$velmar_san_build/build.ninja" ] && return 0
  local compilers=() flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
  if command -v clang++ >/dev/null && command -v clang >/dev/null; then
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELMAR_FUZZ=ON)
    # clang 14's function-type check breaks on coroutine code ("Cannot represent a difference
    # across sections"); the rest of the undefined-behaviour checks stay.
    flags="$flags -fno-sanitize=function -fsanitize=fuzzer-no-link"
  fi
  cmake -S "$here" -B "$velmar_san_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compilers[@]}" \
    -DVELMAR_UNITY_BUILD=OFF -DVELMAR_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
}
