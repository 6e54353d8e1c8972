# The simulator's executable as built: it loads none of SDL's libraries at start, and still writes
# --chart's picture (it finds the chart module on its own). Run with -DEXECUTABLE=... -DOUT=<folder>.
execute_process(COMMAND ldd ${EXECUTABLE} OUTPUT_VARIABLE libraries ERROR_VARIABLE problem RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT libraries MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd could not list the libraries of ${EXECUTABLE}: ${problem}")
endif()
string(REGEX MATCHALL "libSDL2[^ \t\n]*" sdl "${libraries}")
list(REMOVE_DUPLICATES sdl)
if(sdl)
    message(FATAL_ERROR "${EXECUTABLE} loads SDL at start: ${sdl}")
endif()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${EXECUTABLE} --seconds 20 --chart ${OUT}/run.png
    OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${OUT}/run.png)
    message(FATAL_ERROR "${EXECUTABLE} --chart wrote no picture (exit ${code}): ${problem}")
endif()
