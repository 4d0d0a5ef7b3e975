# Writes a module-definition file from an export list header, so the C++ wrappers and the
# .def lines come from the same X-macro lines and cannot drift apart.
# Each line KX_ENTRY(ord, Name) or KX_COMMAND(ord, Name, Impl) becomes "Name=<prefix>Name @ord".
function(write_export_def list_header prefix library out_def)
  file(STRINGS "${list_header}" lines REGEX "^[A-Z]+_(ENTRY|COMMAND)\\(")
  set(text "LIBRARY ${library}\nEXPORTS\n")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[A-Z]+_(ENTRY|COMMAND)\\( *([0-9]+), *([A-Za-z0-9_]+)" m "${line}")
    if(NOT m)
      message(FATAL_ERROR "Bad export line: ${line}")
    endif()
    string(APPEND text "  ${CMAKE_MATCH_3}=${prefix}${CMAKE_MATCH_3} @${CMAKE_MATCH_2}\n")
  endforeach()
  file(WRITE "${out_def}.tmp" "${text}")
  configure_file("${out_def}.tmp" "${out_def}" COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_header}")
endfunction()
