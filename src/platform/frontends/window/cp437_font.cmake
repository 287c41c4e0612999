# The 8x16 font of the text screen, for the window's and the browser's
# picture: made at build time from a console font of console-setup-linux by
# tools/cp437font into CP437_FONT_SOURCE.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LINGUATRIX_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA16.psf.gz CACHE FILEPATH
    "PSF console font the window frontend's 8x16 code-page-437 font is made from")
if(NOT EXISTS ${LINGUATRIX_CONSOLE_FONT})
  message(FATAL_ERROR "Console font ${LINGUATRIX_CONSOLE_FONT} missing: install console-setup-linux")
endif()
set(CP437_FONT_TOOL ${PROJECT_SOURCE_DIR}/tools/cp437font/make_cp437_font.py)
set(CP437_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/cp437_font.cpp)
add_custom_command(
  OUTPUT ${CP437_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CP437_FONT_TOOL} ${LINGUATRIX_CONSOLE_FONT}
          ${PROJECT_SOURCE_DIR}/src/platform/cp437.h ${CP437_FONT_SOURCE}
  DEPENDS ${CP437_FONT_TOOL} ${LINGUATRIX_CONSOLE_FONT} ${PROJECT_SOURCE_DIR}/src/platform/cp437.h
  COMMENT "Making the 8x16 code-page-437 font"
  VERBATIM)
