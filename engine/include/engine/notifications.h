#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Named notifications. An observer is any address that identifies who observes; handlers run
/// in the order they were added, and may add or remove observers while a post runs.
class Notifications {
  public:
    using Handler = std::function<void(void* object)>;

    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    /// Calls every handler observing `name` with `object`.
    void post(const std::string& name, void* object = nullptr);
    int observerCount(const std::string& name) const;

  private:
    struct Entry {
        std::uint64_t id = 0;
        const void* observer = nullptr;
        std::string name;
        Handler handler;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
