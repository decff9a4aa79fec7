# Sourced by scripts/build and scripts/test: picks the configuration and its build folder.
# The CI configuration (-O0, no debug information, unity batches) is chosen when CI is set or
# with VELMAR_BUILD_TYPE=CI and lives in build-ci/; the optimised one (Release, unity batches, no
# debug information) in build/. VELMAR_BUILD_TYPE=RelWithDebInfo gives the optimised build with
# debug information, in the same folder.
if [ -n "${VELMAR_BUILD_TYPE:-}" ]; then
  velmar_type="$VELMAR_BUILD_TYPE"
elif [ -n "${CI:-}" ]; then
  velmar_type=CI
else
  velmar_type=Release
fi
if [ "$velmar_type" = CI ]; then velmar_default_dir="$here/build-ci"; else velmar_default_dir="$here/build"; fi
velmar_build="${VELMAR_BUILD_DIR:-$velmar_default_dir}"
export VELMAR_BUILD_TYPE="$velmar_type" VELMAR_BUILD_DIR="$velmar_build"
# The job count for a build: VELMAR_JOBS, or one per core but no more than one per 2 GB of
# available memory (a unity batch of the tests peaks near 2.7 GB, most near 1.5 GB, and
# a compile killed for memory fails the whole build).
velmar_jobs() {
  if [ -n "${VELMAR_JOBS:-}" ]; then echo "$VELMAR_JOBS"; return; fi
  local cores avail_kb by_memory jobs
  cores="$(nproc)"
  avail_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)"
  by_memory=$(( ${avail_kb:-0} / (2 * 1024 * 1024) ))
  jobs=$(( by_memory < cores ? by_memory : cores ))
  [ "$jobs" -ge 1 ] || jobs=1
  echo "$jobs"
}
