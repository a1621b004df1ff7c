#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;

// A named object of the scene tree with its transform and components.
// Nodes are owned by their parent, root nodes by their scene; code that keeps
// a node across frames keeps a Handle<Node>.
class Node final : public Object {
public:
    // A new active node under parent, or a root of the scene being built (or
    // else the active scene) when parent is null. Local placement is identity.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Activity: the own flag, and the effective one (own flag of this node and
    // every ancestor, in a loaded scene). Setting the current value fires nothing.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    Node* Root();
    // worldPositionStays keeps the world placement; otherwise the local one.
    // A null parent makes the node a root of its scene.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;  // true for itself too
    // A descendant by relative path of direct-child names ("a/b/c"), inactive
    // ones included.
    Node* Find(std::string_view path) const;
    Node* FindChildByName(std::string_view name) const;  // direct children only
    // Path from the top level, names joined by "/", no leading slash.
    std::string Path() const;

    // Global lookups across the loaded scenes. By name: the first active node
    // with that name in pre-order. A name with "/" is a hierarchy path; a
    // leading "/" anchors it at a root.
    static Node* FindActive(std::string_view nameOrPath) { return FindInScenes(nameOrPath, false); }
    // The same search, inactive nodes included when asked.
    static Node* FindInScenes(std::string_view nameOrPath, bool includeInactive);

    // Transform. Rotation is kept as local Euler angles (degrees, applied z,
    // then x, then y); reads of the angles come back in [0, 360).
    Vec3 LocalPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 deg);
    Quat LocalRotation() const { return localRot_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::FromEuler(deg)); }
    Vec3 LossyScale() const;

    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
    Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }
    // Rotation by Euler degrees in local axes (selfSpace) or world axes.
    void Rotate(Vec3 deg, bool selfSpace = true);
    void Translate(Vec3 delta, bool selfSpace = true);
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().AffineInverse(); }

    // Components, in the order they were added.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // By registered type name; nullptr (and a log line) for an unknown name.
    Component* AddComponent(std::string_view typeName);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // Self first, then descendants in pre-order. Inactive nodes are skipped
    // unless includeInactive (this node itself is always searched).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeInHierarchy_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectTree(out, includeInactive, true);
        return out;
    }
    // Self first, then each ancestor up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> out;
        for (const Node* n = this; n; n = n->parent_) n->CollectOwn(out);
        return out;
    }

    // Visits this node and its descendants in pre-order; stop by returning false.
    template <class F>
    bool Visit(F&& f) {
        if (!f(this)) return false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Visit(f)) return false;
        return true;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    explicit Node(std::string name);

    void Attach(std::unique_ptr<Component> c);
    static bool IsDead(const Component* c);
    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(c.get())) out.push_back(t);
    }
    template <class T>
    void CollectTree(std::vector<T*>& out, bool includeInactive, bool self) const {
        if (!self && !includeInactive && !activeInHierarchy_) return;
        CollectOwn(out);
        for (auto& ch : children_) ch->CollectTree(out, includeInactive, false);
    }
    std::unique_ptr<Node> DetachFromOwner();
    void AdoptInto(Node* parent, Scene* scene, std::unique_ptr<Node> self, int index = -1);
    void SetSceneRecursive(Scene* s);
    void MarkWorldDirty();
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    // Recomputes effective activity below and including this node, running
    // enable/disable hooks for every node whose activity changes.
    void RefreshActivity();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPos_;
    Vec3 localEuler_;
    Quat localRot_;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
