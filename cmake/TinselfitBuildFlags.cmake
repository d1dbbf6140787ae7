# Our warnings, -Werror and sanitizers, for our own targets only: each links this PRIVATE
# through tinselfit_use_build_flags, so nothing reaches a project that consumes the libraries.
add_library(tinselfit_build_flags INTERFACE)
target_compile_options(tinselfit_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
                       -Wdouble-promotion -Wformat=2)
# Floating point as written, on every machine: GCC fuses a * b + c into one multiply-add wherever
# the processor has one (arm64 has, x86-64's baseline has not), and clang does within an
# expression, so the same step would place nodes, particles and quads a rounding apart from one
# architecture to the next, and the pictures drawn from them with them.
target_compile_options(tinselfit_build_flags INTERFACE -ffp-contract=off)
if(TINSELFIT_WERROR)
    target_compile_options(tinselfit_build_flags INTERFACE -Werror)
endif()
if(TINSELFIT_SANITIZE)
    target_compile_options(tinselfit_build_flags INTERFACE -fsanitize=address,undefined
                           -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tinselfit_build_flags INTERFACE -fsanitize=address,undefined)
endif()

if(EMSCRIPTEN)
    # emscripten catches no exception by default: a throw ends the page. Every object, ours and
    # the C++ library's, uses the browser's own exception handling: no cost until a throw, about
    # 9 % more wasm. emscripten's older JavaScript-based catching (-fexceptions) routes every
    # call that may throw through a JavaScript wrapper: slower, and 25 % more wasm.
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
endif()

function(tinselfit_use_build_flags target)
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:tinselfit_build_flags>)
endfunction()
