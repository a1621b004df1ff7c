#pragma once

#include "cities/Macao/MacaoPanelGiverTask.h"
#include "engine/content/FieldKinds.h"

// The giver of the piano, offered on even visits only (Initialize hides its giver on odd ones):
// gameID 9.
class At_09_Macao : public MacaoPanelGiverTask {
public:
    static void Describe(engine::Fields<At_09_Macao>& f);

    static constexpr int kGameID = 9;

    // The giver shown (an even visit) or hidden; called at every load.
    void Initialize(bool isShow);

protected:
    int GameID() const override { return kGameID; }
};
