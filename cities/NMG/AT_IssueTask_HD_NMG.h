#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The wolf and the sheepdogs. The city's loads are counted in a saved key;
// from the count's fourth value on each load brings the wolf at even odds.
// With the wolf there it howls now and then and the task plays: each tapped
// dog barks and a second later brings home its two sheep; ten dogs win.
// Without the wolf the giver only says its line.
class AT_IssueTask_HD_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HD_NMG>& f);

    static constexpr const char* kCountKey = "entry_nmg_third";
    static constexpr int kCountingLoads = 3;  // counts up to this still keep the wolf away
    static constexpr int kMinHowl = 10;       // seconds, whole
    static constexpr int kMaxHowl = 19;       // included
    static constexpr int kDogsToWin = 10;
    static constexpr float kSheepDelay = 1.0f;
    static constexpr float kLineSeconds = 2.0f;

    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void OnUpdate() override;

    engine::Handle<engine::Node> wolf;
    std::vector<engine::Handle<AT_TaskItem>> sheep_group;  // dog i owns sheep 2i and 2i + 1

    bool isHowl = false;
    std::vector<int> collectGrop;
    float d_t = 0;
    float howlTime = 0;

private:
    void RandomOpenTheTask();
    void CheckResult();
    void BringSheep(int dog);
    // The bar slot's count and the giver's bubble after a find.
    void RefreshCount();
    int GetJson(const std::string& str);
    void InitAndSendJson(const std::string& str, const std::string& value);
    static float DrawHowl();
};
