/*
 * Helpers that check the level, the pop-up or the tap box for null before using it. Both ShowAgain
 * overloads run through one template, so text ids and literal texts take the same path.
 */
#include "cities/GD/GDSteps.h"

#include <utility>

#include "engine/core/Log.h"
#include "level/ElementContent.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/GameAgainTC.h"

namespace gdsteps {

bool SlotFinished(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(slot);
}

namespace {

template <class Text>
void Again(const Text& text, int souID, std::function<void()> retry, std::function<void()> giveUp) {
    // A missing manager and a missing pop-up both leave `again` null; giveUp then runs at once and
    // retry is dropped.
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    GameAgainTC* again = popups ? popups->GetGameAgainTC_YJTc() : nullptr;
    if (!again) {
        engine::Log::Error("没有再来一次弹窗");
        if (giveUp) giveUp();
        return;
    }
    again->OpenWindow(std::move(retry), std::move(giveUp), text, souID);
}

}  // namespace

void ShowAgain(int textId, int souID, std::function<void()> retry, std::function<void()> giveUp) {
    Again(textId, souID, std::move(retry), std::move(giveUp));
}

void ShowAgain(const std::string& text, int souID, std::function<void()> retry,
               std::function<void()> giveUp) {
    Again(text, souID, std::move(retry), std::move(giveUp));
}

void SetBox(ElementContent* box, bool on) {
    if (box) box->SetBoxState(on);
}

}  // namespace gdsteps
