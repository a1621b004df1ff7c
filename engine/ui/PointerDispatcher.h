#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerData.h"

namespace engine {

class InputState;
class UiSystem;

// The UI's pointer events, once per frame at its start, from the engine's
// input: every finger is a pointer; while no finger touches, the mouse's
// left button is pointer 0. For each pointer the top-most UI hit under it
// decides the targets:
//   - Enter/Exit go to each node that the pointer comes over or leaves (the
//     hit node and its ancestors); a finger leaves everything as it lifts;
//   - Press goes to the nearest node at or above the hit with a press
//     handler; that node (or else the nearest click handler) is the pressed
//     node. DragPrepare goes to the nearest drag handler, the drag target;
//   - once the pointer has moved the drag threshold from where it went
//     down, DragBegin and then Drag (each frame it moves) go to the drag
//     target; the pressed node gets its Release there and no click follows;
//   - on release: Release to the pressed node; Click to it when the
//     nearest click handler under the pointer is that same node and no drag
//     began; DragEnd to the drag target of a running drag;
//   - Scroll (mouse wheel) to the nearest scroll handler under the mouse.
// A cancelled finger ends like a release without the click.
class PointerDispatcher final : public EngineService {
public:
    PointerDispatcher();  // made by Engine::Service; hooks into the running engine
    ~PointerDispatcher() override;
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    static PointerDispatcher& Get() { return Engine::Get().Service<PointerDispatcher>(); }

    // Pixels a pointer must move from its press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px; }

    // Runs this frame's events (the engine does at the start of each frame;
    // later calls in the same frame do nothing).
    void ProcessFrame();

    // Every UI graphic under a screen point, the top-most first.
    std::vector<UiHit> RaycastAll(Vec2 screen);
    // A pointer (finger id, or 0 for the mouse) is over UI this frame; -1: any.
    bool IsPointerOverUi(int pointerId = -1) const;
    // The pointer's data this frame, or null when it is not tracked.
    const PointerData* Pointer(int pointerId) const;

    // The node last pressed (text fields keep their focus while it is them).
    Node* Selected() const { return selected_.Get(); }
    void SetSelected(Node* node) { selected_ = node; }

    // Runs the handlers of `event` on exactly this node (every active,
    // enabled component of it that handles the event, in component order);
    // true when there was one. This is how a click is run on a chosen node.
    static bool Execute(Node* node, PointerEvent event, PointerData& data);
    // The nearest node at or above `node` with a handler of `event`, or null.
    static Node* FindHandler(Node* node, PointerEvent event);
    static bool HasHandler(const Node* node, PointerEvent event);
    // Runs the event on the nearest handler at or above the node; that node or null.
    static Node* ExecuteUpward(Node* node, PointerEvent event, PointerData& data);
    // Runs the event on every ancestor of the node (the node itself
    // excluded) that handles it, nearest first: how a child passes a drag on
    // to the scroll views around it. Returns how many nodes ran it.
    static int ExecuteOnAncestors(Node* node, PointerEvent event, PointerData& data);

private:
    struct PointerState {
        PointerData data;
        std::vector<Handle<Node>> hoverChain;  // hovered node, then its ancestors
        bool down = false;
    };

    void ProcessTouches(InputState& input);
    void ProcessMouse(InputState& input);
    void Locate(PointerState& s, Vec2 position, bool first);
    void UpdateHover(PointerState& s, Node* target);
    void Press(PointerState& s);
    void Move(PointerState& s);
    void Release(PointerState& s, bool cancelled);

    int hook_ = 0;
    int64_t frame_ = -1;
    float dragThreshold_ = 10;
    std::map<int, std::unique_ptr<PointerState>> touches_;  // by finger id
    std::unique_ptr<PointerState> mouse_;
    Handle<Node> selected_;
    Handle<Node> lastPressed_;  // for counting quick presses on one node
    double lastPressTime_ = -1;
    int clickCount_ = 0;
};

}  // namespace engine
