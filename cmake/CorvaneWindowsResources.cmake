# Windows resources: version information from CORVANE_VERSION in the program and in our DLLs, and
# the program's icon, made at build time from the program's drawing (rendered by the host svg2png
# at the sizes Explorer, the Start menu and the taskbar ask for, packed by icoutils' icotool).
enable_language(RC)
find_program(CORVANE_ICOTOOL icotool)
if(NOT CORVANE_ICOTOOL)
  message(FATAL_ERROR "The Windows build needs icotool (Debian's icoutils; scripts/windows-deps installs it)")
endif()

set(CORVANE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows-resources/assistant.ico)
set(_corvane_icon_svg ${CMAKE_SOURCE_DIR}/app/resources/pictures/corvane-app.svg)
set(_corvane_icon_pngs)
set(_corvane_icon_render)
foreach(size 16 24 32 48 64 256)
  set(png ${CMAKE_BINARY_DIR}/windows-resources/icon-${size}.png)
  list(APPEND _corvane_icon_render COMMAND ${CORVANE_HOST_SVG2PNG} ${_corvane_icon_svg} ${png} ${size} ${size})
  # The large picture stays PNG inside the icon (as Windows itself stores it); the small ones
  # become bitmaps, which every part of the shell reads.
  if(size EQUAL 256)
    list(APPEND _corvane_icon_pngs --raw=${png})
  else()
    list(APPEND _corvane_icon_pngs ${png})
  endif()
endforeach()
add_custom_command(OUTPUT ${CORVANE_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows-resources
  ${_corvane_icon_render}
  COMMAND ${CORVANE_ICOTOOL} --create --output=${CORVANE_WINDOWS_ICON} ${_corvane_icon_pngs}
  DEPENDS ${_corvane_icon_svg} ${CORVANE_HOST_SVG2PNG}
  COMMENT "Making the program icon assistant.ico"
  VERBATIM)
add_custom_target(windows_icon DEPENDS ${CORVANE_WINDOWS_ICON})

# corvane_windows_version_resource(<target> <description> [ICON])
# Gives an executable or DLL target a version resource (and, with ICON, the program icon).
function(corvane_windows_version_resource target description)
  cmake_parse_arguments(R "ICON" "" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(CORVANE_RC_FILE_TYPE VFT_APP)
    set(CORVANE_RC_FILE_NAME ${target}.exe)
  else()
    set(CORVANE_RC_FILE_TYPE VFT_DLL)
    set(CORVANE_RC_FILE_NAME ${target}.dll)
  endif()
  set(CORVANE_RC_TARGET ${target})
  set(CORVANE_RC_DESCRIPTION "${description}")
  string(REPLACE "." "," CORVANE_RC_VERSION_NUMBERS "${CORVANE_VERSION}")
  set(CORVANE_RC_ICON "")
  if(R_ICON)
    # Resource 1 is the icon Explorer and the Start menu show for the file.
    set(CORVANE_RC_ICON "1 ICON \"${CORVANE_WINDOWS_ICON}\"")
  endif()
  set(rc ${CMAKE_BINARY_DIR}/windows-resources/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/CorvaneVersion.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  if(R_ICON)
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${CORVANE_WINDOWS_ICON})
    add_dependencies(${target} windows_icon)
  endif()
endfunction()
