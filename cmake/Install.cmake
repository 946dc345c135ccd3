# What `cmake --install` lays out, and the Debian package made of it.
include(GNUInstallDirs)

install(TARGETS strivo strivo-encode strivo-render strivo-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS data/desktop/strivo-launch DESTINATION ${CMAKE_INSTALL_BINDIR})

# The encoder's C library, its header and pkg-config file, and the Calc
# functions unpacked where LibreOffice takes the system's extensions from
# (Debian's LibreOffice registers them for every user when a package adds one
# there); a component of their own, so that tests can install them alone.
install(TARGETS strivo_encode_c COMPONENT strivo_encode
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${CMAKE_BINARY_DIR}/capi/strivo-encode.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT strivo_encode)
install(DIRECTORY ${STRIVO_OXT_INSTALLED_DIR}/ DESTINATION lib/libreoffice/share/extensions/strivo
        COMPONENT strivo_encode PATTERN strivo_functions.py EXCLUDE)
# The add-in loads the installed library by its absolute path, which is known
# only now (cmake --install --prefix, the package's /usr).
install(CODE "set(STRIVO_ADDIN_SOURCE \"${STRIVO_OXT_INSTALLED_DIR}/strivo_functions.py\")
set(STRIVO_ADDIN_LIBRARY \"${CMAKE_INSTALL_LIBDIR}/${STRIVO_LIBRARY_SONAME}\")" COMPONENT strivo_encode)
install(SCRIPT cmake/InstallOfficeAddin.cmake COMPONENT strivo_encode)

# Fonts where fontconfig finds them for every program (the program loads
# them from there too).
install(DIRECTORY ${STRIVO_FONT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fonts/truetype/strivo
        FILES_MATCHING PATTERN "*.ttf")
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/strivo/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/strivo/data)
install(FILES ${CMAKE_BINARY_DIR}/share/strivo/strivois.pdf ${CMAKE_BINARY_DIR}/share/strivo/strivo.chm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/strivo)
# The help's pages, for a desktop without a viewer for the compiled help.
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/strivo/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/strivo/help
        FILES_MATCHING PATTERN "*.html" PATTERN "*.png")

install(FILES data/desktop/example.strivo.Strivo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/example.strivo.Strivo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/desktop/strivo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES data/desktop/strivo-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME strivo.png)
endforeach()

# Manual pages and Debian's copyright and changelog, compressed as Debian wants.
set(compressed)
foreach(page strivo.1 strivo-encode.1 strivo-launch.1 strivo-render.1 strivo-setup.1)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/man/source/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/man/source/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/man/source/${page})
  list(APPEND compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/changelog.gz
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/changelog > ${CMAKE_BINARY_DIR}/man/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
list(APPEND compressed ${CMAKE_BINARY_DIR}/man/changelog.gz)
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES data/copyright ${CMAKE_BINARY_DIR}/man/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/strivo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Strivo Barcode Software <support@strivo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "barcode maker for Interleaved 2 of 5 and ITF-14 fonts")
# CPack puts the summary above this as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Strivo turns a number into the character string that prints an Interleaved
2 of 5 or ITF-14 barcode when set in one of its 25 barcode fonts, which it
installs. It previews the barcode, copies it with its font, prints sample
pages, exports images and opens label sheet templates. strivo-encode does the
same from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# dpkg runs ldconfig for the shared library once, after all packages are in.
file(WRITE ${CMAKE_BINARY_DIR}/debian/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, xdg-utils")
# The Wayland plugin lets the windows run natively on a Wayland desktop, and
# Qt's own translations put its standard buttons into the user's language;
# Calc and its Python bridge run the spreadsheet functions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer, libreoffice-calc, python3-uno, xchm, qt6-wayland, qt6-translations-l10n")
# Qt's TIFF reader, for strivo-encode --verify on scans saved as TIFF.
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.strivo.example/")
set(CPACK_STRIP_FILES ON)
include(CPack)
