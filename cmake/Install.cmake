# Installing puts the program folder, a launcher in bin/, the desktop entry
# (with the media types the program opens) and the icons into a prefix:
#   cmake --install build --prefix ~/.local            for one user
#   sudo cmake --install build --prefix /usr/local     for everyone
# The program folder stays whole, as the program finds its files beside
# itself; the launcher is a link to it, which the program counts by the
# link's name.

set(VC_INSTALL_PROGRAM_DIR "lib/videoconverter")

install(TARGETS VideoConverter register_dat RUNTIME DESTINATION "${VC_INSTALL_PROGRAM_DIR}")
install(DIRECTORY "${VC_PROGRAM_DIR}/" DESTINATION "${VC_INSTALL_PROGRAM_DIR}"
        PATTERN "VideoConverter" EXCLUDE
        PATTERN "register.dat" EXCLUDE)

# What depends on the prefix is made when installing, since --prefix may
# name another than the one configured.
install(CODE "
  set(VC_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/data/videoconverter.desktop.in\")
  set(VC_INSTALL_PROGRAM_DIR \"${VC_INSTALL_PROGRAM_DIR}\")
  set(VC_ICON_DIR \"${VC_PROGRAM_DIR}/images/icon\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktop.cmake\")
")
