# Installed layout and the Debian package (cpack -G DEB), version CORVANE_VERSION:
#   /usr/bin/corvane-assistant                       the program
#   /usr/bin/corvane-display-sim                     the simulated display, for technicians
#   /usr/lib/<triplet>/corvane-assistant/            its three libraries (private: not on the loader path)
#   /usr/share/applications/corvane-assistant.desktop, the icon in the hicolor theme
#   /usr/share/metainfo/com.corvane.assistant.metainfo.xml, manual pages, copyright and changelog
#   /etc/corvane-assistant/settings.ini              the application folder of an installed program
#   /etc/xdg/autostart/corvane-assistant.desktop     autostart for every user (a user's own entry of
#                                                    that name, switched off or not, wins)
# Binaries are stripped; their debug symbols go to a separate -dbgsym package.
# The program is renamed on install: /usr/bin/assistant belongs to Qt's tool chooser on Debian.
# The same folder as the program's installed run path (app/CMakeLists.txt).
set(CORVANE_PRIVATE_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/corvane-assistant")
set(CORVANE_PRIVATE_LIBRARIES shortcut_catalog packaged_catalog icon_snapshot)

# install(TARGETS) sets the installed run path; the rename follows it.
install(TARGETS assistant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/assistant\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/corvane-assistant\")")
install(TARGETS ${CORVANE_PRIVATE_LIBRARIES} LIBRARY DESTINATION ${CORVANE_PRIVATE_LIBDIR} NAMELINK_SKIP)
install(TARGETS display-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/display-sim\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/corvane-display-sim\")")

# Documents generated with this build's version; Debian wants them compressed without a timestamp.
string(TIMESTAMP CORVANE_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
string(TIMESTAMP CORVANE_RELEASE_DATE "%Y-%m-%d" UTC)
set(corvane_packaging_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${corvane_packaging_dir}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/corvane-assistant.1 ${corvane_packaging_dir}/corvane-assistant.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/corvane-display-sim.1 ${corvane_packaging_dir}/corvane-display-sim.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright ${corvane_packaging_dir}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/corvane-assistant.metainfo.xml.in
               ${corvane_packaging_dir}/com.corvane.assistant.metainfo.xml @ONLY)
set(corvane_gzipped)
foreach(doc changelog corvane-assistant.1 corvane-display-sim.1)
  add_custom_command(OUTPUT ${corvane_packaging_dir}/${doc}.gz
    COMMAND gzip -9nkf ${corvane_packaging_dir}/${doc}
    DEPENDS ${corvane_packaging_dir}/${doc} VERBATIM)
  list(APPEND corvane_gzipped ${corvane_packaging_dir}/${doc}.gz)
endforeach()
add_custom_target(packaging_documents ALL DEPENDS ${corvane_gzipped})
install(FILES ${corvane_packaging_dir}/copyright ${corvane_packaging_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvane-assistant)
install(FILES ${corvane_packaging_dir}/corvane-assistant.1.gz ${corvane_packaging_dir}/corvane-display-sim.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${corvane_packaging_dir}/com.corvane.assistant.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/corvane-assistant.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/pictures/corvane-app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME corvane-assistant.svg)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/settings.ini DESTINATION /etc/corvane-assistant)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/autostart/corvane-assistant.desktop DESTINATION /etc/xdg/autostart)

set(CPACK_PACKAGE_NAME corvane-assistant)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane assistant maintainers <maintainers@corvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program linking a PC with an interactive display")
# Wrapped by hand: the control file keeps these lines as they are.
set(CPACK_PACKAGE_DESCRIPTION "Publishes the user's favourite programs and folders to the launcher of an
interactive flat-panel display, opens them when they are tapped there, and
answers the display's system-information and sleep requests. It finds the
display through its serial line and the local network, and waits in the
notification area.

The package also holds corvane-display-sim, a simulated display that lets a
technician check the program on one PC.")
set(CPACK_PACKAGE_VERSION ${CORVANE_VERSION})
# CPack splits the debug symbols off into corvane-assistant-dbgsym_<version>_<arch>.ddeb and strips
# the binaries it ships.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, hicolor-icon-theme")
# Administrators' edits of the settings and of the autostart entry survive upgrades.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/conffiles
  "/etc/corvane-assistant/settings.ini\n/etc/xdg/autostart/corvane-assistant.desktop\n")
# Removal asks the running copies to quit first; a purge also removes what the program wrote
# beside the settings.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/conffiles ${CMAKE_SOURCE_DIR}/packaging/prerm
  ${CMAKE_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
