# Sets `launcher`, the command that goes before the JVM's: a sanitized library needs its runtime
# loaded first, and the JVM handles its own faults through signals, which the sanitizer must
# leave to it.
set(launcher "")
if(SANITIZER_RUNTIME)
    set(launcher "${CMAKE_COMMAND}" -E env "LD_PRELOAD=${SANITIZER_RUNTIME}"
        "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
