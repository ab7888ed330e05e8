# The `content` target builds content/ into CONTENT_DIR, and `sheets` draws the contact sheets.

if(DEFINED ENV{CONTENT_CACHE_DIR})
  set(default_cache $ENV{CONTENT_CACHE_DIR})
else()
  set(default_cache ${PROJECT_SOURCE_DIR}/build/content-cache)
endif()
set(CONTENT_CACHE_DIR ${default_cache} CACHE PATH "Rendered pictures and sounds, shared by all presets")

set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(content_source ${PROJECT_SOURCE_DIR}/content)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${content_source}/*)
list(FILTER content_files EXCLUDE REGEX "\\.md$")

# Removing a source makes no other one newer, but it does change this list.
set(content_list ${PROJECT_BINARY_DIR}/content-sources.txt)
file(CONFIGURE OUTPUT ${content_list} CONTENT "${content_files}")

# The level tables are made by the game's own level generator from the dictionary. The tool leaves a file that
# comes out the same untouched, so a change of the game builds the content again only when the levels change.
set(LEVELS_DIR ${PROJECT_BINARY_DIR}/levels)
set(level_tables ${LEVELS_DIR}/first.json ${LEVELS_DIR}/firstBackup.json)
add_custom_command(
  OUTPUT ${level_tables}
  COMMAND level-tables --idioms ${content_source}/idioms.tsv --out ${LEVELS_DIR}
  DEPENDS level-tables ${content_source}/idioms.tsv
  COMMENT "Making the level tables"
  VERBATIM)

add_custom_command(
  OUTPUT ${CONTENT_DIR}/.stamp
  COMMAND content-builder build --source ${content_source} --out ${CONTENT_DIR} --cache ${CONTENT_CACHE_DIR}
          --levels ${LEVELS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_DIR}/.stamp
  DEPENDS content-builder ${content_list} ${content_files} ${level_tables}
  COMMENT "Building content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${CONTENT_DIR}/.stamp)

add_custom_target(sheets
  COMMAND content-builder sheets --source ${content_source} --out ${PROJECT_BINARY_DIR}/sheets
  COMMENT "Drawing contact sheets"
  VERBATIM)
