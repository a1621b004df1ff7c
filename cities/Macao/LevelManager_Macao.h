#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/LevelSceneMananger.h"

class At_09_Macao;
class At_10_Macao;
class At_13_Macao;

// This visit's values of Macao's level record.
struct LevelInnerData_Macao {
    int _curPlayCcount = 0;   // visits, this one included
    std::string _game13Data;  // the casino: one '0' or '1' per game
};

// Macao's level manager: counts the visits ("Macao") and keeps the casino's
// progress ("game13") in the city's record, both written back at every load,
// and tells the piano, the casino and the welcome task what they need.
class LevelManager_Macao : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelManager_Macao>& f);

    static constexpr const char* kCountKey = "Macao";
    static constexpr const char* kGame13Key = "game13";
    static constexpr const char* kNoGames = "0000";
    static constexpr int kGames = 4;

    static LevelManager_Macao* Current();

    void ReadData() override;
    void InitAllGameData() override;

    // The visits stored before this one; 0 when the record is empty or holds
    // no number under "Macao".
    int GetScenePlayCount();
    // The stored casino progress; "0000" when absent, or not four long.
    std::string GetGame13Data();
    // Both values written into the city's record (its other members kept).
    void SaveData();

    engine::Handle<At_09_Macao> _task09;
    engine::Handle<At_13_Macao> _task13;
    engine::Handle<At_10_Macao> _at10Macao;
    LevelInnerData_Macao _innerData;
};
