/*
 * Swaps one renderer between two pictures as the task moves on: sprite_man from creation and again
 * from completion, sprite_null from the task's start until then. Each hook runs the base step
 * first and then sets its picture.
 */
#include "cities/HRB/AT_Task4_BMZCYT_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_Task4_BMZCYT_HRB::Describe(engine::Fields<AT_Task4_BMZCYT_HRB>& f) {
    using T = AT_Task4_BMZCYT_HRB;
    f.Base<AT_IssueTask>();
    f.Field("render", &T::render);
    f.Field("sprite_man", &T::sprite_man);
    f.Field("sprite_null", &T::sprite_null);
}

// A missing renderer is only logged, so the task itself still runs without its picture.
void AT_Task4_BMZCYT_HRB::SetSprite(const engine::SpritePtr& sprite) {
    if (engine::SpriteRenderer* r = render.Get())
        r->sprite = sprite;
    else
        engine::Log::Error("AT_Task4_BMZCYT_HRB: 没有图片渲染");
}

void AT_Task4_BMZCYT_HRB::OnCreate() {
    AT_IssueTask::OnCreate();
    SetSprite(sprite_man);
}

void AT_Task4_BMZCYT_HRB::InitTask() {
    AT_IssueTask::InitTask();
    SetSprite(sprite_null);
}

void AT_Task4_BMZCYT_HRB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    SetSprite(sprite_man);
}

QV_COMPONENT(AT_Task4_BMZCYT_HRB);
