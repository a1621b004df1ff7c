#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The sliding board (slot 2), a task without a giver: its element opens
// panel 2; the won board shows the souvenir at showPos.
class AT_2_HHL : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_2_HHL>& f);

    static constexpr int kGameID = 2;

    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<::ElementContent> ele;
    engine::Handle<engine::Node> showPos;
};
