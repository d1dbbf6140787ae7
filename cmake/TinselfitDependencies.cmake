# Every library the build uses, through find_package: package configs where Debian ships them,
# CMake's own find modules otherwise, and GL by header and library name. No pkg-config.
find_package(Threads REQUIRED)

# Header-only libraries from Debian's packages. Their headers sit in /usr/include beside
# libraries of this machine's architecture, so each is copied into a folder of its own that
# every build, the web one included, can put on its include path.
set(TINSELFIT_HEADER_ONLY_DIR ${PROJECT_BINARY_DIR}/header-only)
find_file(TINSELFIT_RAPIDXML_HEADER rapidxml.hpp PATHS /usr/include/rapidxml NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT TINSELFIT_RAPIDXML_HEADER)
    message(FATAL_ERROR "rapidxml.hpp not found: on Debian, librapidxml-dev")
endif()
configure_file(${TINSELFIT_RAPIDXML_HEADER} ${TINSELFIT_HEADER_ONLY_DIR}/rapidxml.hpp COPYONLY)
add_library(tinselfit_rapidxml INTERFACE)
target_include_directories(tinselfit_rapidxml SYSTEM INTERFACE ${TINSELFIT_HEADER_ONLY_DIR})

# stb's PNG decoder and encoder stand in for libpng where it is missing (the web build).
find_path(TINSELFIT_STB_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(TINSELFIT_STB_DIR)
    foreach(header stb_image.h stb_image_write.h)
        configure_file(${TINSELFIT_STB_DIR}/${header} ${TINSELFIT_HEADER_ONLY_DIR}/${header}
                       COPYONLY)
    endforeach()
    add_library(tinselfit_stb INTERFACE)
    target_include_directories(tinselfit_stb SYSTEM INTERFACE ${TINSELFIT_HEADER_ONLY_DIR})
elseif(EMSCRIPTEN)
    message(FATAL_ERROR "stb_image.h not found: on Debian, libstb-dev")
endif()

if(EMSCRIPTEN)
    # emscripten brings OpenGL ES 2.0 on WebGL itself; pictures go through stb and the store
    # through the browser, so neither libpng, zlib nor SQLite is needed.
    add_library(GLES2::GLES2 INTERFACE IMPORTED)
    # CMake knows no whole-archive linking for emscripten; its wasm-ld has the GNU flags.
    set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
        "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
    set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
else()
    find_package(PNG REQUIRED)
    include(TinselfitFindGL)
    if(NOT TARGET GLES2::GLES2 OR NOT TARGET EGL::EGL)
        message(FATAL_ERROR "OpenGL ES 2.0 and EGL are needed (GLES2/gl2.h, EGL/egl.h, "
                            "libGLESv2, libEGL): on Debian, libgles-dev and libegl-dev")
    endif()
endif()
if(TINSELFIT_DESKTOP)
    find_package(SQLite3 REQUIRED)
    find_package(SDL2 CONFIG REQUIRED)
    find_package(SDL2_mixer CONFIG REQUIRED)
endif()
