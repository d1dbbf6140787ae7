/*
 * Checks the PNG decoder, encoder and file writer of engine/image.h against pictures whose pixels
 * are known. Decoding is tested on files that libpng writes from PngFixture values, encoding by
 * decoding the result again and comparing the pixels. The writer tests look at the folder, the old
 * file and the captured log after writes that succeed, fail or run in the background. The
 * background tests depend on order: a forced failure needs its size limit held until the write is
 * over, and a waiting reader must read before the future is asked, since get() would wait by
 * itself.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/image.h"
#include "engine/log.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Color4B;
using engine::Image;
using engine::testing::FileSizeLimit;
using engine::testing::TempFolder;

// A file that cannot be opened gives an empty vector rather than an error, so callers that keep
// old bytes for comparison first assert that the file was written.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces whatever the path held. The stream closes on return, so a decoder called next finds all
// the bytes in the file.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A PNG written by libpng itself, in any colour type, as a fixture for the decoder.
struct PngFixture {
    int width = 0;
    int height = 0;
    // Decides how many samples each pixel takes in `rows`: four for RGBA, three for RGB, one for
    // grey or a palette index.
    int colorType = PNG_COLOR_TYPE_RGBA;
    // Bits per sample, not per pixel. Below 8, several pixels share a byte, the leftmost in the
    // highest bits; at 16, each sample takes two bytes, the high one first.
    int bitDepth = 8;
    bool interlaced = false;
    /// Packed rows as libpng expects them for the colour type and depth.
    std::vector<std::vector<std::uint8_t>> rows;
    // Left empty for types without a palette, and then no PLTE chunk is written.
    std::vector<png_color> palette;
    // The alpha of the palette entry at the same index. Empty means no tRNS chunk, so every entry
    // is opaque.
    std::vector<png_byte> paletteAlpha;
    /// For grey and RGB: the colour that is fully transparent.
    std::optional<png_color_16> transparentColor;
};

// The write callback libpng calls for each piece of the file, in file order. The io pointer is the
// vector given to png_set_write_fn, so appending the pieces builds the whole file in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Takes the fixture by value because libpng wants non-const pointers to the palette and the rows;
// the copy lives until the file is finished. The header comes first, then palette and
// transparency, since png_write_info writes all of them out before any pixel.
std::vector<std::uint8_t> writeFixture(PngFixture fixture) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(fixture.width),
                 static_cast<png_uint_32>(fixture.height), fixture.bitDepth, fixture.colorType,
                 fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (!fixture.palette.empty()) {
        png_set_PLTE(png, info, fixture.palette.data(), static_cast<int>(fixture.palette.size()));
    }
    if (!fixture.paletteAlpha.empty()) {
        png_set_tRNS(png, info, fixture.paletteAlpha.data(),
                     static_cast<int>(fixture.paletteAlpha.size()), nullptr);
    }
    // For grey and RGB the tRNS chunk holds one colour instead of a list of alphas, so the alpha
    // array is null with a count of 0.
    if (fixture.transparentColor) {
        png_set_tRNS(png, info, nullptr, 0, &*fixture.transparentColor);
    }
    png_write_info(png, info);
    // libpng takes an array of row pointers. They point into `fixture.rows`, which must not change
    // or move until png_write_image returns.
    std::vector<png_bytep> rowPointers;
    for (auto& row : fixture.rows) {
        rowPointers.push_back(row.data());
    }
    // Takes whole rows even for an interlaced file and splits them into the Adam7 passes itself,
    // so both rgba8 cases can share the same rows.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

struct DecodeCase {
    const char* name;
    PngFixture fixture;
    /// Every pixel, row by row from the top.
    std::vector<Color4B> expected;
};

// Cuts a flat list of pixels into the byte rows of an 8-bit RGBA fixture. A new row starts where
// the index is a multiple of `width`: six pixels at width 3 start rows at 0 and 3, each 12 bytes
// long. The width must not be 0, and the pixel count should be a multiple of it.
std::vector<std::vector<std::uint8_t>> rgbaRows(const std::vector<Color4B>& pixels, int width) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % static_cast<std::size_t>(width) == 0) {
            rows.emplace_back();
        }
        rows.back().insert(rows.back().end(), {pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a});
    }
    return rows;
}

// One picture for each way PNG can store colour, with the RGBA it must become. The first case is
// also used by itself as the good file of the disk test and as the source of the broken ones, so
// it must stay a plain picture whose file can be damaged at known offsets.
std::vector<DecodeCase> decodeCases() {
    const Color4B red{255, 0, 0, 255};
    const Color4B green{0, 255, 0, 255};
    // Blue under an alpha of 0: a decoder that premultiplied or cleared hidden colours would lose
    // the 255.
    const Color4B clear{0, 0, 255, 0};
    // Premultiplied, this would come out as 128 in every channel, so it tells straight alpha from
    // premultiplied.
    const Color4B halfWhite{255, 255, 255, 128};
    const std::vector<Color4B> rgbaPixels{red, green, clear, halfWhite, {10, 20, 30, 40}, red};
    const auto rows = rgbaRows(rgbaPixels, 3);
    // Some expected values need working out. In 16-bit samples only the high byte counts: 0x00FF
    // becomes 0, where rounding would give 1. The grey1 byte 10100000 holds three pixels, 1, 0, 1,
    // which widen to 255, 0, 255. The palette4 bytes 0x10 0x20 hold the indices 1, 0, 2 and a
    // padding nibble. A colour key makes the matching pixel's alpha 0 but keeps its colour, as for
    // grey 9, which becomes (9, 9, 9, 0).
    return {
        {"rgba8", {3, 2, PNG_COLOR_TYPE_RGBA, 8, false, rows, {}, {}, {}}, rgbaPixels},
        {"rgba8_interlaced", {3, 2, PNG_COLOR_TYPE_RGBA, 8, true, rows, {}, {}, {}}, rgbaPixels},
        {"rgb8",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {{255, 0, 0, 1, 2, 3}}, {}, {}, {}},
         {red, {1, 2, 3, 255}}},
        {"rgb8_colour_key",
         {2,
          1,
          PNG_COLOR_TYPE_RGB,
          8,
          false,
          {{255, 0, 0, 0, 255, 0}},
          {},
          {},
          png_color_16{0, 0, 255, 0, 0}},
         {red, {0, 255, 0, 0}}},
        {"rgb16_keeps_high_bytes",
         {1, 1, PNG_COLOR_TYPE_RGB, 16, false, {{0xFF, 0x10, 0x80, 0x7F, 0x00, 0xFF}}, {}, {}, {}},
         {{255, 128, 0, 255}}},
        {"rgba16",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {{1, 0, 2, 0, 3, 0, 0x80, 0x00}}, {}, {}, {}},
         {{1, 2, 3, 128}}},
        {"grey8",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{0, 200}}, {}, {}, {}},
         {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"grey1",
         {3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {{0b10100000}}, {}, {}, {}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey_alpha8",
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{50, 255, 60, 0}}, {}, {}, {}},
         {{50, 50, 50, 255}, {60, 60, 60, 0}}},
        {"grey8_colour_key",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{7, 9}}, {}, {}, png_color_16{0, 0, 0, 0, 9}},
         {{7, 7, 7, 255}, {9, 9, 9, 0}}},
        {"palette8_with_alpha",
         {3,
          1,
          PNG_COLOR_TYPE_PALETTE,
          8,
          false,
          {{0, 1, 2}},
          {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
          {255, 0, 77},
          {}},
         {red, {0, 255, 0, 0}, {0, 0, 255, 77}}},
        {"palette4_opaque",
         {3,
          1,
          PNG_COLOR_TYPE_PALETTE,
          4,
          false,
          {{0x10, 0x20}},
          {{9, 9, 9}, {255, 0, 0}, {0, 255, 0}},
          {},
          {}},
         {red, {9, 9, 9, 255}, green}},
    };
}

// Walks x within y, the same order as DecodeCase::expected, so the two lists can be compared
// directly.
std::vector<Color4B> pixelsOf(const Image& image) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            pixels.push_back(image.pixel(x, y));
        }
    }
    return pixels;
}

// Turns pixels into text so that a failed comparison shows the channel values. std::to_string
// prints each channel as a number, where streaming a byte would print a character.
std::string describe(const std::vector<Color4B>& pixels) {
    std::string text;
    for (const Color4B c : pixels) {
        text += "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
                "," + std::to_string(c.a) + ")";
    }
    return text;
}

TEST(PngDecode, EveryColourTypeBecomesStraightRgba) {
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = writeFixture(c.fixture);
        const std::optional<Image> image = engine::decodePngMemory(bytes.data(), bytes.size());
        // ASSERT leaves the whole test here, since the lines below dereference the image; the
        // trace above tells which case it was.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, c.fixture.width);
        EXPECT_EQ(image->height, c.fixture.height);
        EXPECT_EQ(describe(pixelsOf(*image)), describe(c.expected));
    }
}

TEST(PngDecode, ReadsAFileFromDisk) {
    TempFolder folder;
    const DecodeCase c = decodeCases().front();
    writeBytes(folder.path() / "picture.png", writeFixture(c.fixture));

    const std::optional<Image> image =
        engine::decodePngFile((folder.path() / "picture.png").string());

    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(describe(pixelsOf(*image)), describe(c.expected));
}

TEST(PngDecode, MissingOrBrokenFilesGiveNothing) {
    TempFolder folder;
    const std::vector<std::uint8_t> good = writeFixture(decodeCases().front().fixture);
    std::vector<std::uint8_t> flipped = good;
    // The file ends with a 12-byte IEND chunk, and before it stands the 4-byte checksum of IDAT.
    // Twenty bytes from the end is therefore still within the IDAT data.
    flipped[flipped.size() - 20] ^= 0xFF;  // inside the image data: its checksum fails
    std::vector<std::uint8_t> badHeader = good;
    // Eight signature bytes, four of length and four of chunk type put the width at bytes 16 to
    // 19, high byte first. Changing byte 18 turns a width of 3 into 0x7F03, or 32515, while the
    // stored checksum still belongs to 3.
    badHeader[18] = 0x7F;  // the width, so the header's checksum fails
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not_a_png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"signature_only", {good.begin(), good.begin() + 8}},
        {"truncated", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"corrupt_data", flipped},
        {"corrupt_header", badHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each broken file goes through both entry points, from memory and from disk. For the
        // empty case data() may be null, so the decoder must cope with a null pointer and a size
        // of 0.
        EXPECT_FALSE(engine::decodePngMemory(c.bytes.data(), c.bytes.size()).has_value());
        const fs::path path = folder.path() / (std::string(c.name) + ".png");
        writeBytes(path, c.bytes);
        EXPECT_FALSE(engine::decodePngFile(path.string()).has_value());
    }
    EXPECT_FALSE(engine::decodePngFile((folder.path() / "missing.png").string()).has_value());
    // A path that exists but is a folder must give nothing too, just as a missing file does.
    EXPECT_FALSE(engine::decodePngFile(folder.path().string()).has_value());
}

/// The process's peak of address space, in kilobytes.
long peakAddressSpaceKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmPeak:")) {
            long kilobytes = 0;
            // Skips the seven characters of "VmPeak:"; the extraction then passes over the blanks
            // and stops at the unit after the number.
            std::istringstream(line.substr(7)) >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

// A 79-byte file whose palette chunk claims 1.9 GB: no chunk can hold more than the file does,
// so none is given more memory than that (a phone would be killed for the allocation).
TEST(PngDecode, AChunkClaimingMoreThanTheFileHoldsReservesNoMemoryForIt) {
    const std::vector<std::uint8_t> file{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00,
        0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x73, 0x73, 0x73, 0x73, 0x73, 0x50, 0x4c, 0x54, 0x45,
        0xff, 0x00, 0x00, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0xd2, 0x87,
        0xef, 0x71, 0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x80, 0xad, 0x5e, 0x5b,
        0x46, 0x00, 0x00, 0x04, 0x0b, 0x49, 0x44, 0x41, 0x54};
    // In a child of its own, whose peak starts at its parent's present size.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const long before = peakAddressSpaceKilobytes();
        // The file must be refused as well as cheap to refuse, so the child reports both in a
        // single exit status.
        const bool decoded = engine::decodePngMemory(file.data(), file.size()).has_value();
        const long grew = peakAddressSpaceKilobytes() - before;
        // _exit ends the child without running exit handlers or flushing output buffers copied
        // from the parent, which would print the test's output twice. The peak is in kilobytes, so
        // 256 * 1024 is 256 MB.
        _exit(!decoded && grew < 256 * 1024 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status of its own, so WIFEXITED is checked first and
    // a crash in the decoder counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the decode gave a picture, or reserved 256 MB or more for the file";
}

// A pattern that depends only on the size, so a test can build the same picture again to compare
// with. Channels wrap at 256: at x = 37 red is 259 - 256 = 3. Alpha is 0 wherever x + y is a
// multiple of 3, and pixel (1, 2) still has the colour (7, 26, 3) under it, which shows whether
// hidden colours survive.
Image sampleFrame(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                            static_cast<std::uint8_t>(x ^ y),
                            static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 40 * (x % 7))});
        }
    }
    return image;
}

TEST(PngEncode, RoundTripKeepsEveryPixelAndItsAlpha) {
    // Width and height differ, so swapping them anywhere on the way would show.
    const Image frame = sampleFrame(37, 21);

    const std::vector<std::uint8_t> bytes = engine::encodePng(frame);
    const std::optional<Image> decoded = engine::decodePngMemory(bytes.data(), bytes.size());

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 21);
    // Compares the raw bytes, so colours under an alpha of 0 must come back unchanged as well.
    EXPECT_EQ(decoded->rgba, frame.rgba);
}

struct PictureSize {
    int width;
    int height;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter; without
// it a failure would show the struct's raw bytes.
void PrintTo(PictureSize size, std::ostream* os) {
    *os << size.width << " x " << size.height;
}

class PngEncodeSizes : public ::testing::TestWithParam<PictureSize> {};

// Large pictures are deflated in bands at once; every size must still decode to the same
// pixels, whether it makes one band, several, or bands of only a few rows.
TEST_P(PngEncodeSizes, RoundTripKeepsEveryPixel) {
    const Image picture = sampleFrame(GetParam().width, GetParam().height);

    const std::vector<std::uint8_t> bytes = engine::encodePng(picture);
    const std::optional<Image> decoded = engine::decodePngMemory(bytes.data(), bytes.size());

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, picture.width);
    EXPECT_EQ(decoded->height, picture.height);
    EXPECT_TRUE(decoded->rgba == picture.rgba);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngEncodeSizes,
                         ::testing::Values(PictureSize{1, 1}, PictureSize{768, 1024},
                                           PictureSize{8000, 9}, PictureSize{64, 8000},
                                           PictureSize{1027, 333}),
                         [](const auto& size) {
                             // GoogleTest needs a different name for each case of a suite, so the
                             // name is made from both dimensions, as in 768x1024.
                             return tinselfit::caseName("size",
                                                        std::to_string(size.param.width) + "x" +
                                                            std::to_string(size.param.height));
                         });

TEST(PngEncode, AnEmptyImageEncodesToNothing) {
    EXPECT_TRUE(engine::encodePng(Image()).empty());
}

TEST(PngWrite, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "cloth.png";
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));

    // The second picture has another size, so a file left from the first write, or a mix of the
    // two, could not pass for it.
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(9, 5), path.string()));

    const std::optional<Image> written = engine::decodePngFile(path.string());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->rgba, sampleFrame(9, 5).rgba);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"cloth.png"});
}

TEST(PngWrite, TemporaryNamesLeftByAnEarlierProcessOfTheSameIdAreSteppedOver) {
    TempFolder folder;
    const fs::path path = folder.path() / "cloth.png";
    // Uses this process's own id, because a later process can be given the id of one that died
    // while writing and then meet its leftovers.
    const std::string left = "cloth.png.tmp-" + std::to_string(getpid());
    for (const char* number : {"-1", "-2"}) {
        // The temporary stream closes at the end of the statement, so both files are on disk
        // before the write begins.
        std::ofstream(folder.path() / (left + number)) << "half a picture";
    }

    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));

    const std::optional<Image> written = engine::decodePngFile(path.string());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->rgba, sampleFrame(4, 4).rgba);
    // Both leftovers must still be there: the writer has to pick another name, neither reusing nor
    // deleting them, and remove its own temporary file.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cloth.png", left + "-1", left + "-2"}));
}

struct FailedWrite {
    bool written;
    std::vector<std::string> log;
};

// Writes a picture while collecting the log, so that a test can check the result and the lines
// together. The scope is declared after the sink and so ends first, while the sink it refers to
// still exists.
FailedWrite writeCapturingLog(const Image& image, const fs::path& path) {
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope(sink);
    const bool written = engine::writePngFileAtomic(image, path.string());
    return {written, sink.lines()};
}

TEST(PngWrite, AMissingFolderFailsWithOneLineNamingThePath) {
    TempFolder folder;
    const fs::path path = folder.path() / "no-such-folder" / "cloth.png";

    const FailedWrite result = writeCapturingLog(sampleFrame(4, 4), path);

    EXPECT_FALSE(result.written);
    ASSERT_EQ(result.log.size(), 1u);
    // rfind with a start of 0 can match only at the beginning, so this asks whether the line
    // starts with the text. What follows the path, such as a reason, is left free.
    EXPECT_EQ(result.log[0].rfind("E/engine: cannot write picture " + path.string(), 0), 0u)
        << result.log[0];
}

TEST(PngWrite, AFailedWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
    TempFolder folder;
    const fs::path path = folder.path() / "Image_Save.png";
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));
    const std::vector<std::uint8_t> oldBytes = readBytes(path);

    FailedWrite result;
    {
        // The limit ends with this block, before the checks below, so that their own output is not
        // cut off by it. The encoded 200 x 200 picture is far longer than 64 bytes, so its write
        // must fail.
        FileSizeLimit diskFull(64);
        result = writeCapturingLog(sampleFrame(200, 200), path);
    }

    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.log.size(), 1u);
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Image_Save.png"});
}

TEST(PngWrite, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempFolder folder;
    const fs::path path = folder.path() / "Image_Save.png";
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));
    const std::vector<std::uint8_t> oldBytes = readBytes(path);
    // Without write permission on the folder no file can be created or renamed in it. Read and
    // execute stay, so the old file can still be opened for the comparison below.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);

    const FailedWrite result = writeCapturingLog(sampleFrame(8, 8), path);

    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.log.size(), 1u);
    EXPECT_EQ(readBytes(path), oldBytes);
}

/// A picture that takes a while to encode: noise compresses badly.
Image noise(int width, int height) {
    Image image(width, height);
    // A fixed start gives the same noise on every run, so a failure can be repeated.
    std::uint32_t state = 20261225;
    for (std::uint8_t& byte : image.rgba) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat quickly: with an odd
        // multiplier and an odd increment the lowest bit simply alternates. The multiplication
        // wraps at 32 bits, which is well defined for unsigned numbers.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return image;
}

TEST(PngWriteLater, AReaderOfTheFileWaitsForTheWholeNewPicture) {
    TempFolder folder;
    const fs::path path = folder.path() / "cloth_pass_dressup.png";
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));
    const Image picture = noise(1024, 1024);

    const std::shared_future<bool> written =
        engine::writePngFileAtomicLater(picture, path.string());

    // Nothing has waited on the future yet, so the read itself must wait for the pending write. A
    // reader that did not would find the old picture, with a width of 4.
    const std::optional<engine::PictureSize> size = engine::readPngSize(path.string());
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 1024);
    const std::optional<Image> read = engine::decodePngFile(path.string());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->rgba == picture.rgba);
    // Asked only after both reads: get() blocks until the write is over and would hide a reader
    // that failed to wait.
    EXPECT_TRUE(written.get());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"cloth_pass_dressup.png"});
}

TEST(PngWriteLater, AFailedWriteSaysSoToItsWaitersLogsOneLineAndKeepsTheOldFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "Image_Save.png";
    ASSERT_TRUE(engine::writePngFileAtomic(sampleFrame(4, 4), path.string()));
    const std::vector<std::uint8_t> oldBytes = readBytes(path);
    // The sink and its scope are declared outside the block below, so they outlive the write and
    // catch its line whenever it is logged.
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope(sink);

    bool waited = true;
    {
        // The limit holds for the whole process, so it also binds a write made on another thread.
        // Both waits are inside the block, because a write still running after it could succeed.
        FileSizeLimit diskFull(64);
        const std::shared_future<bool> written =
            engine::writePngFileAtomicLater(noise(200, 200), path.string());
        waited = engine::waitForPictureWrite(path.string());
        EXPECT_FALSE(written.get());
    }

    EXPECT_FALSE(waited);
    // Two callers learn of the failure, one through the path and one through the future, yet it is
    // logged once.
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_EQ(sink.lines()[0].rfind("E/engine: cannot write picture " + path.string(), 0), 0u)
        << sink.lines()[0];
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Image_Save.png"});
}

/// This thread's nice value.
int niceness() {
    // On Linux each thread has its own nice value, and PRIO_PROCESS accepts a thread id. The
    // process id would give the main thread's value instead.
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// An unhurried write makes, encodes and writes its picture at a lower priority than the game's
// threads, on one thread; a soon one at theirs. The file is the same picture either way.
TEST(PngWriteLater, AnUnhurriedWriteRunsBelowTheCallersPriorityAndWritesTheSamePicture) {
    TempFolder folder;
    const Image picture = noise(640, 480);
    for (const engine::WritePace pace : {engine::WritePace::Soon, engine::WritePace::Unhurried}) {
        const fs::path path = folder.path() / "Image_Save.png";
        int makerNiceness = 0;
        // The maker refers to locals of this loop, so the future must be waited for before they go
        // out of scope. That wait also makes `makerNiceness` ready to read here.
        const std::shared_future<bool> written = engine::writePngFileAtomicLater(
            [&] {
                makerNiceness = niceness();
                return picture;
            },
            path.string(), pace);
        ASSERT_TRUE(written.get());
        if (pace == engine::WritePace::Unhurried) {
            // A higher nice value means a lower priority.
            EXPECT_GT(makerNiceness, niceness());
        } else {
            EXPECT_EQ(makerNiceness, niceness());
        }
        const std::optional<Image> read = engine::decodePngFile(path.string());
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->rgba == picture.rgba);
    }
}

TEST(PngEncode, OnOneThreadOrManyTheBytesDecodeToThePicture) {
    const Image picture = noise(700, 900);
    // Only the decoded picture is compared, not the bytes, so the compressed stream may differ
    // with the number of threads.
    for (const unsigned threads : {1u, 2u, 8u}) {
        const std::vector<std::uint8_t> bytes = engine::encodePng(picture, threads);
        const std::optional<Image> read = engine::decodePngMemory(bytes.data(), bytes.size());
        ASSERT_TRUE(read.has_value()) << threads;
        EXPECT_TRUE(read->rgba == picture.rgba) << threads;
    }
}

TEST(Placeholder, IsAVisibleCheckerboardOfEightPointSquares) {
    const Image placeholder = engine::placeholderImage();

    ASSERT_EQ(placeholder.width, 64);
    ASSERT_EQ(placeholder.height, 64);
    const Color4B first = placeholder.pixel(0, 0);
    const Color4B second = placeholder.pixel(8, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.a, 255);
    EXPECT_EQ(second.a, 255);
    // Within a square the colour stays the same, and it changes with each step of 8 along either
    // axis. With x / 8 + y / 8 even it is the first colour: (8, 8) gives 2 and (63, 63) gives 14,
    // while (0, 8) gives 1 and so the second.
    EXPECT_EQ(placeholder.pixel(7, 7), first);
    EXPECT_EQ(placeholder.pixel(8, 8), first);
    EXPECT_EQ(placeholder.pixel(0, 8), second);
    EXPECT_EQ(placeholder.pixel(63, 63), first);
}

}  // namespace
