# Runs the preferences driver under -Xcheck:jni: host preferences that fail for a while and
# recover. Fails on the driver's own checks and on any JNI warning.
file(REMOVE_RECURSE "${WRITABLE}")
file(MAKE_DIRECTORY "${WRITABLE}")
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
execute_process(
    COMMAND ${launcher} "${JAVA}" -Xcheck:jni -cp "${JAR}" org.tinselfit.PreferencesDriver
            "${LIBRARY}" "${RESOURCES}" "${WRITABLE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT ${limit})
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the preferences driver ended with ${result}")
endif()
string(REGEX MATCH "[^\n]*WARNING[^\n]*" warning "${output}")
if(warning)
    message(FATAL_ERROR "JNI warning: ${warning}")
endif()
