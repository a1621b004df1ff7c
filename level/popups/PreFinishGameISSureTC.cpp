#include "level/popups/PreFinishGameISSureTC.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"

void PreFinishGameISSureTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void PreFinishGameISSureTC::OpenWindow(int) {
    if (engine::Text* t = txt_Get.Get()) {
        if (CFGMananger* cfg = CFGMananger::Instance())
            cfg->SetDynamicText(t, kQuestionTextID);
        else
            t->SetText({});
    }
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
    if (!sure) {
        engine::Log::Error("PreFinishGameISSureTC: 确认按钮没有Button");
        return;
    }
    sure->ReplaceClickListeners(engine::Guard(this, [this, action = std::move(action)] {
        if (!IsOpen()) return;
        closeAction = action;
        CloseWindow();
    }));
}

void PreFinishGameISSureTC::Show() {
    isClosing_ = false;
    scale_.Kill();
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
    if (engine::Node* body = main.Get()) {
        body->SetLocalScale({0, 0, 0});
        scale_ = engine::tween::ScaleTo(body, 1.0f, kOpenSeconds);
    }
}

void PreFinishGameISSureTC::Close(float seconds, std::function<void()> after) {
    isClosing_ = true;
    scale_.Kill();
    auto closed = engine::Guard(this, [this, after = std::move(after)] {
        popup::SetShown(zhezhao, false);
        popup::SetShown(main, false);
        isClosing_ = false;
        if (after) after();
    });
    if (engine::Node* body = main.Get())
        scale_ = engine::tween::ScaleTo(body, 0.0f, seconds).OnComplete(closed);
    else
        scale_ = PXUtils::TimeTween(seconds, {}, closed).SetTarget(this);
}

void PreFinishGameISSureTC::Z_BtnCLick_ShouHuo() {
    if (!IsOpen()) return;
    Close(kHarvestCloseSeconds, {});
    AudioSourceManager::Instance()->PlaClickAudioClip();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
}

void PreFinishGameISSureTC::Z_BtnClick_CloseWindow() {
    if (!IsOpen()) return;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    Close(kOpenSeconds, {});
}

void PreFinishGameISSureTC::CloseWindow() {
    if (!IsOpen()) return;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    Close(kOpenSeconds, engine::Guard(this, [this] {
              if (closeAction) {
                  auto ac = closeAction;
                  ac();
              }
          }));
}

bool PreFinishGameISSureTC::IsOpen() const {
    return popup::IsShown(main) && !isClosing_;
}

QV_COMPONENT(PreFinishGameISSureTC);
