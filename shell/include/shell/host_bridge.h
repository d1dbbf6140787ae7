#pragma once

#include <string>
#include <vector>

namespace tinselfit {

/// Calls static methods of the host's classes, looked up by class, method and JNI signature.
/// Class names are simple names ("Tinselfit", "AndroidJNI", "AnalyticsBridge",
/// "EngineActivity"); the bridge maps them to the host's packages.
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    /// Calls the method with string arguments (each passed as a new platform string) and
    /// discards any result. False when the class or method could not be found: nothing ran.
    virtual bool callStatic(const std::string& className, const std::string& method,
                            const std::string& signature,
                            const std::vector<std::string>& arguments) = 0;
};

}  // namespace tinselfit
