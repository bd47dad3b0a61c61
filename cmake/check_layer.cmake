# Checks that every source file of one layer (a folder under src/) includes only its own folder
# and the layers below it. Run as a build step: a file that reaches upwards fails the build with
# its name, its line and the folders it may use.
#   cmake -DLAYER_DIR=<src/folder> -DLAYER=<folder> -DALLOWED=<folder;folder> [-DSKIP=<regex;regex>]
#         -DSTAMP=<file> -P check_layer.cmake
# SKIP leaves out the files the layer's library does not build.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${LAYER_DIR}/*.h ${LAYER_DIR}/*.cpp ${LAYER_DIR}/*.c)
foreach(skip ${SKIP})
  list(FILTER files EXCLUDE REGEX "${skip}")
endforeach()
set(errors "")
foreach(f ${files})
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" folder "${line}")
    if(NOT folder STREQUAL LAYER AND NOT folder IN_LIST ALLOWED)
      file(RELATIVE_PATH shown ${LAYER_DIR}/.. ${f})
      string(APPEND errors "  ${shown}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "src/${LAYER} may include only src/${LAYER} and: ${ALLOWED}\n${errors}"
    "The folders form one-way layers (docs/ARCHITECTURE.md): reach upwards through a hook "
    "registered from above instead.")
endif()
file(WRITE ${STAMP} "")
