#pragma once

#include <string>

#include "engine/store_backend.h"

namespace engine {

/// Values that last for the run only, for a host that gives no store: it takes every write, and
/// nothing survives the process.
class MemoryStoreBackend final : public StoreBackend {
  public:
    std::string name() const override { return "in memory"; }
    StoreValue tryRead(const std::string& key, const StoreValue& fallback) override;
    std::optional<std::string> tryWrite(PendingValues& pending) override;

  private:
    PendingValues values_;
};

}  // namespace engine
