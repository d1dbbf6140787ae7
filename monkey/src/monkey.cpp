/*
 * Plays seeded random input against a running session and keeps play moving along the scene table.
 * step() picks a gesture by weight, the gesture sends touches, keys or host calls and runs frames,
 * and steer() then compares the log's last scene with the furthest one of the lap. All choices
 * draw from random_, so adding or reordering a draw changes what a given seed plays from there on.
 * touch() and frame() keep the shared state: fingers down, counts, and the countdown to releasing
 * the host's store lock. finish() belongs at the end, to lift the fingers still down.
 */
#include "monkey.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace monkey {
namespace {

/// Events a lap may go without reaching a scene further along the road before the monkey opens
/// the next one itself.
constexpr long kStallEvents = 500;
// Cloths are numbered from 1 to this; steer() reads a clothtag of 0 as none chosen.
constexpr int kClothCount = 30;
/// Keys the host writes: the ones it shares with the game, and one of its own.
constexpr const char* kHostKeys[] = {"Ad_Gravity_Bottom", "isAdColonyAdAvailable", "Scale_Ratio",
                                     "host_setting"};

/// Where `name` is on the road of play (the scene table's order), or -1.
int roadIndex(const std::string& name) {
    const std::span<const tinselfit::SceneClass> road = tinselfit::sceneClasses();
    for (std::size_t i = 0; i < road.size(); ++i) {
        if (road[i].name == name) {
            return static_cast<int>(i);
        }
    }
    // lapIndex_ is never negative, so steer() cannot take a scene off the road for progress.
    return -1;
}

}  // namespace

// The session and the log are held by reference and must outlive the monkey. The log has to be the
// one the game writes to, since steer() learns the current scene from it alone.
Monkey::Monkey(std::uint32_t seed, session::Session& game, const std::string& storePath,
               const MonkeyLog& log)
    : random_(seed), game_(game), log_(log), hostStore_(storePath) {}

void Monkey::step() {
    using Gesture = void (Monkey::*)();
    struct Weighted {
        int weight;
        Gesture play;
    };
    // The weights are relative and sum to 91, so tapOnTarget comes up about once in three steps
    // and loseSurface once in 91.
    static constexpr Weighted kGestures[] = {
        {30, &Monkey::tapOnTarget},   {8, &Monkey::tapAnywhere},
        {12, &Monkey::drag},          {5, &Monkey::severalFingers},
        {4, &Monkey::cancelledTouch}, {2, &Monkey::reusedFingerId},
        {15, &Monkey::wait},          {3, &Monkey::back},
        {2, &Monkey::pauseAndResume}, {1, &Monkey::loseSurface},
        {6, &Monkey::hostCall},       {3, &Monkey::hostWritesTheStore},
    };
    int total = 0;
    for (const Weighted& gesture : kGestures) {
        total += gesture.weight;
    }
    // The walk below takes weights off pick until it falls inside one: 35 is past tapOnTarget's
    // 30, which leaves 5, and 5 is below 8, so tapAnywhere plays.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
    for (const Weighted& gesture : kGestures) {
        if (pick < gesture.weight) {
            (this->*gesture.play)();
            break;
        }
        pick -= gesture.weight;
    }
    // Steering follows the gesture, so that a scene the gesture led to counts as progress before a
    // stall is judged.
    steer();
}

void Monkey::finish() {
    std::vector<tinselfit::TouchPoint> fingers;
    // The ids are copied out first because touch() erases from liveFingers_. Positions are not
    // remembered, so the cancel goes out at 0,0.
    for (const int id : liveFingers_) {
        fingers.push_back({id, 0.0f, 0.0f});
    }
    if (!fingers.empty()) {
        touch(session::TouchPhase::Cancelled, fingers);
    }
    hostStore_.release();
    frame();
}

