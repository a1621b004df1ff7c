/*
 * Turns each frame's touch and mouse input into calls on UI components. ProcessFrame passes the
 * work to ProcessTouches and ProcessMouse, which first place a pointer with Locate, then update
 * its hover chain, and then press, move or release it. The events they raise go through Execute,
 * which holds handles because a handler may destroy nodes or components. Press fills in the
 * targets that Move and Release later use, and Release clears them. That state is kept per
 * pointer, while the click count, the last press and the selected node are shared by all pointers.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The limit itself is excluded: a press 0.2 s after the last one on the same node raises the
// count, one after 0.4 s starts again at 1.
constexpr double kMultiClickSeconds = 0.3;

// The handler interfaces share no base with Component, so only a cross cast on the live object can
// tell whether it implements one.
bool HandlesType(Component* c, PointerEvent ev) {
    switch (ev) {
        case PointerEvent::Enter:
            return dynamic_cast<PointerEnterHandler*>(c) != nullptr;
        case PointerEvent::Exit:
            return dynamic_cast<PointerExitHandler*>(c) != nullptr;
        case PointerEvent::Press:
            return dynamic_cast<PressHandler*>(c) != nullptr;
        case PointerEvent::Release:
            return dynamic_cast<ReleaseHandler*>(c) != nullptr;
        case PointerEvent::Click:
            return dynamic_cast<ClickHandler*>(c) != nullptr;
        case PointerEvent::DragPrepare:
            return dynamic_cast<DragPrepareHandler*>(c) != nullptr;
        case PointerEvent::DragBegin:
            return dynamic_cast<DragBeginHandler*>(c) != nullptr;
        case PointerEvent::Drag:
            return dynamic_cast<DragHandler*>(c) != nullptr;
        case PointerEvent::DragEnd:
            return dynamic_cast<DragEndHandler*>(c) != nullptr;
        case PointerEvent::Scroll:
            return dynamic_cast<ScrollHandler*>(c) != nullptr;
    }
    return false;
}

// Decides whether a component gets an event at all. One that is not a Behaviour has no enabled
// state to ask for and passes on its interface alone.
bool Accepts(Component* c, PointerEvent ev) {
    if (!c || c->IsDestroying()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) return false;
    return HandlesType(c, ev);
}

// The casts are not checked for null, so call this only after Accepts returned true for the same
// component and event.
void Call(Component* c, PointerEvent ev, PointerData& d) {
    switch (ev) {
        case PointerEvent::Enter:
            dynamic_cast<PointerEnterHandler*>(c)->OnPointerEnter(d);
            break;
        case PointerEvent::Exit:
            dynamic_cast<PointerExitHandler*>(c)->OnPointerExit(d);
            break;
        case PointerEvent::Press:
            dynamic_cast<PressHandler*>(c)->OnPress(d);
            break;
        case PointerEvent::Release:
            dynamic_cast<ReleaseHandler*>(c)->OnRelease(d);
            break;
        case PointerEvent::Click:
            dynamic_cast<ClickHandler*>(c)->OnClick(d);
            break;
        case PointerEvent::DragPrepare:
            dynamic_cast<DragPrepareHandler*>(c)->OnDragPrepare(d);
            break;
        case PointerEvent::DragBegin:
            dynamic_cast<DragBeginHandler*>(c)->OnDragBegin(d);
            break;
        case PointerEvent::Drag:
            dynamic_cast<DragHandler*>(c)->OnDrag(d);
            break;
        case PointerEvent::DragEnd:
            dynamic_cast<DragEndHandler*>(c)->OnDragEnd(d);
            break;
        case PointerEvent::Scroll:
            dynamic_cast<ScrollHandler*>(c)->OnScroll(d);
            break;
    }
}

// The names stand in the order of the PointerEvent enumerators and are indexed by value, so Scroll
// (9) reads the tenth. A new event needs its name at the same position.
const char* EventName(PointerEvent ev) {
    static const char* kNames[] = {"enter",        "exit",       "press", "release",  "click",
                                   "drag prepare", "drag begin", "drag",  "drag end", "scroll"};
    return kNames[static_cast<int>(ev)];
}

}  // namespace

PointerDispatcher::PointerDispatcher() {
    if (Engine* e = Engine::Current()) {
        // Made first, so they outlive this service.
        e->Service<InputState>();
        e->Service<UiSystem>();
        // The hook captures this, which is why the destructor has to remove it.
        hook_ = e->AddPhaseHook(Engine::Phase::FrameStart, [this] { ProcessFrame(); });
    }
}

PointerDispatcher::~PointerDispatcher() {
    // A hook_ of 0 means none was added, as when the dispatcher was made with no engine running.
    if (Engine* e = Engine::Current(); e && hook_) e->RemovePhaseHook(hook_);
}

// ---- execution -------------------------------------------------------------------

bool PointerDispatcher::Execute(Node* node, PointerEvent ev, PointerData& data) {
    if (!node || node->IsDestroying() || !node->ActiveInHierarchy()) return false;
    std::vector<Handle<Component>> targets;
    // The targets are gathered before any handler runs, since a handler may add or remove
    // components and so change the list being walked.
    for (auto& c : node->Components())
        if (Accepts(c.get(), ev)) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        if (!Accepts(c, ev)) continue;  // an earlier handler disabled or removed it
        // An exception ends only the handler that threw it: it is logged, and the node's other
        // handlers and the rest of the frame still run.
        try {
            Call(c, ev, data);
        } catch (const std::exception& e) {
            Log::Error(std::string("pointer ") + EventName(ev) + " handler on \"" + node->Name() +
                       "\" failed: " + e.what());
        } catch (...) {
            Log::Error(std::string("pointer ") + EventName(ev) + " handler on \"" + node->Name() +
                       "\" failed");
        }
    }
    // Tells whether the node had a handler when the event came, even if that handler threw or was
    // disabled before its turn.
    return !targets.empty();
}

bool PointerDispatcher::HasHandler(const Node* node, PointerEvent ev) {
    if (!node || !node->ActiveInHierarchy()) return false;
    for (auto& c : node->Components())
        if (Accepts(c.get(), ev)) return true;
    return false;
}

// The search begins at the node itself and climbs through the parents. A null node gives null, so
// callers can pass an empty hit straight in.
Node* PointerDispatcher::FindHandler(Node* node, PointerEvent ev) {
    for (Node* n = node; n; n = n->Parent())
        if (HasHandler(n, ev)) return n;
    return nullptr;
}

Node* PointerDispatcher::ExecuteUpward(Node* node, PointerEvent ev, PointerData& data) {
    Node* target = FindHandler(node, ev);
    if (!target) return nullptr;
    // The handler may destroy its own node. Reading the result back through the handle then gives
    // null instead of a dangling pointer.
    Handle<Node> h(target);
    Execute(target, ev, data);
    return h.Get();
}

int PointerDispatcher::ExecuteOnAncestors(Node* node, PointerEvent ev, PointerData& data) {
    if (!node) return 0;
    // The whole chain is taken before the first handler runs, so reparenting or destroying a node
    // midway does not change who is asked. A node that is gone by its turn is null, and Execute
    // does not count it.
    std::vector<Handle<Node>> above;
    for (Node* p = node->Parent(); p; p = p->Parent()) above.emplace_back(p);
    int n = 0;
    for (auto& h : above)
        if (Execute(h.Get(), ev, data)) ++n;
    return n;
}

// ---- queries ---------------------------------------------------------------------

std::vector<UiHit> PointerDispatcher::RaycastAll(Vec2 screen) {
    Engine* e = Engine::Current();
    return e ? e->Service<UiSystem>().RaycastAll(screen) : std::vector<UiHit>{};
}

const PointerData* PointerDispatcher::Pointer(int id) const {
    // Id 0 can mean a finger or the mouse. Fingers win, and the mouse answers only while touches_
    // is empty, which includes fingers lifted this frame.
    if (auto it = touches_.find(id); it != touches_.end()) return &it->second->data;
    if (id == 0 && touches_.empty() && mouse_) return &mouse_->data;
    return nullptr;
}

bool PointerDispatcher::IsPointerOverUi(int id) const {
    if (id >= 0) {
        const PointerData* d = Pointer(id);
        return d && d->hit.IsValid();
    }
    for (auto& [fid, s] : touches_)
        if (s->data.hit.IsValid()) return true;
    return touches_.empty() && mouse_ && mouse_->data.hit.IsValid();
}

// ---- frame -----------------------------------------------------------------------

void PointerDispatcher::ProcessFrame() {
    Engine* e = Engine::Current();
    if (!e) return;
    int64_t frame = e->TimeData().frameCount;
    if (frame == frame_) return;
    // Stored before any event runs, so a handler that calls ProcessFrame again returns at the
    // check above.
    frame_ = frame;
    InputState& input = e->Service<InputState>();
    input.BeginFrame();

    // Fingers that ended last frame were kept so that frame could still ask about them.
    std::erase_if(touches_, [](const auto& kv) { return !kv.second->down; });

    // Also entered with no touches reported while pointers remain, so that vanished fingers still
    // get their cancel.
    if (input.TouchCount() > 0 || !touches_.empty()) {
        // A mouse press under way ends as cancelled once touch takes over, so it cannot click.
        if (mouse_ && mouse_->down) Release(*mouse_, true);
        ProcessTouches(input);
    }
    if (input.TouchCount() == 0) ProcessMouse(input);
}

void PointerDispatcher::ProcessTouches(InputState& input) {
    std::vector<int> seen;
    for (const Touch& t : input.Touches()) {
        seen.push_back(t.fingerId);
        auto it = touches_.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (it != touches_.end()) {  // a stale pointer with a reused id
                Release(*it->second, true);
                UpdateHover(*it->second, nullptr);
                touches_.erase(it);
            }
            auto s = std::make_unique<PointerState>();
            s->data.pointerId = t.fingerId;
            // Moving the unique_ptr into the map leaves the object where it is, so this reference
            // stays valid.
            PointerState& ref = *s;
            touches_[t.fingerId] = std::move(s);
            Locate(ref, t.position, true);
            UpdateHover(ref, ref.data.hit.GetNode());
            Press(ref);
            // A finger is not moved in the frame it begins; dragging can start from the next frame
            // on.
            continue;
        }
        if (it == touches_.end()) continue;  // began before pointer events ran
        PointerState& s = *it->second;
        if (!s.down) continue;
        Locate(s, t.position, false);
        UpdateHover(s, s.data.hit.GetNode());
        if (t.IsDown()) {
            Move(s);
        } else {
            // Move is not run in the lifting frame, so a jump in that last step starts no drag.
            // Only a cancelled phase rules out the click.
            Release(s, t.phase == TouchPhase::Cancelled);
            UpdateHover(s, nullptr);  // a lifted finger is over nothing
        }
    }
    // A finger that vanished without ending is cancelled.
    for (auto& [id, s] : touches_) {
        // The released entry stays in the map with down false, since erasing here would break the
        // loop; the next frame drops it.
        if (!s->down || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        Release(*s, true);
        UpdateHover(*s, nullptr);
    }
}

void PointerDispatcher::ProcessMouse(InputState& input) {
    if (!input.MouseSeen()) return;
    bool first = !mouse_;
    // On the first sight of the mouse there is no earlier position, so Locate is told to report no
    // movement.
    if (first) {
        mouse_ = std::make_unique<PointerState>();
        mouse_->data.pointerId = 0;
    }
    PointerState& s = *mouse_;
    Locate(s, input.MousePosition(), first);
    UpdateHover(s, s.data.hit.GetNode());
    if (input.MousePressed(0))
        Press(s);
    else if (s.down && input.MouseHeld(0))
        Move(s);
    // Not part of the chain above: a button that goes down and up within one frame gets its press
    // and its release here.
    if (s.down && input.MouseReleased(0)) Release(s, false);
    if (Vec2 wheel = input.ScrollDelta(); !(wheel == Vec2{})) {
        s.data.scrollDelta = wheel;
        ExecuteUpward(s.data.hit.GetNode(), PointerEvent::Scroll, s.data);
        // Reset so that later events of this pointer do not carry an old wheel movement.
        s.data.scrollDelta = {};
    }
}

// Moving from (100, 50) to (104, 50) gives a delta of (4, 0). When the raycast finds nothing the
// hit is emptied, so none is left over from the frame before.
void PointerDispatcher::Locate(PointerState& s, Vec2 position, bool first) {
    PointerData& d = s.data;
    d.delta = first ? Vec2{} : position - d.position;
    d.position = position;
    std::vector<UiHit> hits = RaycastAll(position);
    d.hit = hits.empty() ? UiHit{} : hits.front();
}

// Compares the old and new chains so that shared ancestors get no event. Going from button A to
// its sibling B under one panel sends Exit to A and Enter to B, and the panel hears nothing. A
// null target leaves every node in the chain.
void PointerDispatcher::UpdateHover(PointerState& s, Node* target) {
    std::vector<Handle<Node>> chain;
    for (Node* n = target; n; n = n->Parent()) chain.emplace_back(n);
    if (chain == s.hoverChain) return;
    auto contains = [](const std::vector<Handle<Node>>& v, const Handle<Node>& h) {
        return std::find(v.begin(), v.end(), h) != v.end();
    };
    std::vector<Handle<Node>> old = std::move(s.hoverChain);
    // The new state is stored before the handlers run, so an Exit handler already sees the new
    // hovered node. The loops walk local lists that no handler can reach.
    s.hoverChain = chain;
    s.data.hovered = target;
    for (auto& h : old)
        if (!contains(chain, h)) Execute(h.Get(), PointerEvent::Exit, s.data);
    for (auto& h : chain)
        if (!contains(old, h)) Execute(h.Get(), PointerEvent::Enter, s.data);
}

void PointerDispatcher::Press(PointerState& s) {
    PointerData& d = s.data;
    d.pressPosition = d.position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.pressHit = d.hit;
    d.rawPressed = d.hit.node;
    s.down = true;

    Node* hit = d.hit.GetNode();
    Node* pressed = ExecuteUpward(hit, PointerEvent::Press, d);
    // The hit is read through its handle again because the press handler may have destroyed that
    // node.
    if (!pressed) pressed = FindHandler(d.hit.GetNode(), PointerEvent::Click);

    double now = Engine::Current() ? Engine::Current()->TimeData().unscaledTime : 0;
    // Each press is compared with the one before it, not with the first: presses at 1.0, 1.2 and
    // 1.4 s count 1, 2, 3, and one at 1.8 s counts 1. A press that found no handler never
    // continues a series.
    bool again =
        pressed && lastPressed_.Get() == pressed && now - lastPressTime_ < kMultiClickSeconds;
    clickCount_ = again ? clickCount_ + 1 : 1;
    d.clickCount = clickCount_;
    d.clickTime = now;
    lastPressed_ = pressed;
    lastPressTime_ = now;
    d.pressed = pressed;
    // A press on nothing that handles it stores null here, which clears the selection.
    selected_ = pressed;

    Node* drag = FindHandler(d.hit.GetNode(), PointerEvent::Drag);
    d.dragTarget = drag;
    if (drag) Execute(drag, PointerEvent::DragPrepare, d);
}

void PointerDispatcher::Move(PointerState& s) {
    PointerData& d = s.data;
    // With no drag handler at the press there is no drag, and the press stays eligible for a click
    // however far the pointer moves.
    if (!d.dragTarget) return;
    // Measured in a straight line from the press, limit included: with the default of 10, moving
    // by (6, 8) is exactly 10 and begins the drag.
    if (!d.dragging && Vec2::Distance(d.pressPosition, d.position) >= dragThreshold_) {
        d.dragging = true;
        d.eligibleForClick = false;
        Execute(d.dragTarget.Get(), PointerEvent::DragBegin, d);
        Node* pressed = d.pressed.Get();
        // When the pressed node is also the drag target it stays pressed and gets its Release when
        // the pointer goes up.
        if (pressed && pressed != d.dragTarget.Get()) {
            Execute(pressed, PointerEvent::Release, d);
            d.pressed.Reset();
        }
    }
    // Also runs in the frame that began the drag, so DragBegin is followed at once by Drag if the
    // pointer moved.
    if (d.dragging && !(d.delta == Vec2{})) Execute(d.dragTarget.Get(), PointerEvent::Drag, d);
}

void PointerDispatcher::Release(PointerState& s, bool cancelled) {
    PointerData& d = s.data;
    // A copy, because handlers receive the data by reference and could change its pressed node
    // before the click test below.
    Handle<Node> pressed = d.pressed;
    if (pressed) Execute(pressed.Get(), PointerEvent::Release, d);
    if (!cancelled && d.eligibleForClick && pressed) {
        // Looks under the pointer as it is now. Pressing a button's label and lifting over its
        // icon both lead up to the button, so it is clicked.
        Node* over = FindHandler(d.hit.GetNode(), PointerEvent::Click);
        if (over && over == pressed.Get()) Execute(over, PointerEvent::Click, d);
    }
    if (d.dragging) Execute(d.dragTarget.Get(), PointerEvent::DragEnd, d);
    // Cleared only after the handlers ran, so they can still read the pressed node, the drag
    // target and the dragging flag.
    d.pressed.Reset();
    d.dragTarget.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
    s.down = false;
}

}  // namespace engine
