#pragma once

#include "engine/content/FieldKinds.h"
#include "theater/TheaterLevelSceneManager.h"

// The Harbin theater's level: the bar shows one item per kind of target,
// with the count still to find; the kind just found rises.
class TheaterLevelSceneManager_HRB : public TheaterLevelSceneManager {
public:
    static void Describe(engine::Fields<TheaterLevelSceneManager_HRB>& f);

    void OnCreate() override { TheaterLevelSceneManager::OnCreate(); }
    void InitFindItems() override;
    void GridBarClickEffect(int kind) override;
    void GridBarClickOverEffect(int kind);

    int testInt = 0;
};
