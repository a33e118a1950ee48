# The Debian package: what `cmake --install` puts under a prefix, under /usr,
# with the documents Debian asks of every package beside the user's guide.
# The libraries it needs are found by dpkg-shlibdeps from the program itself.
set(TESSARO_BETREUER "Tessaro <paket@tessaro.org>")
set(paket ${PROJECT_BINARY_DIR}/paket)

# The changelog and the manual page are installed compressed, as Debian keeps
# them; gzip -n leaves out name and time, so a rebuild gives the same bytes.
execute_process(COMMAND date -u -R -d "${TESSARO_FREIGABE} 12:00"
                OUTPUT_VARIABLE TESSARO_FREIGABE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${paket}/changelog @ONLY)
# The same moment, in seconds, is the time of every file in the package.
execute_process(COMMAND date -u -d "${TESSARO_FREIGABE} 12:00" +%s
                OUTPUT_VARIABLE CPACK_TESSARO_ZEITPUNKT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/zeitpunkt.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/nachpacken.cmake)
add_custom_command(OUTPUT ${paket}/changelog.gz ${paket}/tessaro.1.gz
  COMMAND gzip -9nc ${paket}/changelog > ${paket}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/tessaro.1 > ${paket}/tessaro.1.gz
  DEPENDS ${paket}/changelog ${CMAKE_CURRENT_LIST_DIR}/tessaro.1
  COMMENT "Änderungsliste und Handbuchseite packen")
add_custom_target(tessaro_paketdokumente ALL DEPENDS ${paket}/changelog.gz ${paket}/tessaro.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${paket}/changelog.gz DESTINATION ${TESSARO_DOKU_ORDNER})
install(FILES ${paket}/tessaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The guide in Debian's catalogue of documentation, where it lies in the package.
if(TESSARO_EINFUEHRUNG)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/tessaro-einfuehrung.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
          RENAME tessaro-einfuehrung)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESSARO_BETREUER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessaro.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz trainer for statements that are true or false")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/beschreibung.txt)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: the font whose measures the windows are laid out
# in, the system dialogs in German, and the command that opens the guide from
# the desktop entry. Recommended, so apt brings them along.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
