#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The pointer events a UI node can handle, in the order a press sees them.
enum class PointerEvent {
    Enter,        // the pointer came over the node or a node below it
    Exit,         // ... and left it
    Press,        // went down over it
    Release,      // went up after pressing it
    Click,        // went up over the node it pressed, without dragging
    DragPrepare,  // a press that may become a drag (scroll views stop here)
    DragBegin,    // moved past the drag threshold
    Drag,         // moved while dragging
    DragEnd,      // went up after dragging
    Scroll        // mouse wheel over it
};

// One hit of a UI raycast.
struct UiHit {
    Handle<Node> node;  // the graphic's node
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;  // the canvas it sorts in
    Handle<Camera> camera;  // the canvas's event camera; none for an overlay
    Vec2 screenPosition;
    Vec3 worldPosition;
    int order = 0;  // 0 for the top-most hit of a raycast, then 1, 2...

    Node* GetNode() const { return node.Get(); }
    bool IsValid() const { return node.IsAlive(); }
};

// What a pointer is doing, handed to every handler. One per pointer: a
// finger by its finger id, or the mouse (id 0) while no finger touches.
struct PointerData {
    int pointerId = 0;
    Vec2 position;       // screen pixels
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel movement, for Scroll

    UiHit hit;       // the top-most UI under the pointer now
    UiHit pressHit;  // ... when the press began

    // The node that took the press (its press handler, or else its click
    // handler); cleared when a drag takes over.
    Handle<Node> pressed;
    // The top-most node hit when the press began, handler or not.
    Handle<Node> rawPressed;
    Handle<Node> dragTarget;  // the node receiving the drag events
    Handle<Node> hovered;     // the node the pointer is over

    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;    // presses in quick succession on one node
    double clickTime = 0;  // unscaled time of the last press
    bool used = false;     // a handler may mark the event as taken

    Node* Pressed() const { return pressed.Get(); }
    Node* Current() const { return hit.node.Get(); }  // the node under the pointer
    Camera* PressCamera() const { return pressHit.camera.Get(); }
    Camera* HitCamera() const { return hit.camera.Get(); }
    void Use() { used = true; }
};

}  // namespace engine
