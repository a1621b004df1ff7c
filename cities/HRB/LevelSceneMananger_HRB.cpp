#include "cities/HRB/LevelSceneMananger_HRB.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"

void LevelSceneMananger_HRB::Describe(engine::Fields<LevelSceneMananger_HRB>& f) {
    f.Base<LevelSceneMananger>();
}

void LevelSceneMananger_HRB::SetData(int clickCount) {
    LevelInfoStore::Set(levelID, kClickCountKey, std::to_string(clickCount));
}

int LevelSceneMananger_HRB::GetData() {
    // An unreadable record reads as absent (the store logs it), a text that
    // is not a number as 0 with the conversion warning.
    const std::string text = LevelInfoStore::Get(levelID, kClickCountKey);
    const int value = text.empty() ? -1 : PXUtils::StringToInt(text);
    if (value != kSouvenirTapped) LevelInfoStore::Remove(levelID, kClickCountKey);
    return value == -1 ? 0 : value;
}

QV_COMPONENT(LevelSceneMananger_HRB);
