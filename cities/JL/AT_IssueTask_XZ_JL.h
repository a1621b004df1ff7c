#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

class AT_IssueTask_SYJ_JL;

// The crane-dance costume: the performer asks for five pieces (feather top,
// white trousers, black belt, boat-shaped wooden shoes, crane headdress),
// one item each, with a 0/1 counter after each name (texts 2722 to 2726,
// lines of eight). The shoes (item 3) are findable only once the courtroom
// is solved. Its souvenir taken, the performer appears in costume, which
// also lets the photographer's task find it.
class AT_IssueTask_XZ_JL : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XZ_JL>& f);

    static constexpr int kSlot = 9;
    static constexpr int kCourtSlot = 5;
    static constexpr int kShoes = 3;

    AT_IssueTask_XZ_JL();

    void InitATItem() override;
    void TaskGot() override;
    void TaskTimeOut() override;
    // The load hook: a done slot shows the performer in costume.
    void InitXZ();
    // The courtroom gives the shoes up: shown, findable and hinted.
    void InitWoodenShoes();
    // The shoes handed over by the courtroom's suspect.
    void ClickWoodenShoes();

    engine::Handle<engine::Node> triggerPeo;
    engine::Handle<AT_TaskItem> finishPeo;
    bool isTriggerTask = false;
    bool isGetWoodenShoes = false;
    engine::Handle<AT_IssueTask_SYJ_JL> aT_IssueTask_SYJ_JL;
    std::array<int, 5> count_ele{};

protected:
    int& Counter(int k) override { return count_ele[static_cast<size_t>(k)]; }
    void OnTriggerGranted() override;
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;

private:
    void ChangeCostume();
    // The slot's souvenir was taken (in this or an earlier visit).
    static bool SlotDone(int slot);
    void SetShoesFindable(bool on);

    bool shoesReleased_ = false;  // the courtroom gave the shoes up this visit
};
