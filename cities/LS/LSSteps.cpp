/*
 * Wraps level helpers for texts, task counts, bubbles and the lose-and-retry dialogue. The
 * functions keep no state between calls; LoseThenAsk chains two pop-ups through callbacks and goes
 * on by itself when one of them can't be had.
 */
#include "cities/LS/LSSteps.h"

#include <utility>

#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/TimedBubble.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/AT_TaskBase.h"

namespace lssteps {

std::string Text(int id, const std::string& fallback) {
    return nodesteps::TextOr(id, fallback, nodesteps::MissingText::Warn);
}

void ReportCount(AT_TaskBase& task) {
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(&task, task.GetTaskCountInfo(false));
}

NormalChatModel* Say(engine::Vec3 at, const std::string& line, float seconds, bool top,
                     int colorType, ChatOffset offset, std::function<void()> ended) {
    timedbubble::Look look;
    look.holdSeconds = seconds;
    look.colorType = colorType;
    look.offset = offset;
    look.top = top;
    return timedbubble::Show(at, line, look, std::move(ended));
}

void LoseThenAsk(int reasonID, int againID, int slot, std::function<void()> retry,
                 std::function<void()> giveUp) {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    // Takes over both callbacks, because the parameters are gone by the time the failure pop-up
    // calls back.
    auto ask = [againID, slot, retry = std::move(retry), giveUp = std::move(giveUp)] {
        // Looked up again, since the pop-up manager may have changed while the failure pop-up was
        // open.
        LevelCommonEffectMgr* p = LevelCommonEffectMgr::Instance();
        // If the question can't be shown it counts as given up, so the caller still gets an
        // answer.
        if (GameAgainTC* again = p ? p->GetGameAgainTC_YJTc() : nullptr)
            again->OpenWindow(retry, giveUp, againID, slot);
        else if (giveUp)
            giveUp();
    };
    // The slot goes only to the second pop-up; -1 here means none. Without a failure pop-up the
    // question is asked straight away.
    if (ChallangeFailTC* fail = popups ? popups->GetChallangeFailTC_YJTc() : nullptr)
        fail->OpenWindow(ask, reasonID, -1);
    else
        ask();
}

}  // namespace lssteps
