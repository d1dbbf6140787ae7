#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

struct CosSin {
    float c = 1.0f;
    float s = 0.0f;
};

/// cos and sin of the rotation as the transform uses them (angles clockwise, so negated);
/// exact at quarter turns so that boxes of sprites turned by 90 degrees have clean edges.
CosSin rotationCosSin(float degrees) {
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0.0f) {
        turn += 360.0f;
    }
    if (turn == 0.0f) {
        return {1.0f, 0.0f};
    }
    if (turn == 90.0f) {
        return {0.0f, -1.0f};
    }
    if (turn == 180.0f) {
        return {-1.0f, 0.0f};
    }
    if (turn == 270.0f) {
        return {0.0f, 1.0f};
    }
    const double radians = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Children go first (they may have actions of their own), then this node's time.
    children_.clear();
    if (actionCount_ > 0 && actionManager_ != nullptr) {
        actionManager_->removeAllFor(*this);
    }
    if (scheduleCount_ > 0 && scheduler_ != nullptr) {
        scheduler_->removeAllFor(*this);
    }
}

void Node::addChildNode(std::unique_ptr<Node> child, int z, int tag) {
    if (!child || child.get() == this) {
        return;
    }
    child->z_ = z;
    if (tag != kNoTag) {
        child->tag_ = tag;
    }
    child->parent_ = this;
    Node& added = *child;
    insertSorted(std::move(child));
    if (running_) {
        added.onEnter();
    }
}

void Node::insertSorted(std::unique_ptr<Node> child) {
    const int z = child->z_;
    const auto at =
        std::upper_bound(children_.begin(), children_.end(), z,
                         [](int value, const std::unique_ptr<Node>& c) { return value < c->z_; });
    children_.insert(at, std::move(child));
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::reorderChild(Node& child, int z) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->z_ = z;
    insertSorted(std::move(owned));
}

std::unique_ptr<Node> Node::detachChild(Node& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    if (owned->running_) {
        owned->onExit();
    }
    onChildDetached(*owned);
    return owned;
}

namespace {

void destroyWhenSafe(std::unique_ptr<Node> node) {
    if (!node) {
        return;
    }
    if (Engine* engine = Engine::currentOrNull()) {
        engine->director().destroyLater(std::move(node));
    }
}

}  // namespace

void Node::removeChild(Node& child) {
    destroyWhenSafe(detachChild(child));
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(*child);
    }
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

const Affine& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        const CosSin r = rotationCosSin(rotation_);
        const float anchorX = anchor_.x * contentSize_.width;
        const float anchorY = anchor_.y * contentSize_.height;
        float x = position_.x;
        float y = position_.y;
        if (ignoreAnchorForPosition_) {
            x += anchorX;
            y += anchorY;
        }
        const float a = r.c * scaleX_;
        const float b = r.s * scaleX_;
        const float c = -r.s * scaleY_;
        const float d = r.c * scaleY_;
        // The anchor is the pivot: it lands on (x, y).
        x -= a * anchorX + c * anchorY;
        y -= b * anchorX + d * anchorY;
        transform_ = {a, b, c, d, x, y};
        transformDirty_ = false;
    }
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine result = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        result = p->nodeToParentTransform().then(result);
    }
    return result;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    const Affine& t = nodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0.0f, 0.0f}), t.apply({contentSize_.width, 0.0f}),
                             t.apply({contentSize_.width, contentSize_.height}),
                             t.apply({0.0f, contentSize_.height})};
    return boundingRect(corners);
}

ActionManager& Node::actionManager() {
    if (actionManager_ == nullptr) {
        actionManager_ = &Engine::current().director().actionManager();
    }
    return *actionManager_;
}

Scheduler& Node::scheduler() {
    if (scheduler_ == nullptr) {
        scheduler_ = &Engine::current().director().scheduler();
    }
    return *scheduler_;
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return actionManager().add(*this, std::move(action));
}

void Node::stopAction(Action* action) {
    if (actionManager_ != nullptr && action != nullptr) {
        actionManager_->remove(action);
    }
}

void Node::stopAllActions() {
    if (actionManager_ != nullptr && actionCount_ > 0) {
        actionManager_->removeAllFor(*this);
    }
}

Action* Node::getActionByTag(int tag) const {
    if (actionManager_ == nullptr || actionCount_ == 0) {
        return nullptr;
    }
    return actionManager_->findFor(*this, tag);
}

int Node::numberOfRunningActions() const {
    return actionCount_;
}

void Node::scheduleOnce(std::function<void()> callback, float delaySeconds,
                        const std::string& key) {
    scheduler().scheduleOnce(*this, std::move(callback), delaySeconds, key);
}

void Node::unschedule(const std::string& key) {
    if (scheduler_ != nullptr) {
        scheduler_->unschedule(*this, key);
    }
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_ != nullptr && scheduler_->isScheduled(*this, key);
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(*this);
}

void Node::unscheduleUpdate() {
    if (scheduler_ != nullptr) {
        scheduler_->unscheduleUpdate(*this);
    }
}

void Node::update(float) {}

void Node::onEnter() {
    running_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onExit();
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) const {
    if (!visible_) {
        return;
    }
    const Affine world = parentToWorld.then(nodeToParentTransform());
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
        children_[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const Affine&) const {}

void Node::onChildDetached(Node&) {}

}  // namespace engine
