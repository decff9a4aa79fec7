#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop sees: the menu entry and the
# AppStream data pass their validators, every library the program loads is there and resolves
# inside the install, and the installed program, started with no deployment setting, library or
# import path in its environment, draws its first frame against the sample gateway that its
# settings file names.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --component program >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }

id=app.velmar.velmar
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "menu entry invalid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream data invalid"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/icons/hicolor/256x256/apps/$id.png" ] || fail "no 256 px icon"

program="$(readlink -f "$prefix/bin/velmar")" || fail "no bin/velmar"
folder="$(dirname "$program")"
case "$folder" in "$prefix"/*) ;; *) fail "bin/velmar leads outside the install: $program" ;; esac
# Every library the module loader may open (its generated table) lies in the install.
for lib in libApp.so $(grep -o '"lib[^"]*\.so"' "$build/app/module_library_table.cpp" | tr -d '"'); do
  [ -f "$folder/$lib" ] || fail "missing $lib"
done
# Nothing the install holds needs the build folder or an unresolved library.
for f in "$folder"/*.so "$folder/velmar-host"; do
  if ldd "$f" | grep -q "not found"; then ldd "$f" | grep "not found" >&2; fail "unresolved library in $(basename "$f")"; fi
  if readelf -d "$f" | grep -E "R(UN)?PATH" | grep -q "$build"; then fail "$(basename "$f") still looks in the build folder"; fi
done

"$build/bin/velmar-gateway-sim" --port 0 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
for _ in $(seq 100); do grep -q "127.0.0.1:" "$work/sim.out" 2>/dev/null && break; sleep 0.1; done
port="$(grep -o '127.0.0.1:[0-9]*' "$work/sim.out" | head -1 | cut -d: -f2)"
[ -n "$port" ] || fail "the sample gateway did not start"

home="$work/home"
mkdir -p "$home/.config/velmar" "$work/runtime"
chmod 700 "$work/runtime"
printf '# sample gateway of this check\nVELMAR_GATEWAY_HOST=127.0.0.1:%s\nVELMAR_CONNECTIVITY_HOST=localhost\n' "$port" >"$home/.config/velmar/velmar.conf"
mark="$work/shown"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_DIRS="$work/no-system-config" \
  DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" QT_QPA_PLATFORM=offscreen \
  VELMAR_CLOSE_AFTER_FIRST_FRAME=1 VELMAR_SHOWN_MARK="$mark" \
  timeout 90 "$prefix/bin/velmar" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] && [ -s "$mark" ] || { tail -30 "$work/run.log" >&2; fail "the installed program showed no first frame (exit $status)"; }
echo "check_install: installed program drew its first frame"
