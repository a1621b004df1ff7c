/*
 * Implements the scene tree: ownership and order of nodes, activity, lookup by path, transforms
 * and attaching components. A node is owned by its parent's child list or, for a root, by its
 * scene's root list, and moves between them by DetachFromOwner and AdoptInto. Each structural or
 * visibility change ends in RefreshActivity, which recomputes the active flags and tells the
 * engine about the nodes that changed. World matrices are cached: setters mark the subtree dirty,
 * and LocalToWorld rebuilds on demand.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, then own components; hooks ran before (Engine::DestroyImmediate).
    children_.clear();
    components_.clear();
}

// The new node belongs to its parent or scene, so the returned pointer is borrowed. Without a
// parent it goes to the scene being built, or else to the active one.
Node* Node::Create(std::string name, Node* parent) {
    Engine& e = Engine::Get();
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node* raw = owned.get();
    if (parent) {
        raw->AdoptInto(parent, parent->scene_, std::move(owned));
    } else {
        Scene* s = e.Scenes().BuildingScene();
        if (!s) s = e.Scenes().ActiveScene();
        raw->AdoptInto(nullptr, s, std::move(owned));
    }
    // Must follow the adoption, because activity depends on the parent or scene.
    raw->RefreshActivity();
    return raw;
}

void Node::SetActive(bool active) {
    // Setting the same value again runs no hooks. A node set active under an inactive parent
    // changes its own flag but stays inactive in the hierarchy.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Scratch lists, one per nesting depth (an enable hook may show or hide
    // other nodes), kept so that showing and hiding allocate nothing once
    // warm. A nested call may grow the outer list, so entries go by index.
    static std::vector<std::vector<Handle<Node>>> scratch;
    static size_t depth = 0;
    const size_t d = depth;
    if (scratch.size() <= d) scratch.resize(d + 1);
    scratch[d].clear();
    // The subtree is listed before any hook runs, because hooks may change the tree. Handles let
    // nodes destroyed meanwhile be skipped below.
    Visit([d](Node* n) {
        scratch[d].emplace_back(n);
        return true;
    });
    // Raised only after the list is filled, so a refresh started from a hook uses the next list;
    // the destructor lowers it on every way out.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } nested;
    Engine* e = Engine::Current();
    for (size_t i = 0; i < scratch[d].size(); ++i) {
        Node* n = scratch[d][i].Get();
        if (!n || n->destroying_) continue;
        // Reads the parent's flag as already updated, so the list must hold parents before their
        // children. A root counts as active only in a loaded scene.
        bool parentActive = n->parent_ ? n->parent_->activeInHierarchy_
                                       : (n->scene_ != nullptr && n->scene_->loaded_);
        bool now = parentActive && n->activeSelf_;
        // Also skips nodes that a nested refresh has already brought up to date, so they get no
        // second notice.
        if (now == n->activeInHierarchy_) continue;
        // Set before the engine is told, so hooks see the new state.
        n->activeInHierarchy_ = now;
        if (!e) continue;
        if (now)
            e->NodeActivated(n);
        else
            e->NodeDeactivated(n);
    }
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Needs a parent or a scene; SiblingIndex and SetSiblingIndex check for that first.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Hands ownership to the caller, who must adopt the node again or it is destroyed. The scene
// pointer is left as it was.
std::unique_ptr<Node> Node::DetachFromOwner() {
    auto& sib = Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    // Moved out before the erase, which would otherwise destroy the node with its slot.
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::AdoptInto(Node* parent, Scene* scene, std::unique_ptr<Node> self, int index) {
    // Parent and scene come first, because Siblings picks the list from them.
    parent_ = parent;
    SetSceneRecursive(scene);
    auto& sib = Siblings();
    // A negative or too large index appends.
    if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
    sib.insert(sib.begin() + index, std::move(self));
    worldDirty_ = false;  // force the recursive mark below
    MarkWorldDirty();
}

void Node::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the node itself, so this also stops a node from becoming its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent \"" + name_ + "\" under itself or its descendant");
        return;
    }
    if (!scene_ && !parent) return;
    // World values are read before detaching, while the old parents still count.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    // Without a new parent the node becomes a root of the scene it is in.
    Scene* target = parent ? parent->scene_ : scene_;
    std::unique_ptr<Node> self = DetachFromOwner();
    AdoptInto(parent, target, std::move(self));
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        if (parent) {
            Vec3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent axis
            // cannot be divided out, so the world value is kept.
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
        } else {
            SetLocalScale(scale);
        }
    }
    // The new parent may differ in activity from the old one.
    RefreshActivity();
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index].get();
}

int Node::SiblingIndex() const {
    if (!scene_ && !parent_) return 0;
    auto& sib = Siblings();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!scene_ && !parent_) return;
    auto& sib = Siblings();
    int cur = SiblingIndex();
    // The index is the final position: moving A to 2 in A, B, C, D leaves B, C, D after the erase,
    // then B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    std::unique_ptr<Node> self = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// True for the node itself, false for a null ancestor.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::FindChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The views point into the path, which
// must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t p = path.find('/', start);
        if (p == std::string_view::npos) p = path.size();
        if (p > start) parts.push_back(path.substr(start, p - start));
        start = p + 1;
    }
    return parts;
}

// Depth-first along the path; tries every child of a matching name, so two
// siblings with one name do not hide a deeper match.
const Node* Descend(const Node* from, const std::vector<std::string_view>& parts, size_t i,
                    bool activeOnly) {
    // Every part has matched, so this node is the answer.
    if (i == parts.size()) return from;
    for (int c = 0; c < from->ChildCount(); ++c) {
        const Node* ch = from->GetChild(c);
        if (ch->Name() != parts[i] || (activeOnly && !ch->ActiveInHierarchy())) continue;
        if (const Node* r = Descend(ch, parts, i + 1, activeOnly)) return r;
    }
    return nullptr;
}

}  // namespace

Node* Node::Find(std::string_view path) const {
    auto parts = SplitPath(path);
    // An empty path, or one of slashes only, finds nothing instead of this node.
    if (parts.empty()) return nullptr;
    return const_cast<Node*>(Descend(this, parts, 0, false));
}

std::string Node::Path() const {
    if (!parent_) return name_;
    // Root names come first, without a leading slash or the scene: "Root/Child".
    return parent_->Path() + "/" + name_;
}

// Returns the first match in scene order. Without a leading slash the path may start at any depth;
// with one, its first part must name a root.
Node* Node::FindInScenes(std::string_view nameOrPath, bool includeInactive) {
    Engine* e = Engine::Current();
    if (!e || nameOrPath.empty()) return nullptr;
    bool anchored = nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    const bool activeOnly = !includeInactive;
    Node* found = nullptr;
    for (Scene* s : e->Scenes().AllScenes()) {
        for (Node* root : s->Roots()) {
            if (activeOnly && !root->ActiveInHierarchy()) continue;
            root->Visit([&](Node* n) {
                if (activeOnly && !n->ActiveInHierarchy()) return true;
                if (anchored && n->parent_) return true;
                if (n->name_ == parts[0]) {
                    // This node matched part 0, so the descent starts at part 1; a one-part path
                    // returns the node at once.
                    if (const Node* r = Descend(n, parts, 1, activeOnly)) {
                        found = const_cast<Node*>(r);
                        return false;
                    }
                }
                return !anchored;  // an anchored path only looks at roots
            });
            if (found) return found;
        }
    }
    return nullptr;
}

// ---- transform ----------------------------------------------------------------

void Node::MarkWorldDirty() {
    // A dirty node's descendants are all dirty, so the walk can stop early.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->MarkWorldDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    localPos_ = p;
    MarkWorldDirty();
}

Vec3 Node::LocalEulerAngles() const {
    // Wrapped only on reading; a stored 450 is reported as 90.
    return {WrapAngle(localEuler_.x), WrapAngle(localEuler_.y), WrapAngle(localEuler_.z)};
}

void Node::SetLocalEulerAngles(Vec3 deg) {
    // Kept as given, since going through the quaternion would lose full turns.
    localEuler_ = deg;
    localRot_ = Quat::FromEuler(deg);
    MarkWorldDirty();
}

void Node::SetLocalRotation(const Quat& q) {
    localRot_ = q;
    // The angles are derived here, so they can differ from ones set earlier that describe the same
    // rotation.
    localEuler_ = q.ToEuler();
    MarkWorldDirty();
}

void Node::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkWorldDirty();
}

const Mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        Mat4 local = Mat4::TRS(localPos_, localRot_, localScale_);
        // Asking the parent first cleans the ancestors too. So a clean node never sits under a
        // dirty one, which the early stop in MarkWorldDirty relies on.
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Node::Position() const {
    return LocalToWorld().Translation();
}

void Node::SetPosition(Vec3 p) {
    // The local position is relative to the parent, so the world point goes through the parent's
    // inverse.
    SetLocalPosition(parent_ ? parent_->WorldToLocal().MultiplyPoint(p) : p);
}

Quat Node::Rotation() const {
    // Multiplied up the chain and not read from the matrix, so scale does not disturb it.
    return parent_ ? parent_->Rotation() * localRot_ : localRot_;
}

void Node::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vec3 Node::LossyScale() const {
    // A product per axis that ignores rotation between the levels.
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Node::Rotate(Vec3 deg, bool selfSpace) {
    // A turn about z alone keeps the angle as given, so spins accumulate past 360.
    if (selfSpace && deg.x == 0 && deg.y == 0 && localEuler_.x == 0 && localEuler_.y == 0) {
        // From 350, a turn of 20 stores 370, which LocalEulerAngles reports as 10.
        SetLocalEulerAngles({0, 0, localEuler_.z + deg.z});
        return;
    }
    Quat q = Quat::FromEuler(deg);
    if (selfSpace)
        SetLocalRotation(localRot_ * q);
    else
        SetRotation(q * Rotation());
}

void Node::Translate(Vec3 delta, bool selfSpace) {
    // In self space the delta is rotated but not scaled, so its length is in world units.
    SetPosition(Position() + (selfSpace ? Rotation().Rotate(delta) : delta));
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return LocalToWorld().MultiplyPoint(local);
}
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return WorldToLocal().MultiplyPoint(world);
}
Vec3 Node::TransformDirection(Vec3 local) const {
    // Ignores position and scale, so the length is kept.
    return Rotation().Rotate(local);
}

// ---- components -----------------------------------------------------------------

void Node::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    components_.push_back(std::move(c));
    // The component is linked and stored before its own hook runs, so the hook can reach the node;
    // the engine hears of it last.
    raw->OnAttached();
    if (Engine* e = Engine::Current()) e->ComponentAttached(raw);
}

Component* Node::AddComponent(std::string_view typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Error("unknown component type \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    // Taken before the move; the node owns the component from then on.
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

bool Node::IsDead(const Component* c) {
    // Reads the mark on a component still in memory; the pointer must not be null.
    return c->destroying_;
}

}  // namespace engine
