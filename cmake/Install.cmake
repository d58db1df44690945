include(GNUInstallDirs)
install(TARGETS tripeaks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its portal file chooser beside its executable.
if(TARGET tripeaks-portalpick)
  install(TARGETS tripeaks-portalpick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${TRIPEAKS_ASSETS_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tripeaks/assets)
install(FILES ${PROJECT_SOURCE_DIR}/assets/tripeaks.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon at the usual sizes (rendered by assets/cmake/Content.cmake) for the desktop file.
install(DIRECTORY ${TRIPEAKS_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
