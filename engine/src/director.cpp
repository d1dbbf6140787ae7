/*
 * Drives the game frame by frame: it steps the actions and schedulers of the shown scenes, draws
 * them and changes from one scene to the next. A requested change waits in pending_ until a frame
 * applies it, either as a cut or as a slide; during a slide running_ moves out while incoming_
 * moves in, and both are drawn. Nodes given to destroyLater wait in deferred_ until
 * destroyDeferred runs, so that a node is not destroyed while its own code is still executing.
 * Touches being tracked are forgotten whenever a scene starts, or a slide begins or ends.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/picture_pool.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "time_tolerance.h"
#include "tree_managers.h"

namespace engine {
namespace {

constexpr Color4B kClearColor{0, 0, 0, 255};

}  // namespace

Director::Director(Renderer& renderer, PicturePool& pictures)
    : renderer_(renderer),
      pictures_(pictures),
      touches_([this](Vec2 viewPoint) { return convertToGL(viewPoint); }) {}

Director::~Director() {
    // The scenes go while the director's other members still exist. Nodes that their destruction
    // hands to destroyLater are destroyed last.
    pending_.scene.reset();
    incoming_.reset();
    running_.reset();
    destroyDeferred();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        logf(LogLevel::Warn, "engine", "runWithScene: no scene given");
        return;
    }
    // Only a first scene starts at once. With one running or queued, the new scene waits for the
    // next frame like any replacement.
    if (running_ || pending_.scene) {
        replaceScene(std::move(scene));
        return;
    }
    startScene(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        logf(LogLevel::Warn, "engine", "replaceScene: no scene given");
        return;
    }
    queue(std::move(scene), 0.0f);
}

void Director::replaceSceneSlideInFromRight(std::unique_ptr<Scene> scene, float seconds) {
    if (!scene) {
        logf(LogLevel::Warn, "engine", "replaceScene: no scene given");
        return;
    }
    // A time of 0 or less becomes a plain cut, as applyPendingScene slides only for times above 0.
    queue(std::move(scene), std::max(0.0f, seconds));
}

void Director::queue(std::unique_ptr<Scene> scene, float slideSeconds) {
    // A request displaced by a later one goes when the frame or event ends, not under its caller.
    if (pending_.scene) {
        destroyLater(std::move(pending_.scene));
    }
    pending_ = {std::move(scene), slideSeconds};
}

void Director::applyPendingScene() {
    if (!pending_.scene) {
        return;
    }
    // A slide still under way is completed first, so the scene that was coming in is the one the
    // new scene replaces.
    if (incoming_) {
        finishSlide();
    }
    PendingScene next = std::move(pending_);
    // Emptied before the new scene starts, so that a request made from its onEnter stays queued
    // for the next frame instead of being wiped.
    pending_ = {};
    if (next.slideSeconds > 0.0f && running_) {
        startSlide(std::move(next.scene), next.slideSeconds);
    } else {
        startScene(std::move(next.scene));
    }
}

void Director::startScene(std::unique_ptr<Scene> scene) {
    touches_.clear();
    if (running_) {
        // The old scene is left and destroyed before the new one enters; the two overlap only in a
        // slide.
        endRunningScene();
    }
    running_ = std::move(scene);
    running_->onEnter();
    announce(*running_);
}

void Director::startSlide(std::unique_ptr<Scene> scene, float seconds) {
    touches_.clear();
    incoming_ = std::move(scene);
    slideSeconds_ = seconds;
    slideElapsed_ = 0.0;
    runningHome_ = running_->position();
    incomingHome_ = incoming_->position();
    // Placed one window width to the right before it enters. Both scenes move relative to their
    // own positions, which need not be zero.
    incoming_->setPosition(incomingHome_ + Vec2{windowSize().width, 0.0f});
    incoming_->onEnter();
}

void Director::advanceSlide(float dt) {
    if (!incoming_) {
        return;
    }
    slideElapsed_ += static_cast<double>(dt);
    // The tolerance lets the slide end on the intended frame when the summed steps fall short by a
    // rounding error.
    if (slideElapsed_ + kTimeTolerance >= static_cast<double>(slideSeconds_)) {
        finishSlide();
        return;
    }
    const float progress = static_cast<float>(slideElapsed_ / static_cast<double>(slideSeconds_));
    const float width = windowSize().width;
    // In a window 800 wide, a quarter of the way through, the incoming scene is 600 right of its
    // home and the running one 200 left of its own, so they stay edge to edge.
    incoming_->setPosition(incomingHome_ + Vec2{width * (1.0f - progress), 0.0f});
    running_->setPosition(runningHome_ - Vec2{width * progress, 0.0f});
}

void Director::finishSlide() {
    touches_.clear();
    endRunningScene();
    running_ = std::move(incoming_);
    // Back to its exact home, free of any rest of the offset. Its onEnter ran when the slide
    // began, so only the announcement is still due.
    running_->setPosition(incomingHome_);
    announce(*running_);
}

void Director::endRunningScene() {
    running_->onExit();
    running_.reset();
    if (sceneEnded_) {
        sceneEnded_();
    }
}

void Director::announce(Scene& scene) {
    if (sceneStarted_) {
        sceneStarted_(scene);
    }
}

void Director::frame(float dt) {
    // Runs even when paused, so removed nodes do not pile up while no frame is drawn.
    destroyDeferred();
    if (paused_) {
        return;
    }
    // A host's odd time step stands still rather than spoiling every action with it.
    if (!std::isfinite(dt) || dt < 0.0f) {
        logf(LogLevel::Warn, "engine", "frame step %f is no time: stepping 0",
             static_cast<double>(dt));
        dt = 0.0f;
    }
    pictures_.advance(dt);
    // Applied before the updates, so a new scene gets its first step and is drawn in this same
    // frame. A slide begun here also advances by this dt.
    applyPendingScene();
    advance(dt);
    advanceSlide(dt);
    destroyDeferred();
    draw();
}

void Director::advance(float dt) {
    // The actions of all shown scenes run before any scheduler, so scheduled call-backs see where
    // the actions have moved things in this frame.
    forEachShownScene([dt](Scene& scene) { scene.treeManagers().actions.update(dt); });
    forEachShownScene([dt](Scene& scene) { scene.treeManagers().scheduler.update(dt); });
}

std::size_t Director::actionCount() {
    std::size_t count = 0;
    forEachShownScene([&count](Scene& scene) { count += scene.treeManagers().actions.size(); });
    return count;
}

void Director::draw() {
    renderer_.beginFrame(windowSize(), kClearColor);
    const Affine root;
    if (running_) {
        running_->visit(renderer_, root);
    }
    // The scene sliding in covers whatever of the outgoing one reaches past its edge (particles).
    if (incoming_) {
        incoming_->visit(renderer_, root);
    }
    renderer_.endFrame();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::setSurfaceSize(int width, int height) {
    surface_ = {static_cast<float>(std::max(0, width)), static_cast<float>(std::max(0, height))};
    renderer_.setSurfaceSize(std::max(0, width), std::max(0, height));
}

void Director::setDesignResolution(Size design, ResolutionPolicy) {
    if (design.width <= 0.0f || design.height <= 0.0f) {
        logf(LogLevel::Warn, "engine", "design resolution %.0f x %.0f ignored",
             static_cast<double>(design.width), static_cast<double>(design.height));
        return;
    }
    design_ = design;
    hasDesign_ = true;
}

Size Director::windowSize() const {
    return hasDesign_ ? design_ : surface_;
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    const Size window = windowSize();
    // Without a surface size there is no scale to divide by, so only the y axis is flipped.
    if (surface_.width <= 0.0f || surface_.height <= 0.0f) {
        return {viewPoint.x, window.height - viewPoint.y};
    }
    const float sx = window.width / surface_.width;
    const float sy = window.height / surface_.height;
    // With a design of 480 x 320 on a surface of 960 x 640, the view point (240, 160) becomes
    // (120, 240).
    return {viewPoint.x * sx, window.height - viewPoint.y * sy};
}

void Director::destroyLater(std::unique_ptr<Node> node) {
    if (node) {
        deferred_.push_back(std::move(node));
    }
}

void Director::destroyDeferred() {
    // Destructors may take further nodes out of the tree.
    while (!deferred_.empty()) {
        // The batch is moved out first because a destructor may call destroyLater, which would
        // otherwise append to the very list being cleared. The loop repeats until no new nodes
        // arrive.
        std::vector<std::unique_ptr<Node>> batch = std::move(deferred_);
        deferred_.clear();
        batch.clear();
    }
    forEachShownScene([](Scene& scene) { scene.treeManagers().destroyRemoved(); });
}

}  // namespace engine
