# Builds each layer probe (a game-layer source including SDL, SQLite or curl) and fails unless
# every one is rejected by the guard's message. Run by ctest: cmake -DBUILD_DIR=... -DPROBES=a;b -P this
foreach(probe ${PROBES})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(code EQUAL 0)
    message(FATAL_ERROR "${probe} compiled: game code can include a library only src/platform may use")
  endif()
  if(NOT out MATCHES "only src/platform may use it")
    message(FATAL_ERROR "${probe} failed for another reason:\n${out}")
  endif()
  message(STATUS "${probe} rejected")
endforeach()
