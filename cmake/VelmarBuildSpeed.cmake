# What makes the build cheap: the CI configuration, unity batches and a fast linker.
# The optimised build the user runs and the benchmarks use (RelWithDebInfo) is left as it is.

# CI: modest optimisation and no debug information; tests keep asserts off as in the
# optimised build so both configurations run the same code.
# Plain variables: project() has already made empty cache entries for a custom configuration.
set(CMAKE_C_FLAGS_CI "-O1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CI "-O1 -DNDEBUG")
# Imported targets carry Release, RelWithDebInfo, None or configuration-free locations; CI takes whichever exists.
set(CMAKE_MAP_IMPORTED_CONFIG_CI Release RelWithDebInfo None "")

if(CMAKE_BUILD_TYPE STREQUAL "CI")
  set(unity_default ON)
else()
  set(unity_default OFF)
endif()
option(VELMAR_UNITY_BUILD "Compile our sources in unity batches" ${unity_default})
set(VELMAR_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
if(VELMAR_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VELMAR_UNITY_BATCH_SIZE})
endif()

# mold links the many test executables in a fraction of the time of ld.bfd.
option(VELMAR_FAST_LINKER "Link with mold when it is installed" ON)
if(VELMAR_FAST_LINKER AND NOT VELMAR_FUZZ)
  find_program(VELMAR_MOLD mold)
  if(VELMAR_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
