# Installs the built program under a throw-away prefix and checks the layout:
# the executable with its shipped files (the histories among them) in their
# own folder, bin/halvicor starting it, the desktop entry and its icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/libexec/Halvicor")
foreach(expected
    "${program}/Halvicor" "${program}/Data/Ombrel_data.mdb" "${program}/Data/Filters_Data.mdb"
    "${program}/Data/1000.Txt" "${program}/Data/10000.Txt" "${program}/Lottery_Set.ini"
    "${program}/Current_Set.ini" "${program}/Drawings"
    "${program}/Drawings/New_York_Midday_Pick-3.dat" "${program}/Drawings/New_York_Evening_Pick-3.dat"
    "${program}/Drawings/New_York_Midday_Pick-4.dat" "${program}/Drawings/New_York_Evening_Pick-4.dat"
    "${program}/Drawings/Virginia_Midday_Pick-3.dat" "${program}/Drawings/Virginia_Evening_Pick-3.dat"
    "${program}/Drawings/Virginia_Midday_Pick-4.dat" "${program}/Drawings/Virginia_Evening_Pick-4.dat"
    "${PREFIX}/share/applications/halvicor.desktop" "${PREFIX}/share/icons/hicolor/scalable/apps/halvicor.svg")
  if(NOT EXISTS "${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

if(NOT IS_SYMLINK "${PREFIX}/bin/halvicor")
  message(FATAL_ERROR "bin/halvicor is not a link to the program")
endif()
file(REAL_PATH "${PREFIX}/bin/halvicor" started)
file(REAL_PATH "${program}/Halvicor" executable)
if(NOT started STREQUAL executable)
  message(FATAL_ERROR "bin/halvicor starts ${started}, not ${executable}")
endif()

file(READ "${PREFIX}/share/applications/halvicor.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Halvicor" "Exec=halvicor" "Icon=halvicor")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
