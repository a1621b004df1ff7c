#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

// Null-safe steps on the parts of a scene, shared by the level's pop-ups and
// panels and by the cities. A part is a node, a component (shown and hidden
// with its node) or a handle of either; an absent part (null, unset or
// destroyed) is left alone.
namespace nodesteps {

inline engine::Node* NodeOf(engine::Node* node) {
    return node;
}
inline engine::Node* NodeOf(const engine::Component* part) {
    return part ? part->GetNode() : nullptr;
}
template <class T>
engine::Node* NodeOf(const engine::Handle<T>& part) {
    return NodeOf(part.Get());
}

// Each answers whether the part was there.
inline bool SetShown(engine::Node* node, bool shown) {
    if (!node) return false;
    node->SetActive(shown);
    return true;
}
inline bool SetShown(const engine::Component* part, bool shown) {
    return SetShown(NodeOf(part), shown);
}
template <class T>
bool SetShown(const engine::Handle<T>& part, bool shown) {
    return SetShown(NodeOf(part), shown);
}
// Every part of the list that is there.
template <class P>
void SetShown(const std::vector<P>& parts, bool shown) {
    for (const P& p : parts) SetShown(p, shown);
}

// Entry `i` of a list of handles; null when out of range, unset or gone.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::ptrdiff_t i) {
    return i >= 0 && i < static_cast<std::ptrdiff_t>(list.size())
               ? list[static_cast<size_t>(i)].Get()
               : nullptr;
}
// Entry `i` of the list shown or hidden; false when it is not there.
template <class T>
bool SetShown(const std::vector<engine::Handle<T>>& list, std::ptrdiff_t i, bool shown) {
    return SetShown(At(list, i), shown);
}

// The part's local depth set, its x and y kept.
inline bool SetLocalZ(engine::Node* node, float z) {
    if (!node) return false;
    engine::Vec3 p = node->LocalPosition();
    node->SetLocalPosition({p.x, p.y, z});
    return true;
}

// Present and shown by its own flag.
template <class P>
bool IsShown(const P& part) {
    engine::Node* n = NodeOf(part);
    return n && n->ActiveSelf();
}

// The button of a part: a button's own handle, else the button on the
// part's node; null when there is none.
engine::Button* ButtonOf(engine::Node* node);
engine::Button* ButtonOf(const engine::Handle<engine::Button>& button);
template <class T>
engine::Button* ButtonOf(const engine::Handle<T>& part) {
    return ButtonOf(NodeOf(part));
}

// The press of `button` runs `press` while `owner` lives; no button: nothing.
void BindPress(engine::Button* button, const engine::Object* owner, std::function<void()> press);
// Scene calls carry no argument: the press of the button of parts[i] is
// bound here to press(i), while `owner` lives; a part without one is passed
// over.
template <class P>
void BindPresses(const std::vector<P>& parts, const engine::Object* owner,
                 const std::function<void(int)>& press) {
    for (size_t i = 0; i < parts.size(); ++i)
        BindPress(ButtonOf(parts[i]), owner, [press, k = static_cast<int>(i)] { press(k); });
}

// What a missing dynamic text is worth saying.
enum class MissingText {
    Quiet,  // the table has already said it
    Warn,   // a warning "缺少动态文本<id>" too
};

// Dynamic text `id`, or `fallback` when there is none (no text table, or no
// such text: an empty text reads as a missing one).
std::string TextOr(int id, std::string_view fallback, MissingText missing = MissingText::Quiet);
// Dynamic text `id`; empty when there is none.
inline std::string Text(int id) {
    return TextOr(id, {});
}

}  // namespace nodesteps
