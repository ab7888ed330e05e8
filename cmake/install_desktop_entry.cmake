# Run by `cmake --install`: the desktop entry names the program and its icon by where this install puts them,
# since a prefix such as /opt is on no menu's search path.
set(DESKTOP_TRY_EXEC "${CMAKE_INSTALL_PREFIX}/bin/idiom-puzzle")
set(DESKTOP_ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/idiom-puzzle.png")
# An Exec argument with a space or a reserved character is quoted, and its own quotes and escapes escaped.
if(DESKTOP_TRY_EXEC MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\\\\\" quoted "${DESKTOP_TRY_EXEC}")
  string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\\\`" quoted "${quoted}")
  string(REPLACE "$" "\\\\$" quoted "${quoted}")
  set(DESKTOP_EXEC "\"${quoted}\"")
else()
  set(DESKTOP_EXEC "${DESKTOP_TRY_EXEC}")
endif()
string(REPLACE "%" "%%" DESKTOP_EXEC "${DESKTOP_EXEC}")
configure_file("${DESKTOP_TEMPLATE}" "${DESKTOP_STAGED}/idiom-puzzle.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${DESKTOP_STAGED}/idiom-puzzle.desktop")
