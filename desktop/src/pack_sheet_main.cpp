// tinselfit_pack_sheet MANIFEST PACK OUT: the resource pack's contact sheet, for review.
#include <cstdio>

#include "engine/image.h"
#include "pack_sheet.h"

// Exits with 2 for a wrong number of arguments, 1 when something could not be read or written, and
// 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tinselfit_pack_sheet MANIFEST PACK_FOLDER OUT.png\n");
        return 2;
    }
    const desktop::PackSheet made = desktop::makePackSheet(argv[1], argv[2]);
    if (!made.error.empty()) {
        std::fprintf(stderr, "tinselfit_pack_sheet: %s\n", made.error.c_str());
        return 1;
    }
    // Unreadable pictures are reported but do not stop the sheet from being written.
    for (const std::string& name : made.unreadable) {
        std::fprintf(stderr, "tinselfit_pack_sheet: %s/%s is missing or not a readable PNG\n",
                     argv[2], name.c_str());
    }
    if (!engine::writePngFileAtomic(made.sheet, argv[3])) {
        std::fprintf(stderr, "tinselfit_pack_sheet: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("contact sheet of the pack's pictures: %s\n", argv[3]);
    // The status is 1 if a picture was unreadable, even though the sheet now exists.
    return made.unreadable.empty() ? 0 : 1;
}
