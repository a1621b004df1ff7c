#pragma once

#include "cities/Macao/MacaoPanelGiverTask.h"
#include "engine/content/FieldKinds.h"

// The giver of the family tree: gameID 12.
class At_12_Macao : public MacaoPanelGiverTask {
public:
    static void Describe(engine::Fields<At_12_Macao>& f);

    static constexpr int kGameID = 12;

protected:
    int GameID() const override { return kGameID; }
};
