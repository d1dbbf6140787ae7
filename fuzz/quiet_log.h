#pragma once

#include <string_view>

#include "engine/log.h"

namespace tinselfit::fuzz {

/// Drops every log line: a fuzzer feeds broken input on purpose, and each warning about it
/// would cost more than the input itself.
class QuietLog final : public engine::LogSink {
  public:
    QuietLog() { engine::setLogSink(this); }
    void write(engine::LogLevel, std::string_view, std::string_view) override {}
};

}  // namespace tinselfit::fuzz
