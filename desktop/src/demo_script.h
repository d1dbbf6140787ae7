#pragma once

#include <string_view>

namespace desktop {

/// The demo script joined from the fragments in desktop/demo/, built into the executable.
std::string_view demoScriptText();

/// The name the demo script goes by in messages.
inline constexpr const char* kDemoScriptName = "demo.script";

}  // namespace desktop
