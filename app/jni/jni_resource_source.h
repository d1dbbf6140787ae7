#pragma once

#include <string>

#include "engine/resource_source.h"
#include "host_method.h"

namespace tinselfit::jni {

/// The pack read from the app's package through the host's resources class: each read asks
/// `EngineResources.read(name, most)` for the resource's first bytes. The bytes cross once,
/// on the drawing thread; the library's workers only decode them.
class JniResourceSource final : public engine::ResourceSource {
  public:
    /// Whether the host has the class and its method; looks them up on first use.
    bool available() const;

    engine::ResourceBytes read(const std::string& name, std::size_t most,
                               engine::ReadPart part) const override;
    bool contains(const std::string& name) const override;
    std::string locate(const std::string& name) const override;
    bool readsOnAnyThread() const override { return false; }
    std::string identity() const override { return "host"; }

  private:
    mutable HostMethodRef read_{"EngineResources", "read", "(Ljava/lang/String;I)[B"};
};

}  // namespace tinselfit::jni
