# Every library the build uses, through find_package: package configs where Debian ships them,
# CMake's own find modules otherwise, and GL, liblog and the header-only libraries by header and
# library name. No pkg-config. Every search honours a toolchain's root (CMAKE_SYSROOT,
# CMAKE_FIND_ROOT_PATH), as an NDK or a cross toolchain file sets it.
find_package(Threads REQUIRED)

# A header-only library: the folder holding `header`, given as the cache variable `variable`,
# or looked for in the toolchain's root and the system's include folders (also in their
# `suffix` subfolder), then in Debian's folder on this machine, as its headers suit any
# architecture. The headers are copied into a folder of their own, which every build, the web
# one included, puts on its include path: Debian's sit in /usr/include beside libraries of this
# machine's architecture.
set(TINSELFIT_HEADER_ONLY_DIR ${PROJECT_BINARY_DIR}/header-only)
function(tinselfit_find_header_only variable suffix)
    set(headers ${ARGN})
    list(GET headers 0 first)
    find_path(${variable} ${first} PATH_SUFFIXES ${suffix}
              DOC "Folder holding ${first} (on Debian, /usr/include/${suffix})")
    find_path(${variable} ${first} PATHS /usr/include/${suffix} NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${variable})
        return()
    endif()
    foreach(header ${headers})
        if(NOT EXISTS ${${variable}}/${header})
            message(FATAL_ERROR "${variable} is ${${variable}}, which holds no ${header}")
        endif()
        configure_file(${${variable}}/${header} ${TINSELFIT_HEADER_ONLY_DIR}/${header} COPYONLY)
    endforeach()
endfunction()

tinselfit_find_header_only(TINSELFIT_RAPIDXML_DIR rapidxml rapidxml.hpp)
if(NOT TINSELFIT_RAPIDXML_DIR)
    message(FATAL_ERROR "rapidxml.hpp not found: on Debian, librapidxml-dev; or give its "
                        "folder as -DTINSELFIT_RAPIDXML_DIR=")
endif()
add_library(tinselfit_rapidxml INTERFACE)
target_include_directories(tinselfit_rapidxml SYSTEM INTERFACE ${TINSELFIT_HEADER_ONLY_DIR})

# The GLES2 renderer packs its atlas pages with stb's rectangle packer, on every platform.
tinselfit_find_header_only(TINSELFIT_STB_DIR stb stb_image.h stb_image_write.h stb_rect_pack.h)
if(NOT TINSELFIT_STB_DIR)
    message(FATAL_ERROR "stb's headers not found: on Debian, libstb-dev; or give their "
                        "folder as -DTINSELFIT_STB_DIR=")
endif()
if(TINSELFIT_DESKTOP)
    # The desktop's contact sheet draws its labels and shrinks its thumbnails with stb.
    tinselfit_find_header_only(TINSELFIT_STB_DIR stb stb_easy_font.h stb_image_resize.h)
endif()
add_library(tinselfit_stb INTERFACE)
target_include_directories(tinselfit_stb SYSTEM INTERFACE ${TINSELFIT_HEADER_ONLY_DIR})

# Pictures are decoded by libpng or by stb. Unset, libpng where it is found and stb otherwise
# (an NDK ships no libpng); the web build has stb only. Pictures are written and particle
# pictures inflated with zlib, which every platform but the web has; the web uses stb for both.
set(TINSELFIT_PNG "" CACHE STRING "PNG decoder: libpng or stb (empty: libpng where found)")
set_property(CACHE TINSELFIT_PNG PROPERTY STRINGS "" libpng stb)
if(NOT TINSELFIT_PNG MATCHES "^(|libpng|stb)$")
    message(FATAL_ERROR "TINSELFIT_PNG is ${TINSELFIT_PNG}: libpng or stb")
endif()
if(EMSCRIPTEN AND TINSELFIT_PNG STREQUAL "libpng")
    message(FATAL_ERROR "The web build decodes pictures with stb: TINSELFIT_PNG=libpng is not "
                        "possible there")
endif()
set(TINSELFIT_PNG_DECODER ${TINSELFIT_PNG})
if(NOT TINSELFIT_PNG_DECODER AND NOT EMSCRIPTEN)
    find_package(PNG)
    if(PNG_FOUND)
        set(TINSELFIT_PNG_DECODER libpng)
    elseif(TINSELFIT_STB_DIR)
        message(STATUS "libpng not found: pictures are decoded with stb")
        set(TINSELFIT_PNG_DECODER stb)
    else()
        message(FATAL_ERROR "Neither libpng nor stb_image.h found: on Debian, libpng-dev or "
                            "libstb-dev; or give stb's folder as -DTINSELFIT_STB_DIR=")
    endif()
elseif(NOT TINSELFIT_PNG_DECODER)
    set(TINSELFIT_PNG_DECODER stb)
elseif(TINSELFIT_PNG_DECODER STREQUAL "libpng")
    find_package(PNG REQUIRED)
endif()
if((TINSELFIT_PNG_DECODER STREQUAL "stb" OR EMSCRIPTEN) AND NOT TINSELFIT_STB_DIR)
    message(FATAL_ERROR "stb_image.h not found: on Debian, libstb-dev; or give its folder as "
                        "-DTINSELFIT_STB_DIR=")
endif()
message(STATUS "Pictures are decoded with ${TINSELFIT_PNG_DECODER}")

if(EMSCRIPTEN)
    # emscripten brings OpenGL ES 2.0 on WebGL itself; pictures go through stb and the store
    # through the browser, so neither libpng, zlib nor SQLite is needed.
    add_library(GLES2::GLES2 INTERFACE IMPORTED)
else()
    find_package(ZLIB REQUIRED)
    include(TinselfitFindGL)
    if(NOT TARGET GLES2::GLES2 OR NOT TARGET EGL::EGL)
        message(FATAL_ERROR "OpenGL ES 2.0 and EGL are needed (GLES2/gl2.h, EGL/egl.h, "
                            "libGLESv2, libEGL): on Debian, libgles-dev and libegl-dev")
    endif()
    # Android's log API for the JNI library's log: the NDK's liblog, or Debian's build of it for
    # Linux (android-liblog-dev: /usr/include/android, <libdir>/android/liblog.so), which
    # writes logcat-style lines to stderr.
    find_path(TINSELFIT_ANDROID_LOG_INCLUDE_DIR android/log.h PATH_SUFFIXES android)
    find_library(TINSELFIT_ANDROID_LOG_LIBRARY log PATH_SUFFIXES android)
    set(TINSELFIT_ANDROID_LOG_FOUND FALSE)
    if(TINSELFIT_ANDROID_LOG_INCLUDE_DIR AND TINSELFIT_ANDROID_LOG_LIBRARY)
        set(TINSELFIT_ANDROID_LOG_FOUND TRUE)
    endif()
endif()
if(TINSELFIT_DESKTOP)
    find_package(SQLite3 REQUIRED)
    find_package(SDL2 CONFIG REQUIRED)
    find_package(SDL2_mixer CONFIG REQUIRED)
endif()
