# The Debian package of the installed program (scripts/package runs cpack with it). Library
# dependencies come from dpkg-shlibdeps; the Qt platform plugins and the fonts of the grids are
# named here because no library links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orb-q480)
set(CPACK_PACKAGE_VENDOR "The ORB-Q480 developers")
set(CPACK_PACKAGE_CONTACT "The ORB-Q480 developers <orb-q480@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration editor for the XR-Q480 dual-band transceiver")
# The long description: dpkg shows it as it stands, so its lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the memory channels, VFOs, call channels, DTMF memories and menu\n\
settings of an XR-Q480 in one document, saves it as a .480 file, and reads it\n\
from or writes it to the radio over a serial port. Prints the configuration\n\
as a listing, with a preview, or exports it as PDF.\n\
.\n\
Includes orb-q480-cli, a command-line tool for scripts (with bash completion),\n\
and orb-q480-radiosim, a simulated radio to try transfers without one.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-ipafont-mincho")
set(CPACK_STRIP_FILES ON)
include(CPack)
