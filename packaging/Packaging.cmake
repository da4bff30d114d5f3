# The program's documents, and the Debian package: `cpack -G DEB` in a build folder (a Release
# build, for the optimised code).
set(VARNABY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/varnaby)

# The manual pages and the changelog are installed compressed, without a time stamp, as Debian
# wants them.
find_program(GZIP gzip REQUIRED)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(file varnaby.1 varnaby-calc.1 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP} -9nc ${packaging_dir}/${file} > ${CMAKE_BINARY_DIR}/packaging/${file}.gz
    DEPENDS ${packaging_dir}/${file}
    VERBATIM)
endforeach()
add_custom_target(varnaby_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/varnaby.1.gz
                                           ${CMAKE_BINARY_DIR}/packaging/varnaby-calc.1.gz
                                           ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/varnaby.1.gz
              ${CMAKE_BINARY_DIR}/packaging/varnaby-calc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# varnaby-calc's completion, where bash-completion looks for it by the command's name.
install(FILES ${packaging_dir}/varnaby-calc.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME varnaby-calc)
install(FILES ${packaging_dir}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${VARNABY_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnaby)
set(CPACK_PACKAGE_VENDOR Corvantis)
set(CPACK_PACKAGE_CONTACT "Corvantis <help@corvantis.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://corvantis.example)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fee calculator for entertainment agents")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnaby works out an artiste's gross and nett fees, the agency's commission
and the VAT on each for one engagement, in exact money arithmetic, and lists
the amounts formatted for the user's locale, ready to copy. The command
varnaby-calc does the same from the shell, for one engagement or a whole CSV
file of them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts and the desktop's opener of mail and web
# addresses are used at run time only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver is a plug-in the program loads, so shlibdeps does not find it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-liberation2, xdg-utils, libqt6sql6-sqlite")
# Qt's own translations of its dialogs' buttons in German, French and Dutch, and a font with the
# full-width yen sign of a Japanese locale's money: the program works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_POST_BUILD_SCRIPTS ${packaging_dir}/NoMaintainerScripts.cmake)
include(CPack)
