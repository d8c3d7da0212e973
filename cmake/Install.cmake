# Installing puts the program folder, a launcher in bin/, the desktop entry
# (with the media types the program opens), the icons, the manual page, the
# shell completion and the AppStream record into a prefix:
#   cmake --install build --prefix ~/.local            for one user
#   sudo cmake --install build --prefix /usr/local     for everyone
# The program folder stays whole, as the program finds its files beside
# itself; the launcher is a link to it, which the program counts by the
# link's name.

set(VC_INSTALL_PROGRAM_DIR "lib/videoconverter")
set(VC_METAINFO_ID "org.videoconverter.videoconverter")

install(TARGETS VideoConverter register_dat RUNTIME DESTINATION "${VC_INSTALL_PROGRAM_DIR}")
install(DIRECTORY "${VC_PROGRAM_DIR}/" DESTINATION "${VC_INSTALL_PROGRAM_DIR}"
        PATTERN "VideoConverter" EXCLUDE
        PATTERN "register.dat" EXCLUDE)

install(FILES "${PROJECT_SOURCE_DIR}/data/videoconverter.svg" DESTINATION "share/icons/hicolor/scalable/apps")
# bash-completion loads a command's completion by the command's name.
install(FILES "${PROJECT_SOURCE_DIR}/data/videoconverter.bash-completion"
        DESTINATION "share/bash-completion/completions" RENAME "VideoConverter")
configure_file("${PROJECT_SOURCE_DIR}/data/videoconverter.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/${VC_METAINFO_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${VC_METAINFO_ID}.metainfo.xml" DESTINATION "share/metainfo")

# The manual page is the program's own --help, read from the built program.
set(VC_MANUAL_TEMPLATE "${CMAKE_BINARY_DIR}/manual/VideoConverter.1.in")
add_custom_command(
  OUTPUT "${VC_MANUAL_TEMPLATE}"
  COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:VideoConverter>" "-DVERSION=${PROJECT_VERSION}"
          "-DOUTPUT=${VC_MANUAL_TEMPLATE}" -P "${PROJECT_SOURCE_DIR}/cmake/HelpToManPage.cmake"
  DEPENDS VideoConverter "${PROJECT_SOURCE_DIR}/cmake/HelpToManPage.cmake"
  COMMENT "Writing the manual page from --help"
  VERBATIM)
add_custom_target(vc_manual ALL DEPENDS "${VC_MANUAL_TEMPLATE}")

# What depends on the prefix is made when installing, since --prefix may
# name another than the one configured.
install(CODE "
  set(VC_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/data/videoconverter.desktop.in\")
  set(VC_MANUAL_TEMPLATE \"${VC_MANUAL_TEMPLATE}\")
  set(VC_INSTALL_PROGRAM_DIR \"${VC_INSTALL_PROGRAM_DIR}\")
  set(VC_ICON_DIR \"${VC_PROGRAM_DIR}/images/icon\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktop.cmake\")
")
