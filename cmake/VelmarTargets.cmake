# Shared shapes of the project's targets, so that each folder's CMakeLists.txt is a few lines
# and a new folder joins the build without touching any other file.

# Adds every folder below ROOT that has a CMakeLists.txt (ROOT's own is not read here).
function(velmar_discover_subdirs root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(dir "${l}" DIRECTORY)
    get_property(done GLOBAL PROPERTY VELMAR_ADDED_DIRS)
    if(NOT dir IN_LIST done)
      set_property(GLOBAL APPEND PROPERTY VELMAR_ADDED_DIRS "${dir}")
      add_subdirectory("${dir}")
    endif()
  endforeach()
endfunction()

# Our shared libraries export every symbol but their inline functions, which each library that
# calls one compiles for itself (the modules call into the core and into each other), and need
# no export macro. A library's calls to its own functions are bound when it is linked, so
# loading it costs no look-up by name for them. Each names every library it uses: a symbol left
# undefined fails the link, not the user's first click on a page (the instrumented builds leave
# their runtime's symbols to the executable, so they are exempt).
function(velmar_shared_library target)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions
                      "LINKER:--version-script=${CMAKE_SOURCE_DIR}/cmake/library-exports.map")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/library-exports.map)
  if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_DEBUG}" MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
endfunction()

