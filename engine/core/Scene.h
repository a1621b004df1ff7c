#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {

// A loaded scene: a name and its root nodes, which it owns.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    Node* GetRoot(int i) const { return roots_.at(i).get(); }
    std::vector<Node*> Roots() const;
    // The first root (active or not) with this name.
    Node* FindRoot(std::string_view name) const;

private:
    friend class Node;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
