#pragma once

#include "engine/content/FieldKinds.h"
#include "level/cards/LevelChoose_BaseItem.h"

class SouvenirCFG;

// A souvenir cell of the level handbook; its picture is "kuangdi/target".
// Its button closes the handbook and opens the souvenir's card.
class HandBook_SouItem : public LevelChoose_BaseItem {
public:
    static void Describe(engine::Fields<HandBook_SouItem>& f);

    // `id` is the absolute souvenir id; a locked (not yet taken) cell moves
    // to the end of its row, darkened, without the taken badge.
    void Init(engine::SpritePtr sprite, bool isLock, int id) override;
    engine::Image* Img_Target() override;
    void InitBtn();

    int souID = -1;  // absolute souvenir id
    bool isSouLock = false;
    const SouvenirCFG* cfg = nullptr;
};
