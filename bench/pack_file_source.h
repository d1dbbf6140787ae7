#pragma once

// The resource pack read as a phone's host reads it from the app's package, in process: every
// file stored whole in one pack file, as an app package stores its uncompressed assets, and
// each resource read with one pread at its offset into fresh bytes on the drawing thread (the
// JNI host's read copies its array out there the same way), so that the decoding workers only
// decode. Beside it, the folder source, chosen between iterations.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resource_source.h"

namespace bench {

class PackFileSource final : public engine::ResourceSource {
  public:
    /// Writes every file under `folder` into the pack file `packPath`.
    PackFileSource(const std::string& folder, const std::string& packPath) {
        std::ofstream pack(packPath, std::ios::binary | std::ios::trunc);
        std::uint64_t offset = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
            pack.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            entries_[std::filesystem::relative(entry.path(), folder).generic_string()] = {
                offset, bytes.size()};
            offset += bytes.size();
        }
        pack.close();
        fd_ = ::open(packPath.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~PackFileSource() override { ::close(fd_); }
    PackFileSource(const PackFileSource&) = delete;
    PackFileSource& operator=(const PackFileSource&) = delete;

    engine::ResourceBytes read(const std::string& name, std::size_t most,
                               engine::ReadPart part) const override {
        const auto found = entries_.find(name);
        if (!engine::isPackName(name) || found == entries_.end()) {
            return {{}, "not found in the app's package"};
        }
        const Entry& entry = found->second;
        if (part == engine::ReadPart::Whole && entry.size > most) {
            return {{}, "too large"};
        }
        engine::ResourceBytes read;
        read.bytes.resize(std::min(entry.size, most));
        const ssize_t got =
            ::pread(fd_, read.bytes.data(), read.bytes.size(), static_cast<off_t>(entry.offset));
        read.bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        return read;
    }
    bool contains(const std::string& name) const override { return entries_.contains(name); }
    std::string locate(const std::string& name) const override {
        return contains(name) ? name : std::string();
    }
    bool readsOnAnyThread() const override { return false; }
    std::string identity() const override { return "pack file"; }

  private:
    struct Entry {
        std::uint64_t offset = 0;
        std::size_t size = 0;
    };
    std::map<std::string, Entry> entries_;
    int fd_ = -1;
};

/// Reads from the pack file or from the folder, as the benchmark chooses between iterations.
class SwitchedSource final : public engine::ResourceSource {
  public:
    SwitchedSource(std::shared_ptr<const engine::ResourceSource> folder,
                   std::shared_ptr<const engine::ResourceSource> pack)
        : folder_(std::move(folder)), pack_(std::move(pack)) {}

    void usePack(bool pack) { usePack_ = pack; }

    engine::ResourceBytes read(const std::string& name, std::size_t most,
                               engine::ReadPart part) const override {
        return now().read(name, most, part);
    }
    bool contains(const std::string& name) const override { return now().contains(name); }
    std::string locate(const std::string& name) const override { return now().locate(name); }
    bool readsOnAnyThread() const override { return now().readsOnAnyThread(); }
    std::string identity() const override { return now().identity(); }

  private:
    const engine::ResourceSource& now() const { return usePack_ ? *pack_ : *folder_; }

    std::shared_ptr<const engine::ResourceSource> folder_;
    std::shared_ptr<const engine::ResourceSource> pack_;
    std::atomic<bool> usePack_{false};
};

}  // namespace bench
