#pragma once

#include <functional>
#include <vector>

#include "cities/GD/MusicWindow_GD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class AT_Task04_YYJB_GD;
class Game2_YingYueItem_YYJB_GD;
class Game3_YinYueYinFu_YYJB_GD;

// The music room's dial window: four dials set to their right positions
// (3, 6, 0, 6) freeze, the success pop-up shows, and then the notes rise one
// by one with their sounds before the cups' button comes to life.
class Game3_YinYueTC_YYJB_GD : public MusicWindow_GD {
public:
    static void Describe(engine::Fields<Game3_YinYueTC_YYJB_GD>& f);

    static constexpr int kPositions = 8;
    static constexpr float kNoteGap = 0.3f;

    void CheckIsSuc();
    bool isSuc() const;
    void ShowYinFu();
    void SetCompleteAction(std::function<void()> action) { completeCallBack = std::move(action); }

    std::vector<engine::Handle<Game2_YingYueItem_YYJB_GD>> items;
    std::vector<engine::Handle<Game3_YinYueYinFu_YYJB_GD>> yinfus;
    engine::Handle<AT_Task04_YYJB_GD> controller;
    std::vector<int> rightAnswer{3, 6, 0, 6};
    std::vector<int> nowAnswer{0, 0, 0, 0};
    bool isInit = false;
    std::function<void()> completeCallBack;

protected:
    // The first opening of the visit: the notes clear, dials 1 to 3 at random.
    void InitGame() override;

private:
    engine::Routine ShowYF();
    bool solved_ = false;
};
