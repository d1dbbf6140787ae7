// libpng and stb, the two decoders a build may take, give the same pixels for the pack's own
// pictures, as they are and written again in the other forms a PNG can take.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/image.h"
#include "png_decoders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the file whole, as raw bytes. A file that cannot be opened gives an empty vector and no
// error, so callers have to check.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Where the two decodes first differ, or "" when they agree.
std::string firstDifference(const std::optional<Image>& libpng, const std::optional<Image>& stb) {
    // Two refusals count as a difference as well: the pictures are meant to decode, and a pair of
    // failures must not pass for agreement.
    if (!libpng || !stb) {
        return std::string("libpng ") + (libpng ? "decoded" : "refused") + " it, stb " +
               (stb ? "decoded" : "refused") + " it";
    }
    // The loop below indexes both buffers up to the length of libpng's, so the sizes have to match
    // before it runs.
    if (libpng->width != stb->width || libpng->height != stb->height) {
        return "sizes " + std::to_string(libpng->width) + "x" + std::to_string(libpng->height) +
               " and " + std::to_string(stb->width) + "x" + std::to_string(stb->height);
    }
    for (std::size_t i = 0; i < libpng->rgba.size(); ++i) {
        if (libpng->rgba[i] != stb->rgba[i]) {
            // Four bytes make a pixel: in a picture 10 wide, byte 94 is channel 2 of pixel 23,
            // reported as (3, 2).
            const std::size_t pixel = i / 4;
            const std::size_t width = static_cast<std::size_t>(libpng->width);
            return "pixel (" + std::to_string(pixel % width) + ", " +
                   std::to_string(pixel / width) + ") channel " + std::to_string(i % 4) + ": " +
                   std::to_string(libpng->rgba[i]) + " and " + std::to_string(stb->rgba[i]);
        }
    }
    return "";
}

std::string decodersDisagree(const std::vector<std::uint8_t>& png) {
    return firstDifference(decodePngWithLibpng(png.data(), png.size()),
                           decodePngWithStb(png.data(), png.size()));
}

class PackPicture : public testing::TestWithParam<const char*> {
  protected:
    std::vector<std::uint8_t> bytes() const {
        const fs::path path = fs::path(TINSELFIT_RESOURCES_DIR) / GetParam();
        std::vector<std::uint8_t> png = readBytes(path);
        // A fatal ASSERT cannot be used in a function that returns a value, so this only records
        // the failure, and the test asserts again before it decodes.
        EXPECT_FALSE(png.empty()) << path << " is missing: the pack is built with the game";
        return png;
    }
};

// A button and a sheet with alpha, an opaque background without it.
INSTANTIATE_TEST_SUITE_P(Pack, PackPicture,
                         testing::Values("cloth-button.png", "IORN-pepar.png", "background1.png"),
                         [](const auto& picture) { return tinselfit::caseName(picture.param); });

TEST_P(PackPicture, DecodesToTheSamePixelsWithEitherDecoder) {
    const std::vector<std::uint8_t> png = bytes();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(decodersDisagree(png), "");
}

// libpng calls this for each piece of the file it writes; the pieces are joined in the vector that
// writeAs() passed as the I/O pointer.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

/// The picture written again in another form of PNG, by libpng.
struct Form {
    const char* name;
    int colorType;
    // 8 or 16. sampleRow() divides this by 8 to get the bytes of a sample, so depths packed below
    // a byte do not fit it.
    int bitDepth;
    int interlace;
};

// Palette entries keep the top two bits of each channel, alpha included: 4^4 = 256 colours.
int paletteIndex(const std::uint8_t* rgba) {
    // Red takes the top two bits, then green, blue and alpha: (255, 128, 0, 255) gives 192 + 32 +
    // 0 + 3 = 227. The palette in writeAs() must unpack the same layout.
    return (rgba[0] >> 6) << 6 | (rgba[1] >> 6) << 4 | (rgba[2] >> 6) << 2 | rgba[3] >> 6;
}

std::uint8_t topTwoBits(int value) {
    // Spreads two bits over a byte, so 0, 1, 2 and 3 become 0, 85, 170 and 255. The mask drops
    // higher bits that callers leave in: 227 >> 4 is 14, masked to 2, which gives 170.
    return static_cast<std::uint8_t>((value & 3) * 0x55);
}

// One row of the picture as the bytes libpng expects for the form: palette indices, grey and
// alpha, or four channels.
std::vector<std::uint8_t> sampleRow(const Image& image, int y, const Form& form) {
    const int samplesPerPixel = form.colorType == PNG_COLOR_TYPE_PALETTE      ? 1
                                : form.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                              : 4;
    const int bytesPerSample = form.bitDepth / 8;
    std::vector<std::uint8_t> row;
    row.reserve(static_cast<std::size_t>(image.width * samplesPerPixel * bytesPerSample));
    for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* at =
            image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
        std::vector<std::uint8_t> samples;
        if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
            samples = {static_cast<std::uint8_t>(paletteIndex(at))};
        } else if (form.colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
            // The weights add up to 10, so white stays 255 and the sum cannot leave a byte. Their
            // exact values do not matter, since both decoders read the same grey.
            samples = {static_cast<std::uint8_t>((at[0] * 3 + at[1] * 6 + at[2]) / 10), at[3]};
        } else {
            samples = {at[0], at[1], at[2], at[3]};
        }
        for (const std::uint8_t sample : samples) {
            // PNG stores 16-bit samples with the high byte first, so the channel itself goes in
            // before the low byte: 0x80 becomes 0x80FF.
            row.push_back(sample);
            if (bytesPerSample == 2) {
                // A low byte of all ones tells cutting a channel to its top byte, as both
                // decoders do, from rounding it.
                row.push_back(0xFF);
            }
        }
    }
    return row;
}

std::vector<std::uint8_t> writeAs(const Image& image, const Form& form) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), form.bitDepth, form.colorType,
                 form.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
        // Entry n holds the colour that paletteIndex() maps to n: entry 227 is (255, 170, 0) with
        // alpha 255. PLTE carries only red, green and blue, so the alphas go separately into tRNS.
        // All 256 entries are written, so no index in a row can lack one.
        for (int index = 0; index < 256; ++index) {
            palette.push_back(
                {topTwoBits(index >> 6), topTwoBits(index >> 4), topTwoBits(index >> 2)});
            alphas.push_back(topTwoBits(index));
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // The palette and its alphas have to be set by now, because this call writes the chunks that
    // come before the pixel data.
    png_write_info(png, info);
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(sampleRow(image, y, form));
    }
    // The pointers refer to the buffers in `rows`, which must stay unchanged until the picture is
    // written.
    for (std::vector<std::uint8_t>& row : rows) {
        rowPointers.push_back(row.data());
    }
    // Handing over the whole picture lets libpng make the seven passes of Adam7 itself, so the
    // interlaced form needs no code of its own.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PackPictureInOtherForms, DecodesToTheSamePixelsWithEitherDecoder) {
    const std::vector<std::uint8_t> original =
        readBytes(fs::path(TINSELFIT_RESOURCES_DIR) / "cloth-button.png");
    // libpng's pixels serve only as material for the new files. The decoders are compared with
    // each other and not with this picture, so the colours lost in the palette and grey forms do
    // not count as differences.
    const std::optional<Image> button = decodePngWithLibpng(original.data(), original.size());
    ASSERT_TRUE(button) << "cloth-button.png of the pack";
    const Form forms[] = {
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7},
    };
    for (const Form& form : forms) {
        EXPECT_EQ(decodersDisagree(writeAs(*button, form)), "") << form.name;
    }
}

}  // namespace
}  // namespace engine
