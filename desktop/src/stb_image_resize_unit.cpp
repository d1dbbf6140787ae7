// The one place stb_image_resize is compiled: the contact sheet's thumbnails.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
