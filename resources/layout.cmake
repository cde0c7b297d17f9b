# Copies the shipped files into the program folder: data files always (they
# changed), INI templates only where the program folder has none yet.
file(MAKE_DIRECTORY ${PROGRAM_DIR}/Data ${PROGRAM_DIR}/Drawings)
file(GLOB data_files ${SHIPPED_DIR}/Data/*)
file(COPY ${data_files} DESTINATION ${PROGRAM_DIR}/Data)
file(GLOB templates ${SHIPPED_DIR}/*.ini)
foreach(t ${templates})
  get_filename_component(name ${t} NAME)
  if(NOT EXISTS ${PROGRAM_DIR}/${name})
    file(COPY ${t} DESTINATION ${PROGRAM_DIR})
  endif()
endforeach()
