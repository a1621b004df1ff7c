#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// The card pairs: the nine items are face-down cards, dealt to shuffled
// places each visit the task starts. Once given, two cards are turned at a
// time; a pair stays face up, two different pictures turn back after 1 s
// (taps wait meanwhile). With the four pairs open, a tap on the single card
// completes the task and it stays face up. Nothing is counted; the cards
// cannot fail, only the slot's time can run out.
class AT_IssueTask_ZZWW_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZZWW_TT>& f);

    static constexpr int kCards = 9;
    static constexpr float kTurnBackSeconds = 1;

    // The deal: every card at a shuffled place of the authored ones, face down.
    void InitTask() override;
    void ClickAchieveItem(int k) override;
    // The cards stop taking taps until the souvenir is taken.
    void CompleteTask(engine::Vec3 position) override;
    // Once taken, the cards are plain chat elements.
    void TaskGot() override;

    // Every card shows its back.
    void InitView();

    std::vector<engine::SpritePtr> sps;                          // 0 the back, 1 to 5 the pictures
    std::array<int, kCards> p_types{1, 2, 3, 4, 1, 2, 3, 4, 5};  // card k's picture
    std::vector<engine::Vec3> poss;                              // the authored places (local)
    std::vector<int> womanIdxs;   // card k stands at poss[place of k in womanIdxs]
    int lastIndex = -1;           // the first card of the pair being turned
    bool isClick = false;         // a mismatched pair is on show
    std::vector<int> openedIdxs;  // cards of found pairs
    bool isEnd = false;           // the four pairs are open

private:
    void ShowFace(int k, int picture);
    void SetCardBoxes(bool on);
};
