/*
 * Drives two poles, each looping through PoleClose and PoleOpen by way of completion callbacks.
 * Each movement asks GetTime for its duration, and both poles share its counter, so that counter
 * sets the speed and decides the win. Each finished movement asks JudgeIsContinue whether the
 * dancer is caught. Init has to run before StartGame, and isGameEnd stops both loops once the game
 * is decided.
 */
#include "cities/SY/TC_Game_4LJ_ZhuGanAni_SY.h"

#include "cities/SY/TC_Game_4LJ_PlayerAni_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"

void TC_Game_4LJ_ZhuGanAni_SY::Describe(engine::Fields<TC_Game_4LJ_ZhuGanAni_SY>& f) {
    using T = TC_Game_4LJ_ZhuGanAni_SY;
    f.Field("trans_LeftZhuGan", &T::trans_LeftZhuGan);
    f.Field("trans_RightZhuGan", &T::trans_RightZhuGan);
    f.Field("player", &T::player);
    f.Field("time", &T::time);
    f.Field("count", &T::count);
    f.Field("isGameEnd", &T::isGameEnd);
}

using engine::Handle;
using engine::Sequence;
using engine::UiRect;

void TC_Game_4LJ_ZhuGanAni_SY::Init(std::function<void(bool)> ac) {
    endAC = std::move(ac);
    if (UiRect* l = trans_LeftZhuGan.Get()) l->SetAnchoredPosition({-kOpenX, kY});
    if (UiRect* r = trans_RightZhuGan.Get()) r->SetAnchoredPosition({kOpenX, kY});
    if (TC_Game_4LJ_PlayerAni_SY* p = player.Get()) p->InitPlayer();
    isGameEnd = false;
    time = kStartTime;
    count = 0;
}

void TC_Game_4LJ_ZhuGanAni_SY::StartGame() {
    LeStart();
    RiStart();
    if (TC_Game_4LJ_PlayerAni_SY* p = player.Get()) p->isCanCLick = true;
}

void TC_Game_4LJ_ZhuGanAni_SY::LeStart() {
    PoleClose(trans_LeftZhuGan, seqL, seqR, -1);
}

void TC_Game_4LJ_ZhuGanAni_SY::RiStart() {
    PoleClose(trans_RightZhuGan, seqR, seqL, 1);
}

void TC_Game_4LJ_ZhuGanAni_SY::PoleClose(Handle<UiRect> pole, Sequence& seq, Sequence& other,
                                         int sign) {
    seq.Kill();
    const float duration = GetTime();
    seq = engine::tween::NewSequence()
              .Append(engine::tween::AnchoredTo(pole.Get(), {sign * kClosedX, kY}, duration))
              .SetTarget(this);
    // seq and other refer to the members seqL and seqR, which outlive this call; a reference to a
    // local would dangle here.
    seq.OnComplete(engine::Guard(this, [this, pole, &seq, &other, sign] {
        if (!JudgeIsContinue(0)) {
            other.Kill();
            return;
        }
        PoleOpen(pole, seq, sign);
    }));
}

void TC_Game_4LJ_ZhuGanAni_SY::PoleOpen(Handle<UiRect> pole, Sequence& seq, int sign) {
    const float duration = GetTime();
    seq = engine::tween::NewSequence()
              .Append(engine::tween::AnchoredTo(pole.Get(), {sign * kOpenX, kY}, duration))
              .SetTarget(this);
    seq.OnComplete(engine::Guard(this, [this, sign] {
        // sign doubles as the lane number: the left pole checks lane -1, the right one lane 1.
        if (!JudgeIsContinue(sign)) return;
        if (sign < 0)
            LeStart();
        else
            RiStart();
    }));
}

void TC_Game_4LJ_ZhuGanAni_SY::KillAll() {
    seqL.Kill();
    seqR.Kill();
}

// Only the poles stop; the dancer's jump and isCanCLick are left alone.
void TC_Game_4LJ_ZhuGanAni_SY::PauseGame() {
    seqL.Pause();
    seqR.Pause();
}

void TC_Game_4LJ_ZhuGanAni_SY::ContinueGame() {
    seqL.Play();
    seqR.Play();
}

float TC_Game_4LJ_ZhuGanAni_SY::GetTime() {
    const int c = count;
    count = c + 1;
    // The two poles share the count, so a round uses two requests: 0 and 1 close, 2 and 3 open.
    // The time goes 1.6, 1.35, 1.1, 0.85, 0.6, with the first drop at the fifth request.
    if (c == 4 || c == 12 || c == 20 || c == 28) time -= kStep;
    if (c == kWinRequest) {
        isGameEnd = true;
        engine::Log::Info("游戏成功结束！");
        End(true);
        // The caller builds its sequence only after this returns, so the kill waits a moment to
        // catch that one too.
        PXUtils::TimeTween(0.03f, {}, engine::Guard(this, [this] { KillAll(); })).SetTarget(this);
    }
    return time;
}

bool TC_Game_4LJ_ZhuGanAni_SY::JudgeIsContinue(int lane) {
    if (isGameEnd) return false;
    TC_Game_4LJ_PlayerAni_SY* p = player.Get();
    if (!p || p->GetPlayerState() != lane) return true;
    isGameEnd = true;
    engine::Log::Info("游戏失败结束！");
    End(false);
    KillAll();
    return false;
}

void TC_Game_4LJ_ZhuGanAni_SY::End(bool win) {
    if (TC_Game_4LJ_PlayerAni_SY* p = player.Get()) p->isCanCLick = false;
    if (endAC) {
        // The action may lead back to Init, which replaces endAC; the copy outlives that.
        auto ac = endAC;
        ac(win);
    }
}

QV_COMPONENT(TC_Game_4LJ_ZhuGanAni_SY);
