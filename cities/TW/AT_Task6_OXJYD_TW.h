#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 6, the swap-piece puzzle: four pieces (the items), each hidden until
// the souvenir of its slot (7, 5, 2, 14 for pieces 0 to 3) has been taken;
// the giver comes only on a load after all four were. Once given, two
// pieces tapped in turn swap places; the right order completes the task.
class AT_Task6_OXJYD_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task6_OXJYD_TW>& f);

    static constexpr int kPieces = 4;
    static constexpr float kRestScale = 0.5f;
    static constexpr float kPickedScale = 0.55f;
    static constexpr float kPickSeconds = 0.05f;
    // The slot whose souvenir reveals piece p.
    static constexpr std::array<int, kPieces> kRevealSlot{7, 5, 2, 14};

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskEnd() override;
    // Shows piece `id`; the revealing tasks call it when their souvenir is taken.
    void ShowAT(int id);
    // A revealing task's step: piece `id` of `puzzle` shown (logged without one).
    static void Reveal(const engine::Handle<AT_Task6_OXJYD_TW>& puzzle, int id);
    void JudgeIsGameOver();
    bool IsGameRightOver() const;

    std::array<int, kPieces> rightAnswer{0, 2, 1, 3};
    std::array<int, kPieces> nowAnswer{0, 1, 3, 2};
    engine::Handle<AT_TaskItem> nowItem;
    int nowIndex = -1;
};
