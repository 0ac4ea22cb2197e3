# The console's lower floors never reach up: base/ includes no other console
# folder, and base/, widgets/ and mcconfig/ include nothing of shell/ (a
# header is found by its folder-qualified name or, for the folders on the
# include path, by its bare name). Run: cmake -DCONSOLE=<kestrun dir> -P floors.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB shell_headers RELATIVE ${CONSOLE}/shell ${CONSOLE}/shell/*.h)
file(GLOB areas RELATIVE ${CONSOLE} ${CONSOLE}/*)
set(faults "")
foreach(floor base widgets mcconfig)
  file(GLOB sources ${CONSOLE}/${floor}/*.h ${CONSOLE}/${floor}/*.cpp)
  foreach(src IN LISTS sources)
    file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      get_filename_component(name ${inc} NAME)
      get_filename_component(dir ${inc} DIRECTORY)
      set(up FALSE)
      if(dir STREQUAL "shell" OR (dir STREQUAL "" AND name IN_LIST shell_headers
                                   AND NOT EXISTS ${CONSOLE}/${floor}/${name}
                                   AND NOT EXISTS ${CONSOLE}/base/${name}))
        set(up TRUE)
      elseif(floor STREQUAL "base" AND NOT dir STREQUAL "" AND NOT dir STREQUAL "base" AND dir IN_LIST areas)
        set(up TRUE)
      endif()
      if(up)
        file(RELATIVE_PATH where ${CONSOLE} ${src})
        string(APPEND faults "  ${where} includes \"${inc}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "A lower floor of the console includes a higher one:\n${faults}")
endif()
