#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/tasks/AT_TaskItem.h"

class AT_IssueTask_SHLCB_SD;

// A prop of the three requests, a candidate for requester `id`: tapped, it
// goes to that requester; the right one makes the requester collectable,
// a wrong one fails the task.
class AT_TaskProp_SHLCB_SD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_TaskProp_SHLCB_SD>& f);

    static constexpr float kCarrySeconds = 0.3f;

    void ClickProp();

    int id = 0;
    bool isTrue = false;
    engine::Handle<engine::Node> targetPos;
    engine::Handle<engine::Node> thisTrans;
    engine::Handle<engine::BoxCollider2D> boxCollider2D;
    engine::Handle<engine::BoxCollider2D> otherBox;
    engine::Handle<AT_IssueTask_SHLCB_SD> aT_IssueTask_SHLCB_SD;
    engine::Handle<AT_TaskItem> item;
};
