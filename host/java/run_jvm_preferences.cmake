# Runs the preferences driver under -Xcheck:jni: host preferences that fail for a while and
# recover. Fails on the driver's own checks and on any JNI warning.
file(REMOVE_RECURSE "${WRITABLE}")
file(MAKE_DIRECTORY "${WRITABLE}")
include(${CMAKE_CURRENT_LIST_DIR}/jvm_launcher.cmake)
tinselfit_run_jvm(output CLASS_PATH "${JAR}" MAIN org.tinselfit.PreferencesDriver
                  ARGUMENTS "${LIBRARY}" "${RESOURCES}" "${WRITABLE}")
tinselfit_expect_no_jni_warning(output)
