/*
 * Keeps a tree of nodes in which a parent owns its children, places each by an affine transform
 * and draws them in z order. Setters of geometry only mark the cached transform stale; it is
 * rebuilt when next asked for, and visit passes the combined transform down the tree. Actions and
 * schedules of a whole tree sit in one TreeManagers held by the root and made on first need, so a
 * node reaches them by walking up its parents.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action.h"
#include "tree_managers.h"

namespace engine {
namespace {

struct CosSin {
    float c = 1.0f;
    float s = 0.0f;
};

/// cos and sin of the rotation as the transform uses them (angles clockwise, so negated);
/// exact at quarter turns so that boxes of sprites turned by 90 degrees have clean edges.
CosSin rotationCosSin(float degrees) {
    // fmod keeps the sign of its input, so negative angles are shifted up: -90 becomes 270 and 450
    // becomes 90, and both meet the exact cases below.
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
    // A tree goes from its root: the root's managers first, with every action and schedule of
    // the tree, then the nodes, which have none left to drop.
    managers_.reset();
    children_.clear();
}

// Takes ownership of the child. A null child or the node itself is ignored, and kNoTag leaves the
// tag the child already has.
void Node::addChildNode(std::unique_ptr<Node> child, int z, int tag) {
    if (!child || child.get() == this) {
        return;
    }
    child->z_ = z;
    if (tag != kNoTag) {
        child->tag_ = tag;
    }
    // Set before the managers are looked up and before onEnter, so that code reached from there
    // sees the child as part of this tree.
    child->parent_ = this;
    // The child's own tree hands what it kept (actions started before it was added) to this one.
    if (child->managers_) {
        if (TreeManagers* managers = existingManagers()) {
            managers->takeOver(*child->managers_);
            child->managers_.reset();
        } else {
            root().managers_ = std::move(child->managers_);
        }
    }
    Node& added = *child;
    insertSorted(std::move(child));
    // A child added to a tree that is not running gets its onEnter later, when this node's own
    // onEnter passes it down.
    if (running_) {
        added.onEnter();
    }
}

// Keeps children_ sorted by z, which visit relies on. upper_bound places a child after those of
// equal z, so siblings with the same z are drawn in the order they were added.
void Node::insertSorted(std::unique_ptr<Node> child) {
    const int z = child->z_;
    const auto at =
        std::upper_bound(children_.begin(), children_.end(), z,
                         [](int value, const std::unique_ptr<Node>& c) { return value < c->z_; });
    children_.insert(at, std::move(child));
}

// Looks at direct children only and returns the first match in z order when several share the tag.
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
    // The emptied slot must go before insertSorted runs, because its search reads z_ through the
    // pointers. Even with an unchanged z, the child ends up after its equals.
    children_.erase(it);
    owned->z_ = z;
    insertSorted(std::move(owned));
}

// Hands ownership to the caller, or returns null when the node is not a direct child. Actions and
// schedules are not touched here; removeChild drops them.
std::unique_ptr<Node> Node::detachChild(Node& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // Cleared before onExit, so during that call the detached node is already the root of its own
    // tree.
    owned->parent_ = nullptr;
    if (owned->running_) {
        owned->onExit();
    }
    onChildDetached(*owned);
    return owned;
}

void Node::removeChild(Node& child) {
    std::unique_ptr<Node> removed = detachChild(child);
    if (!removed) {
        return;
    }
    TreeManagers& managers = treeManagers();
    managers.forget(*removed);
    // The node is parked with the managers rather than destroyed here, so a node that removes
    // itself from one of its own methods still exists when that method returns.
    managers.removed.push_back(std::move(removed));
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

// Rebuilds the cached matrix only when a setter has marked it stale. With size 100 by 50, anchor
// (0.5, 0.5), position (200, 100), scale 1 and rotation 90, the matrix part is (0, -1, 1, 0) and
// the offset (175, 150), which puts the anchor point (50, 25) at (200, 100).
const Affine& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        const CosSin r = rotationCosSin(rotation_);
        const float anchorX = anchor_.x * contentSize_.width;
        const float anchorY = anchor_.y * contentSize_.height;
        float x = position_.x;
        float y = position_.y;
        // Here the position means the node's unscaled, unrotated lower corner, so the anchor
        // offset is added to find where the pivot lies.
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
        // The outer transform stands on the left, as in visit, so a point goes through the node's
        // own transform first and the root's last.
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

// The box is in the parent's coordinates. All four corners are needed because rotation can make
// any of them the extreme one.
Rect Node::boundingBox() const {
    const Affine& t = nodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0.0f, 0.0f}), t.apply({contentSize_.width, 0.0f}),
                             t.apply({contentSize_.width, contentSize_.height}),
                             t.apply({0.0f, contentSize_.height})};
    return boundingRect(corners);
}

// Walks up from the given node, so a node also contains itself.
bool Node::contains(const Node& node) const {
    for (const Node* n = &node; n != nullptr; n = n->parent_) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

const Node& Node::root() const {
    const Node* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

// Null until something in the tree has needed managers. Queries and stops use this one, so they do
// not create managers just to find nothing.
TreeManagers* Node::existingManagers() const {
    return root().managers_.get();
}

Node& Node::root() {
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<Node&>(std::as_const(*this).root());
}

TreeManagers& Node::treeManagers() {
    Node& top = root();
    if (!top.managers_) {
        top.managers_ = std::make_unique<TreeManagers>();
    }
    return *top.managers_;
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return treeManagers().actions.add(*this, std::move(action));
}

void Node::stopAction(Action* action) {
    if (TreeManagers* managers = existingManagers(); managers != nullptr && action != nullptr) {
        managers->actions.remove(action);
    }
}

void Node::stopAllActions() {
    if (TreeManagers* managers = existingManagers()) {
        managers->actions.removeAllFor(*this);
    }
}

Action* Node::getActionByTag(int tag) const {
    const TreeManagers* managers = existingManagers();
    return managers != nullptr ? managers->actions.findFor(*this, tag) : nullptr;
}

int Node::numberOfRunningActions() const {
    const TreeManagers* managers = existingManagers();
    return managers != nullptr ? managers->actions.countFor(*this) : 0;
}

void Node::scheduleOnce(std::function<void()> callback, float delaySeconds,
                        const std::string& key) {
    treeManagers().scheduler.scheduleOnce(*this, std::move(callback), delaySeconds, key);
}

void Node::unschedule(const std::string& key) {
    if (TreeManagers* managers = existingManagers()) {
        managers->scheduler.unschedule(*this, key);
    }
}

bool Node::isScheduled(const std::string& key) const {
    const TreeManagers* managers = existingManagers();
    return managers != nullptr && managers->scheduler.isScheduled(*this, key);
}

void Node::scheduleUpdate() {
    treeManagers().scheduler.scheduleUpdate(*this);
}

void Node::unscheduleUpdate() {
    if (TreeManagers* managers = existingManagers()) {
        managers->scheduler.unscheduleUpdate(*this);
    }
}

void Node::update(float) {}

void Node::onEnter() {
    running_ = true;
    // Uses an index because an override that adds or removes a child here would invalidate
    // iterators into children_.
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
    // An invisible node has returned by now, so its whole subtree is skipped with it.
    const Affine world = parentToWorld.then(nodeToParentTransform());
    std::size_t i = 0;
    // Children with negative z go behind the node and the rest in front: with z values -1, 0 and
    // 2, the order is -1, the node, 0, 2. One pass is enough because children_ is sorted.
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
