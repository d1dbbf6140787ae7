# Runs the host whose nativeKeyBack has another signature under -Xcheck:jni: the driver checks
# that the other natives work; here the library's log must name the one it could not register.
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
file(REMOVE_RECURSE "${WRITABLE}")
file(MAKE_DIRECTORY "${WRITABLE}")
execute_process(
    COMMAND ${launcher} "${JAVA}" -Xcheck:jni -cp "${JAR}" org.tinselfit.WrongSignatureDriver
            "${LIBRARY}" "${RESOURCES}" "${WRITABLE}/" "${TRACKING_ID}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT ${limit})
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the Java host ended with ${result}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/library_log.cmake)
tinselfit_expect_android_log(output JNI E "native nativeKeyBack\\(\\)V not registered: [^\n]*")
tinselfit_read_library_log(output)
string(REGEX MATCH "[^\n]*WARNING[^\n]*" warning "${output}")
if(warning)
    message(FATAL_ERROR "JNI warning: ${warning}")
endif()
string(REGEX MATCHALL "not registered" unregistered "${output}")
list(LENGTH unregistered unregistered_count)
string(FIND "${output}" "E/JNI: native nativeKeyBack()V not registered" named)
if(named EQUAL -1 OR NOT unregistered_count EQUAL 1)
    message(FATAL_ERROR "the log must name nativeKeyBack, and only it, as not registered")
endif()
