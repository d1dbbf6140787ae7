# The library's log in a JVM test's output. Built with Android's log API (ANDROID_LOG true), the
# library writes each line through liblog, whose Linux build prints it on stderr as
#   TAG P MM-DD HH:MM:SS PID TID text
# (P the priority's letter); built without it, the engine prints "P/TAG: text" itself.
#
# tinselfit_read_library_log(variable): fails when, with ANDROID_LOG, a line of the library
# reached the output in the engine's own form, bypassing the log API; then rewrites liblog's
# lines into that form, so that the tests' checks read the same whichever log the library has.
function(tinselfit_read_library_log variable)
    set(output "\n${${variable}}")
    set(liblog_prefix "\n([^ \n]+) ([VDIWEF]) [0-9][0-9]-[0-9][0-9] [0-9:.]+ +[0-9]+ +[0-9]+ ")
    if(ANDROID_LOG)
        string(REGEX MATCH "\n[VDIWEF]/[A-Za-z]+: [^\n]*" bypassed "${output}")
        if(bypassed)
            string(STRIP "${bypassed}" bypassed)
            message(FATAL_ERROR "a log line did not go through Android's log: ${bypassed}")
        endif()
        string(REGEX MATCH "${liblog_prefix}" through_liblog "${output}")
        if(NOT through_liblog)
            message(FATAL_ERROR "no line of the library's log came through Android's log")
        endif()
    endif()
    string(REGEX REPLACE "${liblog_prefix}" "\n\\2/\\1: " output "${output}")
    string(SUBSTRING "${output}" 1 -1 output)
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# tinselfit_expect_android_log(variable TAG PRIORITY TEXT): with ANDROID_LOG, fails unless the
# output in `variable`, as the test read it, holds TEXT logged through liblog under TAG with the
# priority whose letter is PRIORITY. TEXT is a regular expression.
function(tinselfit_expect_android_log variable tag priority text)
    if(NOT ANDROID_LOG)
        return()
    endif()
    set(pattern "\n${tag} ${priority} [0-9][0-9]-[0-9][0-9] [0-9:.]+ +[0-9]+ +[0-9]+ ${text}\n")
    string(REGEX MATCH "${pattern}" found "\n${${variable}}\n")
    if(NOT found)
        message(FATAL_ERROR "Android's log lacks \"${text}\" under tag ${tag}, priority ${priority}")
    endif()
endfunction()
