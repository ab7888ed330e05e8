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

add_custom_command(
  OUTPUT ${CONTENT_DIR}/.stamp
  COMMAND content-builder build --source ${content_source} --out ${CONTENT_DIR} --cache ${CONTENT_CACHE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_DIR}/.stamp
  DEPENDS content-builder ${content_list} ${content_files}
  COMMENT "Building content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${CONTENT_DIR}/.stamp)

add_custom_target(sheets
  COMMAND content-builder sheets --source ${content_source} --out ${PROJECT_BINARY_DIR}/sheets
  COMMENT "Drawing contact sheets"
  VERBATIM)
