/*
 * Reads and writes single store values as browser localStorage items, through the page's get and
 * set calls. A read turns the item's text into a number and then into the fallback's kind; a write
 * turns each pending value into text and removes it from the map once the browser has taken it.
 */
#include "local_storage_backend.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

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
    // An empty text needs its own test, since strtod then stops at the end as well. "12abc" fails
    // the end test, and "inf" or "nan" the last one.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string textOf(const engine::StoreValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    char text[32];
    // Nine significant digits bring any finite float back unchanged.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
    return text;
}

}  // namespace

engine::StoreValue LocalStorageBackend::tryRead(const std::string& key,
                                                const engine::StoreValue& fallback) {
    char text[kMaxValueBytes + 1];
    const int length = tinselfit_page_store_get(itemName(key).c_str(), text, sizeof text);
    // Checked before the text is used, so the string stays within the buffer.
    if (length < 0 || length > kMaxValueBytes) {
        return fallback;
    }
    const std::optional<double> value =
        parseValue(std::string(text, static_cast<std::size_t>(length)));
    return value ? engine::asKindOf(*value, fallback) : fallback;
}

// Each item on its own: what the browser takes stays taken when it refuses a later one.
std::optional<std::string> LocalStorageBackend::tryWrite(engine::PendingValues& pending) {
    // Refused values stay in the map, which is how the caller knows what to retry.
    for (auto it = pending.begin(); it != pending.end();) {
        it = tinselfit_page_store_set(itemName(it->first).c_str(), textOf(it->second).c_str())
                 ? pending.erase(it)
                 : std::next(it);
    }
    if (pending.empty()) {
        return std::nullopt;
    }
    return "the browser refused: its storage is full or turned off";
}

}  // namespace web
