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

# A static library that is also a QML module, linked into App.
#   velmar_qml_module(TARGET velmar_presenter URI Velmar.Presenter
#                     QML_FILES VButton.qml ... SOURCES x.cpp x.h RESOURCES ... LIBS ...)
# QML_FILES and SOURCES default to every .qml / .cpp / .h in the folder.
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
  qt_add_library(${M_TARGET} STATIC)
  set(cachegen)
  if(NOT VELMAR_QML_CACHEGEN)
    set(cachegen NO_CACHEGEN)
  endif()
  qt_add_qml_module(${M_TARGET}
    ${cachegen}
    URI ${M_URI}
    VERSION 1.0
    CLASS_NAME ${class}
    QML_FILES ${M_QML_FILES}
    SOURCES ${M_SOURCES}
    RESOURCES ${M_RESOURCES}
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path})
  target_include_directories(${M_TARGET} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${M_TARGET} PUBLIC velmar_core Qt6::Qml Qt6::Quick Qt6::QuickControls2 QCoro6::Qml ${M_LIBS})
  velmar_use_pch(${M_TARGET} quick)
  set_property(GLOBAL APPEND PROPERTY VELMAR_QML_MODULES "${M_TARGET}")
  set_property(GLOBAL APPEND PROPERTY VELMAR_QML_PLUGIN_CLASSES "${class}")
endfunction()

# A native plug-in: a static library that answers one method channel.
#   velmar_plugin(NAME preferences SOURCES ... LIBS ...)
function(velmar_plugin)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT P_SOURCES)
    file(GLOB P_SOURCES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  add_library(velmar_plugin_${P_NAME} STATIC ${P_SOURCES})
  target_include_directories(velmar_plugin_${P_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/plugins)
  target_link_libraries(velmar_plugin_${P_NAME} PUBLIC velmar_embedding ${P_LIBS})
  velmar_use_pch(velmar_plugin_${P_NAME} core)
  set_property(GLOBAL APPEND PROPERTY VELMAR_PLUGINS "velmar_plugin_${P_NAME}")
endfunction()

# A Qt Test executable under CTest, run offscreen with its own clean preferences folder.
#   velmar_add_test(NAME tst_http_adapter SOURCES tst_http_adapter.cpp LIBS velmar_test_gateway)
function(velmar_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES ${T_NAME}.cpp)
  endif()
  qt_add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test velmar_test_support ${T_LIBS})
  velmar_use_pch(${T_NAME} core)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Material;VELMAR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests")
endfunction()
