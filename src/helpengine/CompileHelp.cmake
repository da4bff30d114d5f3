# Compiles a help project with chmcmd and fails on any warning or error: chmcmd may report
# success, or leave an empty file, when a listed page is missing. The result is rewritten by
# REPACK so that the same sources give the same file wherever and whenever they are built.
#
# A translation is compiled from the English sources with the files of TRANSLATION_DIR (the
# same names) laid over them, so a page not yet translated shows in English and every
# language's file has every page, context number and anchor of the English one. LANGUAGE_ID
# and TITLE then replace the project's Language and Title.

# Help sources are plain ASCII, everything else written as an HTML entity: readers take the
# file's code page from its language (Windows-1252 for UK English), not from a page's head.
file(GLOB sources LIST_DIRECTORIES false ${SOURCE_DIR}/*)
if(TRANSLATION_DIR)
  file(GLOB translated LIST_DIRECTORIES false ${TRANSLATION_DIR}/*)
  list(APPEND sources ${translated})
endif()
foreach(source IN LISTS sources)
  if(NOT source MATCHES "\\.(html?|hh[ckp]|css)$")
    continue()
  endif()
  file(READ ${source} hex HEX)
  # One byte a field (" 3c 68 ..."), so plain matches find a byte's first digit; a pattern that
  # walks the bytes two by two recurses once a byte and overflows the stack on a long page.
  string(REGEX REPLACE "(..)" " \\1" bytes "${hex}")
  string(REGEX MATCH " [89a-f]" high "${bytes}")
  if(NOT high)
    continue()
  endif()
  # Name the line of the first such byte.
  string(FIND "${bytes}" "${high}" at)
  string(SUBSTRING "${bytes}" 0 ${at} before)
  string(REGEX MATCHALL " 0a" newlines "${before}")
  list(LENGTH newlines line)
  math(EXPR line "${line} + 1")
  message(FATAL_ERROR "${source}:${line}: a byte above 127; write the character as an HTML "
                      "entity (&pound;, &nbsp;, ...)")
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
file(GLOB english LIST_DIRECTORIES false ${SOURCE_DIR}/*)
file(COPY ${english} DESTINATION ${STAGE_DIR})
if(TRANSLATION_DIR AND translated)
  # file(COPY) leaves a file alone when the one there has the same time stamp, to the second,
  # as a fresh checkout gives the English and the translated file alike: remove it first.
  foreach(file IN LISTS translated)
    get_filename_component(file_name ${file} NAME)
    file(REMOVE ${STAGE_DIR}/${file_name})
  endforeach()
  file(COPY ${translated} DESTINATION ${STAGE_DIR})
endif()
# chmcmd writes each [ALIAS] topic with the folder's path before it; the rewrite adds the
# context table from the project instead. Those sections hold no '[' of their own.
file(READ ${SOURCE_DIR}/${PROJECT} project)
string(REGEX REPLACE "\\[(ALIAS|MAP)\\][^[]*" "" project "${project}")
if(LANGUAGE_ID)
  string(REGEX REPLACE "\nLanguage=[^\n]*" "\nLanguage=${LANGUAGE_ID}" project "${project}")
endif()
if(TITLE)
  string(REGEX REPLACE "\nTitle=[^\n]*" "\nTitle=${TITLE}" project "${project}")
endif()
file(WRITE ${STAGE_DIR}/${PROJECT} "${project}")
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
execute_process(
  COMMAND ${REPACK} ${compiled} ${SOURCE_DIR}/${PROJECT} ${OUTPUT}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "The help file could not be rewritten (${result}):\n${output}")
endif()
