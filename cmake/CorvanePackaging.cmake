# Installed layout and the Debian package (cpack -G DEB):
#   /usr/bin/corvane-assistant                       the program
#   /usr/lib/<triplet>/corvane-assistant/            its three libraries (private: not on the loader path)
#   /usr/share/applications/corvane-assistant.desktop, the icon in the hicolor theme
#   /etc/corvane-assistant/settings.ini              the application folder of an installed program
# The program is renamed on install: /usr/bin/assistant belongs to Qt's tool chooser on Debian.
# The same folder as the program's installed run path (app/CMakeLists.txt).
set(CORVANE_PRIVATE_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/corvane-assistant")
set(CORVANE_PRIVATE_LIBRARIES shortcut_catalog packaged_catalog icon_snapshot)

# install(TARGETS) sets the installed run path; the rename follows it.
install(TARGETS assistant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/assistant\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/corvane-assistant\")")
install(TARGETS ${CORVANE_PRIVATE_LIBRARIES} LIBRARY DESTINATION ${CORVANE_PRIVATE_LIBDIR} NAMELINK_SKIP)
# Technicians check a PC with the simulated display; it lives beside the libraries, off PATH.
install(TARGETS display-sim RUNTIME DESTINATION ${CORVANE_PRIVATE_LIBDIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/corvane-assistant.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/pictures/corvane-app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME corvane-assistant.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/settings.ini DESTINATION /etc/corvane-assistant)

set(CPACK_PACKAGE_NAME corvane-assistant)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane assistant maintainers <maintainers@corvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Companion program linking a PC with an interactive display")
set(CPACK_PACKAGE_DESCRIPTION "Publishes the user's favourite programs to the launcher of an interactive \
flat-panel display, opens them when tapped there, and answers the display's system-information and sleep requests.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, hicolor-icon-theme")
# Administrators' edits of the settings survive upgrades.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/conffiles "/etc/corvane-assistant/settings.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/conffiles)
include(CPack)
