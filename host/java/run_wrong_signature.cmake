# Runs the host whose nativeKeyBack has another signature under -Xcheck:jni: the driver checks
# that the other natives work; here the library's log must name the one it could not register.
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
file(REMOVE_RECURSE "${WRITABLE}")
file(MAKE_DIRECTORY "${WRITABLE}")
tinselfit_run_jvm(output CLASS_PATH "${JAR}" MAIN org.tinselfit.WrongSignatureDriver
                  ARGUMENTS "${LIBRARY}" "${RESOURCES}" "${WRITABLE}/" "${TRACKING_ID}")
include(${CMAKE_CURRENT_LIST_DIR}/library_log.cmake)
tinselfit_expect_android_log(output JNI E "native nativeKeyBack\\(\\)V not registered: [^\n]*")
tinselfit_read_library_log(output)
tinselfit_expect_no_jni_warning(output)
string(REGEX MATCHALL "not registered" unregistered "${output}")
list(LENGTH unregistered unregistered_count)
string(FIND "${output}" "E/JNI: native nativeKeyBack()V not registered" named)
if(named EQUAL -1 OR NOT unregistered_count EQUAL 1)
    message(FATAL_ERROR "the log must name nativeKeyBack, and only it, as not registered")
endif()
