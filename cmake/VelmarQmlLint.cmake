# What scripts/qml-lint needs to run Qt's qmllint over every QML module of the tree without
# the build graph: one line per module in <build>/qml-lint/modules.txt,
#   <target> TAB <source folder> TAB <qmllint arguments, ;-separated>
# written at generate time, when every module's files and resources are known.
# QML files that belong to no module (a plug-in's resource) are listed with the modules.

# Qt 6.4's type registrar finds another module's class only by its full name; the registrar runs
# through cmake/qml_type_names.py, which spells each name in full first (see there).
function(velmar_qualify_registrar_names)
  set(tool ${QT_CMAKE_EXPORT_NAMESPACE}::qmltyperegistrar)
  get_target_property(configs ${tool} IMPORTED_CONFIGURATIONS)
  list(GET configs 0 first)
  get_target_property(real ${tool} IMPORTED_LOCATION_${first})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(wrapper ${CMAKE_BINARY_DIR}/qml-lint/qmltyperegistrar)
  set(script ${CMAKE_SOURCE_DIR}/cmake/qml_type_names.py)
  # The registrations depend on the wrapper; it carries the script's hash and is rewritten only
  # when that changes, so a changed script makes every module's types anew, and nothing else does.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(SHA1 ${script} hash)
  file(WRITE ${wrapper}.in "#!/bin/sh\n# ${hash}\nexec \"${Python3_EXECUTABLE}\" \"${script}\" \"${real}\" \"$@\"\n")
  configure_file(${wrapper}.in ${wrapper} COPYONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${wrapper})
  foreach(c IN LISTS configs)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION_${c} ${wrapper})
  endforeach()
endfunction()
velmar_qualify_registrar_names()

# Call once, after every folder has been added.
function(velmar_qml_lint_manifest)
  get_property(modules GLOBAL PROPERTY VELMAR_QML_MODULES)
  foreach(t velmar_test_qml velmar-kit-gallery velmar-components-gallery)
    if(TARGET ${t})
      list(APPEND modules ${t})
    endif()
  endforeach()
  set(qt_qml "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")
  set(imports "-I;${CMAKE_BINARY_DIR}/qml;-I;${qt_qml}")
  set(content "")
  foreach(m IN LISTS modules)
    set(files "$<TARGET_PROPERTY:${m},QT_QML_LINT_FILES>")
    set(qrc "$<TARGET_PROPERTY:${m},_qt_generated_qrc_files>")
    # qmllint maps each file to its resource path through the module's resource lists.
    set(resources "$<$<BOOL:${qrc}>:--resource;$<JOIN:${qrc},;--resource;>;>")
    string(APPEND content "${m}\t$<TARGET_PROPERTY:${m},SOURCE_DIR>\t--bare;${imports};${resources}${files}\n")
  endforeach()
  file(GLOB loose CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/plugins/*/*.qml")
  foreach(f IN LISTS loose)
    get_filename_component(dir "${f}" DIRECTORY)
    get_filename_component(kind "${dir}" NAME)
    string(APPEND content "plugin_${kind}\t${dir}\t--bare;${imports};${f}\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/qml-lint/modules.txt" CONTENT "${content}")
endfunction()
