#pragma once

#include <string>

#include "script/script.h"

namespace script {

/// The script line that parses back to `command`. Coordinates keep three decimals, waits four.
std::string formatCommand(const Command& command);

/// `value` as formatCommand writes a coordinate: at most three decimals, no trailing zeros.
std::string formatCoordinate(float value);

/// The point as it reads back from a written script, so that a live session and its replay
/// deliver the very same numbers.
DesignPoint atRecordedPrecision(DesignPoint point);

}  // namespace script
