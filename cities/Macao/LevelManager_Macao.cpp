/*
 * Turns the city's stored record into this visit's values and hands them to the tasks. ReadData
 * loads the visit count and casino progress into _innerData and saves them straight back;
 * InitAllGameData later reads only that copy, so ReadData has to come first.
 */
#include "cities/Macao/LevelManager_Macao.h"

#include "cities/Macao/At_09_Macao.h"
#include "cities/Macao/At_10_Macao.h"
#include "cities/Macao/At_13_Macao.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"

void LevelManager_Macao::Describe(engine::Fields<LevelManager_Macao>& f) {
    using T = LevelManager_Macao;
    f.Base<LevelSceneMananger>();
    f.Field("_task09", &T::_task09);
    f.Field("_task13", &T::_task13);
    f.Field("_at10Macao", &T::_at10Macao);
}

LevelManager_Macao* LevelManager_Macao::Current() {
    return dynamic_cast<LevelManager_Macao*>(LevelSceneMananger::Instance());
}

void LevelManager_Macao::ReadData() {
    LevelSceneMananger::ReadData();
    // The stored number covers earlier visits only, so this one is added before saving: a missing
    // count gives 1, a stored 1 gives 2.
    _innerData._curPlayCcount = GetScenePlayCount() + 1;
    _innerData._game13Data = GetGame13Data();
    SaveData();
}

int LevelManager_Macao::GetScenePlayCount() {
    if (levelStr.empty()) return 0;
    return LevelInfoStore::GetInt(levelID, kCountKey).value_or(0);
}

std::string LevelManager_Macao::GetGame13Data() {
    if (levelStr.empty()) return kNoGames;
    std::string data = LevelInfoStore::Get(levelID, kGame13Key);
    // A string of the wrong length is dropped whole, not padded or cut, and ReadData then saves
    // "0000" over it. An absent value takes the same path without the warning.
    if (static_cast<int>(data.size()) != kGames) {
        if (!data.empty()) engine::Log::Warning("game13 长度不对: " + data);
        return kNoGames;
    }
    return data;
}

void LevelManager_Macao::SaveData() {
    LevelInfoStore::Set(levelID, kCountKey, std::to_string(_innerData._curPlayCcount));
    LevelInfoStore::Set(levelID, kGame13Key, _innerData._game13Data);
}

void LevelManager_Macao::InitAllGameData() {
    LevelSceneMananger::InitAllGameData();
    // Delegation find mode starts no tasks: nothing to tell them.
    if (IsFindMode()) return;
    // The piano gets true on even visits: visit 1 passes false, visit 2 true.
    if (At_09_Macao* piano = _task09.Get()) piano->Initialize(_innerData._curPlayCcount % 2 == 0);
    if (At_13_Macao* casino = _task13.Get()) casino->InitializeData(_innerData._game13Data);
    if (At_10_Macao* welcome = _at10Macao.Get())
        welcome->RefreshWelCome(BaseIDGetAchieveIsComplete(At_10_Macao::kSlot));
}

QV_COMPONENT(LevelManager_Macao);
