# The browser build (emscripten): the program as WebAssembly for the page in
# web/, and the script runner for node. Configured by tools/build-web.sh into
# build-web/; the build-time tools and the delivered data files come from the
# native build named by LINGUATRIX_NATIVE_BUILD.
set(LINGUATRIX_NATIVE_BUILD "" CACHE PATH "Native build folder with generated/font_data.cpp and data/")
if(NOT EXISTS ${LINGUATRIX_NATIVE_BUILD}/generated/font_data.cpp OR NOT EXISTS ${LINGUATRIX_NATIVE_BUILD}/data)
  message(FATAL_ERROR "LINGUATRIX_NATIVE_BUILD must name a finished native build (make build)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Exceptions end the program (ProgramEnd); JavaScript-based ones work with
# the asynchronous unwinding of the waits.
add_compile_options(-fexceptions)
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/frontends/web/ranges_compat.h)
add_link_options(-fexceptions)
# The whole program optimised at once at the link: the page's WebAssembly is
# a sixth smaller, and compiled sooner on every first visit.
add_compile_options(-flto)
add_link_options(-flto)

# What the program shares with its tools (as in the native build), and the
# platform's internals, for the platform and its frontends only.
add_library(linguatrix_shared STATIC src/platform/cp437.cpp src/formats/card_box_file.cpp platform_shared/shared/fd_io.cpp)
target_include_directories(linguatrix_shared PUBLIC src platform_shared)
add_library(linguatrix_platform_internal INTERFACE)
target_include_directories(linguatrix_platform_internal INTERFACE platform_internal)
target_link_libraries(linguatrix_platform_internal INTERFACE linguatrix_shared)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "(screenshot|cp437)\\.cpp$")
add_library(linguatrix_platform STATIC ${PLATFORM_SOURCES} ${LINGUATRIX_NATIVE_BUILD}/generated/font_data.cpp)
target_include_directories(linguatrix_platform PUBLIC src)
target_link_libraries(linguatrix_platform PRIVATE linguatrix_platform_internal)

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS
  src/app/*.cpp src/screens/*.cpp src/ui/*.cpp src/config/*.cpp src/declension/*.cpp src/conjugation/*.cpp
  src/formtables/*.cpp src/vocabulary/*.cpp src/stats/*.cpp src/extras/*.cpp src/sysinfo/*.cpp)
list(FILTER CORE_SOURCES EXCLUDE REGEX "src/app/main\\.cpp$")
add_library(linguatrix_core STATIC ${CORE_SOURCES})
target_link_libraries(linguatrix_core PUBLIC linguatrix_platform)
set(FORBIDDEN_HEADER ${PROJECT_SOURCE_DIR}/src/platform/forbidden.h)
target_compile_options(linguatrix_core PRIVATE "SHELL:-include ${FORBIDDEN_HEADER}")

# The headless frontend for the script runner. No libpng in the browser
# build: its "png" command reports that it cannot write the picture.
add_library(linguatrix_screenshot STATIC src/platform/screenshot.cpp)
target_link_libraries(linguatrix_screenshot PUBLIC linguatrix_platform linguatrix_platform_internal)
target_compile_definitions(linguatrix_screenshot PRIVATE LINGUATRIX_NO_PNG)
file(GLOB HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/frontends/headless/*.cpp)
add_library(linguatrix_headless STATIC ${HEADLESS_SOURCES})
target_link_libraries(linguatrix_headless PUBLIC linguatrix_platform linguatrix_platform_internal
  linguatrix_screenshot)

# The window's picture composition (text cells in the 8x16 font, graphics
# planes), drawn on the page's canvas.
include(src/platform/frontends/window/cp437_font.cmake)
set(WINDOW_DIR src/platform/frontends/window)
add_library(linguatrix_picture STATIC ${WINDOW_DIR}/picture.cpp ${WINDOW_DIR}/text_render.cpp
                                      ${WINDOW_DIR}/scaling.cpp ${CP437_FONT_SOURCE})
target_link_libraries(linguatrix_picture PUBLIC linguatrix_platform linguatrix_platform_internal)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/platform/frontends/web/*.cpp)
add_library(linguatrix_web STATIC ${WEB_SOURCES})
target_link_libraries(linguatrix_web PUBLIC linguatrix_picture)
target_compile_definitions(linguatrix_web PUBLIC LINGUATRIX_HAVE_WEB)

set(WEB_OUT ${CMAKE_BINARY_DIR})
# The folder a school publishes: only what the page loads.
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PAGE_DIR ${PROJECT_SOURCE_DIR}/web)

# latein.js and latein.wasm: the program's glue and the program, which the
# page compiles while it arrives; the smaller allocator and the smallest
# code, since every pupil's first visit loads it all. The waits unwind to the browser's event
# loop (asyncify); the working folder is kept in the browser's IndexedDB.
add_library(linguatrix_frontends STATIC src/platform/frontends/create_frontend.cpp)
target_link_libraries(linguatrix_frontends PUBLIC linguatrix_platform PRIVATE linguatrix_web
  linguatrix_platform_internal)
add_executable(latein src/app/main.cpp)
target_link_libraries(latein PRIVATE linguatrix_core linguatrix_frontends)
target_compile_options(latein PRIVATE "SHELL:-include ${FORBIDDEN_HEADER}")
target_link_options(latein PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sFORCE_FILESYSTEM
  -sENVIRONMENT=web -sMALLOC=emmalloc -Oz -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_linguatrix_map_key','_linguatrix_key_buffer','_linguatrix_screen_text','_linguatrix_screen_is_text']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  --pre-js ${PAGE_DIR}/program-pre.js)
set_target_properties(latein PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR}
                                        LINK_DEPENDS ${PAGE_DIR}/program-pre.js)

# latein-script.js: the script runner for node, on the real files of the
# current folder.
add_executable(latein-script src/runners/latein_script.cpp)
target_link_libraries(latein-script PRIVATE linguatrix_core linguatrix_headless)
target_link_options(latein-script PRIVATE -sNODERAWFS -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME)
set_target_properties(latein-script PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})

# The page, its icons (drawn by the native build's icon tool), the delivered
# files as one binary file with their checksums, the same two binaries as a
# script for a page opened from disk (where a browser fetches no files), and
# the service worker, whose version is the checksum of all the rest.
file(GLOB DELIVERED ${LINGUATRIX_NATIVE_BUILD}/data/*)
set(PAGE_FILES index.html linguatrix.css linguatrix.js linguatrix.webmanifest)
set(PAGE_OUTPUTS "")
foreach(page ${PAGE_FILES})
  if(page MATCHES "\\.js$")
    add_custom_command(OUTPUT ${SITE_DIR}/${page}
      COMMAND Python3::Interpreter ${PAGE_DIR}/copy_script.py ${PAGE_DIR}/${page} ${SITE_DIR}/${page}
      DEPENDS ${PAGE_DIR}/${page} ${PAGE_DIR}/copy_script.py VERBATIM)
  else()
    add_custom_command(OUTPUT ${SITE_DIR}/${page}
      COMMAND ${CMAKE_COMMAND} -E copy ${PAGE_DIR}/${page} ${SITE_DIR}/${page}
      DEPENDS ${PAGE_DIR}/${page} VERBATIM)
  endif()
  list(APPEND PAGE_OUTPUTS ${SITE_DIR}/${page})
endforeach()
set(ICON_TOOL ${LINGUATRIX_NATIVE_BUILD}/tools/latein-icon)
foreach(size 32 192 512)
  add_custom_command(OUTPUT ${SITE_DIR}/icon-${size}.png
    COMMAND ${ICON_TOOL} ${size} ${SITE_DIR}/icon-${size}.png
    DEPENDS ${ICON_TOOL} VERBATIM)
  list(APPEND PAGE_OUTPUTS ${SITE_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${SITE_DIR}/daten.bin
  COMMAND Python3::Interpreter ${PAGE_DIR}/bundle_data.py ${SITE_DIR}/daten.bin ${DELIVERED}
  DEPENDS ${PAGE_DIR}/bundle_data.py ${DELIVERED} VERBATIM)
list(APPEND PAGE_OUTPUTS ${SITE_DIR}/daten.bin)
add_custom_command(OUTPUT ${SITE_DIR}/latein-lokal.js ${SITE_DIR}/sw.js
  COMMAND Python3::Interpreter ${PAGE_DIR}/finish_site.py ${SITE_DIR} ${PAGE_DIR}/sw.js
  DEPENDS ${PAGE_DIR}/finish_site.py ${PAGE_DIR}/sw.js ${PAGE_OUTPUTS} latein VERBATIM)
add_custom_target(page ALL DEPENDS ${PAGE_OUTPUTS} ${SITE_DIR}/latein-lokal.js ${SITE_DIR}/sw.js)
