/*
 * Deals nine cards to shuffled places and runs the pair matching on taps. InitTask moves the card
 * nodes but keeps their indices, so p_types[k] stays the picture of card k wherever it lies.
 * ClickAchieveItem holds the first card of a turn in lastIndex and compares the second with it;
 * found pairs collect in openedIdxs. isClick blocks taps while a mismatch is on show, and isEnd
 * lets the last card complete the task.
 */
#include "cities/TT/AT_IssueTask_ZZWW_TT.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/RandomArrayOrder.h"

void AT_IssueTask_ZZWW_TT::Describe(engine::Fields<AT_IssueTask_ZZWW_TT>& f) {
    using T = AT_IssueTask_ZZWW_TT;
    f.Base<AT_IssueTask>();
    f.Field("sps", &T::sps);
}

using engine::Log;

void AT_IssueTask_ZZWW_TT::InitTask() {
    AT_IssueTask::InitTask();
    if (static_cast<int>(ATelements.size()) != kCards)
        Log::Error("ZZWW: 需要 " + std::to_string(kCards) + " 张卡片，现有 " +
                   std::to_string(ATelements.size()));
    if (sps.size() < 6) Log::Error("ZZWW: sps 需要背面和五张图片");
    const int n = static_cast<int>(ATelements.size());
    poss.clear();
    // All places are read before any card moves. A missing card still adds an entry, so the
    // indices of poss stay in step with the cards.
    for (int k = 0; k < n; ++k) {
        AT_TaskItem* card = ItemAt(k);
        poss.push_back(card ? card->GetNode()->LocalPosition() : engine::Vec3{});
    }
    womanIdxs.resize(n);
    std::iota(womanIdxs.begin(), womanIdxs.end(), 0);
    RandomArrayOrder(womanIdxs);
    // Place p receives card womanIdxs[p]: if womanIdxs begins 4, 0, card 4 goes to the first place
    // and card 0 to the second.
    for (int p = 0; p < n; ++p)
        if (AT_TaskItem* card = ItemAt(womanIdxs[p])) card->GetNode()->SetLocalPosition(poss[p]);
    lastIndex = -1;
    isClick = false;
    openedIdxs.clear();
    isEnd = false;
    InitView();
}

void AT_IssueTask_ZZWW_TT::InitView() {
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k) ShowFace(k, 0);
}

void AT_IssueTask_ZZWW_TT::ShowFace(int k, int picture) {
    AT_TaskItem* card = ItemAt(k);
    // A missing card or picture leaves the present face untouched.
    if (!card || picture < 0 || picture >= static_cast<int>(sps.size()) || !sps[picture]) return;
    card->SetElementSprite(sps[picture]);
}

void AT_IssueTask_ZZWW_TT::ClickAchieveItem(int k) {
    // Cards past the nine have no picture and take no part.
    if (k < 0 || k >= kCards || !ItemAt(k)) return;
    // Tapping the same card twice must not match it with itself, and cards of found pairs are out
    // of play.
    if (k == lastIndex || std::find(openedIdxs.begin(), openedIdxs.end(), k) != openedIdxs.end())
        return;
    // Found pairs were ruled out above, so this is the single card. The code runs on after
    // completing: the card is turned up below and stays in lastIndex, so further taps on it return
    // early.
    if (isEnd) CompleteTask({0, 0, 0});
    if (isClick) return;
    isClick = true;
    ShowFace(k, p_types[k]);
    if (lastIndex < 0) {
        lastIndex = k;
        isClick = false;
        return;
    }
    const int first = lastIndex;
    // Cards 0 and 4 both carry picture 1 and match; cards 0 and 1 carry 1 and 2, so isClick stays
    // true until the tween has turned both back.
    if (p_types[first] != p_types[k]) {
        PXUtils::TimeTween(kTurnBackSeconds, {},
                           engine::Guard(this,
                                         [this, first, k] {
                                             ShowFace(first, 0);
                                             ShowFace(k, 0);
                                             lastIndex = -1;
                                             isClick = false;
                                         }))
            .SetTarget(this);
        return;
    }
    openedIdxs.push_back(first);
    openedIdxs.push_back(k);
    isClick = false;
    lastIndex = -1;
    // Eight of the nine cards are open once the fourth pair is found.
    isEnd = static_cast<int>(openedIdxs.size()) == kCards - 1;
}

void AT_IssueTask_ZZWW_TT::SetCardBoxes(bool on) {
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* card = ItemAt(k))
            if (::ElementContent* content = card->ElementContent()) content->SetBoxState(on);
}

void AT_IssueTask_ZZWW_TT::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    SetCardBoxes(false);
}

void AT_IssueTask_ZZWW_TT::TaskGot() {
    AT_IssueTask::TaskGot();
    // A souvenir the bar could not take leaves the cards as they are.
    if (!isTaskGet) return;
    // Undoes the switch-off made by CompleteTask, so the cards can be tapped again, now for chat.
    SetCardBoxes(true);
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* card = ItemAt(k)) card->Init_Chat(false, "");
}

QV_COMPONENT(AT_IssueTask_ZZWW_TT);
