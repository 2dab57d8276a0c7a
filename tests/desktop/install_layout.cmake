# Installs the build into an empty prefix, then checks what a desktop needs
# from it: exactly the expected files, icons of the size their directory
# names, the version in the metainfo, and the installed tree as a whole
# (metainfo, the desktop entry it launches, the icon) passing appstreamcli.
# Called with BUILD_DIR, PREFIX, APPLICATION_ID and VERSION.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id ${APPLICATION_ID})
set(expected
  bin/vellumor
  share/applications/${id}.desktop
  share/icons/hicolor/128x128/apps/${id}.png
  share/icons/hicolor/256x256/apps/${id}.png
  share/icons/hicolor/48x48/apps/${id}.png
  share/icons/hicolor/scalable/apps/${id}.svg
  share/metainfo/${id}.metainfo.xml
  share/mime/packages/${id}.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
# The MIME database update-mime-database builds beside the packages is the
# system's, not the program's: it must know the design file, nothing more.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  if(NOT EXISTS ${PREFIX}/share/mime/globs2)
    message(FATAL_ERROR "the install did not update the MIME database")
  endif()
  file(READ ${PREFIX}/share/mime/globs2 globs)
  if(NOT globs MATCHES "application/x-footing-design:\\*\\.footing")
    message(FATAL_ERROR "the MIME database does not know *.footing:\n${globs}")
  endif()
  list(FILTER installed EXCLUDE REGEX "^share/mime/[^/]+$|^share/mime/application/")
endif()
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

if(NOT IS_DIRECTORY ${PREFIX}/bin OR NOT EXISTS ${PREFIX}/bin/vellumor)
  message(FATAL_ERROR "no program in bin")
endif()
file(READ ${PREFIX}/bin/vellumor magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "bin/vellumor is not an executable: ${magic}")
endif()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 48 128 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png header OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected_header "(${size} << 32) | ${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${expected_header} 2 -1 digits)
  string(LENGTH ${digits} length)
  math(EXPR padding "16 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT header STREQUAL "${zeros}${digits}")
    message(FATAL_ERROR "the ${size} px icon has the size bytes ${header}")
  endif()
endforeach()

file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo has no release ${VERSION}")
endif()

execute_process(COMMAND appstreamcli validate-tree --no-net ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(result)
  message(FATAL_ERROR "appstreamcli validate-tree failed:\n${report}")
endif()