void Monkey::frame(int count) {
    for (int i = 0; i < count; ++i) {
        game_.frame();
        ++frames_;
        // Counted after the game's frame, so a hold of 1 still covers one whole frame. At 0 the
        // first test stops the countdown from going negative.
        if (holdFrames_ > 0 && --holdFrames_ == 0) {
            hostStore_.release();
        }
    }
}

engine::Vec2 Monkey::somewhereOnTarget() {
    const engine::Scene* scene = engine::Engine::current().director().runningScene();
    if (scene == nullptr) {
        return anywhere();
    }
    const script::SurfaceSize view = game_.surfaceSize();
    const std::vector<TapTarget> targets =
        tapTargets(*scene, static_cast<float>(view.width), static_cast<float>(view.height));
    int total = 0;
    for (const TapTarget& target : targets) {
        total += target.weight;
    }
    // Without this the distribution below would get the range 0 to -1, which is not allowed.
    if (total == 0) {
        return anywhere();
    }
    // The same weighted walk as in step(): with weights 3 and 1, a pick of 3 leaves 0 after the
    // first target and lands on the second.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
    for (const TapTarget& target : targets) {
        if (pick < target.weight) {
            std::uniform_real_distribution<float> across(0.0f, 1.0f);
            // Values in braces are evaluated left to right, so x is drawn before y on any
            // compiler.
            return {target.box.minX() + across(random_) * target.box.size.width,
                    target.box.minY() + across(random_) * target.box.size.height};
        }
        pick -= target.weight;
    }
    return anywhere();
}

engine::Vec2 Monkey::anywhere() {
    // A little beyond the view too: hosts do deliver such points at the edges.
    const script::SurfaceSize view = game_.surfaceSize();
    std::uniform_real_distribution<float> x(-20.0f, static_cast<float>(view.width) + 20);
    std::uniform_real_distribution<float> y(-20.0f, static_cast<float>(view.height) + 20);
    return {x(random_), y(random_)};
}

engine::Vec2 Monkey::near(engine::Vec2 point, float reach) {
    // The axes shift separately, so the result lies in a square around the point, not a circle.
    std::uniform_real_distribution<float> offset(-reach, reach);
    return {point.x + offset(random_), point.y + offset(random_)};
}

// Gives the lowest id not down: 2 when 0, 1 and 3 are live. It reserves nothing; the id is taken
// once touch() sends Began.
int Monkey::freeFingerId() {
    int id = 0;
    while (liveFingers_.count(id) != 0) {
        ++id;
    }
    return id;
}

// One call is one event, however many fingers it carries. Gestures must send touches through here,
// or liveFingers_ would no longer match what the game was told.
void Monkey::touch(session::TouchPhase phase, const std::vector<tinselfit::TouchPoint>& touches) {
    game_.touches(phase, touches);
    ++events_;
    for (const tinselfit::TouchPoint& finger : touches) {
        if (phase == session::TouchPhase::Began) {
            liveFingers_.insert(finger.id);
        } else if (phase != session::TouchPhase::Moved) {
            liveFingers_.erase(finger.id);
        }
    }
}

void Monkey::tapOnTarget() {
    tap(somewhereOnTarget());
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::tap(engine::Vec2 at) {
    const int id = freeFingerId();
    touch(session::TouchPhase::Began, {{id, at.x, at.y}});
    // With 0 frames the finger lifts before the game has run a frame with it down.
    frame(std::uniform_int_distribution<int>(0, 3)(random_));
    const engine::Vec2 lifted = near(at, 3.0f);
    touch(session::TouchPhase::Ended, {{id, lifted.x, lifted.y}});
    frame();
}

void Monkey::drag() {
    const int id = freeFingerId();
    engine::Vec2 at = somewhereOnTarget();
    const engine::Vec2 to =
        std::bernoulli_distribution(0.5)(random_) ? somewhereOnTarget() : anywhere();
    touch(session::TouchPhase::Began, {{id, at.x, at.y}});
    frame();
    const int moves = std::uniform_int_distribution<int>(2, 30)(random_);
    // Starts at 1 because Began has reported the start. With 4 moves t is 0.25, 0.5, 0.75 and 1;
    // at must keep the start point until the loop ends, as the positions are measured from it.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        const engine::Vec2 along{at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t};
        const engine::Vec2 shaky = near(along, 4.0f);
        touch(session::TouchPhase::Moved, {{id, shaky.x, shaky.y}});
        frame();
    }
    at = to;
    const bool cancelled = std::bernoulli_distribution(0.1)(random_);
    touch(cancelled ? session::TouchPhase::Cancelled : session::TouchPhase::Ended,
          {{id, at.x, at.y}});
    frame();
}

