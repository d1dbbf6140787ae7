#pragma once

namespace engine {

/// Durations count as reached this close to their end, so that fixed steps whose float sum
/// falls a hair short (60 steps of 1/60 s) still end on the step they should.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace engine
