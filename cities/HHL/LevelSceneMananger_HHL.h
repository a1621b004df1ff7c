#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// The Yellow Crane tower's level manager: a one-panel lock (while a panel id
// is set, every request for another panel is dropped without a word), and
// at load one of the two tasks of one story: the crane task (slot 3) until
// its souvenir is taken, the mirrors (slot 7) afterwards.
class LevelSceneMananger_HHL : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_HHL>& f);

    static constexpr int kCraneSlot = 3;
    static constexpr int kMirrorSlot = 7;
    static constexpr float kLockedOpenDelay = 2.5f;
    static constexpr float kLockSeconds = 5.0f;

    void InitAllGameData() override;
    void Click_OpenGamePanel(int gameID) override;

    void OnlyOpenTc(int tcid);
    void ResetInlyOpenTCID();
    // The locking tasks' acceptance: the lock on panel `gameID`, which opens
    // 2.5 s later; the lock freed 5 s after the acceptance.
    void LockAndOpen(int gameID);

    // The level as the Yellow Crane tower's; null (logged) when it is not.
    static LevelSceneMananger_HHL* Get();

    int onlyOpenId = -1;  // the one panel that may open; -1: any
};