void Monkey::severalFingers() {
    const int count = std::uniform_int_distribution<int>(2, 5)(random_);
    std::vector<tinselfit::TouchPoint> fingers;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 at = somewhereOnTarget();
        // No touch is sent in this loop, so freeFingerId() gives the same id on each pass and
        // adding i keeps the gesture's own fingers distinct.
        fingers.push_back({freeFingerId() + i, at.x, at.y});
    }
    touch(session::TouchPhase::Began, fingers);
    frame();
    for (int move = std::uniform_int_distribution<int>(0, 10)(random_); move > 0; --move) {
        for (tinselfit::TouchPoint& finger : fingers) {
            // Starts from the last moved position, so the fingers wander off rather than shake
            // around where they landed.
            const engine::Vec2 moved = near({finger.x, finger.y}, 12.0f);
            finger.x = moved.x;
            finger.y = moved.y;
        }
        touch(session::TouchPhase::Moved, fingers);
        frame();
    }
    // The fingers lift one at a time, in an order unrelated to the one they were listed in.
    std::shuffle(fingers.begin(), fingers.end(), random_);
    for (const tinselfit::TouchPoint& finger : fingers) {
        const bool cancelled = std::bernoulli_distribution(0.2)(random_);
        touch(cancelled ? session::TouchPhase::Cancelled : session::TouchPhase::Ended, {finger});
        frame(std::uniform_int_distribution<int>(0, 2)(random_));
    }
    frame();
}

void Monkey::cancelledTouch() {
    const int id = freeFingerId();
    const engine::Vec2 at = somewhereOnTarget();
    touch(session::TouchPhase::Began, {{id, at.x, at.y}});
    frame(std::uniform_int_distribution<int>(0, 10)(random_));
    touch(session::TouchPhase::Cancelled, {{id, at.x, at.y}});
    frame();
}

void Monkey::reusedFingerId() {
    // The host gives a new touch the id of one whose end it never reported.
    const int id = liveFingers_.empty() ? 0 : *liveFingers_.begin();
    const engine::Vec2 first = somewhereOnTarget();
    touch(session::TouchPhase::Began, {{id, first.x, first.y}});
    frame();
    const engine::Vec2 second = somewhereOnTarget();
    touch(session::TouchPhase::Began, {{id, second.x, second.y}});
    frame();
    // Otherwise the finger stays in liveFingers_: freeFingerId() skips it, a later call here may
    // take its id again, and finish() cancels it if it is still down.
    if (std::bernoulli_distribution(0.5)(random_)) {
        touch(session::TouchPhase::Ended, {{id, second.x, second.y}});
        frame();
    }
}

void Monkey::wait() {
    frame(std::uniform_int_distribution<int>(1, 30)(random_));
}

void Monkey::back() {
    game_.backKey();
    ++events_;
    frame();
}

void Monkey::pauseAndResume() {
    game_.pause();
    ++events_;
    // These frames run while the game is paused; with 0 the resume follows at once.
    frame(std::uniform_int_distribution<int>(0, 20)(random_));
    game_.resume();
    ++events_;
    frame();
}

void Monkey::loseSurface() {
    game_.surfaceLost();
    ++events_;
    frame();
}

