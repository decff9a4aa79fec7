# Sourced by scripts/build and scripts/test: picks the configuration and its build folder.
# The CI configuration (-O1, no debug information, unity batches) is chosen when CI is set or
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
