# Configures and builds libtinselfit.so against a sysroot like an NDK's (make_ndk_root: the C
# and C++ runtime, JNI headers, EGL, GLESv2, zlib and liblog, nothing more), with the sysroot
# and the find root set as a toolchain file sets them. rapidxml is given by its cache variable,
# stb is copied into the root. Checks that every library was found in the root, that pictures
# are decoded with stb there, and what the built library needs.
# Given: SOURCE_DIR, WORK_DIR, C_COMPILER, CXX_COMPILER, JOBS, READELF, and the folders of
# stb and rapidxml (STB_DIR, RAPIDXML_DIR).
include(${CMAKE_CURRENT_LIST_DIR}/../run_or_fail.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(root ${WORK_DIR}/root)
run(bash ${CMAKE_CURRENT_LIST_DIR}/make_ndk_root ${root})
file(COPY ${STB_DIR}/stb_image.h ${STB_DIR}/stb_image_write.h ${STB_DIR}/stb_rect_pack.h
     DESTINATION ${root}/usr/include/stb)
file(COPY ${RAPIDXML_DIR}/rapidxml.hpp DESTINATION ${WORK_DIR}/rapidxml)

set(toolchain ${WORK_DIR}/ndk-like.cmake)
file(WRITE ${toolchain} "
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
set(CMAKE_C_COMPILER ${C_COMPILER})
set(CMAKE_CXX_COMPILER ${CXX_COMPILER})
set(CMAKE_SYSROOT ${root})
set(CMAKE_FIND_ROOT_PATH ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
")

set(build ${WORK_DIR}/build)
# Unoptimised: what is checked is what the library finds and links, not its speed.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -DCMAKE_TOOLCHAIN_FILE=${toolchain}
    -DCMAKE_BUILD_TYPE= -DTINSELFIT_DESKTOP=OFF -DTINSELFIT_BUILD_TESTS=OFF
    -DTINSELFIT_BUILD_RESOURCES=OFF -DTINSELFIT_WERROR=ON
    -DTINSELFIT_RAPIDXML_DIR=${WORK_DIR}/rapidxml -DPKG_CONFIG_EXECUTABLE=/nonexistent)
string(FIND "${output}" "Pictures are decoded with stb" stb_chosen)
if(stb_chosen EQUAL -1)
    message(FATAL_ERROR "without libpng in the root, pictures are not decoded with stb:\n${output}")
endif()

# Every header and library the library uses comes from the root or the folders given.
file(STRINGS ${build}/CMakeCache.txt cache REGEX
     "^(TINSELFIT_[A-Z0-9_]+_(DIR|INCLUDE_DIR|LIBRARY)|ZLIB_[A-Z_]+|JAVA_INCLUDE_PATH2?):")
foreach(entry ${cache})
    string(REGEX MATCH "^([^:]+):[A-Z]+=(.*)$" parts "${entry}")
    set(name ${CMAKE_MATCH_1})
    set(value ${CMAKE_MATCH_2})
    if(value MATCHES "NOTFOUND$" OR name STREQUAL "TINSELFIT_HEADER_ONLY_DIR")
        continue()
    endif()
    message("${name} = ${value}")
    if(NOT value MATCHES "^(${root}|${WORK_DIR}/rapidxml|${build})")
        message(FATAL_ERROR "${name} is ${value}, outside the sysroot")
    endif()
endforeach()
foreach(found TINSELFIT_RAPIDXML_DIR TINSELFIT_STB_DIR TINSELFIT_GLES2_LIBRARY
        TINSELFIT_EGL_LIBRARY TINSELFIT_ANDROID_LOG_LIBRARY ZLIB_LIBRARY_RELEASE)
    string(REGEX MATCH "(^|;)${found}:[A-Z]+=[^;]*" entry "${cache}")
    if(NOT entry OR entry MATCHES "NOTFOUND$")
        message(FATAL_ERROR "${found} is not found in the sysroot")
    endif()
endforeach()

run(${CMAKE_COMMAND} --build ${build} --target tinselfit -j ${JOBS})
file(READ ${build}/compile_commands.json commands)
string(FIND "${commands}" "--sysroot=${root}" rooted)
if(rooted EQUAL -1)
    message(FATAL_ERROR "the library was not compiled against the sysroot")
endif()
run(${READELF} -d ${build}/lib/libtinselfit.so)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${output}")
string(JOIN "\n" needed_lines ${needed})
message("libtinselfit.so needs:\n${needed_lines}")
foreach(library log EGL GLESv2 z)
    if(NOT needed_lines MATCHES "\\[lib${library}\\.so")
        message(FATAL_ERROR "libtinselfit.so does not need lib${library}")
    endif()
endforeach()
if(needed_lines MATCHES "\\[libpng")
    message(FATAL_ERROR "libtinselfit.so needs libpng, which the sysroot does not have")
endif()
