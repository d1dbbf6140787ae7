#pragma once

#include <string_view>

namespace desktop {

/// The text of desktop/demo.script, built into the executable.
std::string_view demoScriptText();

/// The name the demo script goes by in messages.
inline constexpr const char* kDemoScriptName = "demo.script";

}  // namespace desktop
