/*
 * Packs the variadic arguments into a va_list so that the engine's vlogf can format them.
 */
#include "shell/game_log.h"

#include <cstdarg>

#include "engine/log.h"

namespace tinselfit {

void gameLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    engine::vlogf(engine::LogLevel::Info, kGameLogTag, format, args);
    va_end(args);
}

}  // namespace tinselfit