# Every QML module's URI by its target, read from the folders' CMakeLists.txt before any of
# them is added, so a module can name the URI of a library that is added after it.
function(velmar_scan_qml_module_uris)
  set(lists "")
  foreach(root core dashboard plugins tools tests app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt")
    list(APPEND lists ${found})
  endforeach()
  foreach(l IN LISTS lists)
    file(STRINGS "${l}" calls REGEX "velmar_qml_module\\(TARGET +[A-Za-z0-9_]+ +URI +[A-Za-z0-9_.]+")
    foreach(c IN LISTS calls)
      string(REGEX MATCH "TARGET +([A-Za-z0-9_]+) +URI +([A-Za-z0-9_.]+)" _ "${c}")
      set_property(GLOBAL PROPERTY VELMAR_QML_URI_OF_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
  endforeach()
endfunction()
velmar_scan_qml_module_uris()

# The modules a QML module depends on, for the tools that read its types (qmllint, the
# compiler): Qt Quick (the value types of every C++ property), each of our modules its QML
# files import, and the module of each library its C++ links (the base classes and property
# types of its types: ours, or one of Qt's below). Qt's modules that QML files import are left
# out: a file's own import is enough for qmllint, and passing them on would pass on the faults
# of Qt's installed type files (Qt5Compat's missing private types) to every module above.
set(VELMAR_QT_QML_MODULE_OF_Qt6::Multimedia QtMultimedia)
set(VELMAR_QT_QML_MODULE_OF_Qt6::TextToSpeech QtTextToSpeech)
set(VELMAR_QT_QML_MODULE_OF_Qt6::PdfQuick QtQuick.Pdf)
set(VELMAR_QT_QML_MODULE_OF_Qt6::WebEngineQuick QtWebEngine)
set(VELMAR_QT_QML_MODULE_OF_Qt6::Charts QtCharts)
function(velmar_qml_dependencies out uri dir qml_files libs)
  set(deps QtQuick)
  foreach(f IN LISTS qml_files)
    file(STRINGS "${dir}/${f}" lines REGEX "^[ \t]*import[ \t]+Velmar[A-Za-z0-9_.]*")
    foreach(l IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*import[ \t]+([A-Za-z0-9_.]+).*" "\\1" imported "${l}")
      list(APPEND deps "${imported}")
    endforeach()
  endforeach()
  foreach(lib IN LISTS libs)
    get_property(lib_uri GLOBAL PROPERTY VELMAR_QML_URI_OF_${lib})
    if(NOT lib_uri)
      set(lib_uri "${VELMAR_QT_QML_MODULE_OF_${lib}}")
    endif()
    if(lib_uri)
      list(APPEND deps "${lib_uri}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES deps)
  list(REMOVE_ITEM deps "${uri}")
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# A QML module: a shared library with the module's QML, resources and C++ side by side.
#   velmar_qml_module(TARGET velmar_presenter URI Velmar.Presenter
#                     QML_FILES VButton.qml ... SOURCES x.cpp x.h RESOURCES ... LIBS ...)
# QML_FILES and SOURCES default to every .qml / .cpp / .h in the folder.
# The program loads a module's library only when the engine first asks for one of its files
# (app/module_libraries.cpp), so start-up costs the same however many modules exist. Its
# plug-in is optional and static: the library registers the module's types itself; tests and
# tools that import the plug-in link the library at start.
function(velmar_qml_module)
  cmake_parse_arguments(M "" "TARGET;URI" "QML_FILES;SOURCES;RESOURCES;LIBS;SINGLETONS" ${ARGN})
  if(NOT M_QML_FILES)
    file(GLOB M_QML_FILES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.qml)
  endif()
  if(NOT M_SOURCES)
    file(GLOB M_SOURCES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  foreach(s IN LISTS M_SINGLETONS)
    set_source_files_properties(${s} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endforeach()
  string(REPLACE "." "_" class "${M_URI}")
  string(REPLACE "." "/" uri_path "${M_URI}")
  set(class "${class}Plugin")
  qt_add_library(${M_TARGET} SHARED)
  velmar_shared_library(${M_TARGET})
  qt_add_plugin(${M_TARGET}plugin STATIC PLUGIN_TYPE qml_plugin CLASS_NAME ${class})
  set(cachegen)
  if(NOT VELMAR_QML_CACHEGEN)
    set(cachegen NO_CACHEGEN)
  endif()
  velmar_qml_dependencies(deps ${M_URI} ${CMAKE_CURRENT_SOURCE_DIR} "${M_QML_FILES}" "${M_LIBS}")
  qt_add_qml_module(${M_TARGET}
    ${cachegen}
    URI ${M_URI}
    VERSION 1.0
    DEPENDENCIES ${deps}
    CLASS_NAME ${class}
    PLUGIN_TARGET ${M_TARGET}plugin
    QML_FILES ${M_QML_FILES}
    SOURCES ${M_SOURCES}
    RESOURCES ${M_RESOURCES}
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path})
  # The registrations parse the module's headers and instantiate the members of each type over
  # again: compiled apart they cost a build about as much as a third of the modules' own batches,
  # inside the module's batch almost nothing (see VELMAR_UNITY_TYPE_REGISTRATIONS).
  if(NOT VELMAR_UNITY_TYPE_REGISTRATIONS)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${M_TARGET}_qmltyperegistrations.cpp
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_include_directories(${M_TARGET} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${M_TARGET} PUBLIC velmar_core Qt6::Qml Qt6::Quick Qt6::QuickControls2 QCoro6::Qml ${M_LIBS})
  velmar_use_pch(${M_TARGET} quick)
  set_property(GLOBAL APPEND PROPERTY VELMAR_QML_MODULES "${M_TARGET}")
  set_property(GLOBAL APPEND PROPERTY VELMAR_QML_PLUGIN_CLASSES "${class}")
endfunction()

# A native plug-in: a static library that answers one method channel.
#   velmar_plugin(NAME preferences SOURCES ... LIBS ...)
# LOAD_ON_FIRST_USE <class>: the program gets it as a library of its own beside it, which the
# host loads when the channel is first called, so what it links stays out of start-up. Tests
# link the static library as usual.
function(velmar_plugin)
  cmake_parse_arguments(P "" "NAME;LOAD_ON_FIRST_USE" "SOURCES;LIBS" ${ARGN})
  if(NOT P_SOURCES)
    file(GLOB P_SOURCES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  add_library(velmar_plugin_${P_NAME} STATIC ${P_SOURCES})
  target_include_directories(velmar_plugin_${P_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/plugins)
  target_link_libraries(velmar_plugin_${P_NAME} PUBLIC velmar_embedding ${P_LIBS})
  velmar_use_pch(velmar_plugin_${P_NAME} core)
  if(NOT P_LOAD_ON_FIRST_USE)
    set_property(GLOBAL APPEND PROPERTY VELMAR_PLUGINS "velmar_plugin_${P_NAME}")
    return()
  endif()
  # The entry the host's loader resolves (host/plugin_loader.cpp names the same symbol).
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}_module_entry.cpp)
  file(GENERATE OUTPUT ${entry} CONTENT "// Generated: registers the plug-in when the host loads this library.
#include \"${P_NAME}/${P_NAME}_plugin.h\"

extern \"C\" Q_DECL_EXPORT void velmar_plugin_register(velmar::embedding::PluginRegistrar* registrar) {
    velmar::plugins::${P_LOAD_ON_FIRST_USE}::registerWithRegistrar(registrar);
}
")
  add_library(velmar_plugin_${P_NAME}_module MODULE ${entry})
  set_target_properties(velmar_plugin_${P_NAME}_module PROPERTIES
    OUTPUT_NAME velmar_plugin_${P_NAME} UNITY_BUILD OFF)
  target_link_libraries(velmar_plugin_${P_NAME}_module PRIVATE velmar_plugin_${P_NAME})
  set_property(GLOBAL APPEND PROPERTY VELMAR_RUNTIME_PLUGINS "velmar_plugin_${P_NAME}_module")
endfunction()

# A Qt Test class under CTest, run offscreen with its own clean preferences folder.
#   velmar_add_test(NAME tst_http_adapter SOURCES tst_http_adapter.cpp LIBS velmar_test_gateway)
# The tests of one area (tests/core/shared, tests/plugins, ...) share one executable, which
# CTest runs once per test with the test's file name first: one link, one code generation
# and a few large compile steps instead of one of each per test. A test whose sources lie
# outside its folder, that imports QML plug-ins itself, or that asks OWN_EXECUTABLE (its
# CMakeLists sets properties on its target) keeps an executable of its own.
option(VELMAR_GROUP_TESTS "Link the C++ tests of one area into one executable" ON)
function(velmar_add_test)
  cmake_parse_arguments(T "OWN_EXECUTABLE" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES ${T_NAME}.cpp)
  endif()
  set(sources "")
  set(own ${T_OWN_EXECUTABLE})
  foreach(s IN LISTS T_SOURCES)
    get_filename_component(abs "${s}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(FIND "${abs}" "${CMAKE_CURRENT_SOURCE_DIR}/" inside)
    if(NOT inside EQUAL 0)
      set(own TRUE)
    elseif(abs MATCHES "\\.cpp$")
      file(READ "${abs}" text)
      if(text MATCHES "Q_IMPORT_QML_PLUGIN")
        set(own TRUE)
      endif()
    endif()
    list(APPEND sources "${abs}")
  endforeach()
  list(GET sources 0 first)
  get_filename_component(key "${first}" NAME_WE)
  if(VELMAR_GROUP_TESTS AND NOT own)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" ";" parts "${rel}")
    # core/ is large enough to split by its second level; every other area is one group.
    list(GET parts 0 area)
    if(area STREQUAL "core")
      list(SUBLIST parts 0 2 parts)
    else()
      set(parts ${area})
    endif()
    list(JOIN parts "_" group)
    string(MAKE_C_IDENTIFIER "velmar_tests_${group}" target)
    get_property(known GLOBAL PROPERTY VELMAR_TEST_GROUPS)
    if(NOT target IN_LIST known)
      set_property(GLOBAL APPEND PROPERTY VELMAR_TEST_GROUPS ${target})
    endif()
    set_property(GLOBAL APPEND PROPERTY ${target}_SOURCES ${sources})
    set_property(GLOBAL APPEND PROPERTY ${target}_LIBS ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${target} ${key})
  else()
    qt_add_executable(${T_NAME} ${sources})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test velmar_test_main ${T_LIBS})
    velmar_use_pch(${T_NAME} core)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  velmar_test_properties(${T_NAME} "${T_TIMEOUT}")
endfunction()

# Makes the shared test executables, once every test folder has entered its tests.
function(velmar_add_test_groups)
  get_property(groups GLOBAL PROPERTY VELMAR_TEST_GROUPS)
  foreach(target IN LISTS groups)
    get_property(sources GLOBAL PROPERTY ${target}_SOURCES)
    get_property(libs GLOBAL PROPERTY ${target}_LIBS)
    list(REMOVE_DUPLICATES libs)
    qt_add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE Qt6::Test velmar_test_main ${libs})
    velmar_use_pch(${target} core)
  endforeach()
endfunction()

# A folder (or one file) of Qt Quick Test files, run by the one QML test runner under its own
# CTest name, with the set-up it declares (options of tests/support/qml/qml_test_runner.cpp:
# service, member, church, data_saving, fonts, church_c1, plain_router, speech, share_sheet).
#   velmar_add_qml_test(NAME tst_account_qml SETUP service member)
function(velmar_add_qml_test)
  cmake_parse_arguments(T "" "NAME;QML;TIMEOUT" "SETUP" ${ARGN})
  if(NOT T_QML)
    set(T_QML qml)
  endif()
  list(JOIN T_SETUP "," setup)
  add_test(NAME ${T_NAME}
    COMMAND velmar_qml_tests -name ${T_NAME} -setup "${setup}" -input ${CMAKE_CURRENT_SOURCE_DIR}/${T_QML})
  velmar_test_properties(${T_NAME} "${T_TIMEOUT}")
endfunction()

# Every test runs offscreen, in the same style and with the same fonts as the program, with the
# tests folder at hand.
function(velmar_test_properties name timeout)
  if(NOT timeout)
    set(timeout 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Material;VELMAR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests;FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/host/fonts/fonts.conf")
endfunction()
