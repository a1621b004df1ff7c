#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"
#include "level/chat/ATFoundEffect.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_BJSMX_HYS;

// The missing horn: item 0, the animal, asks for its horn; once heard, the
// horn lying in the scene (NJ) can be picked up, which gives the animal
// both horns and lets it count. Items 1 to 3 are plain finds; item 4 is the
// horn's entry, never tapped and never counted (4 of 4 completes).
class AT_IssueTask_BJSMX_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BJSMX_HYS>& f);

    static constexpr int kCount = 4;
    static constexpr int kItems = 5;
    static constexpr const char* kAskLine = "我有一只牛角不见了！帮我找找。";

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    // The tap on the horn.
    void GetNiuJiao();
    // A pooled found glow over `ec`, one sorting order under its sprite.
    void ShowEffect(::ElementContent* ec);

    bool NiuJiao = false;
    engine::Handle<::ElementContent> NJ;
    engine::SpritePtr niuSpr;
    engine::Handle<engine::Node> decoration;
    engine::Handle<ATFoundEffect> atFoundEffect;

private:
    AT_TaskItem_BJSMX_HYS* Animal() const;
    void Disarm();
};
