# Writes the seed corpus: the save verdalo-sim leaves after playing each stage greedily, a game
# continued from it, and an idle one in Chinese, and the save code of each. Run as
# cmake -DSIM=<verdalo-sim> -DOUT=<dir> -P.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(RUNS
    "1\;greedy\;600\;en"
    "2\;greedy\;1800\;en"
    "3\;greedy\;3600\;cn"
    "1\;idle\;20\;cn")
set(n 0)
foreach(run IN LISTS RUNS)
    list(GET run 0 stage)
    list(GET run 1 policy)
    list(GET run 2 seconds)
    list(GET run 3 lang)
    set(dir ${OUT}/work-${n})
    execute_process(COMMAND ${SIM} --stage ${stage} --policy ${policy} --seconds ${seconds} --lang ${lang}
                            --seed ${n} --save-dir ${dir}
                    OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "verdalo-sim failed (${result}) for stage ${stage}")
    endif()
    file(COPY_FILE ${dir}/save.json ${OUT}/stage${stage}-${policy}-${seconds}.json)
    execute_process(COMMAND ${SIM} --continue --policy ${policy} --seconds 300 --save-dir ${dir}
                    OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "verdalo-sim --continue failed (${result}) for stage ${stage}")
    endif()
    file(COPY_FILE ${dir}/save.json ${OUT}/stage${stage}-${policy}-${seconds}-continued.json)
    execute_process(COMMAND ${SIM} --export-code --save-dir ${dir}
                    OUTPUT_FILE ${OUT}/stage${stage}-${policy}-${seconds}-continued.code RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "verdalo-sim --export-code failed (${result}) for stage ${stage}")
    endif()
    file(REMOVE_RECURSE ${dir})
    math(EXPR n "${n} + 1")
endforeach()
file(TOUCH ${OUT}/stamp)
