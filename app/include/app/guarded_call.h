#pragma once

#include <exception>
#include <utility>

namespace tinselfit {

/// Writes the error line for an exception that reached `entry`: "ENTRY stopped: WHAT".
void logEscapedException(const char* entry, const char* what) noexcept;

/// Runs `call`. An exception it lets out is logged (logEscapedException) and goes no further:
/// none may leave through an entry point, where it would end the host's process (a JNI native,
/// a browser's frame). False when one was caught.
template <class Call>
bool runGuarded(const char* entry, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception& error) {
        logEscapedException(entry, error.what());
    } catch (...) {
        logEscapedException(entry, "an exception of unknown type");
    }
    return false;
}

}  // namespace tinselfit
