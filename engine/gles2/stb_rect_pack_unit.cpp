// The one place stb's rectangle packer is compiled, for the atlas pages.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
