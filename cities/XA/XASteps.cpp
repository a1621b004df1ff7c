#include "cities/XA/XASteps.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/AT_TaskBase.h"

namespace xasteps {

void RefuseClose() {
    TipsMgr::Toast(kCloseToast, false);
}

void Win(const AT_TaskBase* task, std::function<void()> then) {
    panelsteps::ShowWin(task ? task->achievementID : -1, std::move(then));
}

void Lose(const AT_TaskBase* task, int reason, int question, std::function<void()> retry,
          std::function<void()> giveUp) {
    // The failure pop-up leaves the countdown running; the try-again box
    // pauses it for the task's slot.
    ShowPanelFail(reason, -1,
                  [question, slot = task ? task->achievementID : -1, retry = std::move(retry),
                   giveUp = std::move(giveUp)] {
                      LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
                      GameAgainTC* again = popups ? popups->GetGameAgainTC_YJTc() : nullptr;
                      if (!again) {
                          // Without the question the player could not leave: give up.
                          engine::Log::Error("未找到再来一次弹窗，按放弃处理");
                          if (giveUp) giveUp();
                          return;
                      }
                      again->OpenWindow(retry, giveUp, question, slot);
                  });
}

}  // namespace xasteps
