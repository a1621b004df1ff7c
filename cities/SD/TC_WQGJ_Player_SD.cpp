/*
 * Drives the runner on the physics step: it tests for a fall, decides which platforms are solid,
 * then either drifts down or bounces. A fall or a bomb ends in Lose, which stops the panel and
 * offers a retry. GameAgain resets the panel and restarts it after a count-down, while CloseGame
 * leads to the failure. isStop is set from the loss until that count-down ends, and meanwhile
 * keeps physics steps and bomb touches from having any effect.
 */
#include "cities/SD/TC_WQGJ_Player_SD.h"

#include <string>

#include "cities/SD/AT_IssueTask_WQGJ_SD.h"
#include "cities/SD/PlanarBody_SD.h"
#include "cities/SD/SDSteps.h"
#include "cities/SD/TC_Game3_WQGJ_SD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/popups/GameAgainTC.h"

void TC_WQGJ_Player_SD::Describe(engine::Fields<TC_WQGJ_Player_SD>& f) {
    using T = TC_WQGJ_Player_SD;
    f.Field("player", &T::player);
    f.Field("playerBox", &T::playerBox);
    f.Field("tC_Game3_WQGJ_SD", &T::tC_Game3_WQGJ_SD);
    f.Field("aT_IssueTask_WQGJ_SD", &T::aT_IssueTask_WQGJ_SD);
    f.Field("bombStartSpr", &T::bombStartSpr);
    f.Field("bombSpr", &T::bombSpr);
}

namespace {

constexpr const char* kBombName = "bomb";
constexpr const char* kPlatformName = "di";

}  // namespace

void TC_WQGJ_Player_SD::OnFixedUpdate() {
    if (isStop) return;
    PlanarBody_SD* body = player.Get();
    if (!body) return;
    if (GetNode()->LocalPosition().y < kFallOut) Lose();
    JudgePlatforms();
    const float dt = engine::Time::FixedDeltaTime();
    // With a 0.02 s step, timer climbs for about 65 steps, each moving the body down by 0.02 *
    // unitScale; the next step applies the force instead and starts again from 0.
    if (timer < kBounceSeconds) {
        timer += dt;
        const engine::Vec2 p = body->Position();
        body->MovePosition({p.x, p.y - kDriftUnits * body->unitScale * dt});
    } else {
        sdsteps::PlayClick();
        timer = 0;
        body->AddForce({0, kBounceForce});
    }
}

void TC_WQGJ_Player_SD::JudgePlatforms() {
    PlanarBody_SD* body = player.Get();
    engine::BoxCollider2D* own = playerBox.Get();
    if (!body || !own) return;
    const float ownY = own->GetNode()->LocalPosition().y;
    for (engine::Collider2D* c : body->Overlapping({1, 1})) {
        if (c == own) continue;
        const std::string& name = c->GetNode()->Name();
        // Bombs keep their collision setting; touching one is handled in OnTriggerEnter2D.
        if (name == kBombName) continue;
        const float y = c->GetNode()->LocalPosition().y;
        // Solid means more than 60 above the platform. For a platform at 100, a runner at 170
        // lands (145 < 155) and one at 150 passes through (145 is not below 135). Heights are
        // local, so the comparison needs both nodes' parents to share an origin.
        if (y + kAbove < ownY - kBelow) {
            body->IgnoreCollision(c, false);
            continue;
        }
        body->IgnoreCollision(c, true);
        engine::Log::Info("忽略————————" + name);
        if (name == kPlatformName)
            engine::Log::Info("平台高度:" + std::to_string(y) +
                              " 玩家高度:" + std::to_string(ownY));
    }
}

void TC_WQGJ_Player_SD::OnTriggerEnter2D(engine::Collider2D& other) {
    // Z_Stop disables this component, so the enabled test ignores a bomb touched while the game is
    // halted, for instance during the skip ad.
    if (isStop || !IsActiveAndEnabled() || other.GetNode()->Name() != kBombName) return;
    if (auto* image = other.GetNode()->GetComponent<engine::Image>()) {
        if (bombSpr) image->SetSprite(bombSpr);
        bomb.emplace_back(image);
    }
    Lose();
}

void TC_WQGJ_Player_SD::Lose() {
    // One loss, one try-again box: a bomb after a fall-out (or the reverse)
    // in the same stop opens none.
    if (isStop) return;
    isStop = true;
    if (TC_Game3_WQGJ_SD* panel = tC_Game3_WQGJ_SD.Get()) panel->Z_Stop();
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    GameAgainTC* again = popups ? popups->GetGameAgainTC_YJTc() : nullptr;
    // Without a try-again box the loss goes straight to the failure path, so the game isn't left
    // halted.
    if (!again) {
        engine::Log::Error("没有再来一次弹窗");
        CloseGame();
        return;
    }
    again->OpenWindow(engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }), std::string(kAgainText), -1);
}

void TC_WQGJ_Player_SD::GameAgain() {
    TC_Game3_WQGJ_SD* panel = tC_Game3_WQGJ_SD.Get();
    if (panel) panel->RefishGame();
    for (const auto& h : bomb)
        if (engine::Image* image = h.Get()) image->SetSprite(bombStartSpr);
    bomb.clear();
    // A retry starts with a full 1.3 s of drift before its first bounce.
    timer = 0;
    panelsteps::StartCountdown(TC_Game3_WQGJ_SD::kCountdownWait, engine::Guard(this, [this] {
                                   TC_Game3_WQGJ_SD* p = tC_Game3_WQGJ_SD.Get();
                                   AT_IssueTask_WQGJ_SD* t = aT_IssueTask_WQGJ_SD.Get();
                                   // The task may have ended during the count-down; then isStop
                                   // stays set and play doesn't resume. A missing task handle
                                   // doesn't prevent the retry.
                                   if (!p || (t && t->IsTaskOver())) return;
                                   isStop = false;
                                   p->Z_Play();
                               }));
}

void TC_WQGJ_Player_SD::CloseGame() {
    ShowPanelFail(std::string(), -1, engine::Guard(this, [this] {
                      if (TC_Game3_WQGJ_SD* p = tC_Game3_WQGJ_SD.Get()) p->CloseWindow();
                      if (AT_IssueTask_WQGJ_SD* t = aT_IssueTask_WQGJ_SD.Get()) t->TaskManualFail();
                  }));
}

QV_COMPONENT(TC_WQGJ_Player_SD);
