# Installation under a prefix and the Debian package (make package).
include(GNUInstallDirs)

# The icon in four sizes, drawn at build time.
add_executable(latein-icon tools/icon/main.cpp ${FONT_DATA_SOURCE})
target_include_directories(latein-icon PRIVATE src)
target_link_libraries(latein-icon PRIVATE PkgConfig::PNG)
set_target_properties(latein-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(ICON_SIZES 32 64 128 256)
set(ICON_FILES "")
foreach(size ${ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/linguatrix.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND latein-icon ${size} ${icon}
    DEPENDS latein-icon
    COMMENT "Drawing the icon of ${size} pixels"
    VERBATIM)
  list(APPEND ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_FILES})

# The starter finds the program, the data and the folder tool beside itself,
# so the installation works under any prefix.
set(DATA_DIR ${CMAKE_INSTALL_DATADIR}/linguatrix)
set(LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/linguatrix)
set(VERSION ${PROJECT_VERSION})
configure_file(packaging/latein.in ${CMAKE_BINARY_DIR}/packaging/latein @ONLY)

# make run: the program started through the same starter as the package, so
# that it works in the same data folder. build/run/ is laid out like the
# installation (bin/, share/linguatrix/, libexec/linguatrix/) with links into
# the build and the source; "program" builds only what it needs.
set(RUN_TREE ${CMAKE_BINARY_DIR}/run)
configure_file(packaging/latein.in ${RUN_TREE}/${CMAKE_INSTALL_BINDIR}/latein @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
               WORLD_EXECUTE)
get_filename_component(run_data_parent ${RUN_TREE}/${DATA_DIR} DIRECTORY)
file(MAKE_DIRECTORY ${run_data_parent} ${RUN_TREE}/${LIBEXEC_DIR})
file(CREATE_LINK ${CMAKE_BINARY_DIR}/latein ${RUN_TREE}/${CMAKE_INSTALL_BINDIR}/linguatrix SYMBOLIC)
file(CREATE_LINK ${CMAKE_BINARY_DIR}/data ${RUN_TREE}/${DATA_DIR} SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tools/prepare-workdir.sh ${RUN_TREE}/${LIBEXEC_DIR}/prepare-workdir SYMBOLIC)
add_custom_target(program)
add_dependencies(program latein delivered_data)

install(PROGRAMS $<TARGET_FILE:latein> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME linguatrix)
# Installed under another name than its target, the program is stripped here
# when the installation strips (as the package's does).
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/linguatrix\")
endif()")
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/latein DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS latein-vok RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS tools/prepare-workdir.sh DESTINATION ${LIBEXEC_DIR} RENAME prepare-workdir)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${DATA_DIR} FILE_PERMISSIONS OWNER_READ OWNER_WRITE
        GROUP_READ WORLD_READ)
install(FILES packaging/linguatrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.linguatrix.Linguatrix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian wants them (gzip -9n): English in the
# default section, German for German locales.
find_program(GZIP gzip REQUIRED)
set(MAN_FILES "")
foreach(language en de)
  if(language STREQUAL "en")
    set(source_dir ${PROJECT_SOURCE_DIR}/packaging/man)
    set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(source_dir ${PROJECT_SOURCE_DIR}/packaging/man/${language})
    set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  set(out_dir ${CMAKE_BINARY_DIR}/packaging/man/${language})
  file(MAKE_DIRECTORY ${out_dir})
  foreach(page latein latein-vok)
    set(gz ${out_dir}/${page}.1.gz)
    add_custom_command(
      OUTPUT ${gz}
      COMMAND ${GZIP} -9n -c ${source_dir}/${page}.1 > ${gz}
      DEPENDS ${source_dir}/${page}.1
      VERBATIM)
    list(APPEND MAN_FILES ${gz})
    install(FILES ${gz} DESTINATION ${man_dir})
  endforeach()
  # linguatrix, the program itself, is described on the page of its starter
  # (the link is resolved within each language's folder).
  install(FILES ${CMAKE_BINARY_DIR}/packaging/linguatrix.1.gz DESTINATION ${man_dir})
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/packaging/linguatrix.1 ".so man1/latein.1\n")
set(LINK_PAGE ${CMAKE_BINARY_DIR}/packaging/linguatrix.1.gz)
add_custom_command(
  OUTPUT ${LINK_PAGE}
  COMMAND ${GZIP} -9n -c ${CMAKE_BINARY_DIR}/packaging/linguatrix.1 > ${LINK_PAGE}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/linguatrix.1
  VERBATIM)
list(APPEND MAN_FILES ${LINK_PAGE})

# Debian's copyright and changelog files.
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/linguatrix)
set(CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${CHANGELOG}
  COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_files ALL DEPENDS ${MAN_FILES} ${CHANGELOG})
install(FILES packaging/copyright DESTINATION ${DOC_DIR})
install(FILES ${CHANGELOG} DESTINATION ${DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linguatrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Linguatrix <linguatrix@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "whitakers-words")
# The libraries opened only when a feature is used (printing through CUPS,
# the window, pictures in the terminal) are no dependency the dynamic linker
# sees; recommended, so that an ordinary installation has every feature.
set(RECOMMENDED "")
if(Cups_FOUND)
  list(APPEND RECOMMENDED libcups2)
endif()
if(TARGET linguatrix_window)
  list(APPEND RECOMMENDED libsdl2-2.0-0)
endif()
if(CHAFA_FOUND)
  list(APPEND RECOMMENDED libchafa0)
endif()
list(JOIN RECOMMENDED ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
file(READ packaging/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
include(CPack)
