# The Windows programs' resources: the program icon Explorer shows, and the version details of
# the file's Properties window, from the project's version.
enable_language(RC)

set(VARNABY_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/WindowsResources.rc.in)

function(varnaby_windows_resources target description)
  set(VARNABY_RC_ICON ${PROJECT_SOURCE_DIR}/resources/images/varnaby.ico)
  set(VARNABY_RC_NAME ${target})
  set(VARNABY_RC_DESCRIPTION ${description})
  # VERSIONINFO wants four numbers; the project's version has two.
  set(VARNABY_RC_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${VARNABY_RC_TEMPLATE} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres reads the icon, which no dependency scan sees.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${VARNABY_RC_ICON})
endfunction()
