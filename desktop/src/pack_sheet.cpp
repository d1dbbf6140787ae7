/*
 * Builds a contact sheet of the pictures that a manifest lists. pictureNames picks the names out
 * of the text, and makePackSheet decodes each one from the pack folder, shrinks it and lays out
 * the cells. An unreadable picture is noted and the work goes on; only an unreadable manifest or
 * one without pictures ends it with an error.
 */
#include "pack_sheet.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "script/text_file.h"

namespace desktop {
namespace {

std::vector<std::string> pictureNames(const std::string& manifest) {
    std::vector<std::string> names;
    std::istringstream lines(manifest);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // A line without a tab is taken whole, since find then returns npos.
        const std::string name = line.substr(0, line.find('\t'));
        if (name.ends_with(".png")) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

PackSheet makePackSheet(const std::string& manifestPath, const std::string& packFolder) {
    PackSheet result;
    const std::optional<std::string> manifest = script::readTextFile(manifestPath, result.error);
    if (!manifest) {
        return result;
    }
    std::vector<LabelledShot> cells;
    for (const std::string& name : pictureNames(*manifest)) {
        const std::optional<engine::Image> picture =
            engine::decodePngFile((std::filesystem::path(packFolder) / name).string());
        if (!picture) {
            result.unreadable.push_back(name);
        }
        // Each picture shrinks as it is read, so that the whole pack is never held at once.
        cells.push_back({name, picture ? thumbnailOf(*picture, kPackSheet) : engine::Image()});
    }
    // Unreadable pictures have cells too, so this means that the manifest names no .png file.
    if (cells.empty()) {
        result.error = manifestPath + " lists no picture";
        return result;
    }
    result.sheet = makeContactSheet(cells, kPackSheet);
    return result;
}

}  // namespace desktop