void Monkey::hostCall() {
    constexpr script::HostMethod kMethods[] = {
        script::HostMethod::ScaleMyView, script::HostMethod::saveShareCallback,
        script::HostMethod::isAdColonyAdAvailable, script::HostMethod::AdColonyVideoShown};
    const script::HostMethod method =
        kMethods[std::uniform_int_distribution<int>(0, std::size(kMethods) - 1)(random_)];
    game_.hostCall(method, method == script::HostMethod::ScaleMyView ? randomHostText() : "");
    ++events_;
    frame();
}

void Monkey::hostWritesTheStore() {
    if (!hostStore_.holding() && std::bernoulli_distribution(0.25)(random_)) {
        // The host keeps its write open for up to two-thirds of a second of frames.
        if (hostStore_.hold()) {
            // Set only when the lock was really obtained; the frame() at the end of this method is
            // the first one counted.
            holdFrames_ = std::uniform_int_distribution<int>(1, 40)(random_);
        }
    }
    const char* key =
        kHostKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kHostKeys) - 1)(random_)];
    // Done whether or not the host is holding its lock at this moment.
    hostStore_.write(key, std::bernoulli_distribution(0.5)(random_));
    ++events_;
    frame();
}

// Two draws in five give a number from 1 to 150. The rest are split between a number that mostly
// needs 64 bits, printable characters, and raw bytes that may include zeros; the last two can be
// empty.
std::string Monkey::randomHostText() {
    switch (std::uniform_int_distribution<int>(0, 4)(random_)) {
        case 0:
        case 1:
            return std::to_string(std::uniform_int_distribution<int>(1, 150)(random_));
        case 2:
            return std::to_string(std::uniform_int_distribution<long long>(
                -9000000000000000000LL, 9000000000000000000LL)(random_));
        case 3: {
            std::string text(std::uniform_int_distribution<std::size_t>(0, 12)(random_), ' ');
            for (char& c : text) {
                c = static_cast<char>(std::uniform_int_distribution<int>(0x20, 0x7e)(random_));
            }
            return text;
        }
        default: {
            std::string text(std::uniform_int_distribution<std::size_t>(0, 24)(random_), '\0');
            for (char& c : text) {
                c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
            }
            return text;
        }
    }
}

void Monkey::steer() {
    const std::span<const tinselfit::SceneClass> road = tinselfit::sceneClasses();
    const int last = static_cast<int>(road.size()) - 1;
    if (log_.lastScene() != seenScene_) {
        seenScene_ = log_.lastScene();
        const int index = roadIndex(seenScene_);
        // Only going further counts: from 4, a return to 2 leaves the lap at 4, while reaching 5
        // restarts the stall count.
        if (index > lapIndex_) {
            lapIndex_ = index;
            lapProgressEvent_ = events_;
        }
        if (index == last) {
            // A new lap begins from the main menu, where leaving the last scene goes.
            lapIndex_ = 1;
        }
    }
    // The second test keeps next inside the road, even when the table is empty and last is -1.
    if (events_ - lapProgressEvent_ < kStallEvents || lapIndex_ >= last) {
        return;
    }
    const int next = lapIndex_ + 1;
    // When next is Tailorview itself or an earlier scene, clothtag stays 0; a choice already made
    // is kept.
    if (tinselfit::clothtag == 0 && roadIndex("Tailorview") < next) {
        // As the cloth selection would have left it: the later steps tint with the chosen cloth.
        tinselfit::clothtag = std::uniform_int_distribution<int>(1, kClothCount)(random_);
    }
    engine::Engine::current().director().replaceScene(
        road[static_cast<std::size_t>(next)].factory());
    ++advances_;
    // lapIndex_ is not raised here but when a later steer() finds the scene in the log. Until then
    // the restarted count allows another 500 events, after which the same scene would be opened
    // again.
    lapProgressEvent_ = events_;
    frame();
}

}  // namespace monkey
