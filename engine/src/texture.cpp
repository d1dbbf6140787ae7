#include "engine/texture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> lastTextureId{0};

}  // namespace

Texture::Texture(std::string name, Image pixels, bool placeholder)
    : name_(std::move(name)),
      pixels_(std::move(pixels)),
      placeholder_(placeholder),
      id_(++lastTextureId) {}

}  // namespace engine
