// The host's platform store: values kept in memory for the run.
#include <map>
#include <memory>
#include <string>

#include "engine/key_value_store.h"

namespace {

class MemoryStore final : public engine::KeyValueStore {
  public:
    // Bools and floats share one map, with no note of which setter wrote a key: a flag reads true
    // for any stored value but zero, so setFloat(key, 0.5f) makes getBool(key, false) true.
    bool getBool(const std::string& key, bool fallback) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? found->second != 0.0f : fallback;
    }
    float getFloat(const std::string& key, float fallback) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? found->second : fallback;
    }
    void setBool(const std::string& key, bool value) override {
        values_[key] = value ? 1.0f : 0.0f;
    }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void flush() override {}
    void writeKept(float) override {}
    bool persistent() const override { return false; }

  private:
    std::map<std::string, float> values_;
};

}  // namespace

// The argument is ignored and each call makes a new, empty store, so two stores opened with the
// same string share no values.
std::unique_ptr<engine::KeyValueStore> engine::openPlatformStore(const std::string&) {
    return std::make_unique<MemoryStore>();
}
