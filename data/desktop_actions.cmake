# The desktop entry's actions: one for each puzzle of the series, "Puzzle #15
# — May 22, 1995" and so on, each starting its puzzle with the menu's save
# folder. Puzzle #14 is built into the program and its action stands in
# vanto14.desktop.in; the later weeks' are read from the ipuz files of
# data/puzzles (their titles and dates) whenever CMake configures, so a new
# week's file brings its action. Sets VANTO14_DESKTOP_ACTIONS (the ids, each
# with its ';') and VANTO14_DESKTOP_ACTION_GROUPS (the sections).
set(vanto_months January February March April May June July August September October November December)

# "05/22/1995" (ipuz's date) as the program prints it, "May 22, 1995".
function(vanto_printed_date date out)
  if(date MATCHES "^([0-9][0-9]?)/([0-9][0-9]?)/([0-9][0-9][0-9][0-9])$")
    math(EXPR month "${CMAKE_MATCH_1} - 1")
    math(EXPR day "${CMAKE_MATCH_2}")
    list(GET vanto_months ${month} name)
    set(${out} "${name} ${day}, ${CMAKE_MATCH_3}" PARENT_SCOPE)
  else()
    set(${out} "${date}" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB vanto_series_ipuz CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/puzzles/puzzle-*.ipuz)
# In the order of their numbers (puzzle-9 before puzzle-10).
set(vanto_numbered)
foreach(file ${vanto_series_ipuz})
  get_filename_component(name ${file} NAME)
  if(name MATCHES "^puzzle-([0-9]+)\\.ipuz$")
    string(LENGTH "${CMAKE_MATCH_1}" digits)
    math(EXPR zeros "6 - ${digits}")
    string(REPEAT "0" ${zeros} padding)
    list(APPEND vanto_numbered "${padding}${CMAKE_MATCH_1}|${file}")
  endif()
endforeach()
list(SORT vanto_numbered)

set(VANTO14_DESKTOP_ACTIONS "puzzle-14;")
set(VANTO14_DESKTOP_ACTION_GROUPS "")
foreach(entry ${vanto_numbered})
  string(REGEX REPLACE "^0*([0-9]+)\\|(.*)$" "\\1" number "${entry}")
  string(REGEX REPLACE "^[0-9]+\\|" "" file "${entry}")
  file(READ ${file} ipuz)
  string(JSON title ERROR_VARIABLE no_title GET "${ipuz}" title)
  string(JSON date ERROR_VARIABLE no_date GET "${ipuz}" date)
  if(no_title OR no_date OR title STREQUAL "" OR date STREQUAL "")
    message(FATAL_ERROR "${file} has no title or no date for its desktop action")
  endif()
  vanto_printed_date("${date}" date)
  string(APPEND VANTO14_DESKTOP_ACTIONS "puzzle-${number};")
  string(APPEND VANTO14_DESKTOP_ACTION_GROUPS
         "\n[Desktop Action puzzle-${number}]\nName=${title} — ${date}\n"
         "Exec=@VANTO14_PROGRAM@ --save-dir xdg: ${number}\n")
endforeach()
string(REGEX REPLACE "\n$" "" VANTO14_DESKTOP_ACTION_GROUPS "${VANTO14_DESKTOP_ACTION_GROUPS}")
