/*
 * Feeds hand-made SDL events to a WindowInput and compares the script commands it queues with
 * exact lists. The builders at the top fill in just the event fields a case needs; commandsFor
 * gives a fresh object the events in order and then drains it, so merging and pausing show across
 * a whole series. Quit, screenshot and resize requests are read through separate calls, since they
 * leave no command in the queue.
 */
#include "window_input.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Half the 768 by 1024 design space on each axis, so window points convert by an exact factor of 2
// and floats can be compared exactly. Window y runs down and design y runs up: (192, 256) becomes
// (384, 512), and y = 0 becomes 1024.
constexpr script::SurfaceSize kWindow{384, 512};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// next() takes the oldest command out and gives an empty optional when none is left, which ends
// the loop.
std::vector<script::Command> drain(WindowInput& input) {
    std::vector<script::Command> commands;
    while (std::optional<script::Command> command = input.next()) {
        commands.push_back(*command);
    }
    return commands;
}

std::vector<script::Command> commandsFor(const std::vector<SDL_Event>& events) {
    WindowInput input;
    for (const SDL_Event& event : events) {
        input.handle(event, kWindow);
    }
    return drain(input);
}

TEST(WindowInput, TheLeftButtonIsOneFingerInDesignSpace) {
    EXPECT_EQ(commandsFor({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 192, 256),
                           mouseMotion(0, 512), mouseButton(SDL_MOUSEBUTTONUP, 384, 0),
                           mouseMotion(5, 5)}),
              (std::vector<script::Command>{script::command::Down{{384.0f, 512.0f}},
                                            script::command::Move{{0.0f, 0.0f}},
                                            script::command::Up{{768.0f, 1024.0f}}}));
}

TEST(WindowInput, OtherButtonsAreNoFinger) {
    EXPECT_TRUE(
        commandsFor({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), mouseMotion(2, 2),
                     mouseButton(SDL_MOUSEBUTTONUP, 3, 3, SDL_BUTTON_RIGHT)})
            .empty());
}

// The queue is read only after the last event, so the three moves wait together and collapse into
// the one at x = 3 * 2 = 6. The Down before them stays separate.
TEST(WindowInput, MovesThatFollowEachOtherAreMergedIntoTheLast) {
    EXPECT_EQ(commandsFor({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), mouseMotion(1, 0),
                           mouseMotion(2, 0), mouseMotion(3, 0)}),
              (std::vector<script::Command>{script::command::Down{{0.0f, 1024.0f}},
                                            script::command::Move{{6.0f, 1024.0f}}}));
}

TEST(WindowInput, KeepsPointsAtTheRecordedPrecision) {
    const std::vector<script::Command> commands =
        commandsFor({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::get<script::command::Down>(commands[0]).at,
              (script::DesignPoint{2.0f, 1022.0f}));
    // A size that does not divide evenly shows the rounding to three decimals: 768 / 700 = 1.09714
    // becomes 1.097, and 1024 - 1024 / 1000 = 1022.976.
    WindowInput odd;
    odd.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), {700, 1000});
    EXPECT_EQ(std::get<script::command::Down>(*odd.next()).at,
              (script::DesignPoint{1.097f, 1022.976f}));
}

TEST(WindowInput, EscapeAndBackspaceAreTheBackKeyWithoutRepeats) {
    EXPECT_EQ(
        commandsFor({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_BACKSPACE), key(SDLK_a)}),
        (std::vector<script::Command>{script::command::Back{}, script::command::Back{}}));
}

// Two going-away events in a row give one Pause and three coming-back events give one Resume, so
// the result follows the change of state and not the number of events.
TEST(WindowInput, MinimisingOrLosingFocusPausesOnceAndComingBackResumes) {
    EXPECT_EQ(commandsFor(
                  {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                   windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
              (std::vector<script::Command>{script::command::Pause{}, script::command::Resume{}}));
}

// The Up is made at the last known point, (384, 512), and comes before Pause so that the script
// sees the touch end. The real release and the new press arrive while paused and add nothing.
TEST(WindowInput, AFingerDownWhenTheWindowGoesAwayIsLiftedFirst) {
    EXPECT_EQ(
        commandsFor({mouseButton(SDL_MOUSEBUTTONDOWN, 192, 256),
                     windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), mouseButton(SDL_MOUSEBUTTONUP, 0, 0),
                     mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)}),
        (std::vector<script::Command>{script::command::Down{{384.0f, 512.0f}},
                                      script::command::Up{{384.0f, 512.0f}},
                                      script::command::Pause{}}));
}

TEST(WindowInput, NotesQuitScreenshotAndResizeOnce) {
    WindowInput input;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(key(SDLK_F12), kWindow);
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), kWindow);
    EXPECT_FALSE(input.quitRequested());
    input.handle(quit, kWindow);
    EXPECT_TRUE(input.quitRequested());
    EXPECT_TRUE(input.takeScreenshotRequest());
    EXPECT_FALSE(input.takeScreenshotRequest());
    EXPECT_TRUE(input.takeResize());
    EXPECT_FALSE(input.takeResize());
    EXPECT_FALSE(input.hasPending());
}

// 10000 events arrive with nobody reading, and the queue holds 1024 commands at the end.
TEST(WindowInput, AStormOfClicksIsCappedNotQueuedForEver) {
    WindowInput input;
    for (int i = 0; i < 5000; ++i) {
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), kWindow);
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), kWindow);
    }
    EXPECT_EQ(drain(input).size(), 1024u);
}

}  // namespace
}  // namespace desktop
