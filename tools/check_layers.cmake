# The library graph tools/check_layers.py reads, written into the build folder
# (layers/library-graph.txt) at the end of every configure, once every CMake
# file has run: each target the project builds, with its type, its folder, its
# sources and every target its link properties name (LINK_LIBRARIES and
# INTERFACE_LINK_LIBRARIES, inside generator expressions too, aliases resolved),
# so a link is seen however it was added; and the CMake files it came from, so
# that the check can tell a graph older than one of them. Tab-separated lines:
#   source <source root>
#   build <build folder>
#   cmake <a CMakeLists.txt>
#   target <name> <type> <folder> <sources;...> <linked targets;...>

# halvicor_source_folders(<folder> <out>): the folder and every folder added below it.
function(halvicor_source_folders folder out)
  set(found ${folder})
  get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS below)
    halvicor_source_folders(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# halvicor_linked_targets(<target> <out>): the targets of the project its link properties name.
function(halvicor_linked_targets target out)
  get_target_property(own ${target} LINK_LIBRARIES)
  get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
  string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${own};${passed}")
  set(linked)
  foreach(name IN LISTS names)
    if(TARGET ${name})
      get_target_property(aliased ${name} ALIASED_TARGET)
      if(aliased)
        set(name ${aliased})
      endif()
      get_target_property(imported ${name} IMPORTED)
      if(NOT imported)
        list(APPEND linked ${name})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES linked)
  set(${out} "${linked}" PARENT_SCOPE)
endfunction()

function(halvicor_write_library_graph)
  set(graph "source\t${CMAKE_SOURCE_DIR}\nbuild\t${CMAKE_BINARY_DIR}\n")
  halvicor_source_folders(${CMAKE_SOURCE_DIR} folders)
  foreach(folder IN LISTS folders)
    string(APPEND graph "cmake\t${folder}/CMakeLists.txt\n")
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources EXCLUDE REGEX "^\\$<|-NOTFOUND$")
      halvicor_linked_targets(${target} linked)
      string(APPEND graph "target\t${target}\t${type}\t${folder}\t${sources}\t${linked}\n")
    endforeach()
  endforeach()
  # Written whole under another name first: a check never reads half a graph.
  file(WRITE ${CMAKE_BINARY_DIR}/layers/library-graph.txt.new "${graph}")
  file(RENAME ${CMAKE_BINARY_DIR}/layers/library-graph.txt.new ${CMAKE_BINARY_DIR}/layers/library-graph.txt)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL halvicor_write_library_graph)
