# SPDX-License-Identifier: MIT
# Each folder's library gets an include root of its own in the build tree,
# holding a link named after the folder and nothing else. A target sees the
# roots of the libraries it links and no other part of the tree, so a file that
# includes a folder above its own layer does not compile.

# kurvix_include_root(TARGET FOLDER [FILES file...])
# Exposes FOLDER (relative to the project's source tree) to TARGET and to
# whatever links it, as "FOLDER/x.h"; with FILES, only those files of it.
# An executable's root is its own alone.
function(kurvix_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FILES")
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(REMOVE_RECURSE ${root})
  if(ARG_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(name IN LISTS ARG_FILES)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${name} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# kurvix_write_include_layers(FOLDER:TARGET...)
# Writes KURVIX_INCLUDE_LAYERS, one line per folder built: the folder and the
# include directories its library sees through what it links.
function(kurvix_write_include_layers)
  set(lines "")
  foreach(layer IN LISTS ARGN)
    string(REPLACE ":" ";" pair ${layer})
    list(GET pair 0 folder)
    list(GET pair 1 target)
    if(TARGET ${target})
      string(APPEND lines "${folder} $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>\n")
    endif()
  endforeach()
  set(KURVIX_INCLUDE_LAYERS ${PROJECT_BINARY_DIR}/include-layers.txt PARENT_SCOPE)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/include-layers.txt CONTENT "${lines}")
endfunction()
