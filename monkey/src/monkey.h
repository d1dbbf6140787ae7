#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "host_store_connection.h"
#include "monkey_log.h"
#include "session/session.h"
#include "tap_targets.h"

namespace monkey {

/// A seeded player of random events: touches (biased towards what the running scene shows,
/// drags, several fingers, cancelled gestures, reused finger ids), the back key, pause and
/// resume, surface loss, every host call with random text and host writes to the store. It
/// steers: when a lap along the road of scenes has made no progress for a while, it opens the
/// next scene of the road itself, so that every scene is visited. Drives a started session,
/// one frame after each event or more.
class Monkey {
  public:
    /// `game` must be started; `storePath` is the store file the host opens too.
    Monkey(std::uint32_t seed, session::Session& game, const std::string& storePath,
           const MonkeyLog& log);

    /// Plays one random gesture or call (one event or a few) and the frames after it.
    void step();
    long events() const { return events_; }
    long frames() const { return frames_; }
    /// Times the monkey opened the next scene itself because play had stalled.
    long advances() const { return advances_; }
    /// Releases every finger and the host's lock, and ends any pause.
    void finish();

  private:
    void frame(int count = 1);
    engine::Vec2 somewhereOnTarget();
    engine::Vec2 anywhere();
    engine::Vec2 near(engine::Vec2 point, float reach);
    int freeFingerId();
    void touch(session::TouchPhase phase, const std::vector<tinselfit::TouchPoint>& touches);

    void tapOnTarget();
    void tapAnywhere();
    void tap(engine::Vec2 at);
    void drag();
    void severalFingers();
    void cancelledTouch();
    void reusedFingerId();
    void wait();
    void back();
    void pauseAndResume();
    void loseSurface();
    void hostCall();
    void hostWritesTheStore();
    std::string randomHostText();

    /// Opens the next scene of the road when a lap has stalled.
    void steer();

    std::mt19937 random_;
    session::Session& game_;
    const MonkeyLog& log_;
    HostStoreConnection hostStore_;
    std::set<int> liveFingers_;
    long events_ = 0;
    long frames_ = 0;
    long advances_ = 0;
    int holdFrames_ = 0;
    /// The furthest scene of the road reached in this lap, and the event count then.
    int lapIndex_ = 0;
    long lapProgressEvent_ = 0;
    std::string seenScene_;
};

}  // namespace monkey
