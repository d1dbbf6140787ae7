# Runs the Java stand-in host under -Xcheck:jni on a class path that lacks every class the
# library calls: the play must end, with each missing class logged once, every call skipped
# without a pending exception, and each screen's analytics call reported as not found.
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
set(missing_classes
    org/tinselfit/Tinselfit
    org/tinselfit/AndroidJNI
    org/tinselfit/AnalyticsBridge
    org/tinselfit/engine/EngineActivity
    org/tinselfit/engine/EngineAudio
    org/tinselfit/engine/EnginePreferences)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/classes" "${WORK}/writable")
file(ARCHIVE_EXTRACT INPUT "${JAR}" DESTINATION "${WORK}/classes")
foreach(class ${missing_classes})
    file(REMOVE "${WORK}/classes/${class}.class")
endforeach()
tinselfit_run_jvm(output CLASS_PATH "${WORK}/classes" MAIN org.tinselfit.HostDriver
                  ARGUMENTS "${LIBRARY}" "${RESOURCES}" "${WORK}/writable" --without-host-classes)
include(${CMAKE_CURRENT_LIST_DIR}/library_log.cmake)
tinselfit_expect_android_log(output JNI E
                             "cannot register natives: org/tinselfit/AndroidJNI not found")
tinselfit_read_library_log(output)
string(FIND "${output}" "JVM host without its classes: played to the end" ended)
if(ended EQUAL -1)
    message(FATAL_ERROR "the play did not reach its end")
endif()
foreach(pattern "[^\n]*WARNING[^\n]*" "[^\n]*Exception[^\n]*")
    string(REGEX MATCH "${pattern}" found "${output}")
    if(found)
        message(FATAL_ERROR "the JVM reported: ${found}")
    endif()
endforeach()
foreach(class ${missing_classes})
    string(REGEX MATCHALL "host class ${class} not found" lines "${output}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${class} is logged as missing ${count} times, wanted once")
    endif()
endforeach()
string(FIND "${output}" "E/JNI: cannot register natives: org/tinselfit/AndroidJNI not found" named)
if(named EQUAL -1)
    message(FATAL_ERROR "the log does not say the AndroidJNI natives went unregistered")
endif()
string(REGEX MATCHALL "I/Scene: [A-Za-z]+" scenes "${output}")
if(NOT scenes STREQUAL "I/Scene: SplashActivity;I/Scene: HelloWorld;I/Scene: Tailorview;I/Scene: HelloWorld")
    message(FATAL_ERROR "the screens shown were ${scenes}")
endif()
# A skipped host method is named once, however often the game calls it.
string(REGEX MATCHALL "[^\n]*its calls are skipped" skipped "${output}")
set(skipped_once ${skipped})
list(REMOVE_DUPLICATES skipped_once)
if(NOT skipped STREQUAL skipped_once)
    message(FATAL_ERROR "a skipped host method is logged more than once: ${skipped}")
endif()
