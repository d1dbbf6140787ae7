# Plays one script twice, in the desktop's headless runner and through the Java stand-in host,
# and fails unless the host's audio class received exactly the desktop's audio commands, one
# for one and in order ("I/Audio: X" there, "HostAudio: X" here). With ZIPPED, the host serves
# the pack from a zip file of it through EngineResources, as an app's package does, without one
# picture and one particle description of the play: those two, and nothing else, are reported
# missing, each once, and every other picture, description and sound is found.
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
math(EXPR limit "300 * ${TIME_SCALE}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/desktop" "${WORK}/jvm")
set(host_resources "${RESOURCES}")
if(ZIPPED)
    file(GLOB_RECURSE pack_files RELATIVE "${RESOURCES}" "${RESOURCES}/*")
    set(left_out "tailorbackground.png" "santasnowpartical.plist")
    list(REMOVE_ITEM pack_files ${left_out})
    set(host_resources "${WORK}/pack.zip")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${host_resources}" --format=zip --
                            ${pack_files}
                    WORKING_DIRECTORY "${RESOURCES}" COMMAND_ERROR_IS_FATAL ANY)
endif()
# A small surface keeps the software rasterizer quick; the game's design space is the same.
execute_process(
    COMMAND "${TINSELFIT}" --headless --size 96x128 --script "${SCRIPT}" --resources "${RESOURCES}"
            --data "${WORK}/desktop" --shots "${WORK}/desktop/shots" --log "${WORK}/desktop.log"
    RESULT_VARIABLE desktop_result
    TIMEOUT ${limit})
if(NOT desktop_result EQUAL 0)
    message(FATAL_ERROR "the headless runner ended with ${desktop_result}")
endif()
tinselfit_run_jvm(jvm_output CLASS_PATH "${JAR}" MAIN org.tinselfit.ScriptDriver QUIET
                  ARGUMENTS "${LIBRARY}" "${host_resources}" "${WORK}/jvm/" "${SCRIPT}")
tinselfit_expect_no_jni_warning(jvm_output)
if(ZIPPED)
    string(FIND "${jvm_output}" "resources are read from the app's package through EngineResources"
           from_package)
    if(from_package EQUAL -1)
        message("${jvm_output}")
        message(FATAL_ERROR "the library did not read the pack through EngineResources")
    endif()
    string(REGEX MATCHALL
           "cannot load picture[^\n]*|particle file[^\n]*|sound [^\n]*not found; it plays[^\n]*"
           missing "${jvm_output}")
    list(SORT missing)
    set(expected_missing
        "cannot load picture \"tailorbackground.png\" (not found in the app's package): showing a placeholder"
        "particle file santasnowpartical.plist: cannot be read (not found in the app's package)")
    if(NOT missing STREQUAL expected_missing)
        message(FATAL_ERROR "missing through the host: \"${missing}\", expected only the two "
                            "resources left out of the zip, once each")
    endif()
endif()

file(STRINGS "${WORK}/desktop.log" desktop_lines REGEX "^I/Audio: ")
list(TRANSFORM desktop_lines REPLACE "^I/Audio: " "")
string(REPLACE ";" "\\;" jvm_output "${jvm_output}")
string(REPLACE "\n" ";" jvm_lines "${jvm_output}")
list(FILTER jvm_lines INCLUDE REGEX "^HostAudio: ")
list(TRANSFORM jvm_lines REPLACE "^HostAudio: " "")
list(LENGTH desktop_lines desktop_count)
list(LENGTH jvm_lines jvm_count)
if(desktop_count EQUAL 0)
    message(FATAL_ERROR "the desktop run played no sound")
endif()
if(NOT desktop_lines STREQUAL jvm_lines)
    foreach(i RANGE ${desktop_count})
        list(LENGTH jvm_lines jvm_count)
        if(i LESS desktop_count)
            list(GET desktop_lines ${i} want)
        else()
            set(want "(nothing)")
        endif()
        if(i LESS jvm_count)
            list(GET jvm_lines ${i} got)
        else()
            set(got "(nothing)")
        endif()
        if(NOT want STREQUAL got)
            message(FATAL_ERROR "audio command ${i} of ${desktop_count}: the desktop played "
                                "\"${want}\", the host's audio class got \"${got}\"")
        endif()
    endforeach()
    message(FATAL_ERROR "the host's audio class got ${jvm_count} commands, the desktop ${desktop_count}")
endif()
message("the host's audio class got the desktop's ${desktop_count} audio commands, one for one")
