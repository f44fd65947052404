# Cross-compiles for Windows x64 with Debian's mingw-w64 (posix threads: std::thread and
# std::mutex work). The -posix compilers are named directly so nothing system-wide changes.
# Qt for Windows comes from CORVANE_WINDOWS_QT_DIR (cache or environment), else the checkout's
# .cache/windows-qt/qt5-mingw64 that scripts/windows-deps fills.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVANE_MINGW_TRIPLET}-windres)
set(CMAKE_AR /usr/bin/${CORVANE_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${CORVANE_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT CORVANE_WINDOWS_QT_DIR)
  if(DEFINED ENV{CORVANE_WINDOWS_QT_DIR} AND NOT "$ENV{CORVANE_WINDOWS_QT_DIR}" STREQUAL "")
    set(CORVANE_WINDOWS_QT_DIR "$ENV{CORVANE_WINDOWS_QT_DIR}")
  else()
    get_filename_component(CORVANE_WINDOWS_QT_DIR "${CMAKE_CURRENT_LIST_DIR}/../.cache/windows-qt/qt5-mingw64" ABSOLUTE)
  endif()
endif()
set(CORVANE_WINDOWS_QT_DIR "${CORVANE_WINDOWS_QT_DIR}" CACHE PATH "Qt 5.15 for Windows x64 (DLLs)")
# try_compile projects read this file again: hand them the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVANE_WINDOWS_QT_DIR)

# The runtime DLLs a Windows program of this build ships beside itself.
set(CORVANE_MINGW_RUNTIME_DLLS
  /usr/lib/gcc/${CORVANE_MINGW_TRIPLET}/12-posix/libstdc++-6.dll
  /usr/lib/gcc/${CORVANE_MINGW_TRIPLET}/12-posix/libgcc_s_seh-1.dll
  /usr/${CORVANE_MINGW_TRIPLET}/lib/libwinpthread-1.dll)

set(CMAKE_FIND_ROOT_PATH /usr/${CORVANE_MINGW_TRIPLET} ${CORVANE_WINDOWS_QT_DIR})
# Host programs (moc, rcc, lrelease) run here; headers, libraries and packages are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test programs under Wine (scripts/test-windows provides the prefix and the
# network and mount namespaces).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
