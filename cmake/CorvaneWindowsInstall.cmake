# What the Windows installer puts into the program's folder, staged with
# `cmake --install <build> --prefix <folder> --strip` by scripts/package-windows: the program, our
# DLLs, the C++ runtime, the Qt modules and plugins it loads, and the default settings.ini.
install(TARGETS assistant shortcut_catalog packaged_catalog icon_snapshot RUNTIME DESTINATION .)
install(FILES ${CORVANE_MINGW_RUNTIME_DLLS} DESTINATION .)
foreach(module Core Gui Network Widgets Svg)
  install(FILES ${CORVANE_WINDOWS_QT_DIR}/bin/Qt5${module}.dll DESTINATION .)
endforeach()
install(FILES ${CORVANE_WINDOWS_QT_DIR}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${CORVANE_WINDOWS_QT_DIR}/plugins/imageformats/qsvg.dll DESTINATION imageformats)
install(DIRECTORY ${CORVANE_WINDOWS_QT_DIR}/plugins/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/settings.ini DESTINATION .)
