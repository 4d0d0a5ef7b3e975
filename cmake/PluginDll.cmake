# One plug-in DLL from its folder's ExportList.h: the .def generated with the export wrappers' prefix,
# the shared library entry (winkit's PluginEntry), no "lib" prefix, and a copy in dist/.
include(${CMAKE_CURRENT_LIST_DIR}/ExportDef.cmake)

function(add_plugin_dll name prefix)
  set(def "${CMAKE_CURRENT_BINARY_DIR}/${name}.def")
  write_export_def("${CMAKE_CURRENT_SOURCE_DIR}/ExportList.h" "${prefix}" "${name}.dll" "${def}")
  add_library(${name} SHARED ${ARGN} "${CMAKE_SOURCE_DIR}/winkit/PluginEntry.cpp" "${def}")
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${DIST_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${name}>" "${DIST_DIR}/")
endfunction()
