# What makes the build cheap: the CI configuration, unity batches and a fast linker.
# The optimised build the user runs and the benchmarks use is Release: -O2, no debug information
# (which roughly doubled its compile and link time), unity batches. RelWithDebInfo stays for
# those who ask for it.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# CI: no optimisation and no debug information; tests keep asserts off as in the optimised build
# so both configurations run the same code. Unoptimised, the CI build costs about a fifteenth less
# CPU than at -O1 and the tests run a few seconds longer in all (measured on two cores).
# Plain variables: project() has already made empty cache entries for a custom configuration.
set(CMAKE_C_FLAGS_CI "-O0 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CI "-O0 -DNDEBUG")
# Imported targets carry Release, RelWithDebInfo, None or configuration-free locations; CI takes whichever exists.
set(CMAKE_MAP_IMPORTED_CONFIG_CI Release RelWithDebInfo None "")

# velmar_type_option(<name> <help> ON_IN|OFF_IN <build type>...): an option whose default is
# ON in the build types listed (ON_IN) or in all but them (OFF_IN).
function(velmar_type_option name help mode)
  if(CMAKE_BUILD_TYPE IN_LIST ARGN)
    set(listed ON)
  else()
    set(listed OFF)
  endif()
  if((mode STREQUAL "ON_IN" AND listed) OR (mode STREQUAL "OFF_IN" AND NOT listed))
    option(${name} "${help}" ON)
  else()
    option(${name} "${help}" OFF)
  endif()
endfunction()

# Unity batches everywhere but in a debug build, where one edited source should rebuild alone.
velmar_type_option(VELMAR_UNITY_BUILD "Compile our sources in unity batches" OFF_IN Debug)
set(VELMAR_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
if(VELMAR_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VELMAR_UNITY_BATCH_SIZE})
  # In a batch every source but the first counts as "included", so gcc would flag each
  # coroutine frame that holds a file-local type.
  # (gcc only: clang has no such warning and warns about the option in every unit).
  add_compile_options($<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
endif()

# Each QML module's generated type registrations join the module's unity batch: alone, each one
# parses the module's headers again and instantiates every member of every type it registers,
# 5-15 s of CPU apiece, 480 s in a CI build; inside the batch it adds about a second. The
# registrations are rewritten when a linked module's types change, so a developer reworking the
# kit may prefer them apart (-DVELMAR_UNITY_TYPE_REGISTRATIONS=OFF): then a new kit class
# recompiles that small file in each module instead of each module's batch.
velmar_type_option(VELMAR_UNITY_TYPE_REGISTRATIONS "Compile the QML type registrations in the modules' unity batches"
                   OFF_IN Debug)

# Compiling QML ahead of time is for the program the user runs; the CI build leaves it to the
# engine at run time, which the tests barely notice.
velmar_type_option(VELMAR_QML_CACHEGEN "Compile QML files ahead of time" OFF_IN CI)

# The optimised build lays out what a start uses (cmake/startup-order.txt, written by
# scripts/startup-order: the functions that run and the compiled QML files that load) next to
# each other, so a start reads and maps a few stretches of each library instead of one in every
# 64 KiB: the kernel maps a whole stretch around each page first touched. That needs each
# function and datum in a section of its own and lld, the linker that orders sections by a list
# of symbols.
velmar_type_option(VELMAR_STARTUP_ORDER "Lay out the start-up functions together (needs lld)" ON_IN Release RelWithDebInfo)
# mold links the many test executables in a fraction of the time of ld.bfd.
option(VELMAR_FAST_LINKER "Link with mold when it is installed" ON)
if(NOT VELMAR_FUZZ)
  find_program(VELMAR_LLD ld.lld)
  find_program(VELMAR_MOLD mold)
  if(VELMAR_STARTUP_ORDER AND VELMAR_LLD)
    add_compile_options(-ffunction-sections -fdata-sections)
    # Linked through a copy named by its content: a new list changes the link command, so
    # everything it orders is linked again.
    file(SHA256 ${CMAKE_SOURCE_DIR}/cmake/startup-order.txt order_hash)
    string(SUBSTRING ${order_hash} 0 12 order_hash)
    set(order_file ${CMAKE_BINARY_DIR}/startup-order-${order_hash}.txt)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/startup-order.txt ${order_file} COPYONLY)
    add_link_options(-fuse-ld=lld "LINKER:--symbol-ordering-file=${order_file}" "LINKER:--no-warn-symbol-ordering")
    set(velmar_linker lld)
  elseif(VELMAR_FAST_LINKER AND VELMAR_MOLD)
    add_link_options(-fuse-ld=mold)
    set(velmar_linker mold)
  endif()
  if(velmar_linker)
    # Start-up code (static initialisers, .text.startup) and cold paths stay in sections of
    # their own: run at load, the initialisers then touch a few pages instead of one in
    # every stretch of a library's code.
    add_link_options(-Wl,-z,keep-text-section-prefix)
  endif()
endif()

# Precompiled headers, made once and reused by every target of the same kind. gcc accepts a
# reused header as long as the macros it depends on agree, which holds for all our targets.
# Off by default: a module's batch compiled no faster with it (25.4 s of CPU against 24.9 s), as
# most of a batch's parsing is our own headers, and loading the 200 MB header costs about a
# second in every unit, generated moc and resource units included.
option(VELMAR_PCH "Precompile the heavy common headers" OFF)
function(velmar_make_pch_targets)
  if(NOT VELMAR_PCH OR TARGET velmar_pch_core)
    return()
  endif()
  add_library(velmar_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/pch_core.cpp)
  target_link_libraries(velmar_pch_core PUBLIC Qt6::Core Qt6::Network QCoro6::Core nlohmann_json::nlohmann_json)
  target_precompile_headers(velmar_pch_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/pch_core.h)
  set_target_properties(velmar_pch_core PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_library(velmar_pch_quick STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/pch_quick.cpp)
  target_link_libraries(velmar_pch_quick PUBLIC velmar_pch_core Qt6::Gui Qt6::Qml Qt6::Quick)
  target_precompile_headers(velmar_pch_quick PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/pch_quick.h)
  set_target_properties(velmar_pch_quick PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# velmar_use_pch(TARGET core|quick)
function(velmar_use_pch target kind)
  if(VELMAR_PCH)
    velmar_make_pch_targets()
    target_precompile_headers(${target} REUSE_FROM velmar_pch_${kind})
  endif()
endfunction()
