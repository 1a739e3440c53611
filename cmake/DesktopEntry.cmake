# The menu entry and the icon, in the places where desktops look for them.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/mergeyard.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program by its full path, since the prefix given at install time may be off the PATH.
install(CODE "
    set(MERGEYARD_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mergeyard\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/mergeyard.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/desktop/mergeyard.desktop.in\" \"\${entry}\" @ONLY)
")
