/*
 * Serves two questions with one panel: the int form of OpenWindow shows the harvest button, the
 * string form the confirm and back buttons. Harvest acts at once while the panel is still scaling
 * out, whereas confirm waits until it is hidden. The button handlers test IsOpen first, so a
 * second tap during the scale-out does nothing.
 */
#include "level/popups/PreFinishGameISSureTC.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"

void PreFinishGameISSureTC::Describe(engine::Fields<PreFinishGameISSureTC>& f) {
    f.Field("main", &PreFinishGameISSureTC::main).OrFind("main");
    f.Field("zhezhao", &PreFinishGameISSureTC::zhezhao).OrFind("zhezhao");
    f.Field("txt_Get", &PreFinishGameISSureTC::txt_Get);
    f.Field("obj_Get", &PreFinishGameISSureTC::obj_Get);
    f.Field("obj_Sure", &PreFinishGameISSureTC::obj_Sure);
    f.Field("obj_Back", &PreFinishGameISSureTC::obj_Back);
    f.Method("Z_BtnCLick_ShouHuo", &PreFinishGameISSureTC::Z_BtnCLick_ShouHuo);
    f.Method("Z_BtnClick_CloseWindow", &PreFinishGameISSureTC::Z_BtnClick_CloseWindow);
}

void PreFinishGameISSureTC::OnCreate() {
    shell_.Hide();
}

// The argument is ignored: any value opens the harvest question.
void PreFinishGameISSureTC::OpenWindow(int) {
    if (engine::Text* t = txt_Get.Get()) {
        if (CFGMananger* cfg = CFGMananger::Instance())
            cfg->SetDynamicText(t, kQuestionTextID);
        else
            t->SetText({});
    }
    // All three are set on each opening, because the other form may have left its own buttons on.
    popup::SetShown(obj_Get, true);
    popup::SetShown(obj_Sure, false);
    popup::SetShown(obj_Back, false);
    Show();
}

void PreFinishGameISSureTC::OpenWindow(std::function<void()> action, std::string str) {
    if (engine::Text* t = txt_Get.Get()) t->SetText(std::move(str));
    popup::SetShown(obj_Get, false);
    popup::SetShown(obj_Sure, true);
    popup::SetShown(obj_Back, true);
    Show();
    engine::Node* sureObj = obj_Sure.Get();
    engine::Button* sure = sureObj ? sureObj->GetComponent<engine::Button>() : nullptr;
    // The question is already on show here; without a Button just the confirm handler is left
    // unattached.
    if (!sure) {
        engine::Log::Error("PreFinishGameISSureTC: 确认按钮没有Button");
        return;
    }
    // Replacing the listeners keeps one handler with the newest action; adding one per opening
    // would answer a single tap several times.
    sure->ReplaceClickListeners(engine::Guard(this, [this, action = std::move(action)] {
        // Tested before closeAction is stored, so a tap during the scale-out can't change the
        // action that is about to run.
        if (!IsOpen()) return;
        closeAction = action;
        CloseWindow();
    }));
}

void PreFinishGameISSureTC::Show() {
    shell_.Open({kOpenSeconds});
}

void PreFinishGameISSureTC::Close(float seconds, std::function<void()> after) {
    shell_.Close({seconds}, std::move(after));
}

void PreFinishGameISSureTC::Z_BtnCLick_ShouHuo() {
    if (!IsOpen()) return;
    // Started before PreFinishGame, so IsOpen is already false when the level ends; the level
    // doesn't wait for the 0.1 s scale-out.
    Close(kHarvestCloseSeconds, {});
    AudioSourceManager::Instance()->PlaClickAudioClip();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
}

void PreFinishGameISSureTC::Z_BtnClick_CloseWindow() {
    if (!IsOpen()) return;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    // Nothing follows this close: going back leaves closeAction unrun.
    Close(kOpenSeconds, {});
}

void PreFinishGameISSureTC::CloseWindow() {
    if (!IsOpen()) return;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    Close(kOpenSeconds, [this] {
        if (closeAction) {
            // Copied because the action may lead to closeAction being assigned again while it
            // runs.
            auto ac = closeAction;
            ac();
        }
    });
}

bool PreFinishGameISSureTC::IsOpen() const {
    return shell_.IsOpen();
}

QV_COMPONENT(PreFinishGameISSureTC);
