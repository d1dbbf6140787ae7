#pragma once

#include <array>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace tinselfit {

/// The 30 cloths are one cloth picture tinted with one of these colours; cloth tag c (1..30)
/// uses row c - 1.
inline constexpr int kClothCount = 30;

inline constexpr std::array<engine::Color3B, kClothCount> cloth_colours{{
    {255, 0, 0},    {253, 221, 48},  {0, 255, 0},     {0, 0, 255},     {101, 72, 90},
    {34, 79, 98},   {253, 77, 59},   {38, 155, 63},   {40, 52, 78},    {32, 138, 90},
    {179, 135, 86}, {148, 152, 153}, {236, 148, 126}, {206, 49, 140},  {6, 116, 228},
    {71, 152, 59},  {239, 117, 44},  {13, 45, 128},   {72, 177, 245},  {64, 51, 141},
    {18, 127, 142}, {200, 133, 80},  {86, 86, 76},    {234, 120, 109}, {208, 43, 85},
    {12, 93, 201},  {86, 177, 136},  {94, 90, 42},    {208, 33, 28},   {223, 87, 197},
}};

/// The colour of cloth `tag`; white (no tint) for a tag outside 1..30, such as 0 before any
/// cloth was chosen.
constexpr engine::Color3B clothColour(int tag) {
    return tag >= 1 && tag <= kClothCount ? cloth_colours[static_cast<std::size_t>(tag - 1)]
                                          : engine::Color3B{};
}

/// Tints `sprite` with cloth `tag`.
void tintWithCloth(engine::Node& sprite, int tag);

}  // namespace tinselfit
