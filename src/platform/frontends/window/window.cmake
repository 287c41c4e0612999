# The window frontend's font, compiled into linguatrix_window.
include(${CMAKE_CURRENT_LIST_DIR}/cp437_font.cmake)
target_sources(linguatrix_window PRIVATE ${CP437_FONT_SOURCE})

# latein-frames: the pictures the window would show, from a headless run; the
# window's end-to-end test compares its screenshots with them.
add_executable(latein-frames ${PROJECT_SOURCE_DIR}/src/runners/latein_frames.cpp)
target_link_libraries(latein-frames PRIVATE linguatrix_core linguatrix_window linguatrix_headless)
set_target_properties(latein-frames PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
