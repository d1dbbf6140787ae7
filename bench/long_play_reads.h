#pragma once

// The resource pack read from its folder, with every picture file read whole kept beside the
// step of the play it was read in, so that a benchmark can decode the same bytes again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/resource_source.h"

namespace bench {

class RecordedReads final : public engine::ResourceSource {
  public:
    explicit RecordedReads(std::shared_ptr<const engine::ResourceSource> source)
        : source_(std::move(source)) {}

    /// Reads from now on belong to `step`.
    void setStep(std::size_t step) {
        const std::lock_guard<std::mutex> lock(mutex_);
        step_ = step;
    }
    /// The picture files read whole in steps `first` to before `end`.
    std::vector<std::vector<std::uint8_t>> picturesReadIn(std::size_t first,
                                                          std::size_t end) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::vector<std::uint8_t>> pictures;
        for (const Read& read : reads_) {
            if (read.step >= first && read.step < end) {
                pictures.push_back(read.bytes);
            }
        }
        return pictures;
    }
    /// Lets go of what was read before `step`.
    void forgetBefore(std::size_t step) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(reads_, [step](const Read& read) { return read.step < step; });
    }

    engine::ResourceBytes read(const std::string& name, std::size_t most,
                               engine::ReadPart part) const override {
        engine::ResourceBytes bytes = source_->read(name, most, part);
        if (bytes.ok() && part == engine::ReadPart::Whole && name.ends_with(".png")) {
            const std::lock_guard<std::mutex> lock(mutex_);
            reads_.push_back({step_, bytes.bytes});
        }
        return bytes;
    }
    bool contains(const std::string& name) const override { return source_->contains(name); }
    std::string locate(const std::string& name) const override { return source_->locate(name); }
    bool readsOnAnyThread() const override { return source_->readsOnAnyThread(); }
    std::string identity() const override { return "recorded " + source_->identity(); }

  private:
    struct Read {
        std::size_t step = 0;
        std::vector<std::uint8_t> bytes;
    };

    std::shared_ptr<const engine::ResourceSource> source_;
    mutable std::mutex mutex_;
    std::size_t step_ = 0;
    mutable std::vector<Read> reads_;
};

}  // namespace bench
