# Sets `launcher`, the command that goes before the JVM's: a sanitized library needs its runtime
# loaded first, and the JVM handles its own faults through signals, which the sanitizer must
# leave to it. Sets `limit`, the seconds a run may take: 120, times TIME_SCALE on slow
# (emulated) machines.
#
# tinselfit_run_jvm(variable CLASS_PATH path MAIN class ARGUMENTS ... [QUIET]): runs the JVM under
# -Xcheck:jni within `limit` seconds and sets the variable to all it printed, which it also
# prints unless QUIET; fails, printing it, when the run ends with anything but 0.
#
# tinselfit_expect_no_jni_warning(variable): fails on the first JNI warning in the variable.
set(launcher "")
if(SANITIZER_RUNTIME)
    set(launcher "${CMAKE_COMMAND}" -E env "LD_PRELOAD=${SANITIZER_RUNTIME}"
        "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
if(NOT TIME_SCALE)
    set(TIME_SCALE 1)
endif()
math(EXPR limit "120 * ${TIME_SCALE}")

function(tinselfit_run_jvm variable)
    cmake_parse_arguments(PARSE_ARGV 1 run "QUIET" "CLASS_PATH;MAIN" "ARGUMENTS")
    execute_process(
        COMMAND ${launcher} "${JAVA}" -Xcheck:jni -cp "${run_CLASS_PATH}" ${run_MAIN}
                ${run_ARGUMENTS}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT ${limit})
    if(NOT run_QUIET OR NOT result EQUAL 0)
        message("${output}")
    endif()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${run_MAIN} ended with ${result}")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

function(tinselfit_expect_no_jni_warning variable)
    string(REGEX MATCH "[^\n]*WARNING[^\n]*" warning "${${variable}}")
    if(warning)
        message(FATAL_ERROR "JNI warning: ${warning}")
    endif()
endfunction()
