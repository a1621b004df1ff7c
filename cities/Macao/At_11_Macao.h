#pragma once

#include "cities/Macao/MacaoPanelGiverTask.h"
#include "engine/content/FieldKinds.h"

// The giver of the four-digit number: gameID 11.
class At_11_Macao : public MacaoPanelGiverTask {
public:
    static void Describe(engine::Fields<At_11_Macao>& f);

    static constexpr int kGameID = 11;

protected:
    int GameID() const override { return kGameID; }
};
