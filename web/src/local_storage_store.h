#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/key_value_store.h"

namespace web {

/// The store in the browser's localStorage, one item a key under "tinselfit:KEY": bools as
/// "true"/"false", numbers as text. Every set is written at once; a write the browser refuses
/// (storage full or turned off) is kept in memory, read back from there, and tried again by
/// the next flush, with one warning.
class LocalStorageStore final : public engine::KeyValueStore {
  public:
    bool getBool(const std::string& key, bool fallback) const override;
    float getFloat(const std::string& key, float fallback) const override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override;
    void writeKept(float frameSeconds) override;
    bool persistent() const override { return kept_.empty(); }

  private:
    using Value = std::variant<bool, float>;

    std::optional<double> read(const std::string& key) const;
    void set(const std::string& key, const Value& value);
    bool write(const std::string& key, const Value& value);

    std::map<std::string, Value> kept_;
    bool warned_ = false;
};

}  // namespace web
