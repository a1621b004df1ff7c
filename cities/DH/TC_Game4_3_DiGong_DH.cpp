/*
 * Counts taps on scripture buttons and, at the sixth, plays a chained show: RunShow lights the
 * torches and fills the iron, IronFilled starts the beams, and BeamsFilled hides the door node and
 * shows the souvenir. The iron and beam stages move on when their fills complete, or directly when
 * there are no images to animate. ShowFinalState sets the same end picture without the animation
 * when the slot is already complete.
 */
#include "cities/DH/TC_Game4_3_DiGong_DH.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void TC_Game4_3_DiGong_DH::Describe(engine::Fields<TC_Game4_3_DiGong_DH>& f) {
    using T = TC_Game4_3_DiGong_DH;
    f.Base<BaseGamePanel>();
    f.Field("jingwen_buttons", &T::jingwen_buttons);
    f.Field("jingwen_liang", &T::jingwen_liang);
    f.Field("huoju_modules", &T::huoju_modules);
    f.Field("diaoxiang_dian", &T::diaoxiang_dian);
    f.Field("tieshuiImages", &T::tieshuiImages);
    f.Field("jiguangImages", &T::jiguangImages);
    f.Field("jujiaodian", &T::jujiaodian);
    f.Field("baozhu_jihuo", &T::baozhu_jihuo);
    f.Field("door", &T::door);
    f.Field("aT_TaskBase_jgsl", &T::aT_TaskBase_jgsl);
    f.Field("bigZheZhao", &T::bigZheZhao);
}

using nodesteps::SetShown;

void TC_Game4_3_DiGong_DH::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < static_cast<int>(jingwen_buttons.size()); ++i)
        if (engine::Button* b = jingwen_buttons[i].Get())
            b->Clicked().Add(engine::Guard(this, [this, i] { Z_ClickJingWen(i); }));
}

void TC_Game4_3_DiGong_DH::OnStart() {
    BaseGamePanel::OnStart();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* lv = LevelSceneMananger::Instance();
            if (lv && lv->BaseIDGetAchieveIsComplete(kSlot)) ShowFinalState();
        }));
    }
}

// Replaces the base opening rather than extending it, so it must itself store closeAc, run
// InitPanel and set isInit. The close button stays hidden until the body has reached full size;
// with no body there is no tween to wait for and shown runs at once.
void TC_Game4_3_DiGong_DH::OpenGameWindow(std::function<void()> action) {
    // A pop-in left from an earlier opening would otherwise compete with the new one over the
    // scale.
    popTween_.Kill();
    SetShown(obj_Close, false);
    SetShown(main, true);
    SetShown(zhezhao, true);
    auto shown = engine::Guard(this, [this] {
        SetShown(obj_Close, true);
        if (engine::Node* mask = bigZheZhao.Get(); mask && !mask->ActiveSelf())
            mask->SetActive(true);
    });
    if (engine::Node* body = main.Get()) {
        body->SetLocalScale({0, 0, 0});
        popTween_ = engine::tween::ScaleTo(body, 1.0f, kPopSeconds)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete(shown);
    } else {
        shown();
    }
    closeAc = std::move(action);
    InitPanel();
    isInit = true;
}

void TC_Game4_3_DiGong_DH::CloseWindow() {
    // A pop-in still running would show the close button on a closed panel.
    popTween_.Kill();
    BaseGamePanel::CloseWindow();
}

void TC_Game4_3_DiGong_DH::Z_ClickJingWen(int index) {
    if (index < 0 || index >= static_cast<int>(jingwen_buttons.size())) return;
    engine::Button* b = jingwen_buttons[index].Get();
    // A lit scripture's button is off; a second tap there must not count.
    if (!b || !b->Interactable()) return;
    ++clickTimes;
    b->SetInteractable(false);
    SetShown(jingwen_liang, index, true);
    // Testing for equality starts the show once, because the count passes six a single time.
    if (clickTimes == kScriptures) StartRoutine(RunShow());
}

// Torches light 0.2 s apart, with the same wait after the last, so five of them would take 1.0 s
// before the iron starts.
engine::Routine TC_Game4_3_DiGong_DH::RunShow() {
    for (const auto& torch : huoju_modules) {
        SetShown(torch, true);
        co_await engine::WaitSeconds{kTorchWait};
    }
    engine::Image* last = nullptr;
    // Only the last usable image carries the callback. The fills share one delay and length and
    // end together, 0.4 + 1.5 = 1.9 s after they are started, so one callback stands for them.
    for (const auto& h : tieshuiImages)
        if (engine::Image* img = h.Get()) last = img;
    if (!last) {
        IronFilled();
        co_return;
    }
    for (const auto& h : tieshuiImages) {
        engine::Image* img = h.Get();
        if (!img) continue;
        engine::Tween t = engine::tween::FillTo(img, kIronFill, kIronSeconds).SetDelay(kIronDelay);
        if (img == last) t.OnComplete(engine::Guard(this, [this] { IronFilled(); }));
    }
}

void TC_Game4_3_DiGong_DH::IronFilled() {
    SetShown(diaoxiang_dian, true);
    beamsFilled_ = 0;
    const int beams = static_cast<int>(jiguangImages.size());
    bool any = false;
    for (int i = 0; i < beams && i < static_cast<int>(kBeamFills.size()); ++i) {
        engine::Image* img = jiguangImages[i].Get();
        if (!img) continue;
        any = true;
        engine::tween::FillTo(img, kBeamFills[i], kBeamSeconds)
            .OnComplete(engine::Guard(this, [this] {
                // The beams are counted as they end, whatever their order. CountBeams uses the
                // same limits and null test as the loop: four entries with one unset give three
                // tweens, and the third completion moves on.
                if (++beamsFilled_ == CountBeams()) BeamsFilled();
            }));
    }
    // Without a tween no completion would come, and the show would stop here.
    if (!any) BeamsFilled();
}

int TC_Game4_3_DiGong_DH::CountBeams() const {
    int n = 0;
    for (size_t i = 0; i < jiguangImages.size() && i < kBeamFills.size(); ++i)
        if (jiguangImages[i].Get()) ++n;
    return n;
}

void TC_Game4_3_DiGong_DH::BeamsFilled() {
    SetShown(jujiaodian, true);
    SetShown(baozhu_jihuo, true);
    SetShown(door, false);
    AT_TaskBase* task = aT_TaskBase_jgsl.Get();
    AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
    if (souvenir)
        souvenir->Show();
    else
        engine::Log::Error("TC_Game4_3_DiGong_DH: 地宫任务没有纪念品");
}

void TC_Game4_3_DiGong_DH::ShowFinalState() {
    SetShown(jingwen_liang, true);
    for (const auto& h : jingwen_buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(false);
    // A full count matches the lit scriptures and keeps the show from starting again: one more tap
    // would make seven, not six.
    clickTimes = kScriptures;
    SetShown(diaoxiang_dian, true);
    SetShown(huoju_modules, true);
    for (const auto& h : tieshuiImages)
        if (engine::Image* img = h.Get()) img->SetFillAmount(kIronFill);
    for (size_t i = 0; i < jiguangImages.size() && i < kBeamFills.size(); ++i)
        if (engine::Image* img = jiguangImages[i].Get()) img->SetFillAmount(kBeamFills[i]);
    SetShown(jujiaodian, true);
    SetShown(baozhu_jihuo, true);
    SetShown(door, false);
}

QV_COMPONENT(TC_Game4_3_DiGong_DH);
