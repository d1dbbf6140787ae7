// The game's PNG encoder on the two real pictures it writes (the menu's share picture and the
// finished cloth, made by the game itself on a headless context), beside libpng with its
// default settings and libpng at zlib level 1 without filtering, its floors, in the same run.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <optional>
#include <vector>

#include "engine/image.h"
#include "game_harness.h"

namespace {

enum class Encoder { Game, LibpngDefaults, LibpngLevel1NoFilter };

// libpng calls this with successive pieces of the file; the io pointer is the vector that
// libpngEncode registered, so the pieces join up there in order.
void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The vector has nothing to flush, but a function is still needed: given null, libpng may fall
// back to a default that treats the io pointer as a C file.
void flushNothing(png_structp) {}

// libpng reports errors by longjmp back here; the output and the rows belong to the caller.
bool writeWithLibpng(png_structp png, png_infop info, const engine::Image& image, bool fastest,
                     std::vector<png_bytep>& rows) {
    // Returns zero on the direct call and nonzero after an error in the calls below. The jump
    // skips destructors and may leave changed locals undefined, which is why the row vector is
    // passed in.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    if (fastest) {
        // Both settings must be made before the header and rows are written. Without them libpng
        // uses its own level and filter choice.
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    rows.resize(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Row y starts y * width * 4 bytes in: for a width of 100, row 2 starts at byte 800.
        // libpng's signature wants a non-const pointer, though writing just reads the rows.
        rows[y] = const_cast<png_bytep>(image.rgba.data() + y * image.width * 4);
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

// Returns the whole file, or an empty vector when libpng reported an error; output written before
// the error is dropped. The png structures are released on both paths.
std::vector<std::uint8_t> libpngEncode(const engine::Image& image, bool fastest) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendToVector, flushNothing);
    std::vector<png_bytep> rows;
    if (!writeWithLibpng(png, info, image, fastest, rows)) {
        out.clear();
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> encode(Encoder encoder, const engine::Image& image) {
    switch (encoder) {
        case Encoder::Game:
            return engine::encodePng(image);
        case Encoder::LibpngDefaults:
            return libpngEncode(image, false);
        case Encoder::LibpngLevel1NoFilter:
            return libpngEncode(image, true);
    }
    // Reached just for a value outside the enumeration.
    return {};
}

/// The pixels of one of the game's written pictures; the game writes both on first use.
const engine::Image& picture(const char* file) {
    // A static initialiser runs once, on the first call. BM_Encode calls picture() before its
    // loop, so making the pictures is not timed.
    static const bool written = [] {
        bench::writeBothPictures(bench::game());
        return true;
    }();
    static std::optional<engine::Image> share;
    static std::optional<engine::Image> cloth;
    // Any name other than the share picture's selects the cloth slot, so a third picture would
    // need a slot of its own.
    std::optional<engine::Image>& slot = std::string_view(file) == "Image_Save.png" ? share : cloth;
    if (written && !slot) {
        slot = engine::decodePngFile(bench::game().writtenFile(file));
    }
    static const engine::Image none;
    // Returns a reference to static storage, valid between benchmarks; an empty image tells
    // BM_Encode to skip.
    return slot ? *slot : none;
}

void BM_Encode(benchmark::State& state, const char* file, Encoder encoder) {
    const engine::Image& image = picture(file);
    if (image.empty()) {
        state.SkipWithError("the game wrote no picture");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The result is created and freed inside the iteration, so allocating the output counts
        // for each encoder alike.
        const std::vector<std::uint8_t> png = encode(encoder, image);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
}

// The same picture goes through the three encoders in turn, so time and file_KiB can be compared
// within a group.
BENCHMARK_CAPTURE(BM_Encode, SharePicture_Game, "Image_Save.png", Encoder::Game)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, SharePicture_LibpngDefaults, "Image_Save.png", Encoder::LibpngDefaults)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, SharePicture_LibpngLevel1NoFilter, "Image_Save.png",
                  Encoder::LibpngLevel1NoFilter)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, FinishedCloth_Game, "cloth_pass_dressup.png", Encoder::Game)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, FinishedCloth_LibpngDefaults, "cloth_pass_dressup.png",
                  Encoder::LibpngDefaults)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Encode, FinishedCloth_LibpngLevel1NoFilter, "cloth_pass_dressup.png",
                  Encoder::LibpngLevel1NoFilter)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
