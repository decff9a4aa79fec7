# What `cmake --install` puts where, and the Debian package made from it (scripts/package).
# The program is one folder, <libdir>/velmar: the launcher, the host, App, every QML module's
# library and the plug-ins loaded on first use lie side by side, as the embedding and the module
# loader expect them beside the executable, and find each other through $ORIGIN. <bindir>/velmar
# links to the launcher; the menu entry, icons and AppStream data go where desktops look.
# Tests, benchmarks, tools and the sample gateway are not installed.

set(velmar_dir "${CMAKE_INSTALL_LIBDIR}/velmar")

get_property(velmar_modules GLOBAL PROPERTY VELMAR_QML_MODULES)
get_property(velmar_runtime_plugins GLOBAL PROPERTY VELMAR_RUNTIME_PLUGINS)
install(TARGETS Velmar velmar-host App velmar_core velmar_embedding velmar_image_cache
                ${velmar_modules} ${velmar_runtime_plugins}
        RUNTIME DESTINATION ${velmar_dir} COMPONENT program
        LIBRARY DESTINATION ${velmar_dir} COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/host/fonts/fonts.conf DESTINATION ${velmar_dir}/fonts COMPONENT program)

# <bindir>/velmar -> the launcher, relative so the install can move to another prefix.
file(RELATIVE_PATH velmar_link_target "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/velmar/Velmar")
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"${velmar_link_target}\" \"\${bin}/velmar\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/velmar -> ${velmar_link_target}\")
" COMPONENT program)

# Menu entry, icons (the scalable drawing, and PNG sizes rendered from it at build time) and the
# AppStream data, whose release is the version the program reports.
set(desktop_src ${CMAKE_SOURCE_DIR}/assets/desktop)
configure_file(${desktop_src}/velmar.desktop.in ${CMAKE_BINARY_DIR}/desktop/${VELMAR_APP_ID}.desktop @ONLY)
set(VELMAR_RELEASE_DATE "2026-12-18")
configure_file(${desktop_src}/velmar.metainfo.xml.in ${CMAKE_BINARY_DIR}/desktop/${VELMAR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VELMAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VELMAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${desktop_src}/velmar-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELMAR_APP_ID}.svg COMPONENT program)
find_program(VELMAR_RSVG rsvg-convert)
if(VELMAR_RSVG)
  set(pngs "")
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/desktop/icons/${size}/${VELMAR_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/icons/${size}
      COMMAND ${VELMAR_RSVG} -w ${size} -h ${size} -o ${png} ${desktop_src}/velmar-icon.svg
      DEPENDS ${desktop_src}/velmar-icon.svg VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
  endforeach()
  add_custom_target(velmar_desktop_icons ALL DEPENDS ${pngs})
else()
  message(STATUS "velmar: rsvg-convert missing; only the scalable icon is installed")
endif()

# The Debian package. dpkg-shlibdeps finds the libraries' packages; no tool sees QML imports,
# so the QML modules the program imports are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar)
set(CPACK_PACKAGE_VENDOR "Velmar")
set(CPACK_PACKAGE_CONTACT "Velmar <operacao@velmar.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gestão da igreja: pessoas, finanças, eventos e mais, numa janela")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps must find our own libraries beside each other.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/bin")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, \
qml6-module-qt5compat-graphicaleffects, qml6-module-qtmultimedia, qml6-module-qtquick-pdf, qml6-module-qtwebengine, \
qt6-image-formats-plugins, qt6-speech-speechd-plugin, libqt6sql6-sqlite, \
fonts-noto-core, fonts-dejavu-core, fonts-noto-color-emoji, gnome-keyring | libsecret-1-0")
include(CPack)
