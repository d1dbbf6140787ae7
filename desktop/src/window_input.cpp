/*
 * Translates SDL events into a queue of script commands and three flags for quitting, screenshots
 * and resizing. handle adds commands through push, and next takes them from the front. The flags
 * bypass the queue, so a full queue does not lose them. fingerDown_ and paused_ decide which
 * events count, which keeps stray motion, repeated presses and doubled pauses out of the queue.
 */
#include "window_input.h"

#include <utility>

#include "engine/log.h"
#include "script/writer.h"

namespace desktop {
namespace {

/// A queue this long means the game stalled under a storm of input; later events are dropped
/// until it drains.
constexpr std::size_t kMostPending = 1024;

}  // namespace

void WindowInput::handle(const SDL_Event& event, script::SurfaceSize window) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_MOUSEBUTTONDOWN:
            // Presses are ignored while paused, so no finger goes down between Pause and Resume.
            if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_ && !paused_) {
                fingerDown_ = true;
                lastPoint_ = designPoint(event.button.x, event.button.y, window);
                push(script::command::Down{lastPoint_});
            }
            return;
        case SDL_MOUSEMOTION:
            if (fingerDown_) {
                lastPoint_ = designPoint(event.motion.x, event.motion.y, window);
                push(script::command::Move{lastPoint_});
            }
            return;
        case SDL_MOUSEBUTTONUP:
            // If pause already lifted the finger, the real release finds fingerDown_ false and
            // adds no second Up.
            if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                lastPoint_ = designPoint(event.button.x, event.button.y, window);
                push(script::command::Up{lastPoint_});
            }
            return;
        case SDL_KEYDOWN:
            // Holding Escape down gives one Back, not a stream of them.
            if (event.key.repeat != 0) {
                return;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE) {
                push(script::command::Back{});
            } else if (event.key.keysym.sym == SDLK_F12) {
                screenshot_ = true;
            }
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            return;
        default:
            return;
    }
}

// Minimising a window can bring both a minimised and a focus-lost event; the checks in pause and
// resume turn such a pair into one command.
void WindowInput::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            pause();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            resume();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized_ = true;
            return;
        default:
            return;
    }
}

void WindowInput::pause() {
    if (paused_) {
        return;
    }
    // A finger that is down when the window goes away is lifted where it was.
    if (fingerDown_) {
        fingerDown_ = false;
        // Queued ahead of Pause, so the touch is over before the game is paused.
        push(script::command::Up{lastPoint_});
    }
    paused_ = true;
    push(script::command::Pause{});
}

void WindowInput::resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    push(script::command::Resume{});
}

std::optional<script::Command> WindowInput::next() {
    if (pending_.empty()) {
        return std::nullopt;
    }
    script::Command command = std::move(pending_.front());
    pending_.pop_front();
    return command;
}

bool WindowInput::takeScreenshotRequest() {
    // Reads and clears the flag in one step, so several presses of F12 between two calls give one
    // screenshot.
    return std::exchange(screenshot_, false);
}

bool WindowInput::takeResize() {
    return std::exchange(resized_, false);
}

void WindowInput::push(script::Command command) {
    // Down, Move a, Move b is stored as Down, Move b. This comes before the length check, so a
    // full queue that ends in a Move still takes the newest position.
    if (std::holds_alternative<script::command::Move>(command) && !pending_.empty() &&
        std::holds_alternative<script::command::Move>(pending_.back())) {
        pending_.back() = std::move(command);
        return;
    }
    if (pending_.size() >= kMostPending) {
        if (!overflowReported_) {
            engine::logf(engine::LogLevel::Warn, "Player",
                         "%zu input events wait for the game; dropping more until it catches up",
                         pending_.size());
            overflowReported_ = true;
        }
        return;
    }
    // Cleared once a command fits again, so each new overflow is logged once.
    overflowReported_ = false;
    pending_.push_back(std::move(command));
}

// Rounds here, before the point is stored in lastPoint_, so the Up that pause makes has the same
// precision as the others.
script::DesignPoint WindowInput::designPoint(int x, int y, script::SurfaceSize window) const {
    return script::atRecordedPrecision(
        script::viewToDesign({static_cast<float>(x), static_cast<float>(y)}, window));
}

}  // namespace desktop
