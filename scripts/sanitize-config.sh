# Sourced by scripts/sanitize and scripts/fuzz-smoke: an instrumented build with
# AddressSanitizer and UndefinedBehaviorSanitizer. With clang it also carries the fuzzer's
# coverage instrumentation and the fuzz target; without clang it is a gcc build without the
# fuzz target. The caller may set velmar_san_build (folder) and velmar_san_opt (optimisation).
velmar_san_build="${velmar_san_build:-${VELMAR_SANITIZE_DIR:-$here/build-san}}"
# The suite's build: -O0 without debug information compiles about a third faster than -O1,
# and reports still name functions. scripts/fuzz-smoke picks its own (see there).
velmar_san_opt="${velmar_san_opt:--O0 -g0}"
# Unity batches: no other build shares this one's compiler cache, so fewer, larger steps win.
# No precompiled headers: clang refuses a header reused across targets whose flags differ.
# QML is compiled at run time, as in the CI build: ahead-of-time QML adds a thousand C++ steps.
velmar_san_configure() {
  [ -f "$velmar_san_build/build.ninja" ] && return 0
  local compilers=() flags="$velmar_san_opt -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
  if command -v clang++ >/dev/null && command -v clang >/dev/null; then
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELMAR_FUZZ=ON)
    # clang 14's function-type check breaks on coroutine code ("Cannot represent a difference
    # across sections"); the rest of the undefined-behaviour checks stay.
    flags="$flags -fno-sanitize=function -fsanitize=fuzzer-no-link"
  fi
  cmake -S "$here" -B "$velmar_san_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compilers[@]}" \
    -DVELMAR_UNITY_BUILD=ON -DVELMAR_PCH=OFF -DVELMAR_QML_CACHEGEN=OFF -DVELMAR_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
}
