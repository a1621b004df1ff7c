/*
 * Builds five symbol wheels, turns them by tap and opens the lock when all stand right. AttachTask
 * must come first, as the wheels are made there; until then pwClick finds numberList empty and
 * ignores taps. nowPos and winNum share one encoding, with the last position written as -1, so
 * isWin can compare them whole. A solved lock and a skipped one both end in Solved.
 */
#include "cities/YN/TC_Game2_JSZ_YN.h"

#include <algorithm>

#include "cities/YN/AT_IssueTask_JSZ_YN.h"
#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_JSZ_YN::Describe(engine::Fields<TC_Game2_JSZ_YN>& f) {
    using T = TC_Game2_JSZ_YN;
    f.Base<TC_GamePanel_YN>();
    f.Field("aT_IssueTask_JSZ_YN", &T::aT_IssueTask_JSZ_YN);
    f.Field("letters", &T::letters);
    f.Field("passwords", &T::passwords);
    f.Field("buttonImgs", &T::buttonImgs);
}

namespace {

constexpr int kLast = TC_Game2_JSZ_YN::kPlaces - 1;

}  // namespace

TC_Game2_JSZ_YN::TC_Game2_JSZ_YN() {
    defaultSlot = AT_IssueTask_JSZ_YN::kSlot;
}

AT_PanelTask_YN* TC_Game2_JSZ_YN::GameTask() const {
    return aT_IssueTask_JSZ_YN.Get();
}

void TC_Game2_JSZ_YN::OnCreate() {
    TC_GamePanel_YN::OnCreate();
    ynsteps::BindImageButtons(*this, buttonImgs, [this](int i) { pwClick(i); });
}

void TC_Game2_JSZ_YN::OpenGameWindow(std::function<void()> closeAction) {
    TC_GamePanel_YN::OpenGameWindow(std::move(closeAction));
    OfferSkipWhilePlayable();
}

void TC_Game2_JSZ_YN::AttachTask(AT_TaskBase& /*task*/) {
    // Called on repeated giver taps; the check keeps the wheels already built. If InputNum
    // refused, the list is still empty and the next call tries again.
    if (numberList.empty()) InputNum();
}

void TC_Game2_JSZ_YN::InputNum() {
    const int symbols = static_cast<int>(letters.size());
    // PickNum reaches index 7, so eight symbols are needed; with fewer than six the draw below
    // would also run out of free symbols and never end.
    if (symbols < kMinLetters) {
        engine::Log::Error("TC_Game2_JSZ_YN: 符号不足8个，无法生成密码轮");
        return;
    }
    for (int i = 0; i < kWheels; ++i) {
        usableNum.clear();
        // The right symbol is ruled out first, so it cannot be drawn by chance; WinNum then writes
        // it in at one place. Each draw is added as well, so no symbol comes twice on a wheel.
        usableNum.push_back(PickNum(i));
        std::vector<int> wheel;
        for (int p = 0; p < kPlaces; ++p) {
            int symbol = 0;
            do {
                symbol = engine::Random::Int(0, symbols);
            } while (std::find(usableNum.begin(), usableNum.end(), symbol) != usableNum.end());
            usableNum.push_back(symbol);
            wheel.push_back(symbol);
        }
        numberList.push_back(std::move(wheel));
    }
    WinNum();
    InitilaizePW();
}

int TC_Game2_JSZ_YN::PickNum(int index) {
    // Indexes into letters, one per wheel: wheel 0 is right on letters[6], wheel 3 on letters[7].
    static constexpr int kRight[kWheels] = {6, 5, 0, 7, 2};
    return index >= 0 && index < kWheels ? kRight[index] : 0;
}

void TC_Game2_JSZ_YN::WinNum() {
    // winNum holds position 4 as -1.
    for (int i = 0; i < kWheels && i < static_cast<int>(numberList.size()); ++i) {
        const int place = winNum[i] < 0 ? kLast : winNum[i];
        numberList[i][place] = PickNum(i);
    }
}

void TC_Game2_JSZ_YN::InitilaizePW() {
    for (int i = 0; i < kWheels && i < static_cast<int>(numberList.size()); ++i)
        ChangeSprite(nodesteps::At(passwords, i), numberList[i][0]);
}

void TC_Game2_JSZ_YN::ChangeSprite(engine::Image* image, int num) {
    if (!image || num < 0 || num >= static_cast<int>(letters.size())) return;
    image->SetSprite(letters[num]);
    image->SetNativeSize();
}

void TC_Game2_JSZ_YN::pwClick(int index) {
    if (index < 0 || index >= kWheels || index >= static_cast<int>(numberList.size()) || won_)
        return;
    // The stored position runs 0, 1, 2, 3, -1 and round again. From 3, p is 4: the symbol at 4 is
    // shown but -1 is stored, and the next tap makes p 0.
    const int p = nowPos[index] + 1;
    nowPos[index] = p == kLast ? -1 : p;
    ChangeSprite(nodesteps::At(passwords, index), numberList[index][p]);
    // The lock counts only while its task runs.
    if (!isWin() || !IsPlayable()) return;
    // Stops the wheels at once, while the pop-up is still up.
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Solved(false); }));
}

bool TC_Game2_JSZ_YN::isWin() const {
    return nowPos == winNum;
}

void TC_Game2_JSZ_YN::Solved(bool skipped) {
    AT_IssueTask_JSZ_YN* task = aT_IssueTask_JSZ_YN.Get();
    if (skipped) {
        HideSkip();
        // Only the pictures change; nowPos keeps the positions the player left.
        for (int i = 0; i < kWheels; ++i) ChangeSprite(nodesteps::At(passwords, i), PickNum(i));
    } else if (task) {
        task->TriggerStop();
        task->OpenB();
    }
    if (task) task->CompleteTask({0, 0, 0});
    // Both ways of solving pass here, so the wheels of a panel left open take no more taps.
    ynsteps::SetHitTest(buttonImgs, false);
    if (!skipped) {
        CloseWindow();
        return;
    }
    // A skipped lock stays open on the panel, solved; the player closes it.
    if (!task) return;
    task->isTriggerTask = false;
    task->TriggerStop();
    task->OpenB();
}

void TC_Game2_JSZ_YN::SkipGame() {
    // Set before the pop-up, so that pwClick cannot find a second win under it.
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Solved(true); }));
}

QV_COMPONENT(TC_Game2_JSZ_YN);
