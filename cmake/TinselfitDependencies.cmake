# Every library the build uses, through find_package: package configs where Debian ships them,
# CMake's own find modules otherwise, and GL by header and library name. No pkg-config.
find_package(Threads REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
include(TinselfitFindGL)
if(NOT TARGET GLES2::GLES2 OR NOT TARGET EGL::EGL)
    message(FATAL_ERROR "OpenGL ES 2.0 and EGL are needed (GLES2/gl2.h, EGL/egl.h, libGLESv2, "
                        "libEGL): on Debian, libgles-dev and libegl-dev")
endif()
if(TINSELFIT_DESKTOP)
    find_package(SDL2 CONFIG REQUIRED)
    find_package(SDL2_mixer CONFIG REQUIRED)
endif()
