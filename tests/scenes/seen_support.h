#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/recording_renderer.h"
#include "screen_support.h"

namespace tinselfit::testing {

/// One quad of the last frame as a player sees it: its picture, where its centre is, how far it
/// is scaled from the picture's own size, turned (degrees, clockwise) and how opaque it is.
struct Seen {
    std::string picture;
    engine::Vec2 centre;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float degrees = 0.0f;
    int opacity = 255;
};

inline Seen seenFrom(const engine::Quad& quad) {
    const engine::Vec2 bottom = quad.corners[1] - quad.corners[0];
    const engine::Vec2 side = quad.corners[3] - quad.corners[0];
    const engine::Vec2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
    Seen seen;
    seen.picture = engine::Engine::current().pictures().name(quad.picture);
    seen.centre = centre;
    seen.scaleX =
        std::hypot(bottom.x, bottom.y) /
        static_cast<float>(engine::Engine::current().pictures().pixelSize(quad.picture).width);
    seen.scaleY =
        std::hypot(side.x, side.y) /
        static_cast<float>(engine::Engine::current().pictures().pixelSize(quad.picture).height);
    // A clockwise turn by d degrees points the bottom edge at (cos d, -sin d).
    seen.degrees = std::atan2(-bottom.y, bottom.x) * 180.0f / std::numbers::pi_v<float>;
    seen.opacity = quad.color.a;
    return seen;
}

/// The last frame's quads that show one of `pictures`, in drawing order.
inline std::vector<Seen> seenOf(const engine::RecordingRenderer& renderer,
                                std::initializer_list<std::string_view> pictures) {
    std::vector<Seen> found;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        for (std::string_view picture : pictures) {
            if (engine::Engine::current().pictures().name(quad.picture) == picture) {
                found.push_back(seenFrom(quad));
            }
        }
    }
    return found;
}

/// The pictures of the last frame in drawing order, each run of quads of one picture counted
/// once, leaving out the pictures not in `among`.
inline std::vector<std::string> drawingOrder(const engine::RecordingRenderer& renderer,
                                             const std::vector<std::string>& among) {
    std::vector<std::string> order;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        const std::string& name = engine::Engine::current().pictures().name(quad.picture);
        bool listed = false;
        for (const std::string& wanted : among) {
            listed = listed || wanted == name;
        }
        if (listed && (order.empty() || order.back() != name)) {
            order.push_back(name);
        }
    }
    return order;
}

/// Counts the frames of a timeline that started with the frame that handled its trigger.
class FrameClock {
  public:
    /// `framesRun`: the frames that ran since the start, the starting one included.
    explicit FrameClock(int framesRun = 1) : framesRun_(framesRun) {}
    /// The frames still to run until `seconds` after the start.
    int framesUntil(float seconds) {
        const int due = static_cast<int>(std::lround(seconds * 60.0f));
        const int count = due - framesRun_;
        framesRun_ = due;
        EXPECT_GE(count, 0) << "the timeline's times go backwards";
        return count < 0 ? 0 : count;
    }

  private:
    int framesRun_;
};

/// One boundary of a timeline: a time after the start and the design point where the thing is.
struct At {
    float seconds;
    engine::Vec2 centre;
};

/// How far a control is scaled from its picture on each axis, and the point it is drawn at.
struct ControlScale {
    const char* picture;
    engine::Vec2 at;
    float scaleX;
    float scaleY;
};

/// Within a tenth of a design unit.
inline ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected,
                                       float tolerance = 0.1f) {
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

/// A screen watched frame by frame against the timelines of its animations.
class WatchedScreenFixture : public ScreenFixture {
  protected:
    /// The only quad of one of the pictures (a test failure when there is not one).
    Seen onlyOne(std::initializer_list<std::string_view> pictures) const {
        const std::vector<Seen> found = seenOf(renderer, pictures);
        EXPECT_EQ(found.size(), 1u) << *pictures.begin();
        return found.empty() ? Seen{} : found.front();
    }
    Seen onlyOne(std::string_view picture) const { return onlyOne({picture}); }
    /// Runs the clock to each point of `route` and checks where `where()` is drawn.
    template <class Where>
    void expectRoute(FrameClock& clock, const std::vector<At>& route, Where where) {
        for (const At& point : route) {
            frames(clock.framesUntil(point.seconds));
            EXPECT_TRUE(near(where().centre, point.centre)) << point.seconds << " s";
        }
    }
};

}  // namespace tinselfit::testing
