cmake_minimum_required(VERSION 3.25)

# Fails when a source file includes a header of a folder its own folder does
# not depend on. Run with:
#   -DSOURCE_DIR=<src> -DLAYERS=<folder:dep,dep;folder:dep;...>
# LAYERS lists every folder with the folders it may include from (its own
# dependencies and theirs); a folder may always include its own headers.

foreach(layer IN LISTS LAYERS)
  string(REPLACE ":" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 deps)
    string(REPLACE "," ";" deps "${deps}")
  else()
    set(deps "")
  endif()
  set(allowed_${folder} ${folder} ${deps})
  list(APPEND folders ${folder})
endforeach()

set(violations "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/.*$" "\\1" included "${line}")
      if(NOT included IN_LIST folders)
        continue()
      endif()
      if(NOT included IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND violations "  ${shown} includes ${included}/, which ${folder}/ does not depend on\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Folders include what they must not:\n${violations}"
                      "Ask through an interface of the lower folder instead, or declare the dependency in src/CMakeLists.txt.")
endif()
