/*
 * Keeps values in memory only: reads convert a found value to the fallback's kind, and writes
 * empty the pending set and report no error.
 */
#include "engine/memory_store_backend.h"

namespace engine {

StoreValue MemoryStoreBackend::tryRead(const std::string& key, const StoreValue& fallback) {
    const auto found = values_.find(key);
    return found != values_.end() ? asKindOf(found->second, fallback) : fallback;
}

std::optional<std::string> MemoryStoreBackend::tryWrite(PendingValues& pending) {
    for (const auto& [key, value] : pending) {
        values_[key] = value;
    }
    pending.clear();
    return std::nullopt;
}

}  // namespace engine
