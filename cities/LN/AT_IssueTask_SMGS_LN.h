#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// The people and the tree, offered once slot 13 is finished: a find task
// whose items 0 and 1 open to the player once three people have been talked
// to, items 3 to 5 once the tree has been shaken three times and its leaves
// have fallen, item 2 once both have happened; items 6 and above from the
// acceptance on. Talks and shakes count within the visit.
class AT_IssueTask_SMGS_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SMGS_LN>& f);

    static constexpr int kNeededSlot = 13;
    static constexpr int kLineText = 2506;
    static constexpr int kPeople = 3;
    static constexpr int kShakes = 3;
    static constexpr int kFirstFree = 6;
    static constexpr float kSwingSeconds = 0.5f;
    static constexpr float kLeafSeconds = 2;

    void OnCreate() override;
    void InitTask() override;
    void InitATItem() override;
    void Z_ClickRen(int i);
    // Bound in the scene to the tree's tap.
    void Z_ClickShu();
    void UnLockObj();

    std::vector<engine::Handle<ChatElement>> ren;
    std::vector<engine::Handle<engine::Node>> ren2;
    std::vector<engine::Handle<engine::Node>> shui;
    engine::Handle<engine::BoxCollider2D> shu;
    std::vector<engine::Handle<engine::Node>> shuZhi;
    std::vector<engine::Handle<engine::Node>> yezi;
    std::vector<engine::Handle<engine::Node>> pos;
    int clickRenCount = 0;
    int clickShuCount = 0;
    std::string dialogTxt;
    bool isOneUnLock = false;

private:
    // Item i becomes findable: its tap counts it.
    void Unlock(int i);

    // Items 0 to 5 made findable this visit.
    std::array<bool, kFirstFree> unlocked_{};
};
