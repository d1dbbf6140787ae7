/*
 * Formats a line in two passes, first measuring and then writing, so that a message of any length
 * reaches the log sink whole.
 */
#include "shell/game_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/log.h"

namespace tinselfit {

void gameLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(copy);
        return;
    }
    // One byte more for the terminator vsnprintf writes; it is cut off again below.
    std::string message(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, copy);
    va_end(copy);
    message.resize(static_cast<std::size_t>(needed));
    engine::logSink().write(engine::LogLevel::Info, kGameLogTag, message);
}

}  // namespace tinselfit
