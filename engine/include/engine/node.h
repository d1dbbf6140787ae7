#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Action;
class Renderer;
struct TreeManagers;

/// An element of the scene graph. A parent owns its children; the plain pointers that
/// `addChild` hands back stay valid until the child is removed and the current frame (or the
/// touch or key event being delivered) has ended.
///
/// Placement follows the usual 2D convention: the anchor point (fractions of the content size)
/// sits at `position` in the parent's space and is the pivot of scale and rotation. Rotation is
/// in degrees, positive clockwise.
class Node {
  public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Tree -----------------------------------------------------------------------------

    /// Adds `child` above its siblings of the same z (equal z: insertion order). A tag other than
    /// kNoTag replaces the child's own tag. Returns the child, owned by this node.
    template <std::derived_from<Node> T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    Node* parent() const { return parent_; }
    /// True when `node` is this node or one below it.
    bool contains(const Node& node) const;
    /// In drawing order: lower z first, equal z in insertion order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The first child in drawing order that carries `tag`, or nullptr.
    Node* getChildByTag(int tag) const;
    /// As getChildByTag, when that child is a T; otherwise nullptr.
    template <std::derived_from<Node> T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Moves `child` to z, above the siblings already at that z.
    void reorderChild(Node& child, int z);
    /// Takes `child` out of the tree at once (it is no longer drawn, touched or advanced, and its
    /// actions and schedules end) and destroys it once the current frame or event has ended.
    void removeChild(Node& child);
    void removeChildByTag(int tag);
    void removeFromParent();

    int zOrder() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Placement and look ---------------------------------------------------------------

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    /// Fractions of the content size: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    /// When true (scenes, layers, menus) `position` places the bottom-left corner and the anchor
    /// is only the pivot of scale and rotation.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// The horizontal scale; equal to the vertical one after `setScale`.
    float scale() const { return scaleX_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    /// Degrees, positive clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// A hidden node and its children are not drawn; it keeps its box and its hit tests.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 (transparent) .. 255 (opaque); applies to this node's own picture only.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Multiplies this node's own picture; white leaves it unchanged.
    Color3B color() const { return color_; }
    void setColor(Color3B color) { color_ = color; }

    /// From this node's space to its parent's.
    const Affine& nodeToParentTransform() const;
    /// From this node's space to drawing coordinates (through every ancestor).
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // --- Time -----------------------------------------------------------------------------
    // Actions and schedules advance only while the node is in a running scene; they end with the
    // node, or when it is taken out of its tree.

    /// Starts `action` now, after the node's other running actions (which it then overrides on
    /// any property they share). Returns it, owned by the action manager until it is done.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopAllActions();
    /// The latest started of this node's running actions with `tag`; nullptr when none runs.
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    /// Runs `callback` once, `delaySeconds` from now. Scheduling a key that is pending re-arms it.
    void scheduleOnce(std::function<void()> callback, float delaySeconds, const std::string& key);
    /// Cancels the pending schedule `key`, if any.
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    /// Calls `update(dt)` every frame, after the actions, while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- Life in the tree -----------------------------------------------------------------

    /// The managers of the tree this node is in, kept by its root and made when first needed:
    /// the actions and schedules of its nodes and the nodes removed from it. A tree added under
    /// another hands them to the new root; the director advances those of the scenes it shows.
    TreeManagers& treeManagers();

    /// True while the node belongs to a scene that the director is showing.
    bool isRunning() const { return running_; }
    /// Called when the node (with its subtree) enters or leaves a shown scene; overrides call
    /// the base first.
    virtual void onEnter();
    virtual void onExit();

    // --- Drawing --------------------------------------------------------------------------

    /// Draws this node and its subtree, `parentToWorld` being the parent's transform to the
    /// target's drawing coordinates. Nothing is drawn when the node is hidden.
    void visit(Renderer& renderer, const Affine& parentToWorld) const;

  protected:
    /// Draws this node's own picture (nothing for a plain node).
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld) const;
    /// Called when `child` has just been taken out of this node's children.
    virtual void onChildDetached(Node& child);

  private:
    void addChildNode(std::unique_ptr<Node> child, int z, int tag);
    std::unique_ptr<Node> detachChild(Node& child);
    void insertSorted(std::unique_ptr<Node> child);
    void markTransformDirty() { transformDirty_ = true; }
    Node& root();
    const Node& root() const;
    /// The tree's managers when it has any, without making them.
    TreeManagers* existingManagers() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;

    mutable Affine transform_;
    mutable bool transformDirty_ = true;

    bool running_ = false;
    /// Only at a root that needed them.
    std::unique_ptr<TreeManagers> managers_;
};

}  // namespace engine
