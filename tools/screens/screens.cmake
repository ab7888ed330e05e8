# Plays every script in SCRIPTS with PLAYTEST and leaves the pictures they take in OUT, one for each window.
# A script's first line names the options it plays with: "# playtest --level 40 --event spring". Each plays
# in a data folder of its own; a line "# developer.json {...}" puts that file there first, and "# file NAME
# TEXT" any other. With ONLY, it plays that one script (a name without ".play"), as the tests do.
#   cmake -DPLAYTEST=bin/playtest -DSCRIPTS=tools/screens -DOUT=build/release/screens -P screens.cmake
if(ONLY)
  set(scripts "${SCRIPTS}/${ONLY}.play")
else()
  file(GLOB scripts "${SCRIPTS}/*.play")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
set(failed "")
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" header LIMIT_COUNT 1)
  if(NOT header MATCHES "^# playtest")
    message(SEND_ERROR "${script}: the first line must be \"# playtest OPTIONS\"")
    continue()
  endif()
  string(REGEX REPLACE "^# playtest *" "" options "${header}")
  separate_arguments(options UNIX_COMMAND "${options}")
  get_filename_component(name "${script}" NAME_WE)
  set(data "${OUT}/data/${name}")
  file(MAKE_DIRECTORY "${data}")
  file(STRINGS "${script}" developer REGEX "^# developer.json ")
  if(developer)
    string(REGEX REPLACE "^# developer.json " "" developer "${developer}")
    file(WRITE "${data}/developer.json" "${developer}")
  endif()
  file(STRINGS "${script}" given REGEX "^# file [^ ]+ ")
  foreach(line IN LISTS given)
    string(REGEX MATCH "^# file ([^ /]+) (.*)$" matched "${line}")
    if(NOT matched)
      message(SEND_ERROR "${script}: \"# file NAME CONTENT\" names a file of the data folder")
      continue()
    endif()
    file(WRITE "${data}/${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endforeach()
  execute_process(
    COMMAND "${PLAYTEST}" --data-dir "${data}" ${options}
    INPUT_FILE "${script}"
    WORKING_DIRECTORY "${OUT}"
    RESULT_VARIABLE result
    OUTPUT_QUIET
    ERROR_VARIABLE errors
    TIMEOUT 300)
  if(NOT result EQUAL 0)
    # The pictures taken before the failure stay; the log says where it stopped.
    string(REGEX MATCHALL "playtest: [^\n]*" reason "${errors}")
    message(SEND_ERROR "${name}: ${reason}")
    list(APPEND failed "${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}/data")
file(GLOB pictures "${OUT}/*.png")
list(LENGTH pictures count)
message(STATUS "${count} screens in ${OUT}")
if(failed)
  message(FATAL_ERROR "scripts that did not play to the end: ${failed}")
endif()
