# SPDX-License-Identifier: MIT
# Each folder's library gets an include root of its own in the build tree,
# holding a folder named after its own with one forwarding header for each of
# its headers, and nothing else. A target sees the roots of the libraries it
# links and no other part of the tree, so a file that includes a folder above
# its own layer does not compile. Forwarding headers rather than symbolic
# links, which Windows grants only to administrators.

# kurvix_include_root(TARGET FOLDER [FILES file...])
# Exposes FOLDER (relative to the project's source tree) to TARGET and to
# whatever links it, as "FOLDER/x.h"; with FILES, only those files of it.
# An executable's root is its own alone.
function(kurvix_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FILES")
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  if(ARG_FILES)
    set(headers ${ARG_FILES})
  else()
    # A header added to the folder is forwarded at the next build.
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
  endif()
  # A root made before by links, or holding a header since removed, is made
  # anew; one that is up to date keeps its files, and their times.
  file(GLOB_RECURSE existing LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(TRANSFORM headers PREPEND ${folder}/ OUTPUT_VARIABLE wanted)
  list(SORT wanted)
  list(SORT existing)
  if(IS_SYMLINK ${root}/${folder} OR (existing AND NOT wanted STREQUAL existing))
    file(REMOVE_RECURSE ${root})
  endif()
  foreach(name IN LISTS headers)
    if(IS_SYMLINK ${root}/${folder}/${name})
      file(REMOVE ${root}/${folder}/${name})
    endif()
    file(CONFIGURE OUTPUT ${root}/${folder}/${name}
      CONTENT "// Made by the build: forwards to the header of the same name in ${folder}/.\n#include \"${source}/${name}\"\n")
  endforeach()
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
