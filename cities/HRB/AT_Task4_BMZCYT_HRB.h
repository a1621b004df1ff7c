#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// A find task whose figure is missing from its start until it is completed.
class AT_Task4_BMZCYT_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task4_BMZCYT_HRB>& f);

    void OnCreate() override;
    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<engine::SpriteRenderer> render;
    engine::SpritePtr sprite_man;
    engine::SpritePtr sprite_null;

private:
    void SetSprite(const engine::SpritePtr& sprite);
};
