# Run by `cmake --install` (and CPack): writes the installed Calc add-in's
# strivo_functions.py with the absolute path of the installed library, which
# is known only now. STRIVO_ADDIN_SOURCE and STRIVO_ADDIN_LIBRARY (the
# library under the prefix) are set just before this runs.
set(library "${STRIVO_ADDIN_LIBRARY}")
if(NOT IS_ABSOLUTE "${library}")
  set(library "${CMAKE_INSTALL_PREFIX}/${library}")
endif()
# A Python string literal's own characters.
string(REPLACE "\\" "\\\\" library "${library}")
string(REPLACE "\"" "\\\"" STRIVO_INSTALLED_LIBRARY "${library}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/libreoffice/share/extensions/strivo/strivo_functions.py")
message(STATUS "Installing: ${target}")
configure_file("${STRIVO_ADDIN_SOURCE}" "${target}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
