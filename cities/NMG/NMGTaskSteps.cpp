/*
 * Wraps level services for the tasks as free functions that keep no state. Each looks up the
 * manager it needs at the call, so a missing one ends in a skipped step, a logged error or an
 * empty text.
 */
#include "cities/NMG/NMGTaskSteps.h"

#include "data/CFGMananger.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/GiverTaskSteps.h"

namespace nmgsteps {

void PlaySound(const std::string& clip) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PlayLevelAudio(clip);
}

void StopLoopSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->StopLoopMusic();
}

std::string Text(int id) {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) {
        engine::Log::Error("没有配置，动态文本缺失:" + std::to_string(id));
        return {};
    }
    return cfg->GetDynamicText(id).text;
}

void ShowFail(int textID, int slot, std::function<void()> then) {
    ShowPanelFail(textID, slot, std::move(then));
}

void Say(IElmement* e, const std::string& line, int colorType, ChatOffset offset,
         std::function<void()> end, float holdSeconds) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
    engine::Node* layer = level ? level->ChatModelMidTran() : nullptr;
    // The layer and the speaker are tested before the pool is asked, so no bubble is taken out
    // that could not be shown.
    NormalChatModel* bubble = pool && layer && e ? pool->Get<NormalChatModel>(layer) : nullptr;
    if (!bubble) {
        engine::Log::Error("无法显示对话: " + line);
        // The callback still runs when nothing can be shown, so a sequence waiting on it goes on.
        if (end) end();
        return;
    }
    // A pooled bubble may carry values from an earlier use, so both settings are made anew before
    // it is shown.
    bubble->chatStrDuringTime = holdSeconds;
    bubble->SetCutTextState(true);
    bubble->ShowChat(
        givertask::ChatAnchor(e), line,
        [end = std::move(end)](NormalChatModel* m) {
            // The bubble goes back first, so that a callback which says the next line finds it in
            // the pool again.
            m->InPool(0);
            if (end) end();
        },
        nullptr, colorType, offset, true);
}

void SetTap(AT_TaskItem* item, bool on) {
    if (!item) return;
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(on);
}

}  // namespace nmgsteps
