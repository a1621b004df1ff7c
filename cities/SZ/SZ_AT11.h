#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The mouse and the cats: a tap on the mouse, at any time, fells it, lets
// its ghost rise and fade and brings out two cats that run to their places;
// the cats are then found as the task's items. The scene can replay it.
class SZ_AT11 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT11>& f);

    static constexpr float kGhostRise = 0.7f;     // local y the ghost rises to
    static constexpr float kGhostSeconds = 0.6f;  // its rise and its fade
    static constexpr float kCat1Seconds = 0.6f;
    static constexpr float kCat2Seconds = 0.8f;

    void OnCreate() override;
    void ClickMouse();

    engine::Handle<::ElementContent> _clickContent;
    engine::Handle<engine::Node> _mouseLive;
    engine::Handle<engine::Node> _mouseDie;
    engine::Handle<engine::SpriteRenderer> _gost;
    engine::Handle<AT_TaskItem> _cat1;
    engine::Handle<AT_TaskItem> _cat2;
    engine::Handle<engine::Node> _cat1Move;
    engine::Handle<engine::Node> _cat2Move;
};
