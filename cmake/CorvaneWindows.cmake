# What the Windows build needs beside Qt: Debian's Boost headers, GoogleTest and Google Benchmark
# built from source with the same toolchain, and the DLLs a Windows program ships beside itself.

# Boost.Asio and Boost.System are header-only here. Only the boost/ folder of the host's include
# directory is exposed, so the host's C library headers never shadow mingw-w64's.
set(CORVANE_BOOST_INCLUDE ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${CORVANE_BOOST_INCLUDE})
file(CREATE_LINK /usr/include/boost ${CORVANE_BOOST_INCLUDE}/boost SYMBOLIC)
add_library(Boost::system INTERFACE IMPORTED)
set_target_properties(Boost::system PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CORVANE_BOOST_INCLUDE}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${CORVANE_BOOST_INCLUDE}
  # Windows 7 and later: Asio then uses the modern socket calls.
  INTERFACE_COMPILE_DEFINITIONS "_WIN32_WINNT=0x0601;WIN32_LEAN_AND_MEAN;NOMINMAX"
  INTERFACE_LINK_LIBRARIES "ws2_32;mswsock")

# Where scripts/windows-deps keeps sources fetched for this build (Google Benchmark).
set(CORVANE_WINDOWS_DEPS_DIR "${CMAKE_SOURCE_DIR}/.cache/windows-deps" CACHE PATH
  "Sources of third-party libraries built with the Windows toolchain")

# The Windows programs find their DLLs beside themselves: copy the C++ runtime and the Qt modules
# (with the offscreen platform plugin, which the tests use) into each program folder.
function(corvane_ship_runtime folder)
  file(MAKE_DIRECTORY ${folder} ${folder}/platforms)
  file(COPY ${CORVANE_MINGW_RUNTIME_DLLS} DESTINATION ${folder})
  foreach(module Core Gui Network Test)
    file(COPY ${CORVANE_WINDOWS_QT_DIR}/bin/Qt5${module}.dll DESTINATION ${folder})
  endforeach()
  file(COPY ${CORVANE_WINDOWS_QT_DIR}/plugins/platforms/qoffscreen.dll DESTINATION ${folder}/platforms)
endfunction()

# The program's folder: the Qt modules it and its libraries use, the Windows platform plugin and
# the SVG image plugin.
function(corvane_ship_program_runtime folder)
  corvane_ship_runtime(${folder})
  file(MAKE_DIRECTORY ${folder}/imageformats ${folder}/styles)
  foreach(module Widgets Svg)
    file(COPY ${CORVANE_WINDOWS_QT_DIR}/bin/Qt5${module}.dll DESTINATION ${folder})
  endforeach()
  file(COPY ${CORVANE_WINDOWS_QT_DIR}/plugins/platforms/qwindows.dll DESTINATION ${folder}/platforms)
  file(COPY ${CORVANE_WINDOWS_QT_DIR}/plugins/imageformats/qsvg.dll DESTINATION ${folder}/imageformats)
  file(GLOB styles ${CORVANE_WINDOWS_QT_DIR}/plugins/styles/*.dll)
  if(styles)
    file(COPY ${styles} DESTINATION ${folder}/styles)
  endif()
endfunction()
