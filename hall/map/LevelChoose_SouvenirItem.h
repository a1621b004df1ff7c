#pragma once

#include "engine/content/FieldKinds.h"
#include "level/cards/LevelChoose_BaseItem.h"

class SouInfoTC_Hall;
class SouvenirCFG;

// A souvenir cell of the level choice window; its picture is
// "kuangdi/target" and loads by absolute id; the button opens the
// souvenir's card.
class LevelChoose_SouvenirItem : public LevelChoose_BaseItem {
public:
    static void Describe(engine::Fields<LevelChoose_SouvenirItem>& f);

    // `id` is the absolute souvenir id; the sprite is not used. A locked
    // (not yet got) cell moves behind the others, darkened, without the
    // taken badge.
    void Init(engine::SpritePtr sprite, bool isLock, int id) override;
    engine::Image* Img_Target() override;
    void InitBtn(SouInfoTC_Hall* info);
    // Bound by nothing: only logs.
    void InitBtn();

    int souID = -1;
    bool isSouLock = false;
    const SouvenirCFG* cfg = nullptr;
};
