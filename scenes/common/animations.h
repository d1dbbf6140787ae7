#pragma once

#include <memory>

#include "engine/action.h"

namespace tinselfit {

/// A button's press: scale to uiScale x 0.9 in 0.1 s, then back to uiScale in 0.1 s.
std::unique_ptr<engine::Action> pulse(float uiScale);

/// A step arrow's idle swing: rotate to -5 degrees in 1 s, then to +5 in 1 s, for ever.
std::unique_ptr<engine::Action> wobble();

}  // namespace tinselfit
