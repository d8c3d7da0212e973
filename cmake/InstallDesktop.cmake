# Runs at install time (see Install.cmake): the launcher, the desktop entry
# and the icons, under $DESTDIR and the prefix the install names.

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(launcher "${root}/bin/VideoConverter")
file(MAKE_DIRECTORY "${root}/bin")
file(CREATE_LINK "../${VC_INSTALL_PROGRAM_DIR}/VideoConverter" "${launcher}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
message(STATUS "Installing: ${launcher} -> ../${VC_INSTALL_PROGRAM_DIR}/VideoConverter")

# The entry starts the launcher by its full path: ~/.local/bin is not on
# every session's PATH. Within the quotes of Exec, " ` $ and \ take a
# backslash; a desktop file's strings then double every backslash, and a
# per cent sign doubles.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/VideoConverter")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(VC_EXEC "\"${exec}\"")
set(entry "${root}/share/applications/videoconverter.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${VC_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

file(GLOB icons "${VC_ICON_DIR}/*.png")
foreach(icon IN LISTS icons)
  get_filename_component(size "${icon}" NAME_WE)
  file(INSTALL "${icon}" DESTINATION "${root}/share/icons/hicolor/${size}x${size}/apps"
       RENAME "videoconverter.png")
endforeach()

# The desktop learns of the entry's media types at once where it can; a
# package build (DESTDIR) leaves that to the package's own triggers.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_desktop_database update-desktop-database)
  if(update_desktop_database)
    execute_process(COMMAND "${update_desktop_database}" -q "${root}/share/applications")
  endif()
endif()
