/*
 * Runs a lock of digit wheels whose current digits are held in nowIndex. A tap reaches
 * Z_ClickNums, which swaps one digit image for the next and compares the whole row with kCode; a
 * match stops the wheels and calls Win after a short pause. SkipGame shows the code at once and
 * joins the same Win.
 */
#include "cities/NX/TC_Game1_YXLP_NX.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_YXLP_NX::Describe(engine::Fields<TC_Game1_YXLP_NX>& f) {
    using T = TC_Game1_YXLP_NX;
    f.Base<BaseGamePanel>();
    f.Field("di_Img", &T::di_Img);
    f.Field("nums", &T::nums);
    f.Field("aT_IssueTask_YXLP_NX", &T::aT_IssueTask_YXLP_NX);
    f.Field("skipButton", &T::skipButton);
}

TC_Game1_YXLP_NX::TC_Game1_YXLP_NX() {
    defaultSlot = 0;
}

engine::Node* TC_Game1_YXLP_NX::SkipButton() const {
    return nodesteps::NodeOf(skipButton);
}

// The images form one flat list, ten to a wheel: digit 7 of wheel 2 is entry 27.
engine::Node* TC_Game1_YXLP_NX::Digit(int wheel, int digit) const {
    return nodesteps::At(nums, wheel * 10 + digit);
}

void TC_Game1_YXLP_NX::OnCreate() {
    BaseGamePanel::OnCreate();
    // A wrong count is only logged; the panel still starts.
    if (nums.size() != kWheels * 10)
        engine::Log::Error("TC_Game1_YXLP_NX: 数字图应为50个，实有" + std::to_string(nums.size()));
}

void TC_Game1_YXLP_NX::OnStart() {
    BaseGamePanel::OnStart();
    for (int w = 0; w < static_cast<int>(di_Img.size()); ++w) {
        engine::Image* img = di_Img[w].Get();
        auto* button = img ? img->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->ReplaceClickListeners(engine::Guard(this, [this, w] { Z_ClickNums(w); }));
    }
}

void TC_Game1_YXLP_NX::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!TaskOver());
}

void TC_Game1_YXLP_NX::SetWheelsLive(bool live) {
    for (const auto& h : di_Img)
        if (engine::Image* img = h.Get()) img->SetRaycastTarget(live);
}

void TC_Game1_YXLP_NX::Z_ClickNums(int w) {
    if (w < 0 || w >= kWheels || TaskOver()) return;
    // This flag refuses taps between the match and the task's completion, while TaskOver is not
    // yet true. A wheel without an image is not held back by it.
    if (engine::Image* wheel = nodesteps::At(di_Img, w); wheel && !wheel->RaycastTarget()) return;
    PXUtils::Hide(Digit(w, nowIndex[w]));
    nowIndex[w] = nowIndex[w] < 9 ? nowIndex[w] + 1 : 0;
    PXUtils::Show(Digit(w, nowIndex[w]));
    // The whole row is compared after each tap, so the wheels can be set in any order.
    if (!Reads(kCode)) return;
    SetWheelsLive(false);
    PXUtils::TimeTween(0.2f, {}, engine::Guard(this, [this] { Win(); })).SetTarget(this);
}

void TC_Game1_YXLP_NX::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_IssueTask_YXLP_NX* task = aT_IssueTask_YXLP_NX.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game1_YXLP_NX::SkipGame() {
    HideSkip();
    SetWheelsLive(false);
    for (int w = 0; w < kWheels; ++w) {
        // Hide comes before show because the two digits may be the same: a wheel already on its
        // code digit must end up shown.
        PXUtils::Hide(Digit(w, nowIndex[w]));
        PXUtils::Show(Digit(w, kCode[w]));
    }
    Win();
}

QV_COMPONENT(TC_Game1_YXLP_NX);
