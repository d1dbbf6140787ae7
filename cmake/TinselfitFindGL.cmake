# OpenGL ES 2.0 and EGL as imported targets GLES2::GLES2 and EGL::EGL, found by header and
# library name as a toolchain's sysroot has them (an NDK has no pkg-config). Used by our build
# and by the installed package config; targets a project has already made are kept.
include(FindPackageHandleStandardArgs)

if(NOT TARGET GLES2::GLES2)
    find_path(TINSELFIT_GLES2_INCLUDE_DIR GLES2/gl2.h)
    find_library(TINSELFIT_GLES2_LIBRARY GLESv2)
    find_package_handle_standard_args(TinselfitGLES2
        REQUIRED_VARS TINSELFIT_GLES2_LIBRARY TINSELFIT_GLES2_INCLUDE_DIR
        NAME_MISMATCHED)
    if(TinselfitGLES2_FOUND)
        add_library(GLES2::GLES2 UNKNOWN IMPORTED)
        set_target_properties(GLES2::GLES2 PROPERTIES
            IMPORTED_LOCATION ${TINSELFIT_GLES2_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES ${TINSELFIT_GLES2_INCLUDE_DIR})
    endif()
endif()

if(NOT TARGET EGL::EGL)
    find_path(TINSELFIT_EGL_INCLUDE_DIR EGL/egl.h)
    find_library(TINSELFIT_EGL_LIBRARY EGL)
    find_package_handle_standard_args(TinselfitEGL
        REQUIRED_VARS TINSELFIT_EGL_LIBRARY TINSELFIT_EGL_INCLUDE_DIR
        NAME_MISMATCHED)
    if(TinselfitEGL_FOUND)
        add_library(EGL::EGL UNKNOWN IMPORTED)
        set_target_properties(EGL::EGL PROPERTIES
            IMPORTED_LOCATION ${TINSELFIT_EGL_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES ${TINSELFIT_EGL_INCLUDE_DIR})
    endif()
endif()
