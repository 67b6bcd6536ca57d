# Runs ctygen on the committed cty.dat into a fresh folder and compares its output
# with the committed country files.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(
  COMMAND "${CTYGEN}" "${DATA_DIR}/source/cty.dat" "${OUT_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctygen failed (${result}): ${errors}")
endif()
foreach(name CountryDataEx.xml UniqueCalls.xml)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT_DIR}/${name}" "${DATA_DIR}/db/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from what ctygen writes from cty.dat; regenerate it "
                        "(see standin/data/source/README.md)")
  endif()
endforeach()
message(STATUS "${output}")
