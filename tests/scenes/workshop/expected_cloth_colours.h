#pragma once

#include <array>
#include <cstddef>

#include "engine/geometry.h"

namespace tinselfit::testing {

/// The 30 cloth colours (red, green, blue), one row per cloth tag, as the game's design lists
/// them: what a player sees on a cloth, written here so that the game's own table is checked.
inline constexpr std::array<engine::Color3B, 30> kExpectedClothColours{{
    {255, 0, 0},      // 1
    {253, 221, 48},   // 2
    {0, 255, 0},      // 3
    {0, 0, 255},      // 4
    {101, 72, 90},    // 5
    {34, 79, 98},     // 6
    {253, 77, 59},    // 7
    {38, 155, 63},    // 8
    {40, 52, 78},     // 9
    {32, 138, 90},    // 10
    {179, 135, 86},   // 11
    {148, 152, 153},  // 12
    {236, 148, 126},  // 13
    {206, 49, 140},   // 14
    {6, 116, 228},    // 15
    {71, 152, 59},    // 16
    {239, 117, 44},   // 17
    {13, 45, 128},    // 18
    {72, 177, 245},   // 19
    {64, 51, 141},    // 20
    {18, 127, 142},   // 21
    {200, 133, 80},   // 22
    {86, 86, 76},     // 23
    {234, 120, 109},  // 24
    {208, 43, 85},    // 25
    {12, 93, 201},    // 26
    {86, 177, 136},   // 27
    {94, 90, 42},     // 28
    {208, 33, 28},    // 29
    {223, 87, 197},   // 30
}};

/// The colour a cloth sprite shows with cloth `tag` (1..30) chosen.
constexpr engine::Color3B expectedClothColour(int tag) {
    return kExpectedClothColours[static_cast<std::size_t>(tag - 1)];
}

}  // namespace tinselfit::testing
