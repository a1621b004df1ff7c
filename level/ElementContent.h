#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Action.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

// The tappable part of a scene element: its sprite, its 2D box (the tap
// target) and the actions a tap runs. Code actions run before the ones wired
// in the scene, in the order they were added.
class ElementContent : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ElementContent>& f);

    void OnDestroy() override;

    engine::SpriteRenderer* SprteR();
    engine::BoxCollider2D* Box2D();
    int LayerValue();
    void SetLayerValue(int order);

    void SetClickState(bool state) { isOpenClick = state; }
    // A disabled box is not hit by taps at all; the actions stay.
    void SetBoxState(bool state);
    void Click(bool isDoubleClick);

    // A callback is never present twice.
    void AddL_ClickAction(const engine::Action& a) { clickAction.Add(a); }
    void SetL_ClickAction(const engine::Action& a) { clickAction.Set(a); }
    // With none given, clears every code action of a single tap.
    void RmL_ClickAtion(const engine::Action& a = nullptr);
    void AddL_DoubleClickAction(const engine::Action& a) { doubleClickAction.Add(a); }
    void SetL_DoubleClickAction(const engine::Action& a) { doubleClickAction.Set(a); }
    void RmL_DoubleClickAction(const engine::Action& a = nullptr);
    // The scene's wired events stay.
    void RmL_AllAction();

    // Draw size from the sprite's pixels, scale 1.
    void RestImgeSize();
    // Box = draw size + boxSizeOffset.
    void RestBoxSize();
    void RestAndEnlargeBoxSize();

    engine::AuthoredCalls clickEvent;
    engine::AuthoredCalls doubleClickEvent;
    engine::Handle<engine::BoxCollider2D> box2D;
    engine::ActionList clickAction;
    engine::ActionList doubleClickAction;
    engine::Handle<engine::SpriteRenderer> spriteR;
    bool isTcElementContent = false;
    bool isOpenClick = true;
    engine::Vec2 boxSizeOffset;
};
