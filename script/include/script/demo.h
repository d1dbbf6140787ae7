#pragma once

#include <string_view>

namespace script {

/// The demo script joined from the fragments in script/demo/, built into the library.
std::string_view demoScriptText();

/// The name the demo script goes by in messages.
inline constexpr const char* kDemoScriptName = "demo.script";

}  // namespace script
