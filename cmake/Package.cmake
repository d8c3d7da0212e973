# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh)
# gives videoconverter_<version>_amd64.deb, installed under /usr with
# `apt install ./videoconverter_<version>_amd64.deb`.

set(VC_PACKAGE_MAINTAINER "Video Converter developers <videoconverter@example.org>"
    CACHE STRING "Who answers for the Debian package: Name <address>")

# A Debian package carries its copyright and its change log in its doc folder.
set(VC_DOC_DIR "share/doc/videoconverter")
execute_process(COMMAND date -u -R -d "${VC_RELEASE_DATE} 12:00" OUTPUT_VARIABLE VC_RELEASE_DAY
                OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file("${PROJECT_SOURCE_DIR}/data/changelog.in" "${CMAKE_BINARY_DIR}/package/changelog" @ONLY)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/package/changelog.gz"
  COMMAND gzip -9nkf "${CMAKE_BINARY_DIR}/package/changelog"
  DEPENDS "${CMAKE_BINARY_DIR}/package/changelog"
  VERBATIM)
add_custom_target(vc_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/package/changelog.gz")
install(FILES "${PROJECT_SOURCE_DIR}/data/copyright" "${CMAKE_BINARY_DIR}/package/changelog.gz"
        DESTINATION "${VC_DOC_DIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME videoconverter)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch video converter for players, phones and the web")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop batch video converter: pick one of 120 device and format presets,
adjust frame size, video and audio quality and channels, and convert a list
of files, several side by side. The same presets convert from scripts and
over SSH without a window (--convert). All media work is done by FFmpeg.]])
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VC_PACKAGE_MAINTAINER}")
# The libraries the program links come from dpkg-shlibdeps; the encoder
# front runs the ffmpeg program and the preview loads libmpv when it first
# plays, which no link shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, libmpv2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
