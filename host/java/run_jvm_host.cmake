# Runs the Java stand-in host under -Xcheck:jni. Fails on the driver's own checks, on any JNI
# warning, and when the library's log lacks the lines its callbacks must write.
execute_process(COMMAND "${SCENE_NAMES}" OUTPUT_VARIABLE SCENES OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${WRITABLE}")
file(MAKE_DIRECTORY "${WRITABLE}")
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
tinselfit_run_jvm(output CLASS_PATH "${JAR}" MAIN org.tinselfit.HostDriver
                  ARGUMENTS "${LIBRARY}" "${RESOURCES}" "${WRITABLE}" "${TRACKING_ID}" "${SCENES}")
include(${CMAKE_CURRENT_LIST_DIR}/library_log.cmake)
# Lines of the library's log under their tags and priorities, as Android's log has them.
tinselfit_expect_android_log(output tinselfit I "Sharing Done")
tinselfit_expect_android_log(output Scene I "Tailorview")
tinselfit_expect_android_log(output JNI W
                             "nativeSetFolders after nativeInit: the game keeps its folders")
tinselfit_read_library_log(output)
tinselfit_expect_no_jni_warning(output)
foreach(line
        "I/tinselfit: Scale :e 89.000000"
        "I/tinselfit: Scale : 0.900000"
        "I/tinselfit: 90 View Scale"
        "I/tinselfit: Sharing Done"
        "I/MessageBox: AdColony ad Available | AdColony ad Available"
        "I/MessageBox: AdColony Video Compelte | AdColony Video Compelte"
        "holds no number"
        "W/JNI: nativeSetFolders after nativeInit: the game keeps its folders"
        "I/tinselfit: 80 View Scale"
        "\"150\" is more than the whole screen"
        "\"100000000000\" is more than the whole screen"
        "\"-5\" leaves the game no room")
    string(FIND "${output}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "missing from the log: ${line}")
    endif()
endforeach()
# With the bar at the bottom, as the host's preferences say, the scaling logs no "Scale :e".
string(FIND "${output}" "Scale :e 79" found)
if(NOT found EQUAL -1)
    message(FATAL_ERROR "ScaleMyView(80) did not read the bar's edge from the host's preferences")
endif()
# The flood's touches, each logged where it began and where it ended.
string(REGEX MATCHALL "I/tinselfit: --->  X : 700  Y :  24" flood_lines "${output}")
list(LENGTH flood_lines flood_count)
if(NOT flood_count EQUAL 6000)
    message(FATAL_ERROR "${flood_count} of the flood's 6000 touch log lines")
endif()
