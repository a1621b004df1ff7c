/*
 * Uncovers a picture by activating child nodes, either all at once for a souvenir already taken or
 * one per find.
 */
#include "cities/NMG/NMGRevealPieces.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

namespace nmgreveal {

void ShowAllWhenFinished(const engine::Object* owner, int slot, engine::Handle<engine::Node> pieces,
                         std::function<void()> also) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir is checked inside the handler, not at registration, because the saved data may
    // not be in yet.
    level->AddLevelCommomHandel(engine::Guard(owner, [slot, pieces, also = std::move(also)] {
        LevelSceneMananger* l = LevelSceneMananger::Instance();
        if (!l || !l->BaseIDGetAchieveIsComplete(slot)) return;
        if (engine::Node* parent = pieces.Get())
            for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->SetActive(true);
        if (also) also();
    }));
}

// With 4 pieces, a count of 3 shows the last one and becomes 4; the next find shows nothing and
// makes it 5.
void ShowNext(engine::Node* pieces, int& totalNum) {
    if (!pieces) {
        engine::Log::Error("nmgreveal: 没有设置图片碎片");
        return;
    }
    // More finds than pieces leave the picture whole.
    if (totalNum < pieces->ChildCount()) pieces->GetChild(totalNum)->SetActive(true);
    ++totalNum;
}

}  // namespace nmgreveal
