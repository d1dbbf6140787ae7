# What `cmake --install` puts under the prefix, for a host that builds with CMake:
#   lib/                          libtinselfit.so and the static libraries of every layer
#   include/                      the layers' public headers (engine/, shell/, scenes/, app/)
#   lib/cmake/tinselfit/          the package: find_package(tinselfit CONFIG) gives
#                                 tinselfit::tinselfit and tinselfit::engine, ::gles2, ::shell,
#                                 ::scenes, ::app
#   share/doc/tinselfit/          the host interface and the Android build
#   share/tinselfit/java/         the host's Java classes, as sources
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TINSELFIT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tinselfit)
set(installed_targets tinselfit_engine tinselfit_gles2 tinselfit_shell tinselfit_scenes
    tinselfit_app)
if(TARGET tinselfit)
    list(APPEND installed_targets tinselfit)
endif()
install(TARGETS ${installed_targets} EXPORT tinselfitTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop's SQLite store and its platform, built only with it.
set(desktop_store_header "")
if(NOT TINSELFIT_DESKTOP)
    set(desktop_store_header PATTERN sqlite_store.h EXCLUDE PATTERN desktop_platform.h EXCLUDE)
endif()
install(DIRECTORY
        ${PROJECT_SOURCE_DIR}/engine/include/
        ${PROJECT_SOURCE_DIR}/engine/gles2/include/
        ${PROJECT_SOURCE_DIR}/shell/include/
        ${PROJECT_SOURCE_DIR}/scenes/include/
        ${PROJECT_SOURCE_DIR}/app/include/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    ${desktop_store_header})
install(FILES ${PROJECT_SOURCE_DIR}/docs/host-interface.md ${PROJECT_SOURCE_DIR}/docs/android.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The stand-in host's test driver stays behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/java/src/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tinselfit/java
    PATTERN HostDriver.java EXCLUDE)

install(EXPORT tinselfitTargets NAMESPACE tinselfit:: DESTINATION ${TINSELFIT_PACKAGE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tinselfitConfig.cmake.in
    ${PROJECT_BINARY_DIR}/tinselfitConfig.cmake
    INSTALL_DESTINATION ${TINSELFIT_PACKAGE_DIR})
# 0.x: a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tinselfitConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/tinselfitConfig.cmake
        ${PROJECT_BINARY_DIR}/tinselfitConfigVersion.cmake
        ${PROJECT_SOURCE_DIR}/cmake/TinselfitFindGL.cmake
    DESTINATION ${TINSELFIT_PACKAGE_DIR})
