// The one place stb_image is compiled: PNG only, pictures up to the same side as the libpng
// decoder accepts. Its inflater serves the web build's particle pictures too.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
