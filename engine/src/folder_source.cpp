#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/image.h"
#include "engine/resource_source.h"
#include "regular_file.h"

namespace engine {
namespace {

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

/// The pack as files: each name is looked for in the folders in turn.
class FolderSource final : public ResourceSource {
  public:
    explicit FolderSource(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    ResourceBytes read(const std::string& name, std::size_t most, ReadPart part) const override {
        if (!isPackName(name)) {
            return {{}, "outside the resource folders"};
        }
        const std::string path = firstEntry(name);
        if (path.empty()) {
            return {{}, "not found in the resource folders"};
        }
        // A picture the game is writing there is read whole, once written.
        waitForPictureWrite(path);
        return readRegularFile(path, most, part);
    }

    bool contains(const std::string& name) const override { return !locate(name).empty(); }

    std::string locate(const std::string& name) const override {
        if (!isPackName(name)) {
            return {};
        }
        for (const std::string& folder : folders_) {
            std::string candidate = joined(folder, name);
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
        return {};
    }

    bool readsOnAnyThread() const override { return true; }

    std::string identity() const override {
        std::string text = "folders:";
        for (const std::string& folder : folders_) {
            text += folder + "|";
        }
        return text;
    }

  private:
    /// The first folder's entry of that name, whatever it is: the reader says what is wrong
    /// with one that is not a file, rather than taking another folder's.
    std::string firstEntry(const std::string& name) const {
        for (const std::string& folder : folders_) {
            std::string candidate = joined(folder, name);
            std::error_code error;
            if (std::filesystem::exists(candidate, error)) {
                return candidate;
            }
        }
        return {};
    }

    std::vector<std::string> folders_;
};

}  // namespace

bool isPackName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    std::string_view rest = name;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(slash + 1);
    }
}

std::shared_ptr<const ResourceSource> folderSource(std::vector<std::string> folders) {
    return std::make_shared<const FolderSource>(std::move(folders));
}

}  // namespace engine
