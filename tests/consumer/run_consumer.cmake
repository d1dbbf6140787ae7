# Builds the consumer project in tests/consumer and runs its two programs.
#   MODE=package:      installs the game's build (BUILD_DIR) into a fresh prefix and finds it
#                      there with find_package.
#   MODE=subdirectory: takes the game's sources in with add_subdirectory, as a subproject of
#                      its defaults (no desktop, tests or resources) with no pkg-config at all,
#                      and checks that libtinselfit.so needs no desktop library.
# Also given: SOURCE_DIR (the game's sources), WORK_DIR, BUILD_TYPE, JOBS, READELF, and
# TOOLCHAIN_FILE when the game is cross-built (the consumer is built for the same machine).
include(${CMAKE_CURRENT_LIST_DIR}/../run_or_fail.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(consumer_build ${WORK_DIR}/build)
set(configure_arguments -S ${SOURCE_DIR}/tests/consumer -B ${consumer_build})
if(TOOLCHAIN_FILE)
    list(APPEND configure_arguments -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
if(MODE STREQUAL "package")
    set(prefix ${WORK_DIR}/prefix)
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
    list(APPEND configure_arguments -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
         -DCMAKE_PREFIX_PATH=${prefix})
else()
    # Unoptimised: the game's whole library is built again here, and what is checked is what
    # it links and that it runs.
    list(APPEND configure_arguments -DCMAKE_BUILD_TYPE= -DTINSELFIT_SOURCE_DIR=${SOURCE_DIR}
         -DPKG_CONFIG_EXECUTABLE=/nonexistent)
endif()
run(${CMAKE_COMMAND} ${configure_arguments})
run(${CMAKE_COMMAND} --build ${consumer_build} -j ${JOBS})
run(${consumer_build}/consumer_game)
message("${output}")
run(${consumer_build}/consumer_loader)
message("${output}")

if(MODE STREQUAL "subdirectory")
    run(${READELF} -d ${consumer_build}/tinselfit/lib/libtinselfit.so)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${output}")
    string(JOIN "\n" needed_lines ${needed})
    message("libtinselfit.so needs:\n${needed_lines}")
    foreach(desktop_library SDL2 SDL2_mixer sqlite3 X11)
        if(needed_lines MATCHES "\\[lib${desktop_library}[-.]")
            message(FATAL_ERROR "libtinselfit.so needs lib${desktop_library}")
        endif()
    endforeach()
endif()
