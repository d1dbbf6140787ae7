#pragma once

#include <string>

#include "engine/store_backend.h"

namespace web {

/// The store in the browser's localStorage, one item a key under "tinselfit:KEY": bools as
/// "true"/"false", numbers as text. A write the browser refuses (storage full or turned off)
/// fails, and the value is pending for the next try.
class LocalStorageBackend final : public engine::StoreBackend {
  public:
    std::string name() const override { return "localStorage"; }
    engine::StoreValue tryRead(const std::string& key, const engine::StoreValue& fallback) override;
    std::optional<std::string> tryWrite(engine::PendingValues& pending) override;
};

}  // namespace web
