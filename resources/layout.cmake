# Copies the shipped files into the program folder: data files always (they
# changed), INI templates and drawing histories only where the program folder
# has none yet (a history there is the user's, kept up to date by the user).
file(MAKE_DIRECTORY ${PROGRAM_DIR}/Data ${PROGRAM_DIR}/Drawings)
file(GLOB data_files ${SHIPPED_DIR}/Data/*)
file(COPY ${data_files} DESTINATION ${PROGRAM_DIR}/Data)
file(GLOB templates ${SHIPPED_DIR}/*.ini)
file(GLOB histories ${SHIPPED_DIR}/Drawings/*.dat)
foreach(shipped ${templates} ${histories})
  get_filename_component(name ${shipped} NAME)
  get_filename_component(from ${shipped} DIRECTORY)
  file(RELATIVE_PATH folder ${SHIPPED_DIR} ${from})
  if(NOT EXISTS ${PROGRAM_DIR}/${folder}/${name})
    file(COPY ${shipped} DESTINATION ${PROGRAM_DIR}/${folder})
  endif()
endforeach()
