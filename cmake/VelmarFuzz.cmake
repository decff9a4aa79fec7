# A libFuzzer target over the core library.
#   velmar_add_fuzz_target(NAME fuzz_reply_decoding [SOURCES fuzz_reply_decoding.cpp])
# Built only in the clang configuration scripts/fuzz-smoke makes (VELMAR_FUZZ=ON, the whole
# build instrumented); elsewhere it is nothing. The tests folder is on the include path for the
# shared fuzz helpers (support/fuzz_read_back.h).
function(velmar_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCES" ${ARGN})
  if(NOT VELMAR_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  if(NOT F_SOURCES)
    set(F_SOURCES ${F_NAME}.cpp)
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE velmar_core)
  target_include_directories(${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()
