/*
 * A key-value store over browser localStorage that keeps going when the browser refuses a write.
 * Setters go through set, which tries the browser and puts a refused value in kept_; read looks
 * there first, and flush tries the kept values again. openPlatformStore hands this store to the
 * engine.
 */
#include "local_storage_store.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/log.h"
#include "page_calls.h"

namespace web {
namespace {

constexpr const char* kPrefix = "tinselfit:";
// A stored number or bool is short; longer texts are not ours and read as missing.
constexpr int kMaxValueBytes = 64;

std::string itemName(const std::string& key) {
    return kPrefix + key;
}

std::optional<double> parseValue(const std::string& text) {
    if (text == "true") {
        return 1.0;
    }
    if (text == "false") {
        return 0.0;
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The text has to be a finite number from end to end; the empty case is separate because
    // strtod reports no leftover for it.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string textOf(const std::variant<bool, float>& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    char text[32];
    // Nine significant digits are enough to read the same float back.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
    return text;
}

// Gives kept values the same form as parsed ones: true is 1 and false is 0.
double numberOf(const std::variant<bool, float>& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? 1.0 : 0.0;
    }
    return static_cast<double>(std::get<float>(value));
}

}  // namespace

std::optional<double> LocalStorageStore::read(const std::string& key) const {
    // A kept value is newer than the browser's item, so it has to win.
    if (const auto kept = kept_.find(key); kept != kept_.end()) {
        return numberOf(kept->second);
    }
    char text[kMaxValueBytes + 1];
    const int length = tinselfit_page_store_get(itemName(key).c_str(), text, sizeof text);
    if (length < 0 || length > kMaxValueBytes) {
        return std::nullopt;
    }
    return parseValue(std::string(text, static_cast<std::size_t>(length)));
}

bool LocalStorageStore::getBool(const std::string& key, bool fallback) const {
    const std::optional<double> value = read(key);
    // Any number other than zero counts as true, so a value stored as a float can be read as a
    // bool.
    return value ? *value != 0.0 : fallback;
}

float LocalStorageStore::getFloat(const std::string& key, float fallback) const {
    const std::optional<double> value = read(key);
    return value ? static_cast<float>(*value) : fallback;
}

void LocalStorageStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void LocalStorageStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void LocalStorageStore::set(const std::string& key, const Value& value) {
    // Without this, an older kept value would go on hiding a newer one that the browser accepts,
    // and the next flush would write it back over it.
    kept_.erase(key);
    if (!write(key, value)) {
        kept_[key] = value;
    }
}

bool LocalStorageStore::write(const std::string& key, const Value& value) {
    if (tinselfit_page_store_set(itemName(key).c_str(), textOf(value).c_str())) {
        return true;
    }
    // Warns once per store object, however many writes are refused.
    if (!warned_) {
        warned_ = true;
        engine::logf(engine::LogLevel::Warn, "Store",
                     "the browser refused to store %s: values are kept for this visit and "
                     "written when it allows",
                     key.c_str());
    }
    return false;
}

void LocalStorageStore::flush() {
    writeKept(0.0f);
}

void LocalStorageStore::writeKept(float) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Erasing yields the next iterator, so the loop can drop written entries as it goes;
        // refused ones wait for the next try.
        it = write(it->first, it->second) ? kept_.erase(it) : std::next(it);
    }
}

}  // namespace web

namespace engine {

// The argument is ignored: the items are found by their prefix, not by a path.
std::unique_ptr<KeyValueStore> openPlatformStore(const std::string&) {
    return std::make_unique<web::LocalStorageStore>();
}

}  // namespace engine
