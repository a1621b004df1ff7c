#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// The dozing sunbather: each tap after the trigger shows her next line; she
// falls asleep at the second and wakes at the tenth, and the twelfth tap's
// line completes the task.
class AT_Task_2_ZZXL_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_2_ZZXL_SY>& f);

    static constexpr int kFirstTextID = 106;
    static constexpr int kSleepTap = 2;
    static constexpr int kWakeTap = 10;
    static constexpr int kLastTap = 12;
    static constexpr int kLineLength = 10;
    static constexpr float kLineSeconds = 1.5f;

    void InitTask() override;
    void ClickTriggerEle() override;
    std::string GetChatStr() override;

    engine::Handle<engine::SpriteRenderer> sp_Nvren;
    engine::SpritePtr sprite_Normal;
    engine::SpritePtr sprite_Sleep;
    int nowCickCount = 0;
    std::vector<std::string> countInfo{
        "海风吹得人好舒服呀……",       "躺在椰子树下晒太阳，真惬意。",
        "眼皮越来越沉了……",           "呼……呼……",
        "（梦话）椰子……好多椰子……",   "（梦话）别抢我的冰椰汁！",
        "（梦话）浪花……再高一点……",   "呼噜……呼噜……",
        "（梦话）珍珠……好亮的珍珠……", "嗯？谁在叫我？",
        "哎呀，我睡着了吗？",         "谢谢你陪我晒太阳，这条项链送给你吧。",
        "戴上它，大海会保佑你的！"};
};
