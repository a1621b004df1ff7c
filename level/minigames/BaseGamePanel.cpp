#include "level/minigames/BaseGamePanel.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

namespace {

void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void BaseGamePanel::OpenGameWindow(std::function<void()> action) {
    // A closing still under way must not hide the panel that opens again.
    scaleTween_.Kill();
    SetShown(obj_Close, false);
    SetShown(main, true);
    SetShown(zhezhao, true);
    auto shown = engine::Guard(this, [this] { SetShown(obj_Close, true); });
    if (engine::Node* body = main.Get()) {
        body->SetLocalScale({0, 0, 0});
        scaleTween_ = engine::tween::ScaleTo(body, 1.0f, kPopSeconds)
                          .SetEase(engine::Ease::OutBack)
                          .OnComplete(shown);
    } else {
        engine::Log::Error(TypeName() + ": 没有设置main");
        scaleTween_ = PXUtils::TimeTween(kPopSeconds, {}, shown).SetTarget(this);
    }
    closeAc = std::move(action);
    if (!isInit) {
        InitPanel();
        isInit = true;
    }
}

void BaseGamePanel::CloseWindow() {
    SetShown(obj_Close, false);
    scaleTween_.Kill();
    auto closed = engine::Guard(this, [this] {
        SetShown(zhezhao, false);
        SetShown(main, false);
        // The action may open this panel again and store a new one.
        if (closeAc) {
            auto ac = closeAc;
            ac();
        }
    });
    if (engine::Node* body = main.Get())
        scaleTween_ = engine::tween::ScaleTo(body, 0.0f, kPopSeconds)
                          .SetEase(engine::Ease::InBack)
                          .OnComplete(closed);
    else
        scaleTween_ = PXUtils::TimeTween(kPopSeconds, {}, closed).SetTarget(this);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->CloseGamePanel();
}

void BaseGamePanel::InitPanel() {}

void BaseGamePanel::SetStartState() {
    GetNode()->SetActive(true);
    SetShown(main, false);
    SetShown(zhezhao, false);
}

QV_COMPONENT(BaseGamePanel);
