# The window frontend's font: made at build time from a console font of
# console-setup-linux by tools/cp437font, and compiled into linguatrix_window.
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
target_sources(linguatrix_window PRIVATE ${CP437_FONT_SOURCE})

# latein-frames: the pictures the window would show, from a headless run; the
# window's end-to-end test compares its screenshots with them.
add_executable(latein-frames ${PROJECT_SOURCE_DIR}/src/runners/latein_frames.cpp)
target_link_libraries(latein-frames PRIVATE linguatrix_core linguatrix_window linguatrix_headless)
set_target_properties(latein-frames PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
