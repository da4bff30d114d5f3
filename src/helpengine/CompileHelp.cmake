# Compiles a help project with chmcmd and fails on any warning or error: chmcmd may report
# success, or leave an empty file, when a listed page is missing.
file(REMOVE_RECURSE ${STAGE_DIR})
file(COPY ${SOURCE_DIR}/ DESTINATION ${STAGE_DIR})
get_filename_component(name ${PROJECT} NAME_WE)
execute_process(
  COMMAND ${CHMCMD} --no-html-scan ${STAGE_DIR}/${PROJECT}
  WORKING_DIRECTORY ${STAGE_DIR}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
set(compiled ${STAGE_DIR}/${name}.chm)
if(NOT result EQUAL 0 OR output MATCHES "(Warning|Error|exception|Can't)" OR NOT EXISTS ${compiled})
  message(FATAL_ERROR "chmcmd failed (${result}):\n${output}")
endif()
file(READ ${compiled} signature LIMIT 4 HEX)
file(SIZE ${compiled} size)
if(NOT signature STREQUAL "49545346" OR size LESS 1024)
  message(FATAL_ERROR "chmcmd wrote no help file:\n${output}")
endif()
file(COPY_FILE ${compiled} ${OUTPUT})
