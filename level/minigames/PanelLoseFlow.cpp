/*
 * Leads a lost mini-game through the shared pop-ups: first the reason, then, where a retry is
 * offered, the question that ends in retry or giveUp. The public overloads differ in how the texts
 * are given; each wraps its OpenWindow call in a lambda, and LoseFlow or FailOnly finds the pop-up
 * and calls it. A missing pop-up is logged and its step passed over, so the player is not left
 * stuck in a lost game.
 */
#include "level/minigames/PanelLoseFlow.h"

#include <variant>

#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"

using engine::Log;

namespace {

// The try-again question: a dynamic text id, or a literal text.
using Question = std::variant<int, std::string>;

void ShowTryAgain(const Question& question, int souID, std::function<void()> retry,
                  std::function<void()> giveUp) {
    LevelCommonEffectMgr* effects = LevelCommonEffectMgr::Instance();
    GameAgainTC* again = effects ? effects->GetGameAgainTC_YJTc() : nullptr;
    if (!again) {
        // Without the question the player could never leave the game: give up.
        Log::Error("未找到再来一次弹窗，按放弃处理");
        if (giveUp) giveUp();
        return;
    }
    // The type held by the question selects the OpenWindow overload, text id or literal text. The
    // visitor runs exactly once, so the actions can be moved out of the captured parameters.
    std::visit(
        [&](const auto& q) { again->OpenWindow(std::move(retry), std::move(giveUp), q, souID); },
        question);
}

}  // namespace

namespace {

// Opens the failure pop-up through `open` (which takes the pop-up's close
// action), the try-again question after it.
template <class Open>
void LoseFlow(Open open, Question question, int souID, std::function<void()> retry,
              std::function<void()> giveUp) {
    LevelCommonEffectMgr* effects = LevelCommonEffectMgr::Instance();
    ChallangeFailTC* fail = effects ? effects->GetChallangeFailTC_YJTc() : nullptr;
    if (!fail) {
        Log::Error("未找到挑战失败弹窗");
        // Losing the reason pop-up costs only the explanation; the player is still asked whether
        // to try again.
        ShowTryAgain(question, souID, std::move(retry), std::move(giveUp));
        return;
    }
    // This closure runs when the failure pop-up closes, after LoseFlow has returned, so it owns
    // the question and both actions. It passes copies on rather than moving them, which leaves its
    // own intact.
    open(*fail, [question = std::move(question), souID, retry = std::move(retry),
                 giveUp = std::move(giveUp)] { ShowTryAgain(question, souID, retry, giveUp); });
}

}  // namespace

void ShowPanelLoseFlow(int reasonTextId, int againTextId, int souID, std::function<void()> retry,
                       std::function<void()> giveUp) {
    LoseFlow(
        [reasonTextId, souID](ChallangeFailTC& fail, std::function<void()> then) {
            fail.OpenWindow(std::move(then), reasonTextId, souID);
        },
        againTextId, souID, std::move(retry), std::move(giveUp));
}

void ShowPanelLoseFlow(const std::string& reason, int againTextId, int souID,
                       std::function<void()> retry, std::function<void()> giveUp) {
    // Capturing the reason by reference is enough, because LoseFlow calls this lambda, if at all,
    // before it returns. The second lambda parameter is the step that opens the try-again
    // question.
    LoseFlow(
        [&reason, souID](ChallangeFailTC& fail, std::function<void()> then) {
            fail.OpenWindow(std::move(then), reason, souID);
        },
        againTextId, souID, std::move(retry), std::move(giveUp));
}

void ShowPanelLoseFlow(int reasonTextId, const std::string& againText, int souID,
                       std::function<void()> retry, std::function<void()> giveUp) {
    // againText is copied into the Question, since it is needed only after the failure pop-up
    // closes, when the caller's string may be gone.
    LoseFlow(
        [reasonTextId, souID](ChallangeFailTC& fail, std::function<void()> then) {
            fail.OpenWindow(std::move(then), reasonTextId, souID);
        },
        againText, souID, std::move(retry), std::move(giveUp));
}

namespace {

// The counterpart of LoseFlow without a question: `then` is handed over directly as the pop-up's
// close action, and runs here if there is no pop-up.
template <class Open>
void FailOnly(Open open, std::function<void()> then) {
    LevelCommonEffectMgr* effects = LevelCommonEffectMgr::Instance();
    ChallangeFailTC* fail = effects ? effects->GetChallangeFailTC_YJTc() : nullptr;
    if (!fail) {
        Log::Error("未找到挑战失败弹窗");
        if (then) then();
        return;
    }
    open(*fail, std::move(then));
}

}  // namespace

void ShowPanelFail(int reasonTextId, int souID, std::function<void()> then) {
    FailOnly(
        [reasonTextId, souID](ChallangeFailTC& fail, std::function<void()> next) {
            fail.OpenWindow(std::move(next), reasonTextId, souID);
        },
        std::move(then));
}

void ShowPanelFail(const std::string& reason, int souID, std::function<void()> then) {
    FailOnly(
        [&reason, souID](ChallangeFailTC& fail, std::function<void()> next) {
            fail.OpenWindow(std::move(next), reason, souID);
        },
        std::move(then));
}
