#include "cities/TW/Game1_SJGL_Control_TW.h"

#include <algorithm>

#include "cities/TW/AT_Task1_SJGL_TW.h"
#include "cities/TW/Game1_SJGL_Item_TW.h"
#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"

using engine::Log;

void Game1_SJGL_Control_TW::ItemType::Describe(engine::Fields<ItemType>& f) {
    f.Field("sps", &ItemType::sps);
}

void Game1_SJGL_Control_TW::Describe(engine::Fields<Game1_SJGL_Control_TW>& f) {
    using T = Game1_SJGL_Control_TW;
    f.Base<BaseGamePanel>();
    f.Field("item", &T::item);
    f.Field("type", &T::type);
    f.Field("resultRightNum", &T::resultRightNum);
    f.Field("task", &T::task);
}

Game1_SJGL_Control_TW::Game1_SJGL_Control_TW() {
    defaultSlot = AT_Task1_SJGL_TW::kSlot;
}

AT_TaskBase* Game1_SJGL_Control_TW::PanelTask() const {
    return task.Get();
}

void Game1_SJGL_Control_TW::AttachTask(AT_TaskBase& t) {
    task = dynamic_cast<AT_Task1_SJGL_TW*>(&t);
}

int Game1_SJGL_Control_TW::States() const {
    return type.empty() ? 0 : static_cast<int>(type[0].sps.size());
}

int Game1_SJGL_Control_TW::StatesOf(int i) const {
    if (i < 0 || i >= static_cast<int>(type.size())) return 0;
    return std::min(States(), static_cast<int>(type[static_cast<size_t>(i)].sps.size()));
}

engine::SpritePtr Game1_SJGL_Control_TW::PictureOf(int i, int state) const {
    if (state < 0 || state >= StatesOf(i)) return {};
    return type[static_cast<size_t>(i)].sps[static_cast<size_t>(state)];
}

void Game1_SJGL_Control_TW::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    EnsureDrawn();
    InitItem();
}

void Game1_SJGL_Control_TW::EnsureDrawn() {
    if (result.empty()) InitReult();
}

void Game1_SJGL_Control_TW::InitReult() {
    if (static_cast<int>(item.size()) < kDials || static_cast<int>(type.size()) < kDials)
        Log::Error("Game1_SJGL_Control_TW: 需要五个转盘和五组图片");
    result = DrawStates(States(), resultRightNum, twsteps::SouvenirTaken(AT_Task1_SJGL_TW::kSlot),
                        [](int n) { return engine::Random::Int(0, n); });
    // A dial with fewer pictures starts within its own.
    for (int i = 0; i < kDials; ++i)
        if (const int own = StatesOf(i); own > 0 && result[static_cast<size_t>(i)] >= own)
            result[static_cast<size_t>(i)] = own - 1;
}

void Game1_SJGL_Control_TW::InitItem() {
    for (int i = 0; i < static_cast<int>(item.size()) && i < static_cast<int>(result.size()); ++i)
        if (Game1_SJGL_Item_TW* dial = item[static_cast<size_t>(i)].Get())
            dial->InitItem(*this, PictureOf(i, result[static_cast<size_t>(i)]), i, clickable_);
}

void Game1_SJGL_Control_TW::SetItemClickState(bool f) {
    clickable_ = f;
    EnsureDrawn();
    InitItem();
}

void Game1_SJGL_Control_TW::OnTaskArmed(AT_TaskBase& t) {
    AttachTask(t);
    SetItemClickState(true);
    isGameOver = false;
}

void Game1_SJGL_Control_TW::OnTaskTimeOut() {
    isGameOver = true;
}

void Game1_SJGL_Control_TW::ClickItem(int index) {
    if (isGameOver || index < 0 || index >= static_cast<int>(result.size())) return;
    int& state = result[static_cast<size_t>(index)];
    const int own = StatesOf(index);
    state = own > 0 ? (state + 1) % own : 0;
    if (Game1_SJGL_Item_TW* dial = item[static_cast<size_t>(index)].Get())
        dial->FlashImage(PictureOf(index, state));
    if (std::any_of(result.begin(), result.end(), [this](int s) { return s != resultRightNum; }))
        return;
    isGameOver = true;
    if (AT_Task1_SJGL_TW* t = task.Get()) t->CompleteTask({0, 0, 0});
    Log::Info("游戏成功");
}

QV_COMPONENT(Game1_SJGL_Control_TW);
