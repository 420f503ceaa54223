#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tq::engine {

class Node;
class NodeTree;
class RoutineGroup;

// Which picture a node shows: a named picture ("FireballSprite"), or entry `index` of a named list
// ("BossImg", 12). An empty key means no picture.
struct Picture {
    std::string key;
    int index = -1;
    bool Empty() const { return key.empty(); }
    bool operator==(const Picture&) const = default;
};

// How much of a picture is revealed: all of it, from the left edge, or from the top edge.
enum class FillMode { None, Horizontal, Vertical };

namespace detail {
struct NodeAnchor {
    Node* node = nullptr;
};
}  // namespace detail

// One object of the 2-D scene. The fields are plain data that tweens and managers write and the
// front end draws; the tree structure is reached through the methods. Positions are in the
// parent's space, rotation in degrees counter-clockwise, y upwards.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    Picture picture;
    std::string text;
    Color color;
    Vec2 size;             // native size of the picture or text box, 0 = not sized
    Vec2 pivot{0.5f, 0.5f};  // point of the box that stands at `position`, 0..1 from the lower left
    float fill = 1;        // revealed part of the picture for a filled image
    FillMode fillMode = FillMode::None;
    bool outline = false;  // text drawn with an outline

    // Unique within the tree, from 1, never reused.
    uint64_t InstanceId() const { return instanceId_; }
    NodeTree& Tree() const { return *tree_; }

    Node* Parent() const { return parent_; }
    // The children that are not destroyed, in drawing order (a copy, so the caller may change the
    // tree while walking it).
    std::vector<Node*> Children() const;
    size_t ChildCount() const;
    // The first live child with this name, or a descendant by a path of names such as "a/b".
    Node* Find(std::string_view path) const;

    // A new child drawn above its siblings.
    Node& AddChild(std::string childName = {});
    // A deep copy of this node and its subtree (fields and structure, no tweens or hooks).
    Node& CloneUnder(Node& newParent) const;
    // Moves the node under another parent, keeping its local fields, or its world position when
    // keepWorldPosition is set. Refused (false) for the root, a destroyed node or parent, or a
    // parent inside this node's own subtree.
    bool SetParent(Node& newParent, bool keepWorldPosition = false);
    // Draw above (last) or below (first) the siblings.
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Destroys this node and its subtree. The nodes count as gone at once (Destroyed(), hidden,
    // their tweens killed, their destroy hooks run, NodeRefs empty) but the memory is released when
    // the tree is flushed at the end of the frame, so pointers held during the current frame stay
    // valid. The root cannot be destroyed.
    void Destroy();
    bool Destroyed() const { return destroyed_; }
    // Runs once when the node (or an ancestor) is destroyed.
    void OnDestroyed(std::function<void()> hook) { destroyHooks_.push_back(std::move(hook)); }
    // The routines this node owns (Engine::Start(routine, node)): destroying the node cancels
    // them, before its destroy hooks run and while its memory is still valid.
    RoutineGroup& Routines();

    // Visible, not destroyed, and so are all its ancestors.
    bool ActiveInHierarchy() const;
    // The product of the alphas from the root down to this node.
    float WorldAlpha() const;
    Transform2D LocalTransform() const;
    Transform2D WorldTransform() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    // The node's origin in world space, and setting it by adjusting the local position.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

private:
    friend class NodeTree;
    friend class NodeRef;
    friend class TweenManager;
    Node(NodeTree& tree, Node* parent, std::string name);
    void MarkDestroyed(std::vector<Node*>& marked);
    void CopyFieldsFrom(const Node& other);
    std::unique_ptr<Node> CopyTree(Node* parent) const;

    NodeTree* tree_;
    Node* parent_;
    uint64_t instanceId_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::function<void()>> destroyHooks_;
    std::unique_ptr<RoutineGroup> routines_;  // made on first use
    std::shared_ptr<detail::NodeAnchor> anchor_;
    uint32_t tweenBindings_ = 0;  // live tweens that write this node or are linked to it
    bool destroyed_ = false;
};

// A weak reference to a node: empty once the node is destroyed, so a routine or callback that
// outlives the node can tell.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node& node);  // NOLINT: a node converts to its reference
    Node* Get() const;
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<detail::NodeAnchor> anchor_;
};

// The scene's node tree: owns the root and every node under it, hands out instance ids and frees
// destroyed nodes when flushed.
class NodeTree {
public:
    NodeTree();
    ~NodeTree();
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    // Releases the nodes destroyed since the last flush (the engine does this at the end of each
    // frame). Pointers to them are invalid afterwards.
    void FlushDestroyed();
    // Live nodes in the tree, the root included.
    size_t Count() const { return live_; }
    // Called after each Destroy() with the nodes just marked, before their hooks run; the engine
    // uses it to kill the tweens tied to them.
    void SetDestroyListener(std::function<void(const std::vector<Node*>&)> listener) {
        destroyListener_ = std::move(listener);
    }

private:
    friend class Node;
    void OnDestroy(Node& node);

    uint64_t nextId_ = 1;
    size_t live_ = 0;
    std::unique_ptr<Node> root_;
    std::vector<Node*> pending_;
    std::vector<Node*> flushScratch_;
    std::function<void(const std::vector<Node*>&)> destroyListener_;
    bool tearingDown_ = false;
};

}  // namespace tq::engine
