# Runs at install time (see Install.cmake): the launcher, the desktop entry,
# the icons and the manual page, under $DESTDIR and the prefix the install
# names.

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
  # file(INSTALL) puts $DESTDIR in front by itself.
  file(INSTALL "${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/${size}x${size}/apps"
       RENAME "videoconverter.png")
endforeach()

# The manual page names the installed program folder, compressed as man
# pages are (without a time stamp, so that two builds give the same file).
set(VC_PROGRAM_FOLDER "${CMAKE_INSTALL_PREFIX}/${VC_INSTALL_PROGRAM_DIR}/")
string(REPLACE "-" "\\-" VC_PROGRAM_FOLDER "${VC_PROGRAM_FOLDER}")
set(manual "${root}/share/man/man1/VideoConverter.1")
message(STATUS "Installing: ${manual}.gz")
configure_file("${VC_MANUAL_TEMPLATE}" "${manual}" @ONLY)
file(REMOVE "${manual}.gz")
execute_process(COMMAND gzip -9n "${manual}" RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${manual}")
endif()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${manual}.gz")

# The desktop's cache of media types (mimeinfo.cache) is left alone: where
# no default is set, xdg-mime takes the first entry that cache names, and the
# cache of the user's own folder is read before the system's, so refreshing
# it would make the converter open every video on a double-click. The file
# managers' "Open with" reads the entry's MimeType itself.
