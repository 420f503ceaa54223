#include "engine/node.h"

#include <algorithm>

#include "engine/routine_group.h"

namespace tq::engine {

Node::Node(NodeTree& tree, Node* parent, std::string name_)
    : name(std::move(name_)), tree_(&tree), parent_(parent), instanceId_(tree.nextId_++) {
    ++tree.live_;
}

RoutineGroup& Node::Routines() {
    if (!routines_) routines_ = std::make_unique<RoutineGroup>();
    return *routines_;
}

Node::~Node() {
    if (anchor_) anchor_->node = nullptr;
    if (!destroyed_) --tree_->live_;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

size_t Node::ChildCount() const {
    return static_cast<size_t>(std::count_if(children_.begin(), children_.end(),
                                             [](const auto& c) { return !c->destroyed_; }));
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->destroyed_ || c->name != head) continue;
        if (slash == std::string_view::npos) return c.get();
        if (Node* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::AddChild(std::string childName) {
    children_.push_back(std::unique_ptr<Node>(new Node(*tree_, this, std::move(childName))));
    Node& child = *children_.back();
    if (destroyed_) {  // a child added to a node on its way out is born gone
        child.destroyed_ = true;
        --tree_->live_;
    }
    return child;
}

void Node::CopyFieldsFrom(const Node& o) {
    name = o.name;
    position = o.position;
    scale = o.scale;
    rotation = o.rotation;
    alpha = o.alpha;
    visible = o.visible;
    picture = o.picture;
    text = o.text;
    color = o.color;
    size = o.size;
    pivot = o.pivot;
    fill = o.fill;
    fillMode = o.fillMode;
    outline = o.outline;
}

std::unique_ptr<Node> Node::CopyTree(Node* parent) const {
    auto copy = std::unique_ptr<Node>(new Node(*tree_, parent, name));
    copy->CopyFieldsFrom(*this);
    for (const auto& c : children_)
        if (!c->destroyed_) copy->children_.push_back(c->CopyTree(copy.get()));
    return copy;
}

Node& Node::CloneUnder(Node& newParent) const {
    // The whole copy is built before it is attached, so cloning under one's own subtree copies the
    // subtree as it was.
    auto copy = CopyTree(&newParent);
    Node& result = *copy;
    newParent.children_.push_back(std::move(copy));
    if (newParent.destroyed_) {
        std::vector<Node*> marked;
        result.MarkDestroyed(marked);
    }
    return result;
}

bool Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (!parent_ || destroyed_ || newParent.destroyed_ || newParent.tree_ != tree_) return false;
    for (const Node* p = &newParent; p; p = p->parent_)
        if (p == this) return false;
    const Vec2 world = WorldPosition();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    if (keepWorldPosition) SetWorldPosition(world);
    return true;
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; });
    std::rotate(it, it + 1, s.end());
}

void Node::SetAsFirstSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; });
    std::rotate(s.begin(), it, it + 1);
}

void Node::Destroy() {
    if (destroyed_ || !parent_) return;
    tree_->OnDestroy(*this);
}

void Node::MarkDestroyed(std::vector<Node*>& marked) {
    if (destroyed_) return;
    destroyed_ = true;
    --tree_->live_;
    if (anchor_) anchor_->node = nullptr;
    marked.push_back(this);
    for (auto& c : children_) c->MarkDestroyed(marked);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible || n->destroyed_) return false;
    return true;
}

float Node::WorldAlpha() const {
    float a = 1;
    for (const Node* n = this; n; n = n->parent_) a *= n->alpha;
    return a;
}

Transform2D Node::LocalTransform() const { return Transform2D::Compose(position, rotation, scale); }

Transform2D Node::WorldTransform() const {
    Transform2D t = LocalTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->LocalTransform() * t;
    return t;
}

Vec2 Node::WorldPosition() const {
    return parent_ ? parent_->LocalToWorld(position) : position;
}

void Node::SetWorldPosition(Vec2 world) {
    position = parent_ ? parent_->WorldToLocal(world) : world;
}

NodeRef::NodeRef(Node& node) {
    if (node.destroyed_) return;
    if (!node.anchor_) node.anchor_ = std::make_shared<detail::NodeAnchor>(detail::NodeAnchor{&node});
    anchor_ = node.anchor_;
}

Node* NodeRef::Get() const {
    auto a = anchor_.lock();
    return a ? a->node : nullptr;
}

NodeTree::NodeTree() : root_(new Node(*this, nullptr, "root")) {}

NodeTree::~NodeTree() {
    // Teardown frees everything without running hooks: what they would reach may be gone.
    tearingDown_ = true;
    root_.reset();
}

void NodeTree::OnDestroy(Node& node) {
    if (tearingDown_) return;
    std::vector<Node*> marked;
    node.MarkDestroyed(marked);
    pending_.push_back(&node);
    if (destroyListener_) destroyListener_(marked);
    // A routine that touches a node is owned by it: it ends here instead of resuming on a node
    // that is freed at the end of the frame.
    for (Node* n : marked)
        if (n->routines_) n->routines_->CancelAll();
    for (Node* n : marked) {
        auto hooks = std::move(n->destroyHooks_);
        n->destroyHooks_.clear();
        for (auto& h : hooks) h();
    }
}

void NodeTree::FlushDestroyed() {
    // Free only the top-most destroyed nodes; their subtrees go with them. A node whose parent was
    // destroyed too is freed by that parent (or an ancestor of it), which is also pending. The
    // tops are all found before anything is freed; nodes destroyed while freeing wait for the
    // next flush. The scratch list keeps its storage from frame to frame.
    if (pending_.empty()) return;
    std::vector<Node*> tops = std::move(flushScratch_);
    tops.clear();
    for (Node* n : pending_)
        if (!n->parent_->destroyed_) tops.push_back(n);
    pending_.clear();
    for (Node* n : tops) {
        auto& s = n->parent_->children_;
        auto it = std::find_if(s.begin(), s.end(), [n](const auto& c) { return c.get() == n; });
        if (it != s.end()) s.erase(it);
    }
    tops.clear();
    flushScratch_ = std::move(tops);
}

}  // namespace tq::engine
