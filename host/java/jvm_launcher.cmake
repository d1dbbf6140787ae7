# Sets `launcher`, the command that goes before the JVM's: a sanitized library needs its runtime
# loaded first, and the JVM handles its own faults through signals, which the sanitizer must
# leave to it. Sets `limit`, the seconds a run may take: 120, times TIME_SCALE on slow
# (emulated) machines.
set(launcher "")
if(SANITIZER_RUNTIME)
    set(launcher "${CMAKE_COMMAND}" -E env "LD_PRELOAD=${SANITIZER_RUNTIME}"
        "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
if(NOT TIME_SCALE)
    set(TIME_SCALE 1)
endif()
math(EXPR limit "120 * ${TIME_SCALE}")
